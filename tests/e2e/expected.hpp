// What the real program writes: its dialogue (from the shared model) and the
// form of its failure reports.
#pragma once

#include <regex>
#include <string>

#include "dialogue_model.hpp"
#include "run/heap.hpp"
#include "source_position.hpp"

namespace pelmo14::e2e {

using test::Banner;
using test::Banner_Text;
using test::Closing;
using test::Complete_Run;
using test::Heading;
using test::List_Line;
using test::Prompt;
using test::Retry;

// The start of a failure report, up to its message.
inline std::string Report_Start(const std::string& Full_Name)
{
    return "\nraised " + Full_Name + " : ";
}

// A whole failure report.
inline std::string Report_Text(const std::string& Full_Name, const std::string& Message)
{
    return Report_Start(Full_Name) + Message + "\n";
}

// The failure report for a kind and a message pattern (the name written as
// a pattern too).
inline std::regex Report(const std::string& Full_Name, const std::string& Message_Pattern)
{
    return std::regex(Report_Text(Full_Name, Message_Pattern));
}

// The storage failure's reports.
inline const std::string Limit_Exceeded_Report =
    Report_Text("STORAGE_ERROR", Limit_Exceeded_Message);
inline const std::string Exhausted_Report = Report_Text("STORAGE_ERROR", Exhausted_Message);

inline const std::string Io = "PELMO14\\.IO_EXCEPTIONS\\.";
inline const std::string Field_End_Tag = test::Position_Pattern("int_input.cpp");
inline const std::string Conversion_Tag = Field_End_Tag + test::Instantiated_At + Field_End_Tag;
inline const std::string Char_Tag = test::Position_Pattern("char_input.cpp");
inline const std::string Output_Tag = test::Position_Pattern("output.cpp");

} // namespace pelmo14::e2e
