/*
 * Makes stdio streams whose reads and writes run the callbacks here, so a test can see each write
 * or make a read fail. The recording stream borrows its log and the text stream reads the caller's
 * string in place, so both must outlive their streams. The failing input owns its source, which
 * closing the stream frees.
 */
#include "posix_streams.hpp"

#include <unistd.h>

namespace pelmo14::test {

std::string Write_Log::All() const
{
    std::string Result;
    for (const auto& W : Writes) {
        Result += W;
    }
    return Result;
}

namespace {

ssize_t Record(void* Cookie, const char* Bytes, std::size_t Size)
{
    auto& Log = *static_cast<Write_Log*>(Cookie);
    // A write is refused whole: with Refuse_From 10 and Written 8, 3 bytes are dropped and Written
    // stays 8, so a later write of 2 still fits.
    if (Log.Written + Size > Log.Refuse_From) {
        return 0; // a short write; the stream library marks the error
    }
    Log.Writes.emplace_back(Bytes, Size);
    Log.Written += Size;
    return static_cast<ssize_t>(Size);
}

struct Failing_Source {
    std::string Bytes;
    bool Given = false;
};

ssize_t Read_Then_Fail(void* Cookie, char* Buffer, std::size_t Size)
{
    auto& Source = *static_cast<Failing_Source*>(Cookie);
    // All bytes go out in one read, so they must fit the stream's buffer; the next read fails, or
    // the first when Bytes is empty.
    if (Source.Given || Source.Bytes.empty() || Size < Source.Bytes.size()) {
        return -1;
    }
    Source.Bytes.copy(Buffer, Source.Bytes.size());
    Source.Given = true;
    return static_cast<ssize_t>(Source.Bytes.size());
}

int Close_Source(void* Cookie)
{
    delete static_cast<Failing_Source*>(Cookie);
    return 0;
}

} // namespace

std::FILE* Open_Recording_Stream(Write_Log& Log)
{
    cookie_io_functions_t Functions{nullptr, Record, nullptr, nullptr};
    std::FILE* Stream = fopencookie(&Log, "w", Functions);
    std::setvbuf(Stream, nullptr, _IONBF, 0);
    return Stream;
}

std::FILE* Open_Failing_Input(const std::string& Bytes)
{
    cookie_io_functions_t Functions{Read_Then_Fail, nullptr, nullptr, Close_Source};
    return fopencookie(new Failing_Source{Bytes}, "r", Functions);
}

std::FILE* Open_Text(const std::string& Text)
{
    return Text.empty() ? std::fopen("/dev/null", "r")
                        : fmemopen(const_cast<char*>(Text.data()), Text.size(), "r");
}

} // namespace pelmo14::test
