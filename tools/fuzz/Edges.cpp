// Lets libFuzzer follow code that g++ has compiled: clang 14 cannot compile the ranges of g++ 12's standard library.
// g++ only calls a hook in each basic block, so the hook counts edges in a table that libFuzzer finds by its section.

#include <cstdint>

namespace {

constexpr uintptr_t counterCount = 1 << 16;

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] uint8_t counters[counterCount];
thread_local uintptr_t previousBlock = 0;

} // namespace

extern "C" [[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc()
{
    const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    ++counters[(block ^ previousBlock) % counterCount];
    previousBlock = block >> 1;
}

// g++ also reports comparisons of floats, for which libFuzzer has no hooks.
extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}
