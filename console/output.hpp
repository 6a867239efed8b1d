// Console output: texts, line ends and integer fields written to an
// unbuffered stream, with the column of the next character kept per file.
// Every operation hands its bytes straight to the stream, in writes that its
// arguments alone decide, and allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace pelmo14 {

// One output stream and the column at which its next character goes:
// 1 plus the characters written since the last line end.
struct Text_File {
    std::FILE* Stream;
    std::size_t Column;
};

inline constexpr int Default_Width = 11;
inline constexpr int Default_Base = 10;
// Widths from 0 to this, and bases from 2 to 16, are accepted.
inline constexpr int Max_Field = 255;
// Texts up to this length leave with their line end in one write.
inline constexpr std::size_t Line_Buffer_Length = 512;

extern Text_File Standard_Out;
extern Text_File Standard_Err;
// Standard_Out from start-up to the closing; null after it.
extern Text_File* Current_Out;

// Binds the two files to stdout and stderr at column 1 and makes both
// streams unbuffered.
void Initialize_Standard_Files();
// Closes standard error, then standard output: each gets one line
// end when its column is not 1. Raises Device_Error when that write fails.
void Close_Standard_Files();

// The raw writes. Each raises Device_Error when the stream refuses.
void Write_Buf(Text_File& File, const char* Bytes, std::size_t Count);
void Putc(int Character, Text_File& File);
void Make_Unbuffered(Text_File& File);

// On a given file. A refused write leaves Column as it was.
void Put(Text_File& File, std::string_view Item);
void Put_Line(Text_File& File, std::string_view Item);
void New_Line(Text_File& File, int Spacing = 1);
void Put(Text_File& File, std::int32_t Item, int Width = Default_Width, int Base = Default_Base);
// There is no character Put: without these a character would be taken for
// an integer and written as its code in a field.
void Put(Text_File& File, char Item, int Width = Default_Width, int Base = Default_Base) = delete;

// On Current_Out.
void Put(std::string_view Item);
void Put_Line(std::string_view Item);
void New_Line(int Spacing = 1);
void Put(std::int32_t Item, int Width = Default_Width, int Base = Default_Base);
void Put(char Item, int Width = Default_Width, int Base = Default_Base) = delete;

// Lays out the image of Value in Base (2 to 16) from Buffer[Position] on,
// right-aligned in a field of Width characters, and moves Position past it.
// A negative value has a minus sign just before its first digit; a base
// other than 10 gives the based form, 16#FF# for 255. An image longer than
// Width is never cut: Width 0 gives the bare image. The caller's buffer
// holds at least Max_Field characters and Width is at most Max_Field.
void Set_Image_Width_Integer(std::int32_t Value, int Width, int Base, char* Buffer, int& Position);

} // namespace pelmo14
