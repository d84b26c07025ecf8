/*
 * Loads a camera work from a data file and flattens its nested shots into one list of timed
 * actions. The Describe functions tie the keys of the file to fields, and ReadDataFile fills a
 * CameraWorkFile through them. LayOut then turns times that are relative to a shot into times from
 * the start of the run. Load hands out only the plain, constant object.
 */
#include "battle/stage/camerawork/CameraWorkObject.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Template.h"

namespace CameraWork {
namespace {

/// Actions that are timed from a common start, so that several camera works can share them.
struct Shot {
    static void Describe(Fields<Shot>& fields)
    {
        fields.Add("at", &Shot::start);
        fields.Add("Action", &Shot::actions);
        fields.Add("Shot", &Shot::shots);
    }

    // Relative to the enclosing shot, or to the start of the run for an outermost shot.
    float start = 0;
    std::vector<CameraWork> actions;
    std::vector<Shot> shots;
};

// Adds the shot tree to the object for the time of loading only. Because the base description is
// inherited, actions can also stand directly in the file, beside the shots.
struct CameraWorkFile : CameraWorkObject {
    static void Describe(Fields<CameraWorkFile>& fields)
    {
        fields.Inherit<CameraWorkObject>();
        fields.Add("Shot", &CameraWorkFile::shots);
    }

    std::vector<Shot> shots;
};

void LayOut(const std::vector<Shot>& shots, float start, std::vector<CameraWork>& list)
{
    for (const Shot& shot : shots) {
        for (const CameraWork& action : shot.actions)
            list.emplace_back(action).delayBeforeStart += start + shot.start;
        LayOut(shot.shots, start + shot.start, list);
    }
}

} // namespace

void CameraWork::Describe(Fields<CameraWork>& fields)
{
    fields.Add("isActive", &CameraWork::isActive);
    fields.Add("type", &CameraWork::actionType);
    fields.Add("at", &CameraWork::delayBeforeStart);
    fields.Add("easeType", &CameraWork::easeType);
    fields.Add("isRealTime", &CameraWork::isRealTime);
    fields.Add("isImmediate", &CameraWork::isImmediate);
    fields.Add("cameraFromPos", &CameraWork::cameraFromPos);
    fields.Add("cameraToPos", &CameraWork::cameraToPos);
    fields.Add("cameraMoveType", &CameraWork::cameraMoveType);
    fields.Add("isClockwise", &CameraWork::isClockwise);
    fields.Add("duration", &CameraWork::duration);
    fields.Add("cameraPos", &CameraWork::cameraPos);
    fields.Add("cameraAimPos", &CameraWork::cameraAimPos);
    fields.Add("fieldOfView", &CameraWork::fieldOfView);
    fields.Add("cameraZAngle", &CameraWork::cameraZAngle);
    fields.Add("cameraShakeStrength", &CameraWork::cameraShakeStrength);
    fields.Add("cameraShakeCountInterval", &CameraWork::cameraShakeCountInterval);
    fields.Add("timeScale", &CameraWork::timeScale);
    fields.Add("filterToColor", &CameraWork::filterToColor);
    fields.Add("side", &CameraWork::cameraWorkActionSide);
    fields.Add("focusType", &CameraWork::cameraWorkActionFocusType);
    fields.Add("animationType", &CameraWork::animationType);
    fields.Add("animationSpeed", &CameraWork::animationSpeed);
    fields.Add("voiceType", &CameraWork::cameraWorkVoiceType);
    fields.Embed<&CameraWork::soundData>();
    fields.Add("soundName", &CameraWork::soundName);
    fields.Add("template", &CameraWork::objectTemplate);
    fields.Add("instantiatePos", &CameraWork::instantiatePos);
    fields.Add("instantiateAngle", &CameraWork::instantiateAngle);
    fields.Add("actionValue", &CameraWork::actionValue);
    fields.Add("textureName", &CameraWork::textureName);
    fields.Add("nullName", &CameraWork::nullName);
    fields.Add("cameraPosName", &CameraWork::cameraPosName);
    fields.Add("cameraAimName", &CameraWork::cameraAimName);
}

// The two kinds of pop-ups and a change of animation speed survive a skip; moves, voices, sounds
// and the rest are dropped.
bool CameraWork::DoImmediateWhenSkipped() const
{
    using enum CameraWorkActionType;
    return actionType == AnimationSpeed || actionType == DamageUI || actionType == BuffDebuffUI;
}

void CameraWorkObject::Describe(Fields<CameraWorkObject>& fields)
{
    fields.Add("actorFocusSide", &CameraWorkObject::actorFocusSide);
    fields.Add("receiverFocusSide", &CameraWorkObject::receiverFocusSide);
    fields.Add("receiverFocusType", &CameraWorkObject::receiverFocusType);
    fields.Add("isPlayerSideCameraFixed", &CameraWorkObject::isPlayerSideCameraFixed);
    fields.Add("isSeamless", &CameraWorkObject::isSeamless);
    fields.Add("isAbleToSkip", &CameraWorkObject::isAbleToSkip);
    fields.Add("isAnotherSpace", &CameraWorkObject::isAnotherSpace);
    fields.Add("anotherSpaceSkybox", &CameraWorkObject::anotherSpaceSkybox);
    fields.Add("cameraWorkLength", &CameraWorkObject::cameraWorkLength);
    fields.Add("useFrame", &CameraWorkObject::useFrame);
    fields.Add("Action", &CameraWorkObject::cameraWorkList);
}

Result<Asset<CameraWorkObject>> CameraWorkObject::Load(const std::string& path)
{
    CameraWorkFile file;
    if (const Status read = ReadDataFile(path, FieldsOf<CameraWorkFile>(), &file); !read)
        return read.Error();
    // The list already holds the actions written outside shots. They keep their delays, and the
    // laid-out ones follow them.
    LayOut(file.shots, 0, file.cameraWorkList);
    // Only the base part of the file object is moved into the result, so the shot tree ends here.
    return std::make_shared<const CameraWorkObject>(std::move(file));
}

void CameraWorkObject::SetProperties(CameraWorkObject properties)
{
    *this = std::move(properties);
    // Tested after the assignment, so that the incoming flag decides and not the previous one.
    if (!isAnotherSpace)
        anotherSpaceSkybox = nullptr;
}

} // namespace CameraWork
