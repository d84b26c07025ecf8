#pragma once

#include "platform/graphics/Drawable.h"

namespace Platform {

/// The soft, gently flickering glow around a lamp.
class Halo : public Drawable {
public:
    static void Describe(Fields<Halo>& fields);

    std::optional<DrawOrder> OrderIn(const View& view) const override;
    void Draw(const View& view, ParticleBatch& batch) override;

    Color color;
    float diameter = 1;

private:
    void OnCreate() override;

    float phase = 0;
};

} // namespace Platform
