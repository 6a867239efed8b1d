// Runs the built program as a user does: standard input from any of the
// input kinds (a file, a pipe, a socket, a directory, a socket reset by its
// peer), standard output and standard error captured byte for byte, or
// bound to something that refuses writes.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "input_kinds.hpp"

#if !defined(PELMO14_WINDOWS_TEXT)
#define PELMO14_WINDOWS_TEXT 0
#endif

namespace pelmo14::e2e {

// The released program under test, and what runs it (wine's loader, qemu)
// when it is not built for this machine, or "". Only run_program.cpp is
// compiled with their paths, so that the suite's other files compile the
// same for every program under test.
extern const char* const Released_Binary;
extern const char* const Runner;
extern const bool Through_Runner;
// A Windows program's standard streams are in text mode: each line end is
// CR LF on the outside.
inline constexpr bool Windows_Text = PELMO14_WINDOWS_TEXT != 0;

// Each LF of Text as CR LF.
std::string With_Crlf(const std::string& Text);

// A text with LF line ends in the platform's form: each LF as CR LF where
// the streams are in Windows text mode, unchanged elsewhere.
std::string To_Native(const std::string& Text);

// The program's output back in LF form: each CR LF becomes LF; where CR LF
// is expected, a lone LF or a lone CR is spelled out as "<LF>" or "<CR>",
// so that it differs from every expected text.
std::string From_Native(const std::string& Text);

// The builds under test: the released program and, where it is made, a
// dynamically linked one for runs that preload a fault injector.
extern const std::span<const char* const> Binaries;

inline std::string Build_Name(const char* Binary)
{
    return std::string(Binary) == Released_Binary ? "Released" : "Dynamic";
}

// Replaces the calling process with the program, through the runner if
// any, with the arguments given after the program's name.
[[noreturn]] void Exec_Program(const std::string& Binary,
                               const std::vector<std::string>& Args = {});

using test::Input_Kind;
using test::Input_Name;

enum class Output_To {
    Pipe,        // captured
    Dev_Full,    // every write refused
    Closed,      // descriptor 1 closed
    Gone_Reader, // a pipe whose reader has gone
    Size_Limit,  // a regular file under RLIMIT_FSIZE of Limit bytes, captured
    Packets,     // a SOCK_SEQPACKET socket: each write arrives as one packet
};

struct Run_Options {
    std::string Input; // in LF form unless Raw_Input
    bool Raw_Input = false;
    Input_Kind In = Input_Kind::File;
    // The permission bits of the input file, with Input_Kind::File.
    unsigned File_Mode = 0600;
    Output_To Out = Output_To::Pipe;
    std::size_t Limit = 0;
    bool Stderr_Closed = false;
    // Standard error into the same pipe as standard output, so that Out
    // shows the order of the two; Err stays empty.
    bool Joined = false;
    // Variables set for the run; PELMO14_MEMORY_LIMIT is unset unless given.
    std::vector<std::pair<std::string, std::string>> Env;
    // Arguments after the program's name.
    std::vector<std::string> Args;
};

struct Run_Result {
    std::string Out; // in LF form (From_Native)
    // With Output_To::Packets, each write of standard output, in LF form.
    std::vector<std::string> Writes;
    std::string Err; // in LF form
    int Status;      // the exit status, or 128 + signal number
};

Run_Result Run_Program(const std::string& Binary, const Run_Options& Options);

} // namespace pelmo14::e2e
