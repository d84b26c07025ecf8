#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"
#include "platform/base/Result.h"
#include "platform/data/Describe.h"

#include <vector>

namespace Platform {

class Texture;

/// The one picture that holds every particle shape, so that all particles can share a draw call.
struct ParticleShapes {
    static void Describe(Fields<ParticleShapes>& fields);
    static Result<Asset<ParticleShapes>> Shared();

    Asset<Texture> picture;
    int columns = 1;
    std::vector<std::string> names;
};

/// A cell of that picture; data gives it by name.
struct ParticleShape {
    Rect uv;
};

Status ParseValue(std::string_view name, ParticleShape& shape);

} // namespace Platform
