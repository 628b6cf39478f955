#pragma once
// Counts heap allocations made through the global operator new of the test executable, so tests
// can show that a steady-state frame allocates nothing.

#include <cstdint>

namespace testing_support {
uint64_t AllocationCount();
}
