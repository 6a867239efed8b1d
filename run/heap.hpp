// The heap allocator: the platform's malloc under an optional budget, set
// once from PELMO14_MEMORY_LIMIT (kilobytes). Blocks are never given back.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pelmo14 {

// Bytes the process may still take; 0 until the first allocation sets it.
// Modulo 2^32 throughout.
extern std::uint32_t Available_Memory;

// The messages of the allocator's two refusals.
inline constexpr const char* Limit_Exceeded_Message = "heap memory limit exceeded";
inline constexpr const char* Exhausted_Message = "heap exhausted";

// A new block of at least Size bytes (Size > 0). Raises Storage_Error with
// Limit_Exceeded_Message when the request would leave 4096 bytes or less of
// the budget, Exhausted_Message when malloc refuses; nothing is taken or
// counted then.
void* Allocate(std::size_t Size);

// The budget that a value of the memory-limit variable gives (null when the
// variable is not set).
std::uint32_t Budget_From(const char* Limit_Kilobytes);

} // namespace pelmo14
