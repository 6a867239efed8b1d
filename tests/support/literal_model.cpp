#include "literal_model.hpp"

namespace pelmo14::test {

namespace {

// Values grow in 64 bits and stop at a ceiling far above 32 bits, so that a
// step past 32 bits is always seen and nothing ever wraps.
using Big = std::uint64_t;
constexpr Big Ceiling = Big{1} << 40;
constexpr Big Unsigned_Max = 0xFFFFFFFFu;

bool Digit(int C)
{
    return C >= '0' && C <= '9';
}
int Ext(int C)
{
    if (Digit(C))
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

Big Grow(Big Value, unsigned Base, unsigned Digit_Value)
{
    const Big Next = Value * Base + Digit_Value;
    return Next > Ceiling ? Ceiling : Next;
}

struct Text {
    const std::string& S;
    std::size_t I = 0;
    int At(std::size_t K) const { return K < S.size() ? static_cast<unsigned char>(S[K]) : -1; }
    int Now() const { return At(I); }
    bool End() const { return I >= S.size(); }
};

// A numeral of digits of Base (decimal digits when not Extended) with single
// underscores between digits. Sets Bad on an underscore not followed by a
// digit, or a digit not below Base, or a step past 32 bits.
Big Numeral(Text& T, unsigned Base, bool Extended, bool& Bad, bool Check_Steps)
{
    Big Value = 0;
    for (;;) {
        const int C = T.Now();
        const int V = Extended ? Ext(C) : (Digit(C) ? C - '0' : -1);
        if (V >= 0) {
            if (static_cast<unsigned>(V) >= Base) {
                Bad = true;
                return 0;
            }
            Value = Grow(Value, Base, static_cast<unsigned>(V));
            if (Check_Steps && Value > Unsigned_Max) {
                Bad = true;
                return 0;
            }
            ++T.I;
        } else if (C == '_') {
            const int N = T.At(T.I + 1);
            if (!(Extended ? Ext(N) >= 0 : Digit(N))) {
                Bad = true;
                return 0;
            }
            ++T.I;
        } else {
            return Value;
        }
    }
}

// The verdict on a loaded literal of at most 255 characters.
Model_Result Convert(const std::string& Loaded)
{
    Model_Result R{Verdict::Conversion, 0, Loaded, 0};
    Text T{Loaded};
    bool Minus = false;
    if (T.Now() == '+' || T.Now() == '-') {
        Minus = T.Now() == '-';
        ++T.I;
    }
    if (!Digit(T.Now()))
        return R;
    bool Bad = false;
    Big Value = Numeral(T, 10, false, Bad, true);
    if (Bad)
        return R;
    unsigned Base = 10;
    bool Stopped_Early = false;
    if (T.Now() == '#' || T.Now() == ':') {
        const int Delimiter = T.Now();
        if (T.I + 1 >= Loaded.size()) {
            Stopped_Early = true; // the delimiter is the last character
        } else if (Value < 2 || Value > 16) {
            return R;
        } else if (Ext(T.At(T.I + 1)) < 0) {
            Stopped_Early = true; // the based part is dropped
        } else {
            Base = static_cast<unsigned>(Value);
            ++T.I;
            Value = Numeral(T, Base, true, Bad, true);
            if (Bad || T.Now() != Delimiter)
                return R; // bad digit or not closed
            ++T.I;
        }
    }
    Big Exponent = 0;
    if (!Stopped_Early && !T.End()) {
        const int Mark = T.Now();
        std::size_t J = T.I + 1;
        if (T.At(J) == '+')
            ++J;
        if ((Mark == 'E' || Mark == 'e') && Digit(T.At(J))) {
            T.I = J;
            Exponent = Numeral(T, 10, false, Bad, false);
            if (Bad)
                return R;
        }
        Stopped_Early = !T.End();
    }
    if (Value != 0) {
        for (Big K = 0; K < Exponent; ++K) {
            Value = Grow(Value, Base, 0);
            if (Value > Unsigned_Max)
                return R;
        }
    }
    if (Value > (Minus ? Big{2147483648u} : Big{2147483647u}))
        return R;
    if (Stopped_Early) {
        R.Kind = Verdict::Field_End;
        return R;
    }
    R.Kind = Verdict::Value;
    R.Value = Minus ? -static_cast<std::int64_t>(Value) : static_cast<std::int64_t>(Value);
    return R;
}

} // namespace

Model_Result Model_Read(const std::uint8_t* Data, std::size_t Size, bool Regular)
{
    auto At = [&](std::size_t K) { return K < Size ? static_cast<int>(Data[K]) : -1; };
    std::size_t I = 0;
    while (At(I) == ' ' || At(I) == '\t' || At(I) == '\n' || (Regular && At(I) == '\f'))
        ++I;
    if (I == Size)
        return {Verdict::End_Of_Input, 0, "", Size};

    std::string L;
    auto Take = [&] { L += static_cast<char>(Data[I++]); };
    auto Digits = [&] {
        Take();
        while (Digit(At(I)) || (At(I) == '_' && Digit(static_cast<unsigned char>(L.back()))))
            Take();
    };
    if (At(I) == '+' || At(I) == '-')
        Take();
    if (Digit(At(I))) {
        Digits();
        if (At(I) == '#' || At(I) == ':') {
            const int Delimiter = At(I);
            Take();
            const std::size_t Delimiter_Position = L.size(); // 1-based slot, unbounded
            int Previous = -1;
            while (Ext(At(I)) >= 0 || (At(I) == '_' && Ext(Previous) >= 0)) {
                Previous = At(I);
                Take();
            }
            // Past slot 254 the delimiter's slot is the one that every later
            // character overwrites.
            const int Closing =
                Delimiter_Position >= 255 ? static_cast<unsigned char>(L.back()) : Delimiter;
            if (At(I) == Closing)
                Take();
        }
        if (At(I) == 'E' || At(I) == 'e') {
            Take();
            if (At(I) == '+' || At(I) == '-')
                Take();
            if (Digit(At(I)))
                Digits();
        }
    }
    Model_Result R = L.size() > 255 ? Model_Result{Verdict::Conversion, 0, L, 0} : Convert(L);
    R.Loaded = L;
    R.Rest_At = I;
    return R;
}

} // namespace pelmo14::test
