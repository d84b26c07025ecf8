#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class ParticleBatch;
struct View;

/// When something is drawn: solid things first, then by rising order, then by rising rank.
struct DrawOrder {
    bool isTransparent = false;
    int order = 0;
    float rank = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// The base of every component that cameras see: mesh renderers, particle systems and halos.
class Drawable : public Component {
public:
    /// Its turn in the view, or none when nothing of it shows.
    virtual std::optional<DrawOrder> OrderIn(const View& view) const = 0;
    virtual void Draw(const View& view, ParticleBatch& batch) = 0;
    virtual void DrawShadow(const View&, ParticleBatch&) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
