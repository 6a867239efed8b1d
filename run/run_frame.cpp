#include "run/run_frame.hpp"

#include <cstdio>
#include <cstdlib>

#include "console/char_input.hpp"
#include "console/output.hpp"
#include "platform/platform.hpp"
#include "program/pelmo14.hpp"

namespace pelmo14 {

bool Runtime_Finalized = false;

void To_Stderr(const char* Text) noexcept
{
    for (; *Text != '\0'; ++Text) {
        if (*Text != '\r') {
            (void)std::fputc(static_cast<unsigned char>(*Text), stderr);
        }
    }
}

void Shut_Down()
{
    if (Runtime_Finalized) {
        return;
    }
    Runtime_Finalized = true;
    try {
        Close_Standard_Files();
    } catch (const Failure& Closing) { // GCOVR_EXCL_BR_LINE (see Run_Program)
        throw Program_Error(Closing.Msg);
    }
}

void Last_Chance_Handler(const Failure& Occurrence) noexcept
{
    Failure Reported = Occurrence;
    try {
        Shut_Down();
    } catch (const Failure& Closing) { // GCOVR_EXCL_BR_LINE (see Run_Program)
        // Only the failure of the closing itself is reported then.
        Reported = Closing;
    }
    To_Stderr("\nraised ");
    To_Stderr(Full_Name(Reported.Kind));
    if (Reported.Msg[0] != '\0') {
        To_Stderr(" : ");
        To_Stderr(Reported.Msg);
    }
    To_Stderr("\n");
    std::exit(1);
}

// Every failure of the run is reported here. The handlers' branches for an
// exception of another type (marked GCOVR_EXCL_BR_LINE) are the compiler's:
// the unwinder never takes them, since nothing in these try blocks needs
// cleaning up, and the program raises failures only.
int Run_Program()
{
    platform::Ignore_Broken_Pipe_Signal();
    try {
        Initialize_Standard_Files();
        Initialize_Standard_Input();
        pelmo14();
        Shut_Down();
    } catch (const Failure& Occurrence) { // GCOVR_EXCL_BR_LINE
        Last_Chance_Handler(Occurrence);
    }
    return Exit_Status;
}

} // namespace pelmo14
