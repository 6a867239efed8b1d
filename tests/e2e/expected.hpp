// The program's own texts, put together the way a run writes them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace pelmo14::e2e {

inline const std::string Banner =
    "This program inputs integers from the user and sorts them in ascending order.\n";
inline const std::string Prompt = "Enter an integer.\n";
inline const std::string Retry = "The input was not correct. Please enter an integer.   ";
inline const std::string Heading = "The values in the list in ascending order: ";
inline const std::string Closing = "\nThe program has ended successfully.\n";

inline std::string List_Line(const std::vector<std::int32_t>& Values)
{
    std::string Line = Heading;
    for (std::int32_t V : Values) {
        char Field[16];
        std::snprintf(Field, sizeof Field, "%11d", V);
        Line += Field;
    }
    return Line;
}

// What a complete run writes for the values entered, in order of entry; a
// true entry in Retried marks a read whose first attempt was malformed.
inline std::string Complete_Run(const std::vector<std::int32_t>& Entered,
                                const std::vector<bool>& Retried = {})
{
    std::string Out = Banner;
    std::vector<std::int32_t> Sorted;
    for (std::size_t K = 0; K < Entered.size(); ++K) {
        Out += Prompt;
        const bool Retry_Here = K < Retried.size() && Retried[K];
        Out += Retry_Here ? Retry + "\n" : "\n";
        Sorted.insert(std::upper_bound(Sorted.begin(), Sorted.end(), Entered[K]), Entered[K]);
        Out += List_Line(Sorted) + "\n";
    }
    return Out + Closing;
}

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
