// The loading phase of the integer read. Every step pushes back the
// character at which it stops, so at most one character is ever pushed back
// and the next step takes that same character first.
#include "console/int_input.hpp"
#include "console/literal_chars.hpp"

namespace pelmo14 {

namespace {

constexpr const char* Read_Tag = PELMO14_TAG;
constexpr const char* Push_Back_Tag = PELMO14_TAG;

int Next(Input_File& File)
{
    return Read_Char(File, Read_Tag);
}

void Back(Input_File& File, int C)
{
    Push_Back(File, C, Push_Back_Tag);
}

void Store_Char(Literal_Buffer& Buffer, int C)
{
    if (Buffer.Fill_Index < Literal_Length) {
        ++Buffer.Fill_Index;
    } else {
        Buffer.Over_Long = true;
    }
    Buffer.Slot[Buffer.Fill_Index] = static_cast<char>(C);
}

void Load_Skip(Input_File& File)
{
    unsigned char C;
    do {
        Get(File, C);
    } while (Is_Blank(C));
    Back(File, C);
}

// Takes one character and stores it when it is one of the candidates.
bool Load(Literal_Buffer& Buffer, Input_File& File, int Candidate_1, int Candidate_2)
{
    const int C = Next(File);
    if (C == Candidate_1 || C == Candidate_2) {
        Store_Char(Buffer, C);
        return true;
    }
    Back(File, C);
    return false;
}

// A run of digits with single underscores; an underscore that continued the
// run is stored even when no digit follows it. True when a digit was stored.
bool Load_Digits(Literal_Buffer& Buffer, Input_File& File)
{
    int C = Next(File);
    if (!Is_Digit(C)) {
        Back(File, C);
        return false;
    }
    for (;;) {
        Store_Char(Buffer, C);
        const int Previous = C;
        C = Next(File);
        if (!Is_Digit(C) && !(C == '_' && Is_Digit(Previous))) {
            break;
        }
    }
    Back(File, C);
    return true;
}

// A possibly empty run of extended digits with single underscores, never
// starting with one.
void Load_Extended_Digits(Literal_Buffer& Buffer, Input_File& File)
{
    int Previous = End_Of_Input;
    for (;;) {
        const int C = Next(File);
        if (!Is_Extended_Digit(C) && !(C == '_' && Is_Extended_Digit(Previous))) {
            Back(File, C);
            return;
        }
        Store_Char(Buffer, C);
        Previous = C;
    }
}

} // namespace

void Load_Integer(Input_File& File, Literal_Buffer& Buffer)
{
    Buffer.Fill_Index = 0;
    Buffer.Over_Long = false;
    Load_Skip(File);
    Load(Buffer, File, '+', '-');
    if (!Load_Digits(Buffer, File)) {
        return;
    }
    if (Load(Buffer, File, '#', ':')) {
        const int Delimiter_Slot = Buffer.Fill_Index;
        Load_Extended_Digits(Buffer, File);
        // The slot holds the opening delimiter unless an over-long literal
        // has overwritten it since; the closing candidate is what it holds.
        const int Closing = static_cast<unsigned char>(Buffer.Slot[Delimiter_Slot]);
        Load(Buffer, File, Closing, Closing);
    }
    if (Load(Buffer, File, 'E', 'e')) {
        Load(Buffer, File, '+', '-');
        Load_Digits(Buffer, File);
    }
}

} // namespace pelmo14
