/*
 * Ties streams to an owner's lifetime; the frame and time helpers all wrap a platform stream in
 * `OwnedBy`.
 */
#include "core/base/ComponentExtension.h"

namespace CommonLibrary::ComponentExtension {

Stream<> OwnedBy(Owner& owner, Stream<> source)
{
    return Stream<>([owner = Ref<Owner>(owner), source = std::move(source)](Observer<> out) {
        if (!owner)
            return out.Complete();
        // Owning precedes feeding, so a source that fires at once finds `out` already tied.
        owner->Own(out);
        source.Feed(out);
    });
}

Stream<> UpdateAsObservable(Owner& owner)
{
    return OwnedBy(owner, EveryFrame());
}

Stream<> DelayFrame(Owner& owner, int frame)
{
    return OwnedBy(owner, AfterFrames(frame));
}

Stream<> DelayTime(Owner& owner, float time)
{
    return OwnedBy(owner, AfterSeconds(time));
}

} // namespace CommonLibrary::ComponentExtension
