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

// The digits of Value in Base, most significant first, into Digits; returns
// their count. 32 binary digits are the most there can be.
int Unsigned_Digits(std::uint32_t Value, unsigned Base, char (&Digits)[32])
{
    char Reversed[32];
    int Count = 0;
    do {
        Reversed[Count++] = Digit_Image[Value % Base];
        Value /= Base;
    } while (Value != 0);
    for (int K = 0; K < Count; ++K) {
        Digits[K] = Reversed[Count - 1 - K];
    }
    return Count;
}

// Blanks, then Image, so that the field is at least Width long.
void Lay_Out(std::string_view Image, int Width, char* Buffer, int& Position)
{
    const int Length = static_cast<int>(Image.size());
    for (int K = Length; K < Width; ++K) {
        Buffer[Position++] = ' ';
    }
    std::memcpy(Buffer + Position, Image.data(), Image.size());
    Position += Length;
}

} // namespace

void Set_Image_Width_Unsigned(std::uint32_t Value, int Width, char* Buffer, int& Position)
{
    char Digits[32];
    const int Count = Unsigned_Digits(Value, 10, Digits);
    Lay_Out(std::string_view(Digits, static_cast<std::size_t>(Count)), Width, Buffer,
            Position);
}

void Set_Image_Width_Integer(std::int32_t Value, int Width, char* Buffer, int& Position)
{
    if (Value >= 0) {
        Set_Image_Width_Unsigned(static_cast<std::uint32_t>(Value), Width, Buffer, Position);
        return;
    }
    // The sign's place is set aside, the digits go right-aligned after it,
    // and the sign then moves right over the blanks to the first digit.
    const int Sign_Position = Position;
    Buffer[Position++] = ' ';
    Set_Image_Width_Unsigned(Magnitude(Value), Width - 1, Buffer, Position);
    int First_Digit = Sign_Position + 1;
    while (Buffer[First_Digit] == ' ') {
        ++First_Digit;
    }
    Buffer[First_Digit - 1] = '-';
}

void Set_Image_Integer(std::int32_t Value, char* Buffer, int& Position)
{
    Set_Image_Width_Integer(Value, 0, Buffer, Position);
}

void Set_Image_Based_Integer(std::int32_t Value, int Base, int Width, char* Buffer,
                             int& Position)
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
    char Digits[32];
    const int Count = Unsigned_Digits(Magnitude(Value), static_cast<unsigned>(Base), Digits);
    std::memcpy(Image + Length, Digits, static_cast<std::size_t>(Count));
    Length += Count;
    Image[Length++] = '#';
    Lay_Out(std::string_view(Image, static_cast<std::size_t>(Length)), Width, Buffer,
            Position);
}

} // namespace pelmo14
