/*
 * Keeps the chain sorted by placing each new cell on insertion, so a listing just walks it.
 * Start_List must come first, since both other insertions read List.Head unchecked.
 */
#include "program/cell_list.hpp"

#include "console/output.hpp"

namespace pelmo14 {

void Start_List(Cell_List& List, Cell* New_Cell)
{
    New_Cell->Next = nullptr;
    List.Head = New_Cell;
    ++List.Count;
}

void Insert_Second(Cell_List& List, Cell* New_Cell)
{
    // New_Cell becomes the tail here with its Next untouched, so it must arrive null, as Read_Cell
    // makes it.
    if (New_Cell->Value > List.Head->Value) {
        List.Head->Next = New_Cell;
    } else {
        New_Cell->Next = List.Head;
        List.Head = New_Cell;
    }
    ++List.Count;
}

void Insert_Later(Cell_List& List, Cell* New_Cell)
{
    // Both ways below set New_Cell->Next.
    if (New_Cell->Value < List.Head->Value) {
        New_Cell->Next = List.Head;
        List.Head = New_Cell;
        ++List.Count;
        return;
    }
    Cell* Current = List.Head;
    // Stops before the first greater value: 5 put into 3, 5, 9 passes the equal 5 and lands before
    // 9.
    while (Current->Next != nullptr && !(New_Cell->Value < Current->Next->Value)) {
        Current = Current->Next;
    }
    New_Cell->Next = Current->Next;
    Current->Next = New_Cell;
    ++List.Count;
}

void Write_Listing(const Cell_List& List)
{
    New_Line(1);
    Put("The values in the list in ascending order: ");
    const Cell* Current = List.Head;
    for (int K = 0; K < List.Count; ++K) {
        Put(Current->Value, Default_Width, Default_Base);
        Current = Current->Next;
    }
}

} // namespace pelmo14
