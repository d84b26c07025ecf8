#include "battle/stage/flow/BattleUIScene.h"

#include "battle/rules/BattleModel.h"
#include "battle/stage/ui/BattleUIChara.h"
#include "battle/stage/ui/BattleUICommon.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Sorvanta {

void BattleUIScene::Describe(Fields<BattleUIScene>& fields)
{
    fields.Add("uiCamera", &BattleUIScene::uiCamera);
    fields.Require("charaGroup", &BattleUIScene::charaGroup);
    fields.Require("enemyGroup", &BattleUIScene::enemyGroup);
    fields.Require("commonGroup", &BattleUIScene::commonGroup);
    fields.Require("effectGroup", &BattleUIScene::effectGroup);
    fields.Require("skipButton", &BattleUIScene::skipButton);
    fields.Require("autoButton", &BattleUIScene::autoButton);
    fields.Require("menuButton", &BattleUIScene::menuButton);
    fields.Require("autoButtonImage", &BattleUIScene::autoButtonImage);
    fields.Require("autoModeOnSprite", &BattleUIScene::autoModeOnSprite);
    fields.Require("autoModeOffSprite", &BattleUIScene::autoModeOffSprite);
}

void BattleUIScene::Initialize(Ref<Camera> battleCamera)
{
    mainCamera = std::move(battleCamera);
    charaGroup->Initialize(mainCamera, uiCamera);
    enemyGroup->Initialize(mainCamera, uiCamera);
    commonGroup->Initialize(mainCamera, uiCamera);
    effectGroup->Initialize(mainCamera, uiCamera);
    SetSkipButtonActive(false);
    SetMenuButtonActive(false);
    Watch([] { return BattleModel::Instance().IsAutoBattleMode(); }, [this](bool isOn) { ShowAutoMode(isOn); });
    SetAutoButtonActive(false);
}

void BattleUIScene::ShowAutoMode(bool isOn)
{
    autoButtonImage->sprite = isOn ? autoModeOnSprite : autoModeOffSprite;
    autoButtonImage->SetNativeSize();
}

void BattleUIScene::SetSkipButtonActive(bool isActive)
{
    skipButton->Object().SetActive(isActive);
}

void BattleUIScene::SetAutoButtonActive(bool isActive)
{
    autoButton->Object().SetActive(isActive);
}

void BattleUIScene::SetMenuButtonActive(bool isActive)
{
    menuButton->Object().SetActive(isActive);
}

} // namespace Sorvanta
