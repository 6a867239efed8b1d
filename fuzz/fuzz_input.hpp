// How the fuzz targets read their input: the first byte chooses whether the
// text counts as coming from a regular file, the rest is the text.
#pragma once

#include <cstdint>
#include <cstdio>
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

// A stream that reads Text (the stream library refuses an empty memory
// stream, so an empty text reads from /dev/null).
inline std::FILE* Open_Text(const std::string& Text)
{
    return Text.empty() ? std::fopen("/dev/null", "r")
                        : fmemopen(const_cast<char*>(Text.data()), Text.size(), "r");
}

} // namespace pelmo14::fuzz
