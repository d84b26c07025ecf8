#pragma once

#include "content/loading/ResourceLoadManager.h"
#include "platform/ui/Image.h"

namespace Sorvanta {

/// Empties the image, and shows one picture of a loader's asset in it once that has arrived. An image that is reused
/// disposes the result before its next load, so that a late picture cannot replace a newer one.
template <class Info, class Key>
Subscription ShowWhenLoaded(Image& image, ResourceLoaderBase<Asset<Info>>& loader, const Key& key,
                            Asset<Sprite> Info::*picture)
{
    image.sprite = nullptr;
    return loader.LoadAsset(image, key, [&image, picture](const Asset<Info>& info) {
        if (info)
            image.sprite = *info.*picture;
    });
}

} // namespace Sorvanta
