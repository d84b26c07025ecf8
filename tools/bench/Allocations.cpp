// Counts the program's heap allocations by standing in for the global `new`.

#include "bench/Figures.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// Each thread counts its own allocations: a count that all threads shared would take a locked instruction at every
/// allocation, and that would be timed as the game's own work. A thread's count outlives it.
struct Count {
    std::atomic<long> allocations = 0;
    Count* next = nullptr;
};

std::atomic<Count*> counts = nullptr;

Count& ThisThreadsCount()
{
    thread_local Count* const count = [] {
        // Not with `new`, which is being defined here.
        void* memory = std::malloc(sizeof(Count));
        if (!memory)
            std::abort();
        auto* made = new (memory) Count;
        made->next = counts.load();
        while (!counts.compare_exchange_weak(made->next, made)) {
        }
        return made;
    }();
    return *count;
}

void* Allocate(std::size_t size, std::size_t alignment)
{
    // Only this thread writes its count, so it needs no read-modify-write.
    std::atomic<long>& allocations = ThisThreadsCount().allocations;
    allocations.store(allocations.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    size = std::max<std::size_t>(size, 1);
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

} // namespace

long Bench::Allocations()
{
    long total = 0;
    for (const Count* count = counts.load(); count; count = count->next)
        total += count->allocations.load(std::memory_order_relaxed);
    return total;
}

void* operator new(std::size_t size)
{
    return Allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size)
{
    return Allocate(size, alignof(std::max_align_t));
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
