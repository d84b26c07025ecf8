#pragma once

#include "core/ui/View.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

/// The title. It leads a new player through the prologue into the tutorial battle, and anyone else to the shell.
class TitleScene : public View {
public:
    static void Describe(Fields<TitleScene>& fields);

private:
    void Start() override;
    void Initialize();
    void EnterGame();
    Task StartTutorial();
    void OpenRestore();

    Ref<Button> button;
    Ref<Animator> tutorialStartAnimator;
    Ref<Button> restoreButton;
};

} // namespace Sorvanta
