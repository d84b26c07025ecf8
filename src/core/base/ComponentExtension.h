#pragma once

#include "core/base/Namespaces.h"
#include "platform/streams/Owner.h"

/// Streams that belong to an owner: they are cut off, with neither value nor completion, when it is destroyed, and
/// complete at once if it already has been.
namespace CommonLibrary::ComponentExtension {

Stream<> OwnedBy(Owner& owner, Stream<> source);

/// One event in each update step.
Stream<> UpdateAsObservable(Owner& owner);
/// One event after that many frames.
Stream<> DelayFrame(Owner& owner, int frame);
/// One event after that many seconds of game time.
Stream<> DelayTime(Owner& owner, float time);

} // namespace CommonLibrary::ComponentExtension
