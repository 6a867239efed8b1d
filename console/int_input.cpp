// The conversion phase of the integer read and the read itself. The
// conversion works in 32-bit unsigned arithmetic and tests every step before
// making it; a failed conversion raises Constraint_Error, which Get turns
// into Data_Error at its boundary.
#include "console/int_input.hpp"

#include <limits>
#include <type_traits>

#include "console/literal_chars.hpp"

namespace pelmo14 {

namespace {

using Unsigned = std::uint32_t;

// Beyond this the exponent could leave the signed range at its next digit.
constexpr int Exponent_Ceiling = 214748363;

struct Scan_State {
    const Literal_Buffer& Buffer;
    int Scan_Index;

    bool At_End() const { return Scan_Index > Buffer.Fill_Index; }
    int Current() const { return static_cast<unsigned char>(Buffer.Slot[Scan_Index]); }
};

[[noreturn]] void Fail()
{
    throw Constraint_Error(PELMO14_TAG);
}

constexpr Unsigned Largest_Unsigned = std::numeric_limits<Unsigned>::max();

// Value * Base + Digit (Digit below Base), failing before the arithmetic
// where the result would pass 4294967295. For base 10 the bound lets a
// digit up to 5 follow 429496729 and any digit follow 429496728.
Unsigned Step(Unsigned Value, Unsigned Base, Unsigned Digit)
{
    if (Value > (Largest_Unsigned - Digit) / Base) {
        Fail();
    }
    return Value * Base + Digit;
}

// Passes an underscore at Scan_Index when the next slot holds a digit of the
// form; leaves Scan_Index on that digit.
void Scan_Underscore(Scan_State& S, bool Extended)
{
    ++S.Scan_Index;
    if (S.At_End() || !(Extended ? Is_Extended_Digit(S.Current()) : Is_Digit(S.Current()))) {
        Fail();
    }
}

// True after a minus.
bool Scan_Sign(Scan_State& S)
{
    if (S.At_End()) {
        Fail();
    }
    bool Minus = false;
    if (S.Current() == '-' || S.Current() == '+') {
        Minus = S.Current() == '-';
        ++S.Scan_Index;
        if (S.At_End()) {
            Fail();
        }
    }
    return Minus;
}

// A decimal numeral starting on a digit.
Unsigned Scan_Decimal(Scan_State& S)
{
    Unsigned Value = 0;
    while (!S.At_End()) {
        const int C = S.Current();
        if (Is_Digit(C)) {
            Value = Step(Value, 10, static_cast<Unsigned>(C - '0'));
            ++S.Scan_Index;
        } else if (C == '_') {
            Scan_Underscore(S, false);
        } else {
            break;
        }
    }
    return Value;
}

// The based numeral after a delimiter at Scan_Index, in Base. False, with
// Scan_Index back on the delimiter, when no extended digit follows it.
bool Scan_Based(Scan_State& S, Unsigned Base, Unsigned& Value)
{
    const int Delimiter_Index = S.Scan_Index;
    const int Delimiter = S.Current();
    ++S.Scan_Index;
    Value = 0;
    for (;;) {
        const int Digit = Extended_Value(S.Current());
        if (Digit == 16) {
            S.Scan_Index = Delimiter_Index;
            return false;
        }
        if (static_cast<Unsigned>(Digit) >= Base) {
            Fail();
        }
        Value = Step(Value, Base, static_cast<Unsigned>(Digit));
        ++S.Scan_Index;
        if (S.At_End()) {
            Fail(); // the based part is not closed
        }
        if (S.Current() == Delimiter) {
            ++S.Scan_Index;
            return true;
        }
        if (S.Current() == '_') {
            Scan_Underscore(S, true);
        }
    }
}

// The exponent, 0 when there is none; then Scan_Index has not moved. An
// integer has no negative exponent: a minus after the mark, which the
// loader stores as it stores a plus, ends the exponent here. After the mark
// and its sign the loader stores only digits, and an underscore only after
// a digit, so the two tests marked below never see anything else: they keep
// the scan whole on its own.
int Scan_Exponent(Scan_State& S)
{
    if (S.Scan_Index >= S.Buffer.Fill_Index || !Is_Exponent_Mark(S.Current())) {
        return 0;
    }
    Scan_State Look{S.Buffer, S.Scan_Index + 1};
    if (Look.Current() == '+') {
        ++Look.Scan_Index;
        if (Look.At_End()) {
            return 0;
        }
    } else if (Look.Current() == '-') {
        return 0;
    }
    if (!Is_Digit(Look.Current())) { // GCOVR_EXCL_BR_LINE
        return 0;                    // GCOVR_EXCL_LINE
    }
    int Exponent = 0;
    while (!Look.At_End()) {
        if (Look.Current() == '_') {
            Scan_Underscore(Look, false);
            continue;
        }
        if (!Is_Digit(Look.Current())) { // GCOVR_EXCL_BR_LINE
            break;                       // GCOVR_EXCL_LINE
        }
        if (Exponent <= Exponent_Ceiling) {
            Exponent = 10 * Exponent + (Look.Current() - '0');
        }
        ++Look.Scan_Index;
    }
    S.Scan_Index = Look.Scan_Index;
    return Exponent;
}

Unsigned Scan_Raw_Unsigned(Scan_State& S)
{
    Unsigned Value = Scan_Decimal(S);
    Unsigned Base = 10;
    if (!S.At_End() && Is_Base_Delimiter(S.Current()) && S.Scan_Index < S.Buffer.Fill_Index) {
        if (Value < 2 || Value > 16) {
            Fail();
        }
        Unsigned Based_Value = 0;
        if (Scan_Based(S, Value, Based_Value)) {
            Base = Value;
            Value = Based_Value;
        }
    }
    const int Exponent = Scan_Exponent(S);
    if (Value != 0) {
        for (int K = 0; K < Exponent; ++K) {
            Value = Step(Value, Base, 0);
        }
    }
    return Value;
}

template <typename Num> Num Scan_Integer(Scan_State& S)
{
    using Num_Unsigned = std::make_unsigned_t<Num>;
    constexpr auto Largest = static_cast<Num_Unsigned>(std::numeric_limits<Num>::max());
    // Over 255 characters the buffer no longer holds the literal read.
    if (S.Buffer.Over_Long) {
        Fail();
    }
    // The loader stores a literal's first character, and the one after
    // its sign, only when it is a digit: checked, never seen otherwise.
    const bool Minus = Scan_Sign(S);
    if (!Is_Digit(S.Current())) { // GCOVR_EXCL_BR_LINE
        Fail();                   // GCOVR_EXCL_LINE
    }
    const Num_Unsigned Value = Scan_Raw_Unsigned(S);
    if (Value <= Largest) {
        return Minus ? static_cast<Num>(-static_cast<Num>(Value)) : static_cast<Num>(Value);
    }
    if (Minus && Value == Largest + 1) {
        return std::numeric_limits<Num>::min();
    }
    Fail();
}

void Check_End_Of_Field(const Scan_State& S)
{
    if (!S.At_End()) {
        throw Data_Error(PELMO14_TAG);
    }
}

// The whole read for one integer type; Made_At names where it is made for
// that type. (Marked below: a handler's branch for a failure of another
// type, which the unwinder never takes into a try block with nothing to
// clean up.)
template <typename Num> Num Get_Int(Input_File& File, const char* Made_At)
{
    // Left unwritten on purpose: loading writes the slots it fills and the
    // scan reads no other, which memcheck would catch in the exhaustive test.
    Literal_Buffer Buffer; // NOLINT(cppcoreguidelines-pro-type-member-init)
    Load_Integer(File, Buffer);
    Scan_State S{Buffer, 1};
    Num Item;
    try {
        Item = Scan_Integer<Num>(S);
    } catch (const Constraint_Error&) { // GCOVR_EXCL_BR_LINE
        throw Data_Error(PELMO14_TAG, " instantiated at ", Made_At);
    }
    Check_End_Of_Field(S);
    return Item;
}

} // namespace

void Get(Input_File& File, std::int32_t& Item)
{
    Item = Get_Int<std::int32_t>(File, PELMO14_TAG);
}

void Get(std::int32_t& Item)
{
    Get(*Current_In, Item);
}

} // namespace pelmo14
