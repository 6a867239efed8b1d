#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "console/output.hpp"

namespace pelmo14 {
namespace {

// The image laid out from a position inside a guarded buffer: a builder
// that strays before its position or past its field spoils a guard byte.
std::string Image(std::int32_t Value, int Width, int Base = 10)
{
    constexpr int Guard = 4;
    char Buffer[Guard + Max_Field + Guard];
    std::memset(Buffer, '@', sizeof Buffer);
    int Position = Guard;
    Set_Image_Width_Integer(Value, Width, Base, Buffer, Position);
    EXPECT_EQ(std::string(Buffer, Guard), "@@@@") << "written before the field: " << Value;
    EXPECT_EQ(Buffer[Position], '@') << "written past the field: " << Value;
    return std::string(Buffer + Guard, static_cast<std::size_t>(Position - Guard));
}

// A character is no integer: Put of one must not compile, on Current_Out
// and on a given file alike.
template <typename T>
concept Puttable = requires(T Item)
{
    Put(Item);
};
template <typename T>
concept Puttable_To_File = requires(Text_File& File, T Item)
{
    Put(File, Item);
};
static_assert(Puttable<std::int32_t> && Puttable<const char*>);
static_assert(Puttable_To_File<std::int32_t> && Puttable_To_File<const char*>);
static_assert(!Puttable<char>);
static_assert(!Puttable_To_File<char>);

TEST(Image, IntegerFields)
{
    struct Row {
        std::int32_t Value;
        int Width;
        int Base;
        const char* Field;
    };
    const Row Rows[] = {
        {0, 11, 10, "          0"},
        {5, 11, 10, "          5"},
        {-3, 11, 10, "         -3"},
        {12, 11, 10, "         12"},
        {-100, 11, 10, "       -100"},
        {1000000000, 11, 10, " 1000000000"},
        {2147483647, 11, 10, " 2147483647"},
        {-2147483648, 11, 10, "-2147483648"},
        // Width 0: the bare image.
        {0, 0, 10, "0"},
        {-2147483648, 0, 10, "-2147483648"},
        {42, 0, 10, "42"},
        // An image wider than the field is never cut.
        {123456, 3, 10, "123456"},
        {-5, 1, 10, "-5"},
        {-5, 2, 10, "-5"},
        {-5, 3, 10, " -5"},
        // Based forms, signed and widened the same way.
        {255, 0, 16, "16#FF#"},
        {255, 9, 16, "   16#FF#"},
        {-255, 9, 16, "  -16#FF#"},
        {5, 0, 2, "2#101#"},
        {-2147483648, 0, 2, "-2#10000000000000000000000000000000#"},
        {0, 0, 8, "8#0#"},
        // Where the image gains a digit, at the narrowest widths.
        {9, 0, 10, "9"},
        {10, 0, 10, "10"},
        {100, 0, 10, "100"},
        {1000000000, 0, 10, "1000000000"},
        {10, 1, 10, "10"},
        {100, 1, 10, "100"},
        {-10, 1, 10, "-10"},
        {1000000000, 1, 10, "1000000000"},
        {-1000000000, 0, 10, "-1000000000"},
        {10, 0, 16, "16#A#"},
        {16, 1, 16, "16#10#"},
        {100, 1, 2, "2#1100100#"},
        {1000000000, 0, 16, "16#3B9ACA00#"},
        {-1000000000, 1, 16, "-16#3B9ACA00#"},
        {10, 0, 2, "2#1010#"},
    };
    for (const Row& R : Rows) {
        EXPECT_EQ(Image(R.Value, R.Width, R.Base), R.Field)
            << R.Value << " width " << R.Width << " base " << R.Base;
    }
}

// A one-digit negative value fills a field of width 0 or 1 with its minus
// and its digit: the minus is moved over no blank, and lands neither
// before the field nor on the digit.
TEST(Image, OneDigitNegativeValuesAtTheNarrowestWidths)
{
    for (std::int32_t Value = -1; Value >= -9; --Value) {
        const std::string Field = "-" + std::to_string(-Value);
        for (int Width : {0, 1}) {
            EXPECT_EQ(Image(Value, Width), Field) << Value << " width " << Width;
        }
    }
}

} // namespace
} // namespace pelmo14
