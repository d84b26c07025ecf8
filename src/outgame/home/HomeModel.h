#pragma once

#include "content/master/ContentCodes.h"
#include "content/records/HomeCharaData.h"
#include "core/base/SingletonClass.h"

#include <vector>

namespace Sorvanta {

/// What the home screen shows: a field that follows the story, and the party.
class HomeModel : public SingletonClass<HomeModel> {
public:
    /// Chooses anew from the player's progress and party.
    void Initialize();
    void Release();

    int FieldId() const { return fieldId; }
    Sorvanta::EnvironmentType EnvironmentType() const { return environmentType; }
    /// In party order.
    const std::vector<HomeCharaData>& CharaDataList() const { return charaDataList; }
    std::vector<int> CharaIds() const;

private:
    int fieldId = 0;
    Sorvanta::EnvironmentType environmentType = Sorvanta::EnvironmentType::None;
    std::vector<HomeCharaData> charaDataList;
};

} // namespace Sorvanta
