// The program's standard files bound to a test's own streams for one scope:
// standard output (at column 1, the current output), standard error to the
// process's own, and, where given, standard input (the current input). The
// process's own standard output is not touched (its buffering stays). On
// leaving the scope the test's streams are closed and every standard file
// is as it was before, so that no later test finds one bound to a closed
// stream.
#pragma once

#include <cstdio>

#include "console/char_input.hpp"
#include "console/output.hpp"

namespace pelmo14::test {

class Standard_Files_Swap {
  public:
    explicit Standard_Files_Swap(std::FILE* Out, Input_File In = {nullptr, false})
        : Out_Stream(Out), In_Stream(In.Stream)
    {
        Standard_Err = Text_File{stderr, 1};
        Standard_Out = Text_File{Out, 1};
        Current_Out = &Standard_Out;
        if (In.Stream != nullptr) {
            Standard_In = In;
            Current_In = &Standard_In;
        }
    }
    ~Standard_Files_Swap()
    {
        std::fclose(Out_Stream);
        if (In_Stream != nullptr) {
            std::fclose(In_Stream);
        }
        Standard_Out = Saved_Out;
        Standard_Err = Saved_Err;
        Current_Out = Saved_Current_Out;
        Standard_In = Saved_In;
        Current_In = Saved_Current_In;
    }
    Standard_Files_Swap(const Standard_Files_Swap&) = delete;
    Standard_Files_Swap& operator=(const Standard_Files_Swap&) = delete;

  private:
    // What was bound before, taken before the constructor binds anything.
    const Text_File Saved_Out = Standard_Out;
    const Text_File Saved_Err = Standard_Err;
    Text_File* const Saved_Current_Out = Current_Out;
    const Input_File Saved_In = Standard_In;
    Input_File* const Saved_Current_In = Current_In;
    std::FILE* const Out_Stream;
    std::FILE* const In_Stream;
};

} // namespace pelmo14::test
