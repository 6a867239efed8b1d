// Integer input: reads one integer literal from an input file in free
// format. Loading takes every character that can continue a literal (sign,
// digits with single underscores, a based part between two "#" or two ":",
// an exponent) and pushes back the first that cannot; conversion then turns
// the loaded text, and nothing else, into a value.
#pragma once

#include <cstdint>

#include "console/char_input.hpp"

namespace pelmo14 {

inline constexpr int Literal_Length = 255;

// The loaded literal in slots 1 to Fill_Index. Storing into a full buffer
// overwrites slot 255 and marks the literal as over-long.
struct Literal_Buffer {
    char Slot[Literal_Length + 1];
    int Fill_Index;
    bool Over_Long;
};

// Reads one integer into Item. Raises Data_Error when the loaded text is no
// literal or its value is out of range, End_Error when only blanks, line
// marks and page marks stand before the end of input, Device_Error when the
// stream fails. The character that ended loading is left unread.
void Get(Input_File& File, std::int32_t& Item);
void Get(std::int32_t& Item);

// The loading phase alone, into an empty buffer.
void Load_Integer(Input_File& File, Literal_Buffer& Buffer);

// The tags of the loading phase's own failed reads (every read after the
// blanks) and of its refused push-back.
extern const char* const Load_Read_Tag;
extern const char* const Load_Push_Back_Tag;

} // namespace pelmo14
