#pragma once

#include "platform/ui/Widget.h"

namespace Platform {

/// The top of a tree of widgets. It spans the screen and is drawn over what the cameras see; below it, lengths are
/// UI units and world positions are screen points. A canvas inside another is only a part of that one.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Screen pixels for each UI unit.
    float ScaleFactor() const;
    /// Gives its object the screen's place and size.
    void FitToScreen();

    /// Higher ones are drawn over lower ones and are touched first; among equals, the newer.
    int order = 0;
    /// Scales the reference size to the screen's width (0) or its height (1). With none, all of it is kept in view.
    std::optional<float> match;

private:
    void OnAttach() override;
};

/// Fades everything on and below its object together, and can keep touches from it.
class CanvasGroup : public Widget {
public:
    static void Describe(Fields<CanvasGroup>& fields);
    void Enclose(Surface& surface) const override;

    float alpha = 1;
    /// When off, touches pass through to what lies beneath.
    bool takesTouches = true;
    /// When off, touches still stop here but nothing answers them.
    bool interactable = true;
};

/// Shows what is on and below its object, and lets it be touched, only inside the object's rectangle.
class Mask : public Widget {
public:
    static void Describe(Fields<Mask>& fields);
    void Enclose(Surface& surface) const override;

    /// Rounds the corners. The cut is not smoothed, so lay a frame over it.
    float radius = 0;
    /// How far from its top and from its bottom edge, in units, what it shows fades away; a scroll view with a soft
    /// edge sets them on its window where its content goes on.
    float topFade = 0;
    float bottomFade = 0;

private:
    void Clip(Surface& surface) const;
};

} // namespace Platform
