/*
 * Takes the whole list out before running it, so callbacks may add new entries without disturbing
 * the loop.
 */
#include "core/state/OneShotEvent.h"

namespace CommonLibrary {

Subscription OneShotEvent::Add(Action callback)
{
    return entries.emplace_back(Entry{std::move(callback), Subscription::Of()}).handle;
}

void OneShotEvent::Run()
{
    for (const Entry& entry : std::exchange(entries, {})) {
        if (entry.handle.IsDisposed())
            continue;
        // Disposed before the call, so the callback already finds its own handle spent.
        entry.handle.Dispose();
        Call(entry.callback);
    }
}

} // namespace CommonLibrary
