// A second, independent reading of integer literals for the fuzz target and
// the exhaustive test:
// loading modelled on an array of bytes with an index, conversion in
// saturated 64-bit arithmetic over the whole loaded text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "read_outcome.hpp"

namespace pelmo14::test {

struct Model_Result {
    Verdict Kind;
    std::int64_t Value;
    std::string Loaded;  // the literal as loaded, however long
    std::size_t Rest_At; // index of the first byte left unread
};

Model_Result Model_Read(const std::uint8_t* Data, std::size_t Size, bool Regular);

} // namespace pelmo14::test
