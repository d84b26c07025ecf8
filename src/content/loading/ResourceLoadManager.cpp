/*
 * Gives every loader its key prefix, its asset type and the rule that turns an id into a resource
 * name, and starts the loads for a battle. Rules that read master data run when a name is asked
 * for, not when the loaders are built. A loaded asset stays in its own loader, so the battle
 * callback takes no argument and callers fetch assets with `Get`.
 */
#include "content/loading/ResourceLoadManager.h"

#include "content/master/MasterDataManager.h"
#include "core/audio/CharaVoiceInfo.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Material.h"

namespace Sorvanta {
namespace {

/// The `resourceName` of the row that a master lookup finds.
template <auto lookUp>
std::string RowName(int id)
{
    // The lookup is a template argument, so each instance is a plain function that fits
    // `NameRule`, which has no room for captured state. An id without a row gives a null pointer,
    // hence the test.
    const auto* row = (MasterDataManager::Instance().*lookUp)(id);
    return row ? row->resourceName : "";
}

std::string NpcName(int id)
{
    // Pads to at least two digits: 7 gives "Npc07", and 123 gives "Npc123".
    return fmt::format("Npc{:02}", id);
}

constexpr auto charaName = RowName<&MasterDataManager::GetBattleCharaById>;
constexpr auto effectName = RowName<&MasterDataManager::GetBattleEffectById>;

} // namespace

// A loader without a rule names its assets by the decimal id, so item 12 has the key
// "ItemSprite_12". The camera work loader starts without an asset type and needs `SetAssetType`
// before its first load.
ResourceLoadManager::ResourceLoadManager()
    : player3DModelLoader("Player3DModel", &AssetTypeOf<Template>(), charaName),
      battleCharaLoader("BattleCharaSprite", &AssetTypeOf<BattleCharaSpriteInfo>(), charaName),
      charaVoiceLoader("Voice", &AssetTypeOf<CharaVoiceInfo>(), charaName),
      enemyLoader("Enemy", &AssetTypeOf<Template>(), RowName<&MasterDataManager::GetEnemyResourceById>),
      cameraWorkLoader("CameraWork", nullptr, RowName<&MasterDataManager::GetCameraWorkById>),
      battleEffectLoader("BattleEffect", &AssetTypeOf<Template>(), effectName),
      supportCharaLoader("SupportCharaSprite", &AssetTypeOf<SupportCharaSpriteInfo>(),
                         RowName<&MasterDataManager::GetSupportCharaById>),
      menuCharaSpriteLoader("MenuCharaSprite", &AssetTypeOf<MenuCharaSpriteInfo>(), charaName),
      skyBoxMaterialLoader("SkyboxMaterial", &AssetTypeOf<Material>()),
      fieldLoader("Field", &AssetTypeOf<Template>()),
      itemLoader("ItemSprite", &AssetTypeOf<ItemSpriteInfo>()),
      battleEffectSpriteLoader("BattleEffectSprite", &AssetTypeOf<BattleEffectSpriteInfo>(), effectName),
      bgmLoader("BGM", &AssetTypeOf<BgmDataAsset>(), RowName<&MasterDataManager::GetBgmById>),
      scenarioNpcSpriteLoader("ScenarioNpcSprite", &AssetTypeOf<ScenarioNpcSpriteInfo>(), NpcName),
      fieldSpriteLoader("FieldSprite", &AssetTypeOf<FieldSpriteInfo>())
{
}

Subscription ResourceLoadManager::LoadForBattleAsDisposable(Action onLoadCompleted)
{
    // The seven preload lists must be set before this call. A loader with an empty list reports as
    // well, so it does not hold up the others.
    return Listen(WhenAll({
                      player3DModelLoader.LoadResourceListAsObservable(),
                      battleCharaLoader.LoadResourceListAsObservable(),
                      charaVoiceLoader.LoadResourceListAsObservable(),
                      enemyLoader.LoadResourceListAsObservable(),
                      cameraWorkLoader.LoadResourceListAsObservable(),
                      battleEffectLoader.LoadResourceListAsObservable(),
                      supportCharaLoader.LoadResourceListAsObservable(),
                  }),
                  std::move(onLoadCompleted));
}

void ResourceLoadManager::AddScenarioCharaResource(std::string resourceName)
{
    scenarioCharaSResourceNameList.push_back(std::move(resourceName));
}

} // namespace Sorvanta
