#include "platform/base/Singletons.h"

#include <mutex>
#include <vector>

namespace Platform::Singletons {
namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
};

// Recursive, because one singleton's constructor may ask for another.
std::recursive_mutex mutex;
std::vector<Entry> entries;

} // namespace

void* Create(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*))
{
    const std::scoped_lock lock(mutex);
    if (!slot) {
        slot = make();
        entries.push_back({&slot, destroy});
    }
    return slot;
}

void Reset()
{
    while (!entries.empty()) {
        const Entry newest = entries.back();
        entries.pop_back();
        newest.destroy(*newest.slot);
        *newest.slot = nullptr;
    }
}

} // namespace Platform::Singletons
