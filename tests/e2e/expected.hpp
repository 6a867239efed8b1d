// What the real program writes: its dialogue (from the shared model) and the
// form of its failure reports.
#pragma once

#include <regex>
#include <string>

#include "dialogue_model.hpp"

namespace pelmo14::e2e {

using test::Banner;
using test::Banner_Text;
using test::Closing;
using test::Complete_Run;
using test::Heading;
using test::List_Line;
using test::Prompt;
using test::Retry;

// The failure report for a kind and a message pattern.
inline std::regex Report(const std::string& Full_Name, const std::string& Message_Pattern)
{
    return std::regex("\nraised " + Full_Name + " : " + Message_Pattern + "\n");
}

inline const std::string Io = "PELMO14\\.IO_EXCEPTIONS\\.";
inline const std::string Conversion_Tag =
    R"(int_input\.cpp:[0-9]+ instantiated at int_input\.cpp:[0-9]+)";
inline const std::string Field_End_Tag = R"(int_input\.cpp:[0-9]+)";
inline const std::string Char_Tag = R"(char_input\.cpp:[0-9]+)";
inline const std::string Output_Tag = R"(output\.cpp:[0-9]+)";

} // namespace pelmo14::e2e
