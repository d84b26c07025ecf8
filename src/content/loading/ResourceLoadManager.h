/*
 * Gathers the asset loaders in one singleton, so that all users of a kind of asset share one
 * cache. Callers set a loader's preload list, load it alone or with the battle group, and then
 * read assets from the loader by id or name. The loaders share no cache with each other: releasing
 * one leaves the rest loaded. The list of scenario character names stands apart from the loaders'
 * own preload lists.
 */
#pragma once

#include "content/loading/ResourceLoaderBase.h"
#include "content/loading/SpriteInfos.h"
#include "core/base/SingletonComponent.h"

namespace Platform {
// A declaration is enough here and below, because the loaders' handles are shared pointers, which
// accept an incomplete type.
class Material;
}

namespace CommonLibrary {
struct BgmDataAsset;
}

namespace CameraWork {
struct CameraWorkObject;
}

namespace Sorvanta {

struct CharaVoiceInfo;
class EnemyChara3DModelController;
class FieldControllerBase;
class PlayerChara3DModelController;

using Player3DModelLoader = ResourceLoaderBase<TemplateOf<PlayerChara3DModelController>>;
using BattleCharaSpriteLoader = ResourceLoaderBase<Asset<BattleCharaSpriteInfo>>;
using CharaVoiceLoader = ResourceLoaderBase<Asset<CharaVoiceInfo>>;
using EnemyLoader = ResourceLoaderBase<TemplateOf<EnemyChara3DModelController>>;
using CameraWorkLoader = ResourceLoaderBase<Asset<::CameraWork::CameraWorkObject>>;
using BattleEffectLoader = ResourceLoaderBase<Asset<Template>>;
using SupportCharaLoader = ResourceLoaderBase<Asset<SupportCharaSpriteInfo>>;
using MenuCharaSpriteLoader = ResourceLoaderBase<Asset<MenuCharaSpriteInfo>>;
using SkyBoxMaterialLoader = ResourceLoaderBase<Asset<Material>>;
using FieldLoader = ResourceLoaderBase<TemplateOf<FieldControllerBase>>;
using ItemLoader = ResourceLoaderBase<Asset<ItemSpriteInfo>>;
using BattleEffectSpriteLoader = ResourceLoaderBase<Asset<BattleEffectSpriteInfo>>;
using BgmLoader = ResourceLoaderBase<Asset<BgmDataAsset>>;
using ScenarioNpcSpriteLoader = ResourceLoaderBase<Asset<ScenarioNpcSpriteInfo>>;
using FieldSpriteLoader = ResourceLoaderBase<Asset<FieldSpriteInfo>>;

/// Holds one loader for each kind of keyed asset.
class ResourceLoadManager : public TemplateSingleton<ResourceLoadManager> {
public:
    ResourceLoadManager();

    /// Loads the preload lists of the first seven loaders side by side, and calls back once, also when some of their
    /// assets failed. Disposing the result drops the call; the loads go on.
    Subscription LoadForBattleAsDisposable(Action onLoadCompleted);

    // Drops the names gathered so far, and is to be called before a new set is added. The loaders
    // and their assets are left alone.
    void Initialize() { scenarioCharaSResourceNameList.clear(); }
    // Appends without a check for duplicates: adding the same name twice leaves two entries.
    void AddScenarioCharaResource(std::string resourceName);

    Player3DModelLoader player3DModelLoader;
    BattleCharaSpriteLoader battleCharaLoader;
    CharaVoiceLoader charaVoiceLoader;
    /// By image id.
    EnemyLoader enemyLoader;
    // Has no asset type until `SetAssetType` is called; a load before that ends in a fatal log.
    CameraWorkLoader cameraWorkLoader;
    BattleEffectLoader battleEffectLoader;
    SupportCharaLoader supportCharaLoader;
    // The loaders from here on are outside `LoadForBattleAsDisposable`, so their lists load only
    // when a caller asks the loader itself. This one uses the same id rule as the model, battle
    // sprite and voice loaders, so one character id serves all four.
    MenuCharaSpriteLoader menuCharaSpriteLoader;
    SkyBoxMaterialLoader skyBoxMaterialLoader;
    FieldLoader fieldLoader;
    ItemLoader itemLoader;
    BattleEffectSpriteLoader battleEffectSpriteLoader;
    BgmLoader bgmLoader;
    // Id 7 has the key "ScenarioNpcSprite_Npc07".
    ScenarioNpcSpriteLoader scenarioNpcSpriteLoader;
    FieldSpriteLoader fieldSpriteLoader;
    std::vector<std::string> scenarioCharaSResourceNameList;
};

} // namespace Sorvanta
