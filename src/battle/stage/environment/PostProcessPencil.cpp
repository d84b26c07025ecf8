/*
 * Draws the camera's picture through a private copy of a pencil material, and turns the camera's
 * edge smoothing on and off together with the effect.
 */
#include "battle/stage/environment/PostProcessPencil.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"

namespace Sample {

using namespace Platform;

void PostProcessPencil::Describe(Fields<PostProcessPencil>& fields)
{
    fields.Add("orgMaterial", &PostProcessPencil::orgMaterial);
}

void PostProcessPencil::OnCreate()
{
    if (orgMaterial)
        material = orgMaterial->Copy();
}

void PostProcessPencil::SetSmoothEdges(bool isSmooth)
{
    if (auto* camera = GetComponent<Camera>())
        camera->smoothEdges = isSmooth;
}

void PostProcessPencil::OnRenderImage(const RenderTarget& source, const RenderTarget& destination)
{
    // With no material assigned the picture is passed on unchanged, so the destination still gets
    // filled.
    if (material)
        Blit(source, destination, *material);
    else
        source.CopyTo(destination);
}

} // namespace Sample
