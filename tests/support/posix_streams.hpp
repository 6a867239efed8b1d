// Streams for tests that the POSIX C library makes from functions of the
// test's own: an output stream that records every write it receives and can
// refuse from a chosen byte on, an input stream that fails after given
// bytes, and a stream over bytes in memory. Not on Windows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace pelmo14::test {

struct Write_Log {
    std::vector<std::string> Writes; // one entry per write that reached the stream
    std::size_t Refuse_From = static_cast<std::size_t>(-1); // byte offset
    std::size_t Written = 0;

    std::string All() const;
};

// An unbuffered stream whose writes land in Log.
std::FILE* Open_Recording_Stream(Write_Log& Log);

// A stream that reads Bytes and then fails with a read error.
std::FILE* Open_Failing_Input(const std::string& Bytes);

// A stream that reads Text from memory (the stream library refuses an empty
// memory stream, so an empty text reads from /dev/null).
std::FILE* Open_Text(const std::string& Text);

} // namespace pelmo14::test
