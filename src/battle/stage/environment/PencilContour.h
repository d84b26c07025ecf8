#pragma once

#include "core/base/Namespaces.h"
#include "platform/graphics/ImageEffect.h"

namespace Platform {
class Shader;
}

namespace Sorvanta {

/// Finds the edges in its camera's picture and draws them as unsteady pencil lines.
class PencilContour : public ImageEffect {
public:
    /// Each value is also the shader pass that finds the edges.
    NESTED_NAMED_ENUM(EdgeDetectMode, RobertsCrossDepthNormals = 0, SobelDepth = 1, SobelDepthThin = 2);

    static void Describe(Fields<PencilContour>& fields);

    void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) override;

    EdgeDetectMode mode = EdgeDetectMode::RobertsCrossDepthNormals;
    Asset<Texture> noiseTex;
    float errorPeriod = 25;
    float errorRange = 0.0015f;
    float noiseAmount = 0.02f;
    /// How far the background colour takes the place of the picture.
    float edgesOnly = 1;
    Color edgeColor = Color::Black();
    Color backgroundColor = Color::White();
    float sampleDistance = 1;
    float sensitivityDepth = 1;
    float sensitivityNormals = 1;

private:
    void OnEnable() override { SetCameraFlag(); }
    void SetCameraFlag();
    /// Made on first use; none, after one report, when the shader is missing or does not compile.
    Material* EdgeDetectMaterial();
    void SetUniforms(Material& material) const;

    Asset<Shader> edgeDetectShader;
    std::shared_ptr<Material> edgeDetectMaterial;
    bool isShaderChecked = false;
    EdgeDetectMode oldMode = EdgeDetectMode::RobertsCrossDepthNormals;
};

} // namespace Sorvanta
