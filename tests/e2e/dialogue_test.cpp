// Whole runs of the program over input from a file, a pipe and a socket, by
// the released build and by the dynamically linked one.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>

#include "expect_run.hpp"
#include "expected.hpp"
#include "raising_points.hpp"
#include "run_program.hpp"

namespace pelmo14::e2e {
namespace {

struct Setup {
    const char* Binary;
    Input_Kind In;
};

void PrintTo(const Setup& S, std::ostream* Out)
{
    *Out << S.Binary << " < " << Input_Name(S.In);
}

class Dialogue : public ::testing::TestWithParam<Setup> {
  protected:
    Run_Result Run_With(const std::string& Input)
    {
        Run_Options Options;
        Options.Input = Input;
        Options.In = GetParam().In;
        return Run_Program(GetParam().Binary, Options);
    }
    bool From_File() const { return GetParam().In == Input_Kind::File; }
};

// Every build over a file and a pipe; the released one over a socket too.
std::vector<Setup> Setups()
{
    std::vector<Setup> All;
    for (const char* Binary : Binaries) {
        for (const Input_Kind In : {Input_Kind::File, Input_Kind::Pipe, Input_Kind::Socket}) {
            if (In != Input_Kind::Socket || Build_Name(Binary) == "Released") {
                All.push_back({Binary, In});
            }
        }
    }
    return All;
}

INSTANTIATE_TEST_SUITE_P(Builds, Dialogue, ::testing::ValuesIn(Setups()), [](const auto& Info) {
    return Build_Name(Info.param.Binary) + Input_Name(Info.param.In);
});

TEST_P(Dialogue, CompleteRunWithOneMalformedEntry)
{
    const Run_Result R = Run_With("5\nabc\n3\n9\n9\n-1\n12\n7\n");
    Expect_Run(R, Complete_Run({5, 3, 9, 9, -1, 12, 7}, {false, true}), "", 0);
}

TEST_P(Dialogue, ThreeValuesThenTheEndByteForByte)
{
    // Written out in full once, so that the dialogue model that the other
    // cases use is checked too.
    const Run_Result R = Run_With("5\n-3\n12\n");
    const std::string Lines[] = {
        "This program inputs integers from the user and sorts them in ascending order.\n",
        "Enter an integer.\n",
        "\n",
        "The values in the list in ascending order:           5\n",
        "Enter an integer.\n",
        "\n",
        "The values in the list in ascending order:          -3          5\n",
        "Enter an integer.\n",
        "\n",
        "The values in the list in ascending order:          -3          5         12\n",
        "Enter an integer.\n",
    };
    std::string Expected;
    for (const auto& L : Lines) {
        Expected += L;
    }
    EXPECT_EQ(R.Out, Expected);
    EXPECT_TRUE(std::regex_match(R.Err, Report(Io + "END_ERROR", Char_Tag))) << R.Err;
    EXPECT_EQ(R.Err, Run_With("").Err); // the character Get's end, as at once
    EXPECT_EQ(R.Status, 1);
}

TEST_P(Dialogue, ArgumentsAreIgnored)
{
    // The same dialogue, the same report and the same status, whatever the
    // arguments: an option is not read, nor is a file named.
    for (const std::string Input : {"5\nabc\n3\n9\n9\n-1\n12\n7\n", "5\n-3\n"}) {
        const Run_Result Plain = Run_With(Input);
        for (const std::vector<std::string>& Args :
             {std::vector<std::string>{"--help"}, {"--version"}, {"-"}, {"/dev/null", "7"}}) {
            Run_Options Options;
            Options.Input = Input;
            Options.In = GetParam().In;
            Options.Args = Args;
            const Run_Result R = Run_Program(GetParam().Binary, Options);
            SCOPED_TRACE(Args[0]);
            EXPECT_EQ(R.Out, Plain.Out);
            EXPECT_EQ(R.Err, Plain.Err);
            EXPECT_EQ(R.Status, Plain.Status);
        }
    }
}

TEST(Program_Writes, EachTextFieldAndLineMarkArrivesAsOnePacket)
{
    // Standard output a packet socket: each write of the program arrives as
    // one packet.
    Run_Options Options;
    Options.Input = "5\nabc\n3\n9\n9\n-1\n12\n7\n";
    Options.Out = Output_To::Packets;
    const Run_Result R = Run_Program(Released_Binary, Options);
    EXPECT_EQ(R.Writes, test::Dialogue_Writes({5, 3, 9, 9, -1, 12, 7}, {false, true}));
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Status, 0);
}

TEST_P(Dialogue, SevenValuesOnOneLineOrOnSeven)
{
    const Run_Result One_Line = Run_With("  4 -2147483648\t2147483647 0 4 -7 1\n");
    const Run_Result Lines = Run_With("4\n-2147483648\n2147483647\n0\n4\n-7\n1\n");
    EXPECT_EQ(One_Line.Out, Complete_Run({4, -2147483648, 2147483647, 0, 4, -7, 1}));
    EXPECT_EQ(One_Line.Out, Lines.Out);
    EXPECT_EQ(One_Line.Status, 0);
    EXPECT_EQ(Lines.Status, 0);
}

TEST_P(Dialogue, MalformedEntriesAbsorbedOncePerPrompt)
{
    struct Row {
        const char* Input;
        std::vector<std::int32_t> Values;
        std::vector<bool> Retried;
    };
    const Row Rows[] = {
        // 12abc: 12 is read, then abc fails at the next prompt.
        {"12abc\n5\n1\n2\n3\n4\n6\n", {12, 5, 1, 2, 3, 4, 6}, {false, true}},
        // 1 x 3: the rest of the line, 3 included, is skipped.
        {"1 x 3\n8\n2\n2\n2\n2\n2\n", {1, 8, 2, 2, 2, 2, 2}, {false, true}},
        // Out of range and malformed at two prompts in a row.
        {"2147483648\n1\n1_\n2\n16#FF#\n-5E1\n2#1#E3\n7\n0\n",
         {1, 2, 255, -50, 8, 7, 0},
         {true, true}},
    };
    for (const Row& W : Rows) {
        const Run_Result R = Run_With(W.Input);
        Expect_Run(R, Complete_Run(W.Values, W.Retried), "", 0, W.Input);
    }
}

TEST_P(Dialogue, CarriageReturnsOnLinuxAreMalformedEntries)
{
    if (Windows_Text) {
        GTEST_SKIP() << "a Windows program reads CR LF as one line end (windows_test.cpp)";
    }
    // The CR that each value leaves behind fails the next prompt's first
    // attempt; the second takes the value on the following line.
    const Run_Result R = Run_With("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    EXPECT_EQ(R.Out,
              Complete_Run({1, 2, 3, 4, 5, 6, 7}, {false, true, true, true, true, true, true}));
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Status, 0);
}

TEST_P(Dialogue, PageMarkAfterASkippedLine)
{
    // From a file the page mark after the skipped line goes with it; from a
    // pipe it is an ordinary character and the retried read fails at it.
    const Run_Result R = Run_With("abc\n\f7\n1\n2\n3\n4\n5\n6\n");
    if (From_File()) {
        EXPECT_EQ(R.Out, Complete_Run({7, 1, 2, 3, 4, 5, 6}, {true}));
        EXPECT_EQ(R.Status, 0);
    } else {
        EXPECT_EQ(R.Out, Banner + Prompt + Retry + "\n");
        EXPECT_TRUE(std::regex_match(R.Err, Report(Io + "DATA_ERROR", Conversion_Tag))) << R.Err;
        EXPECT_EQ(R.Status, 1);
    }
}

// Only a file's type decides that a form feed from it is a page mark:
// execute, set-ID and sticky bits change nothing.
TEST(FilePermissions, PageMarksFromAFileOfAnyPermissions)
{
    for (const char* Binary : Binaries) {
        for (const unsigned Mode : {0400u, 0645u, 0755u, 01644u, 06755u}) {
            Run_Options Options;
            Options.Input = "\f1\n\f2\f\n3\n4\n5\n6\n7\n";
            Options.File_Mode = Mode;
            const Run_Result R = Run_Program(Binary, Options);
            EXPECT_EQ(R.Out, Complete_Run({1, 2, 3, 4, 5, 6, 7}))
                << Binary << " mode " << std::oct << Mode;
            EXPECT_EQ(R.Err, "") << Binary << " mode " << std::oct << Mode;
            EXPECT_EQ(R.Status, 0) << Binary << " mode " << std::oct << Mode;
        }
    }
}

// Which raising point a run's End_Error must come from.
struct Ending {
    const char* Name;
    const char* Input;
    std::string Out;
    std::string Full_Name;
    std::string Tag;
    test::Raising_Point Point; // that the report names
};

TEST_P(Dialogue, RunsThatEndWithAFailureReport)
{
    const std::string Three = Banner + Prompt + "\n" + List_Line({1}) + "\n" + Prompt + "\n" +
                              List_Line({1, 2}) + "\n" + Prompt + "\n" + List_Line({1, 2, 3}) +
                              "\n" + Prompt;
    const std::string Retried = Banner + Prompt + Retry + "\n";
    constexpr auto Get = test::Raising_Point::Get_End;
    constexpr auto Skip = test::Raising_Point::Skip_Line_End;
    constexpr auto Conversion = test::Raising_Point::Conversion;
    constexpr auto Field_End = test::Raising_Point::Field_End;
    const Ending Rows[] = {
        {"end at once", "", Banner + Prompt, "END_ERROR", Char_Tag, Get},
        {"blank lines only", " \n\t\n", Banner + Prompt, "END_ERROR", Char_Tag, Get},
        {"end after three", "1\n2\n3\n", Three, "END_ERROR", Char_Tag, Get},
        {"two malformed", "abc\nxyz\n", Retried, "DATA_ERROR", Conversion_Tag, Conversion},
        {"malformed then field end", "abc\n1E\n", Retried, "DATA_ERROR", Field_End_Tag, Field_End},
        {"malformed, then the end", "abc\n", Retried, "END_ERROR", Char_Tag, Get},
        // Skip_Line takes the rest of the line and meets the end; the retried
        // read raises.
        {"malformed without line mark", "abc", Retried, "END_ERROR", Char_Tag, Get},
        // The failed read took the input to its end: Skip_Line has nothing
        // left to read and raises with its own tag.
        {"lone sign at the end", "+", Retried, "END_ERROR", Char_Tag, Skip},
        {"underscore at the end", "1_", Retried, "END_ERROR", Char_Tag, Skip},
    };
    std::map<test::Raising_Point, std::set<std::string>> Tags;
    for (const Ending& E : Rows) {
        const Run_Result R = Run_With(E.Input);
        EXPECT_EQ(R.Out, E.Out) << E.Name;
        const std::regex Expected = Report(Io + E.Full_Name, "(" + E.Tag + ")");
        std::smatch Match;
        EXPECT_TRUE(std::regex_match(R.Err, Match, Expected)) << E.Name << ": " << R.Err;
        EXPECT_EQ(R.Status, 1) << E.Name;
        if (Match.size() > 1) {
            Tags[E.Point].insert(Match[1]);
        }
    }
    // One tag per raising point, each its own point's.
    EXPECT_EQ(Tags.size(), 4u);
    EXPECT_TRUE(test::One_Tag_Each(Tags));
}

TEST_P(Dialogue, ReportFollowsTheClosingLineEnd)
{
    // Standard output and standard error on one pipe: the line end that the
    // closing adds behind the retry message comes before the report.
    struct Row {
        const char* Name;
        const char* Input;
        const char* Memory_Limit; // null: unset
        std::string Full_Name;
        std::string Message;
    };
    const Row Rows[] = {
        {"second malformed entry", "abc\nxyz\n", nullptr, Io + "DATA_ERROR", Conversion_Tag},
        {"end after the retry message", "abc\n", nullptr, Io + "END_ERROR", Char_Tag},
        {"retried value's cell refused", "abc\n5\n", "0", "STORAGE_ERROR", Limit_Exceeded_Message},
    };
    const std::string Before = Banner + Prompt + Retry + "\n";
    for (const Row& W : Rows) {
        Run_Options Options;
        Options.Input = W.Input;
        Options.In = GetParam().In;
        Options.Joined = true;
        if (W.Memory_Limit != nullptr) {
            Options.Env.emplace_back("PELMO14_MEMORY_LIMIT", W.Memory_Limit);
        }
        const Run_Result R = Run_Program(GetParam().Binary, Options);
        EXPECT_EQ(R.Out.substr(0, Before.size()), Before) << W.Name;
        const std::string After = R.Out.substr(std::min(Before.size(), R.Out.size()));
        EXPECT_TRUE(std::regex_match(After, Report(W.Full_Name, W.Message))) << W.Name << ":\n"
                                                                             << R.Out;
        EXPECT_EQ(R.Status, 1) << W.Name;
    }
}

TEST_P(Dialogue, EachRaisingPointKeepsItsTag)
{
    auto Tag = [&](const char* Input) {
        const Run_Result R = Run_With(Input);
        const std::string Message = R.Err.substr(R.Err.find(" : ") + 3);
        return Message.substr(0, Message.find('\n'));
    };
    EXPECT_EQ(Tag(""), Tag("1\n2\n"));
    EXPECT_EQ(Tag("abc\nxyz\n"), Tag("abc\n2147483648\n"));
    EXPECT_EQ(Tag("abc\n1E\n"), Tag("abc\n16##\n"));
    EXPECT_EQ(Tag("+"), Tag("1\n1_"));
    EXPECT_TRUE(test::Tags_Agree({{test::Raising_Point::Get_End, Tag("")},
                                  {test::Raising_Point::Skip_Line_End, Tag("+")},
                                  {test::Raising_Point::Conversion, Tag("abc\nxyz\n")},
                                  {test::Raising_Point::Field_End, Tag("abc\n1E\n")}}));
}

} // namespace
} // namespace pelmo14::e2e
