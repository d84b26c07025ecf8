/*
 * Checks the camera works in two passes. The first looks at each one by itself: whether it leaves
 * the time scale or the picture changed, whether the result of a battle can appear, and whether
 * the stage is hidden behind its cut-ins. The second sets each card against the camera work it
 * names, for the side it is made for and the pop-ups it must show. Both passes read the timeline
 * through ActionsOf, whose time order lets the last element stand for the final state.
 */
#include "battle/stage/camerawork/CameraWorkObject.h"
#include "content-check/rules/KeyedAssets.h"
#include "content-check/rules/Rules.h"
#include "content/records/BattleDefine.h"
#include "core/define/Define.h"
#include "platform/animation/Animator.h"
#include "platform/data/Documents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/World.h"

namespace Sorvanta::ContentCheck {
namespace {

using ::CameraWork::CameraTargetSide;
using ::CameraWork::CameraWorkActionType;
using ::CameraWork::CameraWorkObject;
using TimedAction = ::CameraWork::CameraWork;
using Card = Excel::SpellcardMaster::Param;

/// The actions of that type that start before the run ends, in the order in which they do.
std::vector<const TimedAction*> ActionsOf(const CameraWorkObject& work, CameraWorkActionType type)
{
    std::vector<const TimedAction*> actions;
    for (const TimedAction& action : work.cameraWorkList) {
        // An action that starts exactly at the end still counts, an inactive one does not. The
        // pointers lead into the work's own list, so they must not outlive it.
        if (action.isActive && action.actionType == type && action.delayBeforeStart <= work.cameraWorkLength)
            actions.push_back(&action);
    }
    // The sort is stable, so of two actions with the same start the one listed later stays last,
    // and callers take that one as having the final word.
    std::ranges::stable_sort(actions, {}, &TimedAction::delayBeforeStart);
    return actions;
}

/// The moments in which a cut-in's band opens; the stage may still be darkening then.
constexpr float cutInOpening = 0.15f;
constexpr CameraWorkActionType cutIns[] = {CameraWorkActionType::SkillCutInUI, CameraWorkActionType::SupportCharaCutIn,
                                           CameraWorkActionType::EnemySkillCutInUI};

/// How long the cut-ins stay on screen: their template plays "Show" once and goes.
float CutInSeconds()
{
    // The template is built once, on the first call, and its length kept for later ones. Without
    // an animator or a "Show" state the length is 0, and then HidesTheStageUnder tests nothing but
    // the band's opening.
    static const float seconds = [] {
        const auto description = std::make_shared<const DataNode>(*LoadDocument("templates/battle/CutIn.xml"));
        ObjectBuilder builder(description, {});
        Animator* animator = builder.Root().GetComponentInChildren<Animator>();
        const auto state = animator ? animator->StateInfo("Show") : std::nullopt;
        // `state` holds its own copy of the information, so the length can still be read once the
        // built objects are gone.
        builder.Abandon();
        World::Current().FreeDestroyed();
        return state ? state->length : 0.f;
    }();
    return seconds;
}

/// Whether, from the band's opening until it has shut, the last tint begun is an opaque one that has ended: the 3D
/// figure would show round the picture of it in the band.
bool HidesTheStageUnder(const std::vector<const TimedAction*>& tints, float cutInStart)
{
    const float from = cutInStart + cutInOpening;
    const float until = cutInStart + CutInSeconds();
    // Which tint counts changes only when another begins, so testing the opening and each later
    // start covers the whole span. For a cut-in at 1 s that lasts 2 s, these are 1.15 s and any
    // tint starts between that and 3 s.
    std::vector<float> moments{from};
    for (const TimedAction* tint : tints) {
        if (tint->delayBeforeStart > from && tint->delayBeforeStart < until)
            moments.push_back(tint->delayBeforeStart);
    }
    const auto latestFirst = tints | std::views::reverse;
    return std::ranges::all_of(moments, [&](float moment) {
        const auto begun = std::ranges::find_if(
            latestFirst, [&](const TimedAction* tint) { return tint->delayBeforeStart <= moment; });
        // Before any tint has begun the stage is in plain view, so a camera work without tints
        // fails for each of its cut-ins.
        if (begun == latestFirst.end())
            return false;
        const TimedAction& tint = **begun;
        // A fade from 0.5 s to 1 s has ended by 1.15 s and passes. A tint that begins while the
        // band is open is tested at its own start, so it passes only if it is opaque at once.
        return tint.filterToColor.a == 1 && (tint.HasNoDuration() || tint.delayBeforeStart + tint.duration <= moment);
    });
}

void CheckCameraWork(const Excel::CameraWorkResourceMaster::Param& row, const RowCheck& check)
{
    const auto work = ExpectAsset(check, "resourceName", Loaders().cameraWorkLoader, row.resourceName);
    if (!work)
        return;
    // Only the last change of the time scale matters; a work that never changes it passes.
    if (const auto scales = ActionsOf(*work, CameraWorkActionType::TimeScale); !scales.empty())
        check.Expect(scales.back()->timeScale == 1, "resourceName", "it does not put the time scale back to 1");
    // The works for a win and a loss follow rules of their own and are exempt from the one about
    // leaving a tint.
    if (row.id == Define::WIN_CAMERAWORK_ID || row.id == Define::LOSE_CAMERAWORK_ID) {
        check.Expect(ActionsOf(*work, CameraWorkActionType::BattleResult).size() == 1, "resourceName",
                     "it must hold one BattleResult action");
        check.Expect(!work->isAbleToSkip, "resourceName", "a skip would leave the battle without its result panel");
    } else if (const auto tints = ActionsOf(*work, CameraWorkActionType::CameraFilterColor); !tints.empty()) {
        const TimedAction& last = *tints.back();
        // The last tint must fade to clear and finish in time: one that starts at 2 s and takes 1
        // s needs a work of at least 3 s.
        const float end = last.delayBeforeStart + (last.HasNoDuration() ? 0 : last.duration);
        check.Expect(last.filterToColor.a == 0 && end <= work->cameraWorkLength, "resourceName",
                     "it leaves the picture tinted");
    }
    const auto tints = ActionsOf(*work, CameraWorkActionType::CameraFilterColor);
    for (const CameraWorkActionType type : cutIns) {
        for (const TimedAction* cutIn : ActionsOf(*work, type))
            check.Expect(HidesTheStageUnder(tints, cutIn->delayBeforeStart), "resourceName",
                         "the stage shows round its cut-in's band: tint it opaque until the band has shut");
    }
}

std::set<int> EnemySpellIds()
{
    std::set<int> ids;
    for (const auto& enemy : Tables().enemyMaster.param) {
        // An action without a trigger puts 0 in the set instead of its spell, so it does not make
        // that card an enemy's.
        for (const auto& [trigger, spellId] : enemy.Actions())
            ids.insert(trigger == EnemyTriggerType::None ? 0 : spellId);
    }
    return ids;
}

bool CanPlayerCast(const Card& card)
{
    return card.extype == BattleExType::AwakingSkill || Masters().GetItemById(ItemType::Spellcard, card.id) ||
           std::ranges::count(Masters().CharaInitialSpellMaster(), card.id,
                              &Excel::CharaInitialSpellMaster::Param::spellId) > 0;
}

void CheckPopUps(const Card& card, const CameraWorkObject& work, const RowCheck& check)
{
    using enum BattleEffectType;
    // A card with a target needs numbers whatever its effects; one without needs them only if it
    // heals or changes MP. The effects can only add needs, never remove them.
    bool showsNumbers = card.targetType != BattleTargetType::None;
    bool showsLabels = false;
    for (const OptionalEffect& effect : card.OptionalEffects()) {
        showsNumbers |= effect.effectType == HpHeal || effect.effectType == MpHeal || effect.effectType == MpDamage;
        showsLabels |= !BattleDefine::GetEffectTypeString(effect.effectType).empty();
    }
    check.Expect(!showsNumbers || !ActionsOf(work, CameraWorkActionType::DamageUI).empty(), "cameraWorkId",
                 "it has no DamageUI action to show the card's numbers");
    check.Expect(!showsLabels || !ActionsOf(work, CameraWorkActionType::BuffDebuffUI).empty(), "cameraWorkId",
                 "it has no BuffDebuffUI action to show the card's effects");
}

} // namespace

void CheckCameraWorks(Report& report)
{
    CheckRows(report, Tables().cameraWorkResourceMaster, CheckCameraWork);

    const std::set<int> enemySpellIds = EnemySpellIds();
    CheckRows(report, Tables().spellcardMaster, [&](const Card& card, const RowCheck& check) {
        // A camera work that is missing has been blamed already.
        const auto* row = Masters().GetCameraWorkById(card.cameraWorkId);
        const auto work = row ? LoadThrough(Loaders().cameraWorkLoader, row->resourceName).ValueOr(nullptr) : nullptr;
        if (!work)
            return;
        const bool isForPlayer = work->actorFocusSide == CameraTargetSide::Player;
        // A card that both sides can use fails with either kind of camera work, and one that
        // neither can use passes with both. Any focus other than the player counts as the enemy's.
        check.Expect(isForPlayer ? !enemySpellIds.contains(card.id) : !CanPlayerCast(card), "cameraWorkId",
                     "it is made for the other side");
        CheckPopUps(card, *work, check);
    });
}

} // namespace Sorvanta::ContentCheck
