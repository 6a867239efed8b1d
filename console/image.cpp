// The images of integers: decimal, right-aligned in a field, and based.
#include "console/output.hpp"

#include <cstring>

namespace pelmo14 {

namespace {

constexpr char Digit_Image[] = "0123456789ABCDEF";

std::uint32_t Magnitude(std::int32_t Value)
{
    // In unsigned arithmetic, so that -2147483648 has a magnitude too.
    const auto Bits = static_cast<std::uint32_t>(Value);
    return Value < 0 ? 0u - Bits : Bits;
}

// A decimal image, a minus sign before it when Minus, right-aligned in a
// field of at least Width characters. The image's length is counted first,
// so that the field can be filled from its right end: digits, then the
// sign, then the blanks.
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
    // The minus sign stands just before the first digit, the blanks before
    // it.
    Lay_Out_Decimal(Magnitude(Value), Value < 0, Width, Buffer, Position);
}

void Set_Image_Integer(std::int32_t Value, char* Buffer, int& Position)
{
    Set_Image_Width_Integer(Value, 0, Buffer, Position);
}

void Set_Image_Based_Integer(std::int32_t Value, int Base, int Width, char* Buffer, int& Position)
{
    // Built from the right; "-16#FF#" at the most is a sign, two base digits,
    // two marks and 32 digits.
    char Image[37];
    char* const End = Image + sizeof Image;
    char* First = End;
    *--First = '#';
    std::uint32_t Rest = Magnitude(Value);
    do {
        *--First = Digit_Image[Rest % static_cast<unsigned>(Base)];
        Rest /= static_cast<unsigned>(Base);
    } while (Rest != 0);
    *--First = '#';
    *--First = Digit_Image[Base % 10];
    if (Base >= 10) {
        *--First = '1';
    }
    if (Value < 0) {
        *--First = '-';
    }
    const int Length = static_cast<int>(End - First);
    for (int K = Length; K < Width; ++K) {
        Buffer[Position++] = ' ';
    }
    std::memcpy(Buffer + Position, First, static_cast<std::size_t>(Length));
    Position += Length;
}

} // namespace pelmo14
