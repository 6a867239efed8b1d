#include "reader_check.hpp"

#include <cstdio>

#include "console/int_input.hpp"
#include "posix_streams.hpp"
#include "read_outcome.hpp"

namespace pelmo14::test {

Outcome Read_With_Get(const std::string& Input, bool Regular)
{
    std::FILE* Stream = Open_Text(Input);
    Input_File File{Stream, Regular};
    Outcome O{Verdict::Value, 0, "", ""};
    try {
        Get(File, O.Value);
    } catch (const Data_Error& E) {
        O.Kind = Data_Error_Verdict(E.Msg);
        O.Tag = E.Msg;
    } catch (const End_Error& E) {
        O.Kind = Verdict::End_Of_Input;
        O.Tag = E.Msg;
    } catch (const Failure& F) {
        O.Kind = Verdict::Unexpected;
        O.Tag = Full_Name(F.Kind);
    }
    for (int C; (C = std::fgetc(Stream)) != EOF;) {
        O.Rest += static_cast<char>(C);
    }
    std::fclose(Stream);
    return O;
}

Model_Result Model_Of(const std::string& Input, bool Regular)
{
    return Model_Read(reinterpret_cast<const std::uint8_t*>(Input.data()), Input.size(), Regular);
}

std::string Differences(const std::string& Input, const Outcome& Got, const Model_Result& Want)
{
    if (Got.Kind == Verdict::Unexpected || Got.Kind == Verdict::Unknown_Tag) {
        return std::string(Verdict_Name(Got.Kind)) + " " + Got.Tag;
    }
    if (Got.Kind != Want.Kind) {
        return "outcome differs from the model (tag " + Got.Tag + ")";
    }
    if (Got.Kind == Verdict::End_Of_Input && Got.Tag.rfind("char_input.cpp:", 0) != 0) {
        return "end of input not met by the character Get (tag " + Got.Tag + ")";
    }
    if (Got.Kind == Verdict::Value && Got.Value != Want.Value) {
        return "value " + std::to_string(Got.Value) + ", model " + std::to_string(Want.Value);
    }
    if (Got.Rest != Input.substr(Want.Rest_At)) {
        return "left unread differs from the model";
    }
    return "";
}

std::string Differences(const std::string& Input, bool Regular)
{
    return Differences(Input, Read_With_Get(Input, Regular), Model_Of(Input, Regular));
}

} // namespace pelmo14::test
