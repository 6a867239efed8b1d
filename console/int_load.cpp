// The loading phase of the integer read. Every step gives back the
// character at which it stops, so that the next step takes that same
// character first. The character given back is held here rather than
// handed to the stream each time: only the one that ends loading reaches
// the stream's push-back, once, when loading is over. The stream sees fewer
// calls (a held character is not read again) but gives up the same bytes
// and ends in the same state, and at most one character is ever pushed
// back. The end of input is never held: a step after it reads again.
#include "console/int_input.hpp"
#include "console/literal_chars.hpp"

namespace pelmo14 {

const char* const Load_Read_Tag = PELMO14_TAG;
const char* const Load_Push_Back_Tag = PELMO14_TAG;

namespace {

struct Reader {
    Input_File& File;
    int Held = End_Of_Input;
};

int Next(Reader& R)
{
    if (R.Held != End_Of_Input) {
        const int C = R.Held;
        R.Held = End_Of_Input;
        return C;
    }
    return Getc(R.File, Load_Read_Tag);
}

void Back(Reader& R, int C)
{
    R.Held = C;
}

// Stores C in the slot after Fill_Index; with every slot filled it
// overwrites slot 255 instead and marks the literal as over-long.
void Store_Char(Literal_Buffer& Buffer, int C)
{
    if (Buffer.Fill_Index < Literal_Length) {
        ++Buffer.Fill_Index;
    } else {
        Buffer.Over_Long = true;
    }
    Buffer.Slot[Buffer.Fill_Index] = static_cast<char>(C);
}

void Load_Skip(Reader& R)
{
    unsigned char C = 0;
    do {
        Get(R.File, C);
    } while (Is_Blank(C));
    Back(R, C);
}

// Takes one character and stores it when it is one of the candidates.
bool Load(Literal_Buffer& Buffer, Reader& R, int Candidate_1, int Candidate_2)
{
    const int C = Next(R);
    if (C == Candidate_1 || C == Candidate_2) {
        Store_Char(Buffer, C);
        return true;
    }
    Back(R, C);
    return false;
}

// A run of characters of one class with single underscores: it starts with
// a member, and an underscore continues it only right after a member, so it
// never holds two in a row. An underscore that continued the run is stored
// even when no member follows it. True when the run is not empty.
bool Load_Run(Literal_Buffer& Buffer, Reader& R, bool (*Is_Member)(int))
{
    int Previous = End_Of_Input;
    for (;;) {
        const int C = Next(R);
        if (!Is_Member(C) && !(C == '_' && Is_Member(Previous))) {
            Back(R, C);
            return Previous != End_Of_Input;
        }
        Store_Char(Buffer, C);
        Previous = C;
    }
}

// A run of decimal digits; true when a digit was stored.
bool Load_Digits(Literal_Buffer& Buffer, Reader& R)
{
    return Load_Run(Buffer, R, Is_Digit);
}

// A possibly empty run of extended digits.
void Load_Extended_Digits(Literal_Buffer& Buffer, Reader& R)
{
    Load_Run(Buffer, R, Is_Extended_Digit);
}

void Load_Literal(Reader& R, Literal_Buffer& Buffer)
{
    Load_Skip(R);
    Load(Buffer, R, '+', '-');
    if (!Load_Digits(Buffer, R)) {
        return;
    }
    if (Load(Buffer, R, '#', ':')) {
        const int Delimiter_Slot = Buffer.Fill_Index;
        Load_Extended_Digits(Buffer, R);
        // The slot holds the opening delimiter unless an over-long literal
        // has overwritten it since; the closing candidate is what it holds.
        const int Closing = static_cast<unsigned char>(Buffer.Slot[Delimiter_Slot]);
        Load(Buffer, R, Closing, Closing);
    }
    if (Load(Buffer, R, 'E', 'e')) {
        Load(Buffer, R, '+', '-');
        Load_Digits(Buffer, R);
    }
}

} // namespace

void Load_Integer(Input_File& File, Literal_Buffer& Buffer)
{
    Buffer.Fill_Index = 0;
    Buffer.Over_Long = false;
    Reader R{File};
    Load_Literal(R, Buffer);
    Ungetc(R.Held, File, Load_Push_Back_Tag);
}

} // namespace pelmo14
