#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Singletons.h"

namespace CommonLibrary {

/// The base of a plain object that is made on first use and lives until the process ends.
template <class T>
class SingletonClass {
public:
    static T& Instance() { return Singleton<T>(); }

    SingletonClass(const SingletonClass&) = delete;
    SingletonClass& operator=(const SingletonClass&) = delete;

protected:
    SingletonClass() = default;
    ~SingletonClass() = default;
};

} // namespace CommonLibrary
