/*
 * Passes an effect's drawing and its requests for images on to the shared render resources, whose
 * pool can lend an image again once nobody else holds it.
 */
#include "platform/graphics/ImageEffect.h"

#include "platform/graphics/RenderResources.h"

namespace Platform {

void ImageEffect::Blit(const RenderTarget& source, const RenderTarget& destination, const Material& material, int pass)
{
    RenderResources::Current().Blit(source, destination, material, pass);
}

std::shared_ptr<RenderTarget> ImageEffect::TemporaryImage(Vector2Int size)
{
    return RenderResources::Current().Borrow(size, {});
}

} // namespace Platform
