#include "console/char_input.hpp"

#include "platform/platform.hpp"

namespace pelmo14 {

Input_File Standard_In{nullptr, false};
Input_File* Current_In = nullptr;

const char* const Getc_Tag = PELMO14_TAG;
const char* const Ungetc_Tag = PELMO14_TAG;

void Initialize_Standard_Input()
{
    Standard_In = Input_File{stdin, platform::Is_Regular_File(stdin)};
    Current_In = &Standard_In;
}

// C promises one character of push-back after a read, and every push-back
// here follows the read it undoes: a refusal is checked for, never seen.
void Ungetc(int C, Input_File& File, const char* Tag)
{
    if (C != End_Of_Input && std::ungetc(C, File.Stream) == EOF) { // GCOVR_EXCL_BR_LINE
        throw Device_Error(Tag);                                   // GCOVR_EXCL_LINE
    }
}

void Raise_Get_End_Error()
{
    throw End_Error(PELMO14_TAG);
}

void Skip_Line(Input_File& File, int Count)
{
    if (Count < 1) {
        throw Constraint_Error(PELMO14_TAG, " explicit raise");
    }
    for (int Line = 0; Line < Count; ++Line) {
        int C = Getc(File);
        if (C == End_Of_Input) {
            throw End_Error(PELMO14_TAG);
        }
        while (C != Line_Mark && C != End_Of_Input) {
            C = Getc(File);
        }
        // From a console or a pipe the next line may not exist yet: only a
        // regular file is looked into for a page mark.
        if (File.From_Regular_File) {
            C = Getc(File);
            if (C != Page_Mark) {
                Ungetc(C, File);
            }
        }
    }
}

} // namespace pelmo14
