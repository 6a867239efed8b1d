// Builds a cell list the way the main routine does: first, second, then
// later values.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "program/cell_list.hpp"

namespace pelmo14::test {

struct List_Fixture {
    std::deque<Cell> Cells;
    Cell_List List{nullptr, 0};

    void Add(std::int32_t Value)
    {
        Cells.push_back(Cell{Value, reinterpret_cast<Cell*>(&Cells)}); // Next is garbage
        Cell* New_Cell = &Cells.back();
        if (List.Count == 0) {
            Start_List(List, New_Cell);
        } else if (List.Count == 1) {
            New_Cell->Next = nullptr; // made with Next null
            Insert_Second(List, New_Cell);
        } else {
            Insert_Later(List, New_Cell);
        }
    }

    // The values along the chain, with the cells they sit in.
    std::vector<const Cell*> Walk() const
    {
        std::vector<const Cell*> Seen;
        for (const Cell* C = List.Head; C != nullptr && Seen.size() <= Cells.size(); C = C->Next) {
            Seen.push_back(C);
        }
        return Seen;
    }
};

} // namespace pelmo14::test
