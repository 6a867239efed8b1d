// The program's own texts and the writes that a complete dialogue makes on
// standard output: one entry per write (one per text and per field, one per
// Put_Line, one per line mark of New_Line), and the whole output made of
// them. Every C++ test that expects the dialogue's texts takes them from
// here, except the one that spells a whole run out by hand to check this
// model; the shell checks of a package or a source tree look for the
// closing line by its text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pelmo14::test {

inline const std::string Banner_Text =
    "This program inputs integers from the user and sorts them in ascending order.";
inline const std::string Prompt_Text = "Enter an integer.";
inline const std::string Retry = "The input was not correct. Please enter an integer.   ";
inline const std::string Heading = "The values in the list in ascending order: ";
inline const std::string Closing_Text = "The program has ended successfully.";

// The banner's write (its text by Put, then New_Line's line mark, here
// joined) and a prompt's Put_Line.
inline const std::string Banner = Banner_Text + "\n";
inline const std::string Prompt = Prompt_Text + "\n";
// What follows the last listing's line end: an empty line and the closing's
// Put_Line.
inline const std::string Closing = "\n" + Closing_Text + "\n";

// The fields of a listing, each value right-aligned in 11 characters.
inline std::vector<std::string> Fields(const std::vector<std::int32_t>& Values)
{
    std::vector<std::string> Out;
    for (const std::int32_t V : Values) {
        char Field[16];
        std::snprintf(Field, sizeof Field, "%11d", V);
        Out.push_back(Field);
    }
    return Out;
}

// A listing line without its line end.
inline std::string List_Line(const std::vector<std::int32_t>& Values)
{
    std::string Line = Heading;
    for (const std::string& Field : Fields(Values)) {
        Line += Field;
    }
    return Line;
}

// For the values entered, in order of entry; a true entry in Retried marks a
// read whose first attempt was malformed.
inline std::vector<std::string> Dialogue_Writes(const std::vector<std::int32_t>& Entered,
                                                const std::vector<bool>& Retried = {})
{
    std::vector<std::string> Writes{Banner_Text, "\n"};
    std::vector<std::int32_t> Sorted;
    for (std::size_t K = 0; K < Entered.size(); ++K) {
        if (K > 0) {
            Writes.push_back("\n"); // ends the listing line
        }
        Writes.push_back(Prompt);
        if (K < Retried.size() && Retried[K]) {
            Writes.push_back(Retry);
        }
        Sorted.insert(std::upper_bound(Sorted.begin(), Sorted.end(), Entered[K]), Entered[K]);
        Writes.push_back("\n");
        Writes.push_back(Heading);
        for (const std::string& Field : Fields(Sorted)) {
            Writes.push_back(Field);
        }
    }
    Writes.push_back("\n");
    Writes.push_back("\n");
    Writes.push_back(Closing_Text + "\n");
    return Writes;
}

// What a complete run writes: its writes, one after the other.
inline std::string Complete_Run(const std::vector<std::int32_t>& Entered,
                                const std::vector<bool>& Retried = {})
{
    std::string Out;
    for (const std::string& Write : Dialogue_Writes(Entered, Retried)) {
        Out += Write;
    }
    return Out;
}

} // namespace pelmo14::test
