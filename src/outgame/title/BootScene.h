#pragma once

#include "core/ui/View.h"

namespace Platform {
class CanvasGroup;
}

namespace Sorvanta {

/// The first scene: makes the managers that every other scene counts on, shows the logo and moves to the title.
class BootScene : public View {
public:
    static void Describe(Fields<BootScene>& fields);

    /// Its set-up alone, for a start in some other scene.
    static void CreateManagers();

private:
    void Start() override;
    void Initialize();
    void SkipLogo();
    static void MoveToTitle();

    Ref<Animator> logoAnimator;
    Ref<Button> proceedButton;
    Ref<CanvasGroup> canvasGroup;
};

} // namespace Sorvanta
