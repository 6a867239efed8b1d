// The cell list: every value entered so far, in ascending order, as a singly
// linked chain of heap cells that only grows. Which insertion runs follows
// from the position of the read, not from a look at the list.
#pragma once

#include <cstdint>

namespace pelmo14 {

struct Cell {
    std::int32_t Value;
    Cell* Next;
};

struct Cell_List {
    Cell* Head;
    int Count;
};

// The first value, into the empty list.
void Start_List(Cell_List& List, Cell* New_Cell);
// The second value: after the head only when greater than it.
void Insert_Second(Cell_List& List, Cell* New_Cell);
// Every later value: after all the values it is not less than.
void Insert_Later(Cell_List& List, Cell* New_Cell);
// A line end, the heading and Count fields of width 11; no line end after.
void Write_Listing(const Cell_List& List);

} // namespace pelmo14
