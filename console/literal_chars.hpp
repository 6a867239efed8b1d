// Character classes of integer literals. Each test takes a Getc result, so
// the end of input (-1) is simply a member of no class.
#pragma once

namespace pelmo14 {

inline bool Is_Digit(int C)
{
    return static_cast<unsigned>(C - '0') < 10;
}

// The value of an extended digit (0-9, A-F, a-f); 16 for anything else, so
// that "value < 16" tells an extended digit. The based scan then needs a
// second test, "value < base", since a digit of base 16 may be too large
// for a smaller base, and that is an error rather than the end of the
// numeral.
inline int Extended_Value(int C)
{
    if (Is_Digit(C)) {
        return C - '0';
    }
    // Setting bit 5 makes an upper-case letter lower case and leaves a
    // lower-case one as it is; only "A" to "F" and "a" to "f" land on "a"
    // to "f" (the end of input, -1, stays -1).
    const unsigned Letter = static_cast<unsigned>((C | 0x20) - 'a');
    return Letter < 6 ? static_cast<int>(Letter) + 10 : 16;
}

inline bool Is_Extended_Digit(int C)
{
    return Extended_Value(C) < 16;
}

inline bool Is_Blank(int C)
{
    return C == ' ' || C == '\t';
}

inline bool Is_Base_Delimiter(int C)
{
    return C == '#' || C == ':';
}

inline bool Is_Exponent_Mark(int C)
{
    return C == 'E' || C == 'e';
}

} // namespace pelmo14
