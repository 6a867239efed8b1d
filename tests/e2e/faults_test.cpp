// Runs that end by a fault of the surroundings: output refused, input
// unreadable, the heap or its budget exhausted. Each must end with the
// failure report and status 1, keeping everything written before the fault.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "expect_run.hpp"
#include "expected.hpp"
#include "raising_points.hpp"
#include "run_program.hpp"

namespace pelmo14::e2e {
namespace {

const std::string Values = "5\n3\n9\n9\n-1\n12\n7\n";

class Faults : public ::testing::TestWithParam<const char*> {
  protected:
    Run_Result Run_With(Run_Options Options) { return Run_Program(GetParam(), Options); }
};

INSTANTIATE_TEST_SUITE_P(Builds, Faults, ::testing::ValuesIn(Binaries),
                         [](const auto& Info) { return Build_Name(Info.param); });

struct Output_Fault {
    const char* Name;
    Output_To Out;
    std::string Written; // what reaches standard output before the fault
    std::string Full_Name;
    test::Raising_Point Point; // that the report names
};

// Runs the program against a refusing standard output; the tag that the
// report names. With a size limit, the limit is what the program writes of
// Written on this platform (CR LF line ends on Windows).
std::string Refusal_Tag(const char* Binary, const Output_Fault& F)
{
    Run_Options Options;
    Options.Input = Values;
    Options.Out = F.Out;
    Options.Limit = To_Native(F.Written).size();
    const Run_Result R = Run_Program(Binary, Options);
    std::smatch Match;
    EXPECT_TRUE(std::regex_match(R.Err, Match, Report(F.Full_Name, "(" + Output_Tag + ")")))
        << F.Name << ": " << R.Err;
    EXPECT_EQ(R.Status, 1) << F.Name;
    if (F.Out == Output_To::Size_Limit) {
        EXPECT_EQ(R.Out, F.Written) << F.Name;
    }
    return Match.size() > 1 ? Match.str(1) : "";
}

// Each row's tag, gathered by the raising point that its report names: one
// tag per point, and the two points apart.
void Check_Refusals(const char* Binary, const std::vector<Output_Fault>& Rows)
{
    std::map<test::Raising_Point, std::set<std::string>> Tags;
    for (const Output_Fault& F : Rows) {
        Tags[F.Point].insert(Refusal_Tag(Binary, F));
    }
    EXPECT_TRUE(test::One_Tag_Each(Tags));
}

constexpr auto Block = test::Raising_Point::Block_Write;
constexpr auto Char = test::Raising_Point::Char_Write;

TEST_P(Faults, RefusedOutput)
{
    // A pipe whose reader has gone refuses the write (Linux ignores SIGPIPE
    // for this; Windows has none).
    Check_Refusals(GetParam(),
                   {
                       {"/dev/full", Output_To::Dev_Full, "", Io + "DEVICE_ERROR", Block},
                       {"closed", Output_To::Closed, "", Io + "DEVICE_ERROR", Block},
                       {"reader gone", Output_To::Gone_Reader, "", Io + "DEVICE_ERROR", Block},
                   });
}

TEST_P(Faults, OutputRefusedPartway)
{
    // A file-size limit on the process (on wine's, for a Windows program)
    // refuses every write that would pass it.
    const std::string Heading_Written = Banner + Prompt + "\n" + Heading;
    const std::string Field_Written = Heading_Written + List_Line({5}).substr(Heading.size());
    const std::string Error = Io + "DEVICE_ERROR";
    Check_Refusals(
        GetParam(),
        {
            {"no byte", Output_To::Size_Limit, "", Error, Block},
            // A prompt refused at column 1: nothing for the closing to add.
            {"at a prompt", Output_To::Size_Limit, Banner, Error, Block},
            // Refused inside a line: the closing line end fails too.
            {"after a heading", Output_To::Size_Limit, Heading_Written, "PROGRAM_ERROR", Char},
            {"at a line mark", Output_To::Size_Limit, Banner_Text, "PROGRAM_ERROR", Char},
            // A line end refused at column 1: reported as it is.
            {"at a listing's line end", Output_To::Size_Limit, Banner + Prompt, Error, Char},
            {"after a field", Output_To::Size_Limit, Field_Written, "PROGRAM_ERROR", Char},
        });
}

TEST_P(Faults, ClosedStandardErrorLosesTheReportOnly)
{
    Run_Options Options;
    Options.Input = "1\n";
    Options.Stderr_Closed = true;
    const Run_Result R = Run_With(Options);
    Expect_Run(R, Banner + Prompt + "\n" + List_Line({1}) + "\n" + Prompt, "", 1);
}

TEST_P(Faults, UnreadableInput)
{
    Run_Options Options;
    Options.In = Input_Kind::Directory;
    const Run_Result R = Run_With(Options);
    EXPECT_EQ(R.Out, Banner + Prompt);
    EXPECT_TRUE(std::regex_match(R.Err, Report(Io + "DEVICE_ERROR", Char_Tag))) << R.Err;
    EXPECT_EQ(R.Status, 1);
}

TEST_P(Faults, MemoryLimit)
{
    struct Row {
        const char* Limit; // null: unset
        bool Completes;
    };
    const Row Rows[] = {
        {nullptr, true}, {"0", false},   {"", false},       {"letters", false},      {"-1", false},
        {"64abc", true}, {" 1", true},   {"4194304", true}, {"99999999999", true},   {"-4", false},
        {"\v64", true},  {"\f64", true}, {"\r64", true},    {"-21474836470", false},
    };
    for (const Row& W : Rows) {
        Run_Options Options;
        Options.Input = Values;
        if (W.Limit != nullptr) {
            Options.Env.emplace_back("PELMO14_MEMORY_LIMIT", W.Limit);
        }
        const Run_Result R = Run_With(Options);
        const char* Name = W.Limit ? W.Limit : "unset";
        if (W.Completes) {
            Expect_Run(R, Complete_Run({5, 3, 9, 9, -1, 12, 7}), "", 0, Name);
        } else {
            Expect_Run(R, Banner + Prompt, Limit_Exceeded_Report, 1, Name);
        }
    }
}

TEST_P(Faults, MemoryLimitAfterTheRetryMessage)
{
    Run_Options Options;
    Options.Input = "abc\n5\n";
    Options.Env.emplace_back("PELMO14_MEMORY_LIMIT", "0");
    const Run_Result R = Run_With(Options);
    Expect_Run(R, Banner + Prompt + Retry + "\n", Limit_Exceeded_Report, 1);
}

TEST(Heap_Exhausted, ReportStandsWhenMallocRefusesEverything)
{
#if defined(PELMO14_SANITIZE)
    GTEST_SKIP() << "the sanitizer owns malloc in this build";
#elif defined(PELMO14_COVERAGE)
    GTEST_SKIP() << "the coverage build's profiler needs malloc to write its counts at the end";
#elif !defined(REFUSE_MALLOC_SHIM)
    GTEST_SKIP() << "preloading a fault injector (LD_PRELOAD) needs the dynamically linked Linux "
                    "build";
#else
    for (Input_Kind In : {Input_Kind::File, Input_Kind::Pipe}) {
        Run_Options Options;
        Options.Input = "abc\n5\n";
        Options.In = In;
        Options.Env.emplace_back("LD_PRELOAD", REFUSE_MALLOC_SHIM);
        const Run_Result R = Run_Program(PELMO14_DYNAMIC_BINARY, Options);
        Expect_Run(R, Banner + Prompt + Retry + "\n", Exhausted_Report, 1);
    }
    // Where the memory limit refuses too, its refusal comes first: malloc
    // is not asked.
    Run_Options Options;
    Options.Input = "5\n";
    Options.Env.emplace_back("LD_PRELOAD", REFUSE_MALLOC_SHIM);
    Options.Env.emplace_back("PELMO14_MEMORY_LIMIT", "0");
    const Run_Result R = Run_Program(PELMO14_DYNAMIC_BINARY, Options);
    Expect_Run(R, Banner + Prompt, Limit_Exceeded_Report, 1);
#endif
}

} // namespace
} // namespace pelmo14::e2e
