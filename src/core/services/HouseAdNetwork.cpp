/*
 * Plays the game's own templates in place of a network's ads, keeping to the same events. An ad
 * object loads its template and reports through its events, while a video hands the playing over
 * to a clip component made in the persistent scene. The clip tells once whether it was watched,
 * which the video turns into a reward and a closing event. Unit ids make no difference here.
 */
#include "core/services/HouseAdNetwork.h"

#include "core/base/AnimatorExtension.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"

namespace Sorvanta {
namespace {

class HouseBanner : public BannerAd {
public:
    explicit HouseBanner(Events events) : events(std::move(events)) {}

    void Load() override
    {
        if (const auto source = Assets::Load<Template>("ads/Banner"))
            view = source->Instantiate(Scenes::Persistent());
        Call(view ? events.loaded : events.failedToLoad);
    }

    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }

private:
    void SetVisible(bool isVisible)
    {
        if (view)
            view->SetActive(isVisible);
    }

    Events events;
    Ref<GameObject> view;
};

class HouseVideo : public FullScreenAd {
public:
    explicit HouseVideo(Events events) : events(std::move(events)) {}

    void Load() override
    {
        clip.source = Assets::Load<Template>("ads/Clip");
        if (!clip)
            Call(events.failedToLoad);
    }

    bool IsLoaded() const override { return static_cast<bool>(clip); }

    void Show() override
    {
        // Taking the clip out leaves `IsLoaded` false, so one load gives one showing.
        const auto shown = std::exchange(clip, {}).Instantiate(Scenes::Persistent());
        if (!shown)
            return Call(events.failedToShow);
        // The events are copied because the owner may replace this object while the clip still
        // plays. The reward comes before the closing.
        shown->Play([events = events](bool isWatched) {
            if (isWatched)
                Call(events.rewardEarned);
            Call(events.closed);
        });
    }

private:
    Events events;
    TemplateOf<HouseAdClip> clip;
};

} // namespace

std::unique_ptr<BannerAd> HouseAdNetwork::CreateBottomBanner(const std::string&, BannerAd::Events events)
{
    return std::make_unique<HouseBanner>(std::move(events));
}

std::unique_ptr<FullScreenAd> HouseAdNetwork::CreateRewardedVideo(const std::string&, FullScreenAd::Events events)
{
    return std::make_unique<HouseVideo>(std::move(events));
}

std::unique_ptr<FullScreenAd> HouseAdNetwork::CreateInterstitial(const std::string& unitId, FullScreenAd::Events events)
{
    // An interstitial is the same clip with no reward to pay.
    events.rewardEarned = nullptr;
    return CreateRewardedVideo(unitId, std::move(events));
}

void HouseAdClip::Describe(Fields<HouseAdClip>& fields)
{
    fields.Require("animator", &HouseAdClip::animator);
    fields.Require("closeButton", &HouseAdClip::closeButton);
}

void HouseAdClip::Play(std::function<void(bool)> onGone)
{
    onClosed = std::move(onGone);
    closeButton->OnClick().Subscribe([this] { Close(false); }).AddTo(playing);
    AnimatorExtension::PlayAsObservable(*animator, "Play").Subscribe([this] { Close(true); }).AddTo(playing);
}

void HouseAdClip::Close(bool isWatched)
{
    // Ends both subscriptions first, so a press on the close button during "Hide" cannot close the
    // clip a second time or change the outcome.
    playing.Clear();
    Listen(AnimatorExtension::PlayAsObservable(*animator, "Hide"), [this, isWatched] {
        Object().Destroy();
        CallOnce(onClosed, isWatched);
    });
}

} // namespace Sorvanta
