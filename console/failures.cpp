/*
 * Builds failure records and names their kinds. Make_Failure hands a running length from one
 * Append to the next, which joins the pieces inside the record's own array without allocating.
 * Full_Name returns fixed text, so its result needs no release.
 */
#include "console/failures.hpp"

namespace pelmo14 {

namespace {

// Appends Piece at Length, keeping room for the terminating NUL; returns the
// new length.
int Append(char (&Msg)[Max_Message_Length + 1], int Length, const char* Piece) noexcept
{
    // With 150 characters held, an 80-character piece gives only its first 50, and index 200 stays
    // free for the NUL.
    while (Length < Max_Message_Length && *Piece != '\0') {
        Msg[Length++] = *Piece++;
    }
    Msg[Length] = '\0';
    return Length;
}

} // namespace

Failure Make_Failure(Failure_Kind Kind, const char* Piece_1, const char* Piece_2,
                     const char* Piece_3) noexcept
{
    Failure F{Kind, {}};
    int Length = Append(F.Msg, 0, Piece_1);
    Length = Append(F.Msg, Length, Piece_2);
    Append(F.Msg, Length, Piece_3);
    return F;
}

const char* Full_Name(Failure_Kind Kind) noexcept
{
    switch (Kind) {
    case Failure_Kind::Data_Error:
        return "PELMO14.IO_EXCEPTIONS.DATA_ERROR";
    case Failure_Kind::End_Error:
        return "PELMO14.IO_EXCEPTIONS.END_ERROR";
    case Failure_Kind::Device_Error:
        return "PELMO14.IO_EXCEPTIONS.DEVICE_ERROR";
    case Failure_Kind::Storage_Error:
        return "STORAGE_ERROR";
    case Failure_Kind::Program_Error:
        return "PROGRAM_ERROR";
    case Failure_Kind::Constraint_Error:
        return "CONSTRAINT_ERROR";
    }
    // Reached only by a value that is none of the enumerators.
    return "PROGRAM_ERROR";
}

} // namespace pelmo14
