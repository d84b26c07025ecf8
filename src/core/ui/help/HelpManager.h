#pragma once

#include "content/records/HelpData.h"
#include "core/base/SingletonClass.h"

namespace Sorvanta {

/// The entries of the help table, read once.
class HelpManager : public SingletonClass<HelpManager> {
public:
    HelpManager() { Initialize(); }

    void Initialize();
    const std::vector<HelpData>& HelpList() const { return helpList; }

private:
    std::vector<HelpData> helpList;
};

} // namespace Sorvanta
