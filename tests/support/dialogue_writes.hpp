// The writes that a complete dialogue makes on standard output, one entry per
// write: one per text and per field, one per Put_Line, one per line mark of
// New_Line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pelmo14::test {

// For the values entered, in order of entry; a true entry in Retried marks a
// read whose first attempt was malformed.
inline std::vector<std::string> Dialogue_Writes(const std::vector<std::int32_t>& Entered,
                                                const std::vector<bool>& Retried = {})
{
    std::vector<std::string> Writes{
        "This program inputs integers from the user and sorts them in ascending order.", "\n"};
    std::vector<std::int32_t> Sorted;
    for (std::size_t K = 0; K < Entered.size(); ++K) {
        if (K > 0) {
            Writes.push_back("\n"); // ends the listing line
        }
        Writes.push_back("Enter an integer.\n");
        if (K < Retried.size() && Retried[K]) {
            Writes.push_back("The input was not correct. Please enter an integer.   ");
        }
        Sorted.insert(std::upper_bound(Sorted.begin(), Sorted.end(), Entered[K]), Entered[K]);
        Writes.push_back("\n");
        Writes.push_back("The values in the list in ascending order: ");
        for (const std::int32_t V : Sorted) {
            char Field[16];
            std::snprintf(Field, sizeof Field, "%11d", V);
            Writes.push_back(Field);
        }
    }
    Writes.push_back("\n");
    Writes.push_back("\n");
    Writes.push_back("The program has ended successfully.\n");
    return Writes;
}

} // namespace pelmo14::test
