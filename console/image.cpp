// The image of an integer, right-aligned in a field: decimal, or based.
#include "console/output.hpp"

namespace pelmo14 {

namespace {

constexpr char Digit_Image[] = "0123456789ABCDEF";

std::uint32_t Magnitude(std::int32_t Value)
{
    // In unsigned arithmetic, so that -2147483648 has a magnitude too.
    const auto Bits = static_cast<std::uint32_t>(Value);
    return Value < 0 ? 0u - Bits : Bits;
}

// The length of the image: the sign, the digits and, in a base other than
// 10, the base and the two marks around the digits.
int Image_Length(std::int32_t Value, std::uint32_t Base)
{
    int Length = Value < 0 ? 2 : 1;
    for (std::uint32_t Rest = Magnitude(Value); Rest >= Base; Rest /= Base) {
        ++Length;
    }
    if (Base != 10) {
        Length += Base >= 10 ? 4 : 3;
    }
    return Length;
}

} // namespace

void Set_Image_Width_Integer(std::int32_t Value, int Width, int Base, char* Buffer, int& Position)
{
    // The image's length is counted first, so that the field is filled from
    // its right end: the digits (between their marks in a based image), the
    // base, the sign just before them, then the blanks.
    const auto B = static_cast<std::uint32_t>(Base);
    const int Length = Image_Length(Value, B);
    const int Field = Width > Length ? Width : Length;
    char* const Start = Buffer + Position;
    char* Next = Start + Field;
    if (B != 10) {
        *--Next = '#';
    }
    std::uint32_t Rest = Magnitude(Value);
    do {
        *--Next = Digit_Image[Rest % B];
        Rest /= B;
    } while (Rest != 0);
    if (B != 10) {
        *--Next = '#';
        *--Next = Digit_Image[B % 10];
        if (B >= 10) {
            *--Next = '1';
        }
    }
    if (Value < 0) {
        *--Next = '-';
    }
    while (Next > Start) {
        *--Next = ' ';
    }
    Position += Field;
}

} // namespace pelmo14
