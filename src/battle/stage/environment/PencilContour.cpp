/*
 * Draws pencil outlines over the camera's picture in two passes. The first finds the edges, by the
 * pass that the mode selects, and writes them to a temporary image; the second combines that image
 * with the source. The camera has to supply the depth data for the chosen mode, so its flag is set
 * on enabling and again when the mode changes. If no material can be made, the picture is passed
 * on as it is.
 */
#include "battle/stage/environment/PencilContour.h"

#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"

namespace Sorvanta {
namespace {

// Follows the edge passes 0 to 2, whose numbers are the values of EdgeDetectMode.
constexpr int drawingPass = 3;

} // namespace

void PencilContour::Describe(Fields<PencilContour>& fields)
{
    fields.Add("edgeDetectShader", &PencilContour::edgeDetectShader);
    fields.Add("mode", &PencilContour::mode);
    fields.Add("noiseTex", &PencilContour::noiseTex);
    fields.Add("errorPeriod", &PencilContour::errorPeriod);
    fields.Add("errorRange", &PencilContour::errorRange);
    fields.Add("noiseAmount", &PencilContour::noiseAmount);
    fields.Add("edgesOnly", &PencilContour::edgesOnly);
    fields.Add("edgeColor", &PencilContour::edgeColor);
    fields.Add("backgroundColor", &PencilContour::backgroundColor);
    fields.Add("sampleDistance", &PencilContour::sampleDistance);
    fields.Add("sensitivityDepth", &PencilContour::sensitivityDepth);
    fields.Add("sensitivityNormals", &PencilContour::sensitivityNormals);
}

void PencilContour::SetCameraFlag()
{
    auto* camera = GetComponent<Camera>();
    if (!camera)
        return;
    // Only this mode asks for normals as well as depth. The flags are only ever switched on here,
    // so changing the mode leaves the earlier one set.
    if (mode == EdgeDetectMode::RobertsCrossDepthNormals)
        camera->hasDepthNormalsTexture = true;
    else
        camera->hasDepthTexture = true;
}

Material* PencilContour::EdgeDetectMaterial()
{
    // The exchange yields false on the first call only. The check and its warning thus run once,
    // not on every frame, and a failure is final for this component.
    if (!std::exchange(isShaderChecked, true)) {
        if (edgeDetectShader && edgeDetectShader->Use(drawingPass).IsValid())
            edgeDetectMaterial = std::make_shared<Material>(edgeDetectShader);
        else
            Log::Warning("{}: the edge shader is missing or not supported", Object().Path());
    }
    return edgeDetectMaterial.get();
}

void PencilContour::OnRenderImage(const RenderTarget& source, const RenderTarget& destination)
{
    // Stores the new mode and compares the old one in one step, so the flag is set only on the
    // frame that sees a change.
    if (std::exchange(oldMode, mode) != mode)
        SetCameraFlag();
    Material* material = EdgeDetectMaterial();
    if (!material)
        return source.CopyTo(destination);

    SetUniforms(*material);
    // As large as the source, so each edge pixel belongs to one pixel of the picture.
    const auto edges = TemporaryImage(source.Size());
    Blit(source, *edges, *material, ToInt(mode));
    // Bound only after the first pass has filled it, since the second pass reads the edges from
    // it.
    material->SetTexture("_EdgeTex", edges->ColorTexture());
    Blit(source, destination, *material, drawingPass);
}

void PencilContour::SetUniforms(Material& material) const
{
    material.SetTexture("_NoiseTex", noiseTex);
    material.SetFloat("_EdgeOnly", edgesOnly);
    material.SetFloat("_ErrorPeriod", errorPeriod);
    material.SetFloat("_ErrorRange", errorRange);
    material.SetFloat("_NoiseAmount", noiseAmount);
    material.SetColor("_EdgeColor", edgeColor);
    material.SetColor("_BackgroundColor", backgroundColor);
    material.SetFloat("_SampleDistance", sampleDistance);
    // Normals go into x and depth into y; swapping them would exchange the two sensitivities.
    material.SetVector("_Sensitivity", Vector3(sensitivityNormals, sensitivityDepth, 0));
}

} // namespace Sorvanta
