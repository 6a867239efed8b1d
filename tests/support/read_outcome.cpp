/*
 * Turns one integer read into an Outcome: the exception type picks the branch, and the tag then
 * picks the verdict. The leftover input is read after success and failure alike, before the stream
 * is closed.
 */
#include "read_outcome.hpp"

#include "console/failures.hpp"
#include "console/int_input.hpp"
#include "test_streams.hpp"

namespace pelmo14::test {

Outcome Read_With_Get(Input_File File)
{
    Outcome O{Verdict::Value, 0, "", ""};
    try {
        Get(File, O.Value);
    } catch (const Data_Error& E) {
        O.Tag = E.Msg;
        O.Kind = Data_Error_Verdict(O.Tag);
    } catch (const End_Error& E) {
        O.Tag = E.Msg;
        // The match must start at position 0, so a tag with a folder before the file name gives
        // Unknown_Tag.
        O.Kind =
            O.Tag.rfind("char_input.cpp:", 0) == 0 ? Verdict::End_Of_Input : Verdict::Unknown_Tag;
    } catch (const Failure& F) {
        O.Kind = Verdict::Unexpected;
        O.Tag = Full_Name(F.Kind);
    }
    O.Rest = Rest_Of(File.Stream);
    std::fclose(File.Stream);
    return O;
}

} // namespace pelmo14::test
