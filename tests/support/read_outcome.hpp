// What one integer read gives, classed the same way by every test of the
// reader: a value, or a failure with the class of its tag, and what the
// read left unread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "console/char_input.hpp"
#include "source_position.hpp"

namespace pelmo14::test {

// Unknown_Tag: a Data_Error whose tag is neither the conversion's nor the
// field end's. Unexpected: a failure that no input can cause.
enum class Verdict { Value, Conversion, Field_End, End_Of_Input, Unknown_Tag, Unexpected };

inline const char* Verdict_Name(Verdict V)
{
    switch (V) {
    case Verdict::Value:
        return "Value";
    case Verdict::Conversion:
        return "Conversion";
    case Verdict::Field_End:
        return "Field_End";
    case Verdict::End_Of_Input:
        return "End_Of_Input";
    case Verdict::Unknown_Tag:
        return "Unknown_Tag";
    case Verdict::Unexpected:
        return "Unexpected";
    }
    return "?";
}

inline void PrintTo(Verdict V, std::ostream* Out)
{
    *Out << Verdict_Name(V);
}

// True when Tag is a position in int_input.cpp.
inline bool Is_Int_Input_Position(const std::string& Tag)
{
    const auto Position = Parse_Position(Tag);
    return Position && Position->File == "int_input.cpp";
}

// The class of a Data_Error's tag: the conversion's names two positions in
// int_input.cpp, the field end's one.
inline Verdict Data_Error_Verdict(const std::string& Tag)
{
    const auto Two = Split_Conversion(Tag);
    if (!Two) {
        return Is_Int_Input_Position(Tag) ? Verdict::Field_End : Verdict::Unknown_Tag;
    }
    return Is_Int_Input_Position(Two->first) && Is_Int_Input_Position(Two->second)
               ? Verdict::Conversion
               : Verdict::Unknown_Tag;
}

struct Outcome {
    Verdict Kind;
    std::int32_t Value; // for Verdict::Value
    std::string Tag;    // the failure's message, or the kind's name when Unexpected
    std::string Rest;   // what the read left unread
};

// Reads one integer from File with the real Get and classes what it gives:
// a Data_Error by its tag, an End_Error as the end of input only when the
// character Get raised it. Takes what is left and closes the stream.
Outcome Read_With_Get(Input_File File);

// An input as a test shows it: every byte that is not printable escaped,
// cut after 60 bytes, with its length.
inline std::string Shown(const std::string& Input)
{
    std::string Text = "\"";
    for (std::size_t K = 0; K < Input.size() && K < 60; ++K) {
        const auto C = static_cast<unsigned char>(Input[K]);
        if (C == '\n') {
            Text += "\\n";
        } else if (C == '\\' || C == '"') {
            Text += std::string("\\") + static_cast<char>(C);
        } else if (C < 32 || C > 126) {
            char Code[8];
            std::snprintf(Code, sizeof Code, "\\x%02X", C);
            Text += Code;
        } else {
            Text += static_cast<char>(C);
        }
    }
    Text += Input.size() > 60 ? "\"..." : "\"";
    return Text + " (" + std::to_string(Input.size()) + " bytes)";
}

} // namespace pelmo14::test
