/*
 * Shares the start of the growth screens: it takes the character id from EnhanceModel and hands
 * the owned character to SetUp, or hides the content when there is none.
 */
#include "outgame/growth/GrowthSceneBase.h"

#include "core/state/GameManager.h"
#include "outgame/growth/EnhanceModel.h"
#include "platform/animation/Animator.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void GrowthSceneBase::Describe(Fields<GrowthSceneBase>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("contentObj", &GrowthSceneBase::contentObj);
    fields.Require("effectHolderTr", &GrowthSceneBase::effectHolderTr);
    fields.Add("deskAnimator", &GrowthSceneBase::deskAnimator);
}

int GrowthSceneBase::AdditiveSceneCharaId() const
{
    // This asks the model and not charaId, which is still 0 before Initialize.
    return EnhanceModel::Instance().SelectedCharaId();
}

const OwnedBattleCharaData* GrowthSceneBase::OwnedCharaData() const
{
    return GameManager::Instance().FindOwnedBattleChara(charaId);
}

void GrowthSceneBase::ClearDesk()
{
    // The desk is an optional field, so a layout may leave it out.
    if (deskAnimator)
        deskAnimator->Play("Clear");
}

void GrowthSceneBase::Initialize(Action onInitialized)
{
    // OwnedCharaData searches by charaId, so the id must be set first.
    charaId = EnhanceModel::Instance().SelectedCharaId();
    if (const OwnedBattleCharaData* chara = OwnedCharaData())
        SetUp(*chara);
    else
        contentObj->SetActive(false);
    onInitialized();
}

} // namespace Sorvanta
