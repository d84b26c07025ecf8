/*
 * Checks that the names and ids in the master tables' rows lead to assets that load, and that some
 * of those assets suit the row: a model's root component and variants, the loop of a piece of
 * music, the sky of an environment. CheckAssetKeys walks the tables and gives each row to a small
 * check, whose complaints name the column to blame and gather in one shared report. CheckPictures
 * does not depend on the tables: it decodes the PNG files themselves.
 */
#include "battle/stage/characters/EnemyChara3DModelController.h"
#include "battle/stage/characters/PlayerChara3DModelController.h"
#include "battle/stage/environment/EnvironmentSetting.h"
#include "battle/stage/environment/FieldManager.h"
#include "content-check/rules/KeyedAssets.h"
#include "content-check/rules/Rules.h"
#include "core/audio/CharaVoiceInfo.h"
#include "platform/assets/AssetFiles.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Material.h"

namespace Sorvanta::ContentCheck {
namespace {

using namespace Excel;

constexpr std::string_view environmentSettingName = "All";
/// The sound manager looks at the music's position only once a frame, and needs this much room around a loop.
constexpr float loopMargin = 0.25f;
/// The prototype battle steps through this many colours of these two models.
constexpr int prototypeVariantCount = 5;
constexpr std::array prototypeImageIds{1001, 1003};

/// Makes a copy of the loader's template, and lets `inspect` see the `T` on its root.
template <class T, class Loader>
Status InspectModel(const Loader& loader, std::string_view name, const std::function<void(const T&)>& inspect = {})
{
    const std::string key = fmt::format("{}_{}", loader.ResourceNamePrefix(), name);
    // A template that does not load ends the check here with the loader's own reason, so `inspect`
    // never sees a missing model.
    const Result<Asset<Template>> source = Assets::TryLoadByKey<Template>(key);
    if (!source)
        return source.Error();
    const Ref<GameObject> copy = (*source)->Instantiate();
    const T* root = copy->GetComponent<T>();
    if (root && inspect)
        inspect(*root);
    // The copy goes whether or not the component was found. After this `root` is only tested for
    // null, and `inspect` must not keep the reference it was given.
    copy->Destroy();
    return root ? Status{} : Fail("the root of {} has no {}", key, TypeName(typeid(T)));
}

// Ties a Status to a column of the row, so that a model's failure is reported like that of any
// other asset.
void ExpectOk(const RowCheck& check, std::string_view column, const Status& status)
{
    check.Expect(static_cast<bool>(status), column, status.Reason());
}

void CheckCharaAssets(const BattleCharaMaster::Param& chara, const RowCheck& check)
{
    const std::string& name = chara.resourceName;
    ExpectOk(check, "resourceName", InspectModel<PlayerChara3DModelController>(Loaders().player3DModelLoader, name));
    ExpectAsset(check, "resourceName", Loaders().battleCharaLoader, name);
    ExpectAsset(check, "resourceName", Loaders().menuCharaSpriteLoader, name);
    ExpectAsset(check, "resourceName", Loaders().charaVoiceLoader, name);
}

void CheckEnemyModel(const EnemyResourceMaster::Param& row, const RowCheck& check)
{
    const auto checkVariants = [&](const EnemyChara3DModelController& model) {
        // `subId` counts variants from zero: a model with five allows 0 to 4.
        check.ExpectWithin("subId", row.subId, 0, model.ModelInfoCount() - 1);
        // For image ids outside the prototype's list the first half is already true, so their
        // models may have fewer variants.
        check.Expect(std::ranges::count(prototypeImageIds, row.imageId) == 0 ||
                         model.ModelInfoCount() >= prototypeVariantCount,
                     "resourceName", fmt::format("this model needs {} colour variants", prototypeVariantCount));
    };
    ExpectOk(check, "resourceName",
             InspectModel<EnemyChara3DModelController>(Loaders().enemyLoader, row.resourceName, checkVariants));
}

void CheckMusic(const BgmMaster::Param& row, const RowCheck& check)
{
    const Asset<BgmDataAsset> music = ExpectAsset(check, "resourceName", Loaders().bgmLoader, row.resourceName);
    // Music that is missing, has no clip or has no positive end is not held to the loop rule.
    if (!music || !music->bgm || music->endLength <= 0)
        return;
    // In a clip of 60 s the intro must last at least 0.25 s and the loop must end after it, at
    // 59.75 s or earlier. An end at 59.9 s fails.
    check.Expect(music->introLength >= loopMargin && music->introLength < music->endLength &&
                     music->endLength <= music->bgm->Seconds() - loopMargin,
                 "resourceName", fmt::format("the loop must keep {} s from both ends of the clip", loopMargin));
}

void CheckCardPicture(const SpellcardMaster::Param& card, const RowCheck& check)
{
    // Passive cards share one picture. Other cards need a picture for their scope only if none of
    // their three effect ids is positive; a scope of 3 then asks for "SpellCard03".
    if (card.extype == BattleExType::Passive)
        ExpectAsset(check, "extype", Loaders().battleEffectSpriteLoader, "PassiveSpell");
    else if (card.attackEffectId <= 0 && card.effectId1 <= 0 && card.effectId2 <= 0)
        ExpectAsset(check, "scopeCategory", Loaders().battleEffectSpriteLoader,
                    fmt::format("SpellCard{:02}", card.scopeCategory));
}

/// Checks the rows' fields and environments. Many rows share a field, so each is made only once.
template <class Field, class Table>
void CheckStages(Report& report, const Table& table, std::string_view kind, int fixedFieldId)
{
    // Failures are kept as well as successes, so every row with a broken field is blamed while its
    // model is tried once. The references that `load` returns stay valid as more fields are added,
    // because a map does not move its elements.
    std::map<int, Status> fields;
    const auto load = [&](int id) -> const Status& {
        // Ids are padded to two digits: kind "BattleField" with id 2 gives "BattleField02", which
        // InspectModel puts after the loader's prefix.
        if (!fields.contains(id))
            fields[id] = InspectModel<Field>(Loaders().fieldLoader, fmt::format("{}{:02}", kind, id));
        return fields[id];
    };
    // The fixed field is checked even if no row names it, and its failure is added without a row.
    // Rows that do name it reuse this result.
    if (const Status& fixed = load(fixedFieldId); !fixed)
        report.Add(fixed.Reason());

    const Asset<EnvironmentSetting> environments = Assets::Load<EnvironmentSetting>(environmentSettingName);
    CheckRows(report, table, [&](const auto& row, const RowCheck& check) {
        ExpectOk(check, "fieldId", load(row.fieldId));
        for (bool isHighQuality : {true, false}) {
            const EnvironmentPreset* preset =
                environments ? environments->Find(row.environment, isHighQuality) : nullptr;
            // The preset may be read only if the expectation held. Without the settings asset it
            // is null, and the row fails for both qualities.
            if (check.Expect(preset, "environment", "there is no preset for it"))
                ExpectAsset(check, "environment", Loaders().skyBoxMaterialLoader, preset->skyBoxMaterialName);
        }
    });
}

template <class Table, class Loader>
void CheckResourceNames(Report& report, const Table& table, const Loader& loader)
{
    CheckRows(report, table, [&](const auto& row, const RowCheck& check) {
        ExpectAsset(check, "resourceName", loader, row.resourceName);
    });
}

} // namespace

void CheckAssetKeys(Report& report)
{
    const MasterTables& all = Tables();
    CheckRows(report, all.battleCharaMaster, CheckCharaAssets);
    CheckRows(report, all.enemyResourceMaster, CheckEnemyModel);
    CheckRows(report, all.bgmMaster, CheckMusic);
    CheckRows(report, all.spellcardMaster, CheckCardPicture);
    // The last argument is the field that is checked whatever the rows say: "BattleField02" here
    // and "HomeField01" below.
    CheckStages<BattleFieldController>(report, all.questMaster, "BattleField", 2);
    CheckStages<HomeFieldController>(report, all.homeFieldMaster, "HomeField", 1);
    CheckResourceNames(report, all.supportCharaMaster, Loaders().supportCharaLoader);
    // The same names go through two loaders, as a battle effect needs both its effect and its
    // sprite.
    CheckResourceNames(report, all.battleEffectResourceMaster, Loaders().battleEffectLoader);
    CheckResourceNames(report, all.battleEffectResourceMaster, Loaders().battleEffectSpriteLoader);
    CheckResourceNames(report, all.itemMaster, Loaders().itemLoader);
    CheckResourceNames(report, all.questManageMaster, Loaders().fieldSpriteLoader);
    CheckResourceNames(report, all.questMaster, Loaders().fieldSpriteLoader);
}

// Loading a sprite reads no more than its header.
void CheckPictures(Report& report)
{
    for (const std::string& path : AssetFiles::List("pictures", ".png")) {
        // A failed read becomes empty data, so one unreadable file does not stop the others from
        // being checked.
        if (!Bitmap::Decode(AssetFiles::Read(path).ValueOr("")))
            report.Add(fmt::format("{}: the picture is damaged", path));
    }
}

} // namespace Sorvanta::ContentCheck
