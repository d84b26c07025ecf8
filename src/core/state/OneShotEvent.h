#pragma once

#include "core/base/Namespaces.h"
#include "platform/streams/Subscription.h"

#include <vector>

namespace CommonLibrary {

/// Callbacks that each run once, in the order in which they were added.
class OneShotEvent {
public:
    /// Disposing the handle takes the callback out again. Hand in `Bound(...)` when it captures an owner.
    Subscription Add(Action callback);
    /// One that is added meanwhile waits for the next run.
    void Run();

private:
    struct Entry {
        Action callback;
        Subscription handle;
    };

    std::vector<Entry> entries;
};

} // namespace CommonLibrary
