// The tags that the real program reports, one case per raising point that a
// run can reach, checked against the map of raising points and the sources.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "expected.hpp"
#include "raising_points.hpp"
#include "run_program.hpp"

namespace pelmo14::e2e {
namespace {

using test::Raising_Point;

struct Reaching_Case {
    Raising_Point Point;
    Run_Options Options;
    std::string Full_Name; // of the report that names the point
};

std::vector<Reaching_Case> Cases()
{
    Run_Options Directory;
    Directory.In = Input_Kind::Directory;
    Run_Options Reset;
    Reset.In = Input_Kind::Reset_Socket;
    Reset.Input = "12";
    Run_Options Full;
    Full.Out = Output_To::Dev_Full;
    Run_Options Line_Mark; // refused from the banner's line end on
    Line_Mark.Input = "1\n";
    Line_Mark.Out = Output_To::Size_Limit;
    Line_Mark.Limit = To_Native(Banner).size() - To_Native("\n").size();
    auto Input = [](const char* Text) {
        Run_Options Options;
        Options.Input = Text;
        return Options;
    };
    return {
        {Raising_Point::Char_Read, Directory, Io + "DEVICE_ERROR"},
        {Raising_Point::Get_End, Input(""), Io + "END_ERROR"},
        {Raising_Point::Skip_Line_End, Input("+"), Io + "END_ERROR"},
        {Raising_Point::Load_Read, Reset, Io + "DEVICE_ERROR"},
        {Raising_Point::Conversion, Input("abc\nxyz\n"), Io + "DATA_ERROR"},
        {Raising_Point::Field_End, Input("abc\n1E\n"), Io + "DATA_ERROR"},
        {Raising_Point::Block_Write, Full, Io + "DEVICE_ERROR"},
        // The closing's line end fails too, and its failure is reported.
        {Raising_Point::Char_Write, Line_Mark, "PROGRAM_ERROR"},
    };
}

TEST(Raising_Points, EachReportNamesItsOwnPointsSourceLine)
{
    std::map<Raising_Point, std::string> Tags;
    for (const Reaching_Case& C : Cases()) {
        const Run_Result R = Run_Program(Released_Binary, C.Options);
        std::smatch Match;
        EXPECT_TRUE(std::regex_match(R.Err, Match, Report(C.Full_Name, "(.*)")))
            << test::Row_Of(C.Point).Name << ": " << R.Err;
        EXPECT_EQ(R.Status, 1) << test::Row_Of(C.Point).Name;
        if (Match.size() > 1) {
            Tags[C.Point] = Match.str(1);
        }
    }
    EXPECT_TRUE(test::Tags_Agree(Tags));
}

} // namespace
} // namespace pelmo14::e2e
