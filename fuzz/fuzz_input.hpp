// How the fuzz targets read their input: the first byte chooses whether the
// text counts as coming from a regular file, the rest is the text.
#pragma once

#include <cstdint>
#include <string>

namespace pelmo14::fuzz {

struct Fuzz_Input {
    bool Regular;
    std::string Text;
};

inline Fuzz_Input Split(const std::uint8_t* Data, std::size_t Size)
{
    return {(Data[0] & 1) != 0, std::string(reinterpret_cast<const char*>(Data + 1), Size - 1)};
}

} // namespace pelmo14::fuzz
