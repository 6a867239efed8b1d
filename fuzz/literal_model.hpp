// A second, independent reading of integer literals for the fuzz targets:
// loading modelled on an array of bytes with an index, conversion in
// saturated 64-bit arithmetic over the whole loaded text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pelmo14::fuzz {

// Unexpected: the reader raised a failure that no input can cause.
enum class Verdict { Value, Conversion, Field_End, End_Of_Input, Unexpected };

struct Model_Result {
    Verdict Kind;
    std::int64_t Value;
    std::string Loaded;  // the literal as loaded, however long
    std::size_t Rest_At; // index of the first byte left unread
};

Model_Result Model_Read(const std::uint8_t* Data, std::size_t Size, bool Regular);

} // namespace pelmo14::fuzz
