// What only a Windows program's text-mode standard input does: CR LF is one
// line mark, a lone CR stays an ordinary character, and a Ctrl-Z byte ends
// the input. Inputs are given byte for byte here.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "expect_run.hpp"
#include "expected.hpp"
#include "run_program.hpp"

namespace pelmo14::e2e {
namespace {

class Windows_Input : public ::testing::TestWithParam<Input_Kind> {
  protected:
    Run_Result Run_With(const std::string& Bytes)
    {
        Run_Options Options;
        Options.Input = Bytes;
        Options.Raw_Input = true;
        Options.In = GetParam();
        return Run_Program(Released_Binary, Options);
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, Windows_Input,
                         ::testing::Values(Input_Kind::File, Input_Kind::Pipe),
                         [](const auto& Info) { return std::string(Input_Name(Info.param)); });

TEST_P(Windows_Input, CrLfIsOneLineMark)
{
    // The retry skips "abc" and its CR LF, nothing more.
    const Run_Result R = Run_With("5\r\nabc\r\n3\r\n\r\n\r\n9\r\n9\r\n-1\r\n12\r\n7\r\n");
    Expect_Run(R, Complete_Run({5, 3, 9, 9, -1, 12, 7}, {false, true}), "", 0);
}

TEST_P(Windows_Input, LoneCrIsAnOrdinaryCharacter)
{
    // The CR ends the 1; the next read fails at it, and the line up to its
    // CR LF is skipped, the 2 with it.
    const Run_Result R = Run_With("1\r2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    EXPECT_EQ(R.Out, Complete_Run({1, 3, 4, 5, 6, 7, 8}, {false, true}));
    EXPECT_EQ(R.Status, 0);
}

TEST_P(Windows_Input, CtrlZEndsTheInput)
{
    const std::string After_One = Banner + Prompt + "\n" + List_Line({12}) + "\n" + Prompt;
    const char* Inputs[] = {"12\r\n\x1a"
                            "3\r\n4\r\n",
                            "12\x1a"
                            "34\r\n"};
    for (const char* Input : Inputs) {
        const Run_Result R = Run_With(Input);
        EXPECT_EQ(R.Out, After_One) << Input;
        EXPECT_TRUE(std::regex_match(R.Err, Report(Io + "END_ERROR", Char_Tag))) << R.Err;
        EXPECT_EQ(R.Status, 1);
    }
}

// A file that Notepad saved as "UTF-8 with BOM": the mark's three bytes are
// no part of an integer, so the first line gets the retry message and is
// skipped, its value with it; six values are listed before the input ends.
TEST_P(Windows_Input, AByteOrderMarkLosesTheFirstValue)
{
    const Run_Result R = Run_With("\xEF\xBB\xBF"
                                  "5\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    const std::string Six = Complete_Run({3, 4, 5, 6, 7, 8}, {true});
    EXPECT_EQ(R.Out, Six.substr(0, Six.size() - Closing.size()) + Prompt);
    EXPECT_TRUE(std::regex_match(R.Err, Report(Io + "END_ERROR", Char_Tag))) << R.Err;
    EXPECT_EQ(R.Status, 1);
}

// A file that Windows PowerShell 5.1's ">" wrote, in UTF-16: its first entry
// is refused, and the retry meets the zero byte after the line end.
TEST_P(Windows_Input, Utf16EndsWithDataError)
{
    const Run_Result R = Run_With(std::string("\xFF\xFE"
                                              "5\0\r\0\n\0"
                                              "3\0\r\0\n\0",
                                              14));
    EXPECT_EQ(R.Out, Banner + Prompt + Retry + "\n");
    EXPECT_TRUE(std::regex_match(R.Err, Report(Io + "DATA_ERROR", Conversion_Tag))) << R.Err;
    EXPECT_EQ(R.Status, 1);
}

} // namespace
} // namespace pelmo14::e2e
