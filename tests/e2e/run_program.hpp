// Runs the built program as a user does: standard input from a file or a
// pipe, standard output and standard error captured byte for byte, or bound
// to something that refuses writes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pelmo14::e2e {

enum class Input_From { File, Pipe, Socket, Directory };

enum class Output_To {
    Pipe,        // captured
    Dev_Full,    // every write refused
    Closed,      // descriptor 1 closed
    Gone_Reader, // a pipe whose reader has gone
    Size_Limit,  // a regular file under RLIMIT_FSIZE of Limit bytes, captured
};

struct Run_Options {
    std::string Input;
    Input_From In = Input_From::File;
    Output_To Out = Output_To::Pipe;
    std::size_t Limit = 0;
    bool Stderr_Closed = false;
    // Standard error into the same pipe as standard output, so that Out
    // shows the order of the two; Err stays empty.
    bool Joined = false;
    // Variables set for the run; PELMO14_MEMORY_LIMIT is unset unless given.
    std::vector<std::pair<std::string, std::string>> Env;
};

struct Run_Result {
    std::string Out;
    std::string Err;
    int Status; // the exit status, or 128 + signal number
};

Run_Result Run_Program(const std::string& Binary, const Run_Options& Options);

} // namespace pelmo14::e2e
