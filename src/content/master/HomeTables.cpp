/*
 * Binds the field names of the home-screen, login, music, help and text tables to the members of
 * their rows. The functions are static and only register pairs of name and member pointer, so they
 * depend on no row and on no order among themselves.
 */
#include "content/master/HomeTables.h"

#include "platform/data/Fields.h"

namespace Excel {

void LoginBonusMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("no", &Param::no);
    fields.Add("rewardItemType", &Param::rewardItemType);
    fields.Add("rewardItemId", &Param::rewardItemId);
    fields.Add("rewardQuantity", &Param::rewardQuantity);
}

void HomeRewardMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("itemType", &Param::itemType);
    fields.Add("itemId", &Param::itemId);
    fields.Add("itemQuantity", &Param::itemQuantity);
    fields.Add("weight", &Param::weight);
    fields.Add("note", &Param::note);
}

void HomeMessageMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("charaId", &Param::charaId);
    fields.Add("message", &Param::message);
}

void HomeFieldMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    // A lower bound, not an exact match: a row with questAreaId 3 also serves area 4 unless a row
    // with 4 exists. MasterDataManager::GetHomeFieldByQuestAreaId applies this.
    fields.Add("questAreaId", &Param::questAreaId);
    fields.Add("fieldId", &Param::fieldId);
    fields.Add("environment", &Param::environment);
    fields.Add("note", &Param::note);
}

void BgmMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("name", &Param::name);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("arrange", &Param::arrange);
    fields.Add("description", &Param::description);
    // A bool, while isReleased after it is an int, so the two flags register different member
    // types.
    fields.Add("isLocked", &Param::isLocked);
    fields.Add("isReleased", &Param::isReleased);
}

void HelpMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("type", &Param::type);
    fields.Add("title", &Param::title);
    fields.Add("contents", &Param::contents);
}

void LocalizationData::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("category", &Param::category);
    fields.Add("key", &Param::key);
    fields.Add("jp", &Param::jp);
    fields.Add("en", &Param::en);
}

} // namespace Excel
