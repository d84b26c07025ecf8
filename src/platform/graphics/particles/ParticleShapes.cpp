/*
 * Finds the cell of the shared picture that belongs to a shape's name. The position in `names` is
 * the cell's number, counted along the rows, so reordering the names changes which picture each
 * one shows.
 */
#include "platform/graphics/particles/ParticleShapes.h"

#include "platform/assets/Assets.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Texture.h"

namespace Platform {

void ParticleShapes::Describe(Fields<ParticleShapes>& fields)
{
    fields.Require("picture", &ParticleShapes::picture);
    fields.Require("columns", &ParticleShapes::columns);
    fields.Require("names", &ParticleShapes::names);
}

Result<Asset<ParticleShapes>> ParticleShapes::Shared()
{
    return Assets::TryLoadResource<ParticleShapes>("ParticleShapes");
}

Status ParseValue(std::string_view name, ParticleShape& shape)
{
    const auto shapes = ParticleShapes::Shared();
    if (!shapes)
        return shapes.Error();
    const std::vector<std::string>& names = (*shapes)->names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return Fail("there is no particle shape \"{}\"", name);

    const int index = static_cast<int>(found - names.begin());
    const int columns = std::max((*shapes)->columns, 1);
    // The row count is rounded up: 10 names in 4 columns make 3 rows. Index 6 is then column 2 of
    // row 1, with uv from (0.5, 1/3) to (0.75, 2/3).
    const Vector2 grid(columns, (std::ssize(names) + columns - 1) / columns);
    const Vector2 cell(index % columns, index / columns);
    shape.uv = {cell / grid, (cell + 1.0f) / grid};
    return {};
}

} // namespace Platform
