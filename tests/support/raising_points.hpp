// The map of raising points: every place that raises a failure which a
// report can show with its location tag, with what its tagged source line
// must hold, and a check of the tags that runs or calls have shown against
// the sources themselves. Left out are those that raise
// Constraint_Error, which no report shows: the scan's Fail in
// int_input.cpp (Get turns it into the conversion's Data_Error, mapped
// here), and the refusals of a bad argument in Skip_Line (char_input.cpp),
// New_Line and the integer Put (output.cpp), which the program never
// passes and the unit tests check by kind.
// Shared by the unit suite (which can reach every point) and the end-to-end
// suite (which sees the tags that the real program reports).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "source_dir.hpp"
#include "source_position.hpp"

namespace pelmo14::test {

enum class Raising_Point {
    Char_Read,      // Getc, the character Get, Skip_Line: a failed read
    Char_Push_Back, // Ungetc refused
    Get_End,        // the character Get at the end of input
    Skip_Line_End,  // Skip_Line at the end of input
    Load_Read,      // the integer read's own reads, inside a literal
    Load_Push_Back, // the integer read's push-back refused
    Conversion,     // the integer read's failed conversion
    Field_End,      // the conversion stopped before the end of the literal
    Block_Write,    // Write_Buf refused
    Char_Write,     // Putc refused
};

struct Raising_Point_Row {
    Raising_Point Point;
    const char* Name;
    const char* Source;     // the file, from the source folder
    const char* Line_Holds; // the tagged line holds this and PELMO14_TAG
    const char* Above;      // one of the three lines above holds this ("": no need)
    const char* Raised_By;  // the case that raises it, or why no case can
};

inline const Raising_Point_Row Raising_Points[] = {
    {Raising_Point::Char_Read, "character read", "console/char_input.cpp", "Getc_Tag = PELMO14_TAG",
     "", "input from a directory"},
    {Raising_Point::Char_Push_Back, "character push-back", "console/char_input.cpp",
     "Ungetc_Tag = PELMO14_TAG", "",
     "no input: the stream always takes back the character just read"},
    {Raising_Point::Get_End, "character Get at the end", "console/char_input.cpp",
     "throw End_Error(PELMO14_TAG)", "Raise_Get_End_Error", "empty input"},
    {Raising_Point::Skip_Line_End, "Skip_Line at the end", "console/char_input.cpp",
     "throw End_Error(PELMO14_TAG)", "C == End_Of_Input", "a lone '+' as the whole input"},
    {Raising_Point::Load_Read, "literal read", "console/int_load.cpp",
     "Load_Read_Tag = PELMO14_TAG", "", "input that fails after '12'"},
    {Raising_Point::Load_Push_Back, "literal push-back", "console/int_load.cpp",
     "Load_Push_Back_Tag = PELMO14_TAG", "",
     "no input: the stream always takes back the character just read"},
    {Raising_Point::Conversion, "conversion", "console/int_input.cpp",
     "throw Data_Error(PELMO14_TAG, \" instantiated at \", Made_At)", "catch",
     "'abc' at a read and at its retry"},
    {Raising_Point::Field_End, "field end", "console/int_input.cpp",
     "throw Data_Error(PELMO14_TAG)", "Check_End_Of_Field", "'1E' at a retry"},
    {Raising_Point::Block_Write, "block write", "console/output.cpp",
     "throw Device_Error(PELMO14_TAG)", "Write_Block", "standard output refuses every write"},
    {Raising_Point::Char_Write, "character write", "console/output.cpp",
     "throw Device_Error(PELMO14_TAG)", "Write_Char",
     "standard output refused from the banner's line end on"},
};

// Where the standard integer read is made: the conversion tag's second
// position names this line.
inline constexpr const char* Integer_Read_Made_At = "Get_Int<std::int32_t>(File, PELMO14_TAG)";

inline const Raising_Point_Row& Row_Of(Raising_Point Point)
{
    for (const Raising_Point_Row& Row : Raising_Points) {
        if (Row.Point == Point) {
            return Row;
        }
    }
    return Raising_Points[0];
}

inline void PrintTo(Raising_Point Point, std::ostream* Out)
{
    *Out << Row_Of(Point).Name;
}

namespace raising_detail {

inline std::string Base_Name(const std::string& Path)
{
    const std::size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// Lines 1 to N of a source file; line 0 is empty.
inline std::vector<std::string> Lines_Of(const std::string& Source)
{
    std::vector<std::string> Lines{""};
    std::ifstream In(std::string(Source_Dir) + "/" + Source);
    for (std::string Line; std::getline(In, Line);) {
        Lines.push_back(Line);
    }
    return Lines;
}

// Checks one position "file.cpp:LINE" against Source: the file's name, and
// the line holding PELMO14_TAG and Holds, with Above in the three lines
// before it. Problems are appended to Problems.
inline void Check_Position(const std::string& Position, const std::string& Source,
                           const std::string& Holds, const std::string& Above,
                           const std::string& What, std::vector<std::string>& Problems)
{
    const auto Parsed = Parse_Position(Position);
    if (!Parsed) {
        Problems.push_back(What + ": '" + Position + "' is not a source position");
        return;
    }
    if (Parsed->File != Base_Name(Source)) {
        Problems.push_back(What + ": '" + Position + "' does not name " + Base_Name(Source));
        return;
    }
    const std::vector<std::string> Lines = Lines_Of(Source);
    const std::size_t Line = Parsed->Line;
    if (Lines.size() <= 1) {
        Problems.push_back(What + ": cannot read " + Source);
        return;
    }
    if (Line == 0 || Line >= Lines.size() || Lines[Line].find("PELMO14_TAG") == std::string::npos ||
        Lines[Line].find(Holds) == std::string::npos) {
        Problems.push_back(What + ": line " + std::to_string(Line) + " of " + Source +
                           " does not hold " + Holds +
                           (Line < Lines.size() ? ": '" + Lines[Line] + "'" : ""));
        return;
    }
    bool Found = Above.empty();
    for (std::size_t K = Line > 3 ? Line - 3 : 1; K < Line && !Found; ++K) {
        Found = Lines[K].find(Above) != std::string::npos;
    }
    if (!Found) {
        Problems.push_back(What + ": no " + Above + " just above line " + std::to_string(Line) +
                           " of " + Source);
    }
}

} // namespace raising_detail

// Checks the tags seen, one per raising point: no two points share a tag;
// each names a file and a line of it that holds the PELMO14_TAG its point
// uses; the conversion tag's second position is where the standard integer
// read is made. Gives the problems found, none when all is well.
inline std::vector<std::string> Check_Raising_Tags(const std::map<Raising_Point, std::string>& Tags)
{
    using namespace raising_detail;
    std::vector<std::string> Problems;
    std::map<std::string, Raising_Point> Owner;
    for (const auto& [Point, Tag] : Tags) {
        const Raising_Point_Row& Row = Row_Of(Point);
        const std::string What = std::string(Row.Name) + " (raised by " + Row.Raised_By + ")";
        const auto [Where, New] = Owner.emplace(Tag, Point);
        if (!New) {
            Problems.push_back(What + " and " + Row_Of(Where->second).Name + " share the tag " +
                               Tag);
        }
        std::string First = Tag;
        if (Point == Raising_Point::Conversion) {
            const auto Two = Split_Conversion(Tag);
            if (!Two) {
                Problems.push_back(What + ": '" + Tag + "' has no" + Instantiated_At);
                continue;
            }
            First = Two->first;
            Check_Position(Two->second, Row.Source, Integer_Read_Made_At, "", What + ", made at",
                           Problems);
        }
        Check_Position(First, Row.Source, Row.Line_Holds, Row.Above, What, Problems);
    }
    return Problems;
}

inline std::string Show(const std::vector<std::string>& Problems)
{
    std::string Text;
    for (const std::string& P : Problems) {
        Text += P + "\n";
    }
    return Text;
}

// For EXPECT_TRUE: the tags that a test has seen, one per raising point,
// agree with the map and the sources; otherwise each problem found.
inline ::testing::AssertionResult Tags_Agree(const std::map<Raising_Point, std::string>& Tags)
{
    const std::vector<std::string> Problems = Check_Raising_Tags(Tags);
    if (Problems.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Show(Problems);
}

// The tags that runs showed, gathered by the raising point that names them:
// one tag per point, and each the point's own (Tags_Agree).
inline ::testing::AssertionResult
One_Tag_Each(const std::map<Raising_Point, std::set<std::string>>& Seen)
{
    std::vector<std::string> Problems;
    std::map<Raising_Point, std::string> One_Each;
    for (const auto& [Point, Tags] : Seen) {
        if (Tags.size() != 1) {
            Problems.push_back(std::string(Row_Of(Point).Name) + " showed " +
                               std::to_string(Tags.size()) + " different tags");
        }
        if (!Tags.empty()) {
            One_Each[Point] = *Tags.begin();
        }
    }
    for (const std::string& P : Check_Raising_Tags(One_Each)) {
        Problems.push_back(P);
    }
    if (Problems.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Show(Problems);
}

} // namespace pelmo14::test
