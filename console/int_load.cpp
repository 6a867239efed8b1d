// The loading phase of the integer read. Every step gives back the
// character at which it stops, so that the next step takes that same
// character first. The character given back is held here rather than
// handed to the stream each time: only the one that ends loading reaches
// the stream's push-back, once, when loading is over. The stream sees the
// same reads and ends in the same state, and at most one character is ever
// pushed back. The end of input is never held: a step after it reads again.
#include "console/int_input.hpp"
#include "console/literal_chars.hpp"

namespace pelmo14 {

namespace {

constexpr const char* Read_Tag = PELMO14_TAG;
constexpr const char* Push_Back_Tag = PELMO14_TAG;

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
    return Read_Char(R.File.Stream, Read_Tag);
}

void Back(Reader& R, int C)
{
    R.Held = C;
}

// Stores C in the slot after Fill_Index; with every slot filled it
// overwrites slot 255 instead and marks the literal as over-long.
void Store_Char(char* Slot, int& Fill_Index, bool& Over_Long, int C)
{
    if (Fill_Index < Literal_Length) {
        ++Fill_Index;
    } else {
        Over_Long = true;
    }
    Slot[Fill_Index] = static_cast<char>(C);
}

void Store_Char(Literal_Buffer& Buffer, int C)
{
    Store_Char(Buffer.Slot, Buffer.Fill_Index, Buffer.Over_Long, C);
}

void Load_Skip(Reader& R)
{
    unsigned char C;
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

// A run of digits with single underscores; an underscore that continued the
// run is stored even when no digit follows it. True when a digit was stored.
bool Load_Digits(Literal_Buffer& Buffer, Reader& R)
{
    int C = Next(R);
    if (!Is_Digit(C)) {
        Back(R, C);
        return false;
    }
    // Nothing is held once the first digit is taken: the run reads straight
    // from the stream, with the buffer's fill state kept in locals meanwhile
    // (a long literal spends its time here). Each character is stored after
    // the next one is read, which keeps the store out of the way of the
    // stream's read position.
    std::FILE* const Stream = R.File.Stream;
    int Fill_Index = Buffer.Fill_Index;
    bool Over_Long = Buffer.Over_Long;
    int Previous;
    do {
        const int Following = Read_Char(Stream, Read_Tag);
        Store_Char(Buffer.Slot, Fill_Index, Over_Long, C);
        Previous = C;
        C = Following;
    } while (Is_Digit(C) || (C == '_' && Is_Digit(Previous)));
    Buffer.Fill_Index = Fill_Index;
    Buffer.Over_Long = Over_Long;
    Back(R, C);
    return true;
}

// A possibly empty run of extended digits with single underscores, never
// starting with one.
void Load_Extended_Digits(Literal_Buffer& Buffer, Reader& R)
{
    int Previous = End_Of_Input;
    for (;;) {
        const int C = Next(R);
        if (!Is_Extended_Digit(C) && !(C == '_' && Is_Extended_Digit(Previous))) {
            Back(R, C);
            return;
        }
        Store_Char(Buffer, C);
        Previous = C;
    }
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
    Push_Back(File.Stream, R.Held, Push_Back_Tag);
}

} // namespace pelmo14
