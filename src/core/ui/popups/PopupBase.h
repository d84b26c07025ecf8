#pragma once

#include "core/ui/View.h"
#include "platform/ui/Button.h"

namespace Sorvanta {

/// A dialog: it plays "Show" when it is made, blocks what lies under it, and destroys itself after playing "Hide".
/// A popup's `Describe` inherits these fields, and its template builds on popups/Frame.
class PopupBase : public View {
public:
    static constexpr std::string_view outsideTapAreaName = "OutsideTapArea";

    static void Describe(Fields<PopupBase>& fields);

    /// Stops its input and hides it; `onCompleted` runs once it is destroyed. A second call only adds its callback.
    virtual void Hide(Action onCompleted = {});
    bool IsHiding() const { return isHiding; }
    /// One event, as the hiding starts.
    Stream<> ClosedEvent() const { return closedEvent; }

    /// Whether it has a veil of its own, the outside tap area among its parts.
    bool HasVeil() const;
    /// Shows or hides its veil and the rest of its parts, so that a stack of popups reads as one window over one
    /// veil. It fades there unless `atOnce`.
    void Stack(bool showsVeil, bool showsWindow, bool atOnce);

protected:
    /// A popup that overrides it calls this one first.
    void OnCreate() override;
    /// Its "Show" state has ended.
    virtual void OnShown() {}

    Ref<Button> closeButton;

private:
    void FinishHiding();

    bool closeWhenOutsideTapped = false;
    Ref<Animator> animator;
    Subject<> closedEvent;
    Subscription stacking;
    bool isHiding = false;
    std::vector<Action> hiddenCallbacks;
};

} // namespace Sorvanta
