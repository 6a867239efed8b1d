// The kinds of standard input that the tests give the reader and the
// program, and their names in test names.
#pragma once

#include <ostream>

namespace pelmo14::test {

enum class Input_Kind {
    File,
    Pipe,
    Socket,
    Directory,
    // A socket whose peer goes with data of its own unread: once the input
    // is read, the next read fails (ECONNRESET).
    Reset_Socket
};

inline const char* Input_Name(Input_Kind Kind)
{
    switch (Kind) {
    case Input_Kind::File:
        return "File";
    case Input_Kind::Pipe:
        return "Pipe";
    case Input_Kind::Socket:
        return "Socket";
    case Input_Kind::Directory:
        return "Directory";
    case Input_Kind::Reset_Socket:
        return "ResetSocket";
    }
    return "";
}

inline void PrintTo(Input_Kind Kind, std::ostream* Out)
{
    *Out << Input_Name(Kind);
}

} // namespace pelmo14::test
