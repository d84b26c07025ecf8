/*
 * Builds one entry for each help master row, clearing first so that a repeated call doesn't double
 * them.
 */
#include "core/ui/help/HelpManager.h"

#include "content/master/MasterDataManager.h"

namespace Sorvanta {

void HelpManager::Initialize()
{
    helpList.clear();
    for (const auto& row : MasterDataManager::Instance().HelpMaster())
        helpList.emplace_back(row);
}

} // namespace Sorvanta
