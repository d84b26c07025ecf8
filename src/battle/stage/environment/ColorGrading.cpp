/*
 * Hands the grading numbers to a material and draws the camera's picture through it. Each rendered
 * image sets all the uniforms again, so a changed field shows in the next picture. The public
 * fields are centred on 0, and SetUniforms shifts or scales several of them into the values that
 * the shader is given.
 */
#include "battle/stage/environment/ColorGrading.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Material.h"

namespace Sorvanta {
namespace {

// Each part is 1/√3, which gives the axis a length of 1, as a rotation about it needs.
constexpr Vector3 greyAxis{0.57735f, 0.57735f, 0.57735f};
constexpr float vignetteScale = 2.5f;
// Four times the side factor, so the centre weight less four side weights stays 1. At a sharpness
// of 0.5 that is 2.6 - 4 * 0.4 = 1.
constexpr float centralSharpening = 3.2f;
constexpr float sideSharpening = 0.8f;

} // namespace

void ColorGrading::Describe(Fields<ColorGrading>& fields)
{
    fields.Add("color", &ColorGrading::color);
    fields.Add("hue", &ColorGrading::hue);
    fields.Add("contrast", &ColorGrading::contrast);
    fields.Add("brightness", &ColorGrading::brightness);
    fields.Add("saturation", &ColorGrading::saturation);
    fields.Add("exposure", &ColorGrading::exposure);
    fields.Add("gamma", &ColorGrading::gamma);
    fields.Add("sharpness", &ColorGrading::sharpness);
    fields.Add("blur", &ColorGrading::blur);
    fields.Add("vignette", &ColorGrading::vignette);
    fields.Add("blurMask", &ColorGrading::blurMask);
    fields.Require("material", &ColorGrading::material);
}

void ColorGrading::Start()
{
    // A global shader value that is set once, at the start. White stands in for a missing mask.
    ShaderGlobals().SetTexture("_MaskTex", blurMask ? blurMask : Texture::White());
}

void ColorGrading::OnRenderImage(const RenderTarget& source, const RenderTarget& destination)
{
    // The picture still has to reach the destination when there is nothing to grade it with.
    if (!material)
        return source.CopyTo(destination);
    // The uniforms are written to a copy, so the material asset that others may share stays
    // unchanged.
    if (!ownMaterial)
        ownMaterial = material->Copy();
    SetUniforms();
    Blit(source, destination, *ownMaterial);
}

void ColorGrading::SetUniforms()
{
    Material& grading = *ownMaterial;
    // A hue of 0 gives cosine 1 and sine 0, which is no turn; 90 gives 0 and 1.
    const float turn = glm::radians(static_cast<float>(hue));
    grading.SetColor("_Color", color);
    grading.SetFloat("_HueCos", std::cos(turn));
    grading.SetFloat("_HueSin", std::sin(turn));
    grading.SetVector("_HueVector", greyAxis);
    grading.SetFloat("_Contrast", contrast + 1);
    // Maps -1 to 0, 0 to 0.5 and 1 to 1, unlike contrast and saturation, where 0 becomes 1.
    grading.SetFloat("_Brightness", (brightness + 1) / 2);
    grading.SetFloat("_Saturation", saturation + 1);
    grading.SetFloat("_Exposure", exposure);
    grading.SetFloat("_Gamma", gamma);
    grading.SetFloat("_Vignette", vignette * vignetteScale);
    // Switched both ways, because the material outlives the frame and would keep the keyword after
    // blur returns to 0.
    grading.SetKeyword("BLUR", blur > 0);
    if (blur > 0)
        grading.SetFloat("_Blur", blur);
    grading.SetKeyword("SHARPEN", sharpness > 0);
    if (sharpness > 0) {
        grading.SetFloat("_CentralFactor", sharpness * centralSharpening + 1);
        grading.SetFloat("_SideFactor", sharpness * sideSharpening);
    }
}

} // namespace Sorvanta
