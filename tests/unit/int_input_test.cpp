/*
 * Checks the integer reader with tables of literals, each read from a regular file and from a
 * pipe. V and F build the rows for accepted and refused input, and Check passes each row through
 * Read on a new stream, then compares verdict, value and unread rest. The rest matters as much as
 * the value, because it shows at which character the reader stopped. A last test compares the tags
 * of the two kinds of data error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raising_points.hpp"
#include "read_outcome.hpp"
#include "test_streams.hpp"

namespace pelmo14 {
namespace {

using test::Input_Kind;
using test::Verdict;

test::Outcome Read(const std::string& Input, Input_Kind Kind)
{
    // The second member is the regular-file flag, which decides whether a form feed counts as a
    // page mark.
    return test::Read_With_Get({test::Open_Input(Input, Kind), Kind == Input_Kind::File});
}

struct Row {
    std::string Input;
    Verdict Kind;
    std::int32_t Value; // for Verdict::Value
    std::string Rest;
};

// Rest defaults to the line mark alone: the reader took the literal and stopped before the LF.
Row V(std::string In, std::int32_t Value, std::string Rest = "\n")
{
    return {std::move(In), Verdict::Value, Value, std::move(Rest)};
}
// A refused literal has no value; the 0 is a filler that Check does not compare.
Row F(std::string In, Verdict Kind, std::string Rest = "\n")
{
    return {std::move(In), Kind, 0, std::move(Rest)};
}

// Conversion covers malformed or out-of-range literals, Field_End those that break off where a
// digit was due, such as "1E" or "16##".
constexpr Verdict Conv = Verdict::Conversion;
constexpr Verdict Field = Verdict::Field_End;
constexpr Verdict End = Verdict::End_Of_Input;

class Int_Input : public ::testing::TestWithParam<Input_Kind> {
  protected:
    void Check(const std::vector<Row>& Rows)
    {
        for (const Row& W : Rows) {
            const test::Outcome R = Read(W.Input, GetParam());
            // A printable form of the input, so that a failing row can be told from the others.
            const std::string Shown = test::Shown(W.Input);
            EXPECT_EQ(R.Kind, W.Kind) << Shown << " tag " << R.Tag;
            if (W.Kind == Verdict::Value) {
                EXPECT_EQ(R.Value, W.Value) << Shown;
            }
            EXPECT_EQ(R.Rest, W.Rest) << Shown;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, Int_Input, ::testing::Values(Input_Kind::File, Input_Kind::Pipe),
                         [](const auto& Info) { return test::Input_Name(Info.param); });

TEST_P(Int_Input, Literals)
{
    const std::string Nines(11, '9');
    // An exponent scales by the literal's own base: 2#1010#E2 is 10 * 2^2 = 40 and 16#F#E1 is 15 *
    // 16 = 240. A refusal still consumes what was read: "1__0" stops at the second underscore and
    // leaves "_0". The minus sign counts in the range check, so 2147483648 is taken only when
    // negative.
    Check({
        V("  -17\n", -17),
        V("+5\n", 5),
        V("1_000\n", 1000),
        F("1__0\n", Conv, "_0\n"),
        F("1_\n", Conv),
        F("_1\n", Conv, "_1\n"),
        // An underscore in a based part must stand between two digits.
        F("16#F_#\n", Conv),
        F("16#F_\n", Conv),
        V("16#FF#\n", 255),
        V("16#ff#\n", 255),
        V("16:FF:\n", 255),
        V("2#1010#E2\n", 40),
        V("1E3\n", 1000),
        V("1e+3\n", 1000),
        F("1E-3\n", Field),
        V("0x10\n", 0, "x10\n"),
        V("007\n", 7),
        V("2147483647\n", 2147483647),
        F("2147483648\n", Conv),
        V("-2147483648\n", -2147483648),
        F("-2147483649\n", Conv),
        F(Nines + "\n", Conv),
        F("- 5\n", Conv, " 5\n"),
        V("5-\n", 5, "-\n"),
        V("12abc\n", 12, "abc\n"),
        F("abc\n", Conv, "abc\n"),
        F("16#FF\n", Conv),
        F("16#FF:\n", Conv, ":\n"),
        F("16##\n", Field),
        F("17##\n", Conv),
        F("17#\n", Field),
        F("16#_1#\n", Field, "_1#\n"),
        F("2#102#\n", Conv),
        V("16#F#E1\n", 240),
        V("16#e#e1\n", 224),
        F("2#1#E31\n", Conv),
        V("-2#1#E31\n", -2147483648),
        F("3E9\n", Conv),
        F("5E9\n", Conv),
        V("0E9999999999\n", 0),
        F("1E\n", Field),
        F("1E+\n", Field),
        F("1E1_\n", Conv),
        F("+\n", Conv),
        F("--5\n", Conv, "-5\n"),
        V("1.5\n", 1, ".5\n"),
        V("1,000\n", 1, ",000\n"),
        V("1 2\n", 1, " 2\n"),
        V("\n\n\t 7\n", 7),
        V("\t42\t\n", 42, "\t\n"),
        V("42", 42, ""),
        F(" \n \t\n", End, ""),
        F("", End, ""),
    });
}

TEST_P(Int_Input, LiteralsAtTheEdges)
{
    // The limit applies to the scaled value: 214748364E1 gives 2147483640 and fits, while
    // 214748365E1 would give 2147483650. Underscores are allowed inside exponents too, so 1E1_0
    // means 10^10 and fails by its size, not its form. A zero mantissa stays 0 under any of the
    // huge exponents here.
    Check({
        F("4294967295\n", Conv),
        F("4294967296\n", Conv),
        F("42949672950\n", Conv),
        V("16#7FFFFFFF#\n", 2147483647),
        F("16#80000000#\n", Conv),
        V("-16#80000000#\n", -2147483648),
        F("16#FFFFFFFF#\n", Conv),
        F("16#100000000#\n", Conv),
        V("2147483647E0\n", 2147483647),
        V("214748364E1\n", 2147483640),
        F("214748365E1\n", Conv),
        V("1E09\n", 1000000000),
        F("1E1_0\n", Conv),
        V("1_0E1\n", 100),
        V("2E+0_1\n", 20),
        V("1E0_1\n", 10),
        V("3_0E0_0\n", 30),
        F("1e", Field, ""),
        F("1E-\n", Field),
        V("16#1_F#\n", 31),
        F("16#1__F#\n", Conv, "_F#\n"),
        F("8#8#\n", Conv),
        F("1#1#\n", Conv),
        F("0#0#\n", Conv),
        V("2:1:E1\n", 2),
        F("16#F#e\n", Field),
        V("1E2E3\n", 100, "E3\n"),
        F("10#10#E2147483647\n", Conv),
        F("0#", Field, ""),
        V("2#0#E99999\n", 0),
        // The exponent stops growing below the signed range and never wraps.
        V("0E2147483647\n", 0),
        F("1E2147483647\n", Conv),
        F("1E21474836480\n", Conv),
        V("0E21474836480\n", 0),
    });
}

TEST_P(Int_Input, LongLiterals)
{
    // The sign takes up room as well: a minus, 253 zeros and the 7 make exactly 255 characters and
    // are accepted, while 256 zeros are refused although their value is 0. In the last row the
    // zeros and the first # already fill the 255.
    Check({
        V(std::string(255, '0') + "\n", 0),
        V(std::string(254, '0') + "7\n", 7),
        V(std::string("-") + std::string(253, '0') + "7\n", -7),
        F(std::string("1") + std::string(299, '0') + "\n", Conv),
        // Over 255 characters the buffer no longer holds the literal: such a
        // literal is refused, though loading consumes it all the same.
        F(std::string(300, '0') + "\n", Conv),
        F(std::string(256, '0') + "\n", Conv),
        F(std::string(298, '0') + "12\n", Conv),
        F(std::string(254, '0') + "#12#\n", Conv, "#\n"),
    });
}

TEST_P(Int_Input, StopsAtControlCharactersAndPageMarksOfPipes)
{
    const bool Regular = GetParam() == Input_Kind::File;
    // A form feed before the literal is skipped in a regular file but stops the reader in a pipe;
    // behind the literal it stays unread in both. A carriage return is no blank, so it refuses the
    // literal when it leads and ends it when it follows.
    Check({
        F("\r5\n", Conv, "\r5\n"),
        V("5\r\n", 5, "\r\n"),
        V("5\f\n", 5, "\f\n"),
        Regular ? V("\f5\n", 5) : F("\f5\n", Conv, "\f5\n"),
        F("\xff"
          "5\n",
          Conv,
          "\xff"
          "5\n"),
    });
}

TEST(Int_Input_Tags, ConversionAndFieldEndTagsDiffer)
{
    const test::Outcome A = Read("abc", Input_Kind::File);
    const test::Outcome B = Read("2147483648", Input_Kind::File);
    const test::Outcome C = Read("1E", Input_Kind::File);
    const test::Outcome D = Read("16##", Input_Kind::File);
    // A missing literal and one out of range share the conversion tag; a missing exponent and a
    // missing based digit share the field-end tag.
    EXPECT_EQ(A.Tag, B.Tag);
    EXPECT_EQ(C.Tag, D.Tag);
    EXPECT_TRUE(test::Tags_Agree(
        {{test::Raising_Point::Conversion, A.Tag}, {test::Raising_Point::Field_End, C.Tag}}));
}

} // namespace
} // namespace pelmo14
