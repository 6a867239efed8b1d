#include "run/heap.hpp"

#include <cstdlib>
#include <limits>

#include "console/failures.hpp"
#include "platform/platform.hpp"

namespace pelmo14 {

std::uint32_t Available_Memory = 0;

namespace {

constexpr std::uint32_t No_Limit = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t Reserve = 4096;

bool Is_Space(char C)
{
    return C == ' ' || (C >= '\t' && C <= '\r');
}

// A decimal integer read as atoi reads it (white space, a sign, digits up to
// the first non-digit, 0 without digits), but held at the bounds of int
// instead of overflowing.
std::int64_t Read_Kilobytes(const char* Text)
{
    constexpr std::int64_t Bound = std::numeric_limits<int>::max();
    while (Is_Space(*Text)) {
        ++Text;
    }
    const bool Minus = *Text == '-';
    if (*Text == '-' || *Text == '+') {
        ++Text;
    }
    std::int64_t Magnitude = 0;
    for (; *Text >= '0' && *Text <= '9'; ++Text) {
        if (Magnitude <= Bound) {
            Magnitude = 10 * Magnitude + (*Text - '0');
        }
    }
    if (Minus) {
        return Magnitude > Bound ? -Bound - 1 : -Magnitude;
    }
    return Magnitude > Bound ? Bound : Magnitude;
}

// Sets the budget from the memory-limit variable while it is unset (0),
// then refuses a request that would leave the reserve or less.
void Check_Available_Memory(std::uint32_t Request)
{
    if (Available_Memory == 0) {
        Available_Memory = Budget_From(std::getenv("PELMO14_MEMORY_LIMIT"));
    }
    if (Request >= Available_Memory) {
        throw Storage_Error(Limit_Exceeded_Message);
    }
}

} // namespace

std::uint32_t Budget_From(const char* Limit_Kilobytes)
{
    if (Limit_Kilobytes == nullptr) {
        return No_Limit;
    }
    const std::int64_t Bytes = Read_Kilobytes(Limit_Kilobytes) * 1024 + Reserve;
    // A limit too large to count in 32 bits limits nothing; it must not wrap
    // round to a tiny budget. Negative limits keep the modulo rule.
    if (Bytes > static_cast<std::int64_t>(No_Limit)) {
        return No_Limit;
    }
    return static_cast<std::uint32_t>(Bytes);
}

void* Allocate(std::size_t Size)
{
    // The request with its reserve, modulo 2^32 like the budget.
    const auto Request = static_cast<std::uint32_t>(Size + Reserve);
    Check_Available_Memory(Request);
    void* Block = std::malloc(Size);
    if (Block == nullptr) {
        throw Storage_Error(Exhausted_Message);
    }
    Available_Memory -= static_cast<std::uint32_t>(platform::Usable_Size(Block));
    return Block;
}

} // namespace pelmo14
