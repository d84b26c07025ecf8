#pragma once

#include <memory>

namespace Platform {

/// A loaded asset. It is shared, never changed, and stays valid for as long as anyone holds it.
template <class T>
using Asset = std::shared_ptr<const T>;

} // namespace Platform
