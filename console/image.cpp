// The images of integers: decimal, right-aligned in a field, and based.
#include "console/output.hpp"

#include <cstring>

namespace pelmo14 {

namespace {

constexpr char Digit_Image[] = "0123456789ABCDEF";
// 32 binary digits at the most, and a sign.
constexpr int Digits_Room = 33;

std::uint32_t Magnitude(std::int32_t Value)
{
    // In unsigned arithmetic, so that -2147483648 has a magnitude too.
    const auto Bits = static_cast<std::uint32_t>(Value);
    return Value < 0 ? 0u - Bits : Bits;
}

// The digits of Value in Base, right-aligned at the end of Digits, with room
// before them for a sign; returns their count.
int Unsigned_Digits(std::uint32_t Value, unsigned Base, char (&Digits)[Digits_Room])
{
    int Count = 0;
    do {
        Digits[Digits_Room - 1 - Count++] = Digit_Image[Value % Base];
        Value /= Base;
    } while (Value != 0);
    return Count;
}

std::string_view Last(const char (&Digits)[Digits_Room], int Count)
{
    return std::string_view(Digits + Digits_Room - Count, static_cast<std::size_t>(Count));
}

// Blanks, then Image, so that the field is at least Width long. Blanks go
// eight at a time where they can: every field of the program has some.
void Lay_Out(std::string_view Image, int Width, char* Buffer, int& Position)
{
    char* Next = Buffer + Position;
    int Blanks = Width - static_cast<int>(Image.size());
    for (; Blanks >= 8; Blanks -= 8, Next += 8) {
        std::memcpy(Next, "        ", 8);
    }
    for (; Blanks > 0; --Blanks) {
        *Next++ = ' ';
    }
    for (char C : Image) {
        *Next++ = C;
    }
    Position = static_cast<int>(Next - Buffer);
}

// A decimal image, a minus sign before it when Minus, right-aligned in a
// field of at least Width characters; written from the right end, so that
// no digit is copied twice.
void Lay_Out_Decimal(std::uint32_t Value, bool Minus, int Width, char* Buffer, int& Position)
{
    int Length = Minus ? 2 : 1;
    for (std::uint32_t Rest = Value; Rest >= 10; Rest /= 10) {
        ++Length;
    }
    const int Field = Width > Length ? Width : Length;
    char* const Start = Buffer + Position;
    char* Next = Start + Field;
    do {
        *--Next = static_cast<char>('0' + Value % 10);
        Value /= 10;
    } while (Value != 0);
    if (Minus) {
        *--Next = '-';
    }
    while (Next > Start) {
        *--Next = ' ';
    }
    Position += Field;
}

} // namespace

void Set_Image_Width_Unsigned(std::uint32_t Value, int Width, char* Buffer, int& Position)
{
    Lay_Out_Decimal(Value, false, Width, Buffer, Position);
}

void Set_Image_Width_Integer(std::int32_t Value, int Width, char* Buffer, int& Position)
{
    // The sign's place is set aside, the digits go right-aligned after it,
    // and the sign then moves right over the blanks to the first digit: it
    // lands just before the digits, where it is written at once.
    Lay_Out_Decimal(Magnitude(Value), Value < 0, Width, Buffer, Position);
}

void Set_Image_Integer(std::int32_t Value, char* Buffer, int& Position)
{
    Set_Image_Width_Integer(Value, 0, Buffer, Position);
}

void Set_Image_Based_Integer(std::int32_t Value, int Base, int Width, char* Buffer, int& Position)
{
    // "-16#FF#" at the most: sign, two base digits, two marks, 32 digits.
    char Image[37];
    int Length = 0;
    if (Value < 0) {
        Image[Length++] = '-';
    }
    if (Base >= 10) {
        Image[Length++] = '1';
    }
    Image[Length++] = Digit_Image[Base % 10];
    Image[Length++] = '#';
    char Digits[Digits_Room];
    const int Count = Unsigned_Digits(Magnitude(Value), static_cast<unsigned>(Base), Digits);
    std::memcpy(Image + Length, Last(Digits, Count).data(), static_cast<std::size_t>(Count));
    Length += Count;
    Image[Length++] = '#';
    Lay_Out(std::string_view(Image, static_cast<std::size_t>(Length)), Width, Buffer, Position);
}

} // namespace pelmo14
