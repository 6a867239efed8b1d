#include "test_streams.hpp"

#include <cstdlib>
#include <stdexcept>
#include <thread>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace pelmo14::test {

std::string Write_Log::All() const
{
    std::string Result;
    for (const auto& W : Writes) {
        Result += W;
    }
    return Result;
}

const char* Mode_Name(Input_Mode Mode)
{
    switch (Mode) {
    case Input_Mode::Regular_File:
        return "RegularFile";
    case Input_Mode::Pipe:
        return "Pipe";
    case Input_Mode::Socket:
        return "Socket";
    }
    return "";
}

namespace {

// The thread that writes the input of the last pipe or socket opened.
struct Writer_Slot {
    std::thread Thread;

    void Join()
    {
        if (Thread.joinable()) {
            Thread.join();
        }
    }
    ~Writer_Slot() { Join(); }
};

Writer_Slot Last_Writer;

// Both ends of a pipe or, where there are sockets, of a socket pair.
void Make_Channel(Input_Mode Mode, int (&Ends)[2])
{
#if defined(_WIN32)
    const bool Made = Mode == Input_Mode::Pipe && _pipe(Ends, 4096, _O_BINARY) == 0;
#else
    const bool Made =
        Mode == Input_Mode::Pipe ? pipe(Ends) == 0 : socketpair(AF_UNIX, SOCK_STREAM, 0, Ends) == 0;
#endif
    if (!Made) {
        throw std::runtime_error("pipe or socketpair");
    }
}

} // namespace

std::FILE* Open_Temporary_File()
{
#if defined(_WIN32)
    // The C library's tmpfile picks a name, removes the file and opens the
    // name again: tests running side by side under wine now and then got
    // the same name and no stream. The name made here is created at once,
    // and the file goes when it is closed ("D").
    char Folder[MAX_PATH];
    char Name[MAX_PATH];
    if (GetTempPathA(MAX_PATH, Folder) == 0 || GetTempFileNameA(Folder, "p14", 0, Name) == 0) {
        throw std::runtime_error("GetTempFileName");
    }
    std::FILE* Stream = std::fopen(Name, "w+bD");
#else
    std::FILE* Stream = std::tmpfile();
#endif
    if (Stream == nullptr) {
        throw std::runtime_error("temporary file");
    }
    return Stream;
}

std::FILE* Open_Input(const std::string& Bytes, Input_Mode Mode)
{
    if (Mode == Input_Mode::Regular_File) {
        std::FILE* Stream = Open_Temporary_File();
        std::fwrite(Bytes.data(), 1, Bytes.size(), Stream);
        std::rewind(Stream);
        return Stream;
    }
    // The last writer has finished (its reader has read to the end, or
    // closed): it is joined before the next channel is made. A writer's
    // close overlapping the making of the next pipe lost that pipe's end of
    // input now and then under wine.
    Last_Writer.Join();
    int Ends[2];
    Make_Channel(Mode, Ends);
    // A writer thread, so that inputs beyond the pipe's capacity fit too.
    Last_Writer.Thread = std::thread([Fd = Ends[1], Bytes] {
        std::size_t Done = 0;
        while (Done < Bytes.size()) {
            const auto N =
                write(Fd, Bytes.data() + Done, static_cast<unsigned>(Bytes.size() - Done));
            if (N <= 0) {
                break;
            }
            Done += static_cast<std::size_t>(N);
        }
        close(Fd);
    });
#if defined(_WIN32)
    return _fdopen(Ends[0], "rb");
#else
    return fdopen(Ends[0], "r");
#endif
}

std::string Rest_Of(std::FILE* Stream)
{
    std::string Rest;
    for (int C; (C = std::fgetc(Stream)) != EOF;) {
        Rest += static_cast<char>(C);
    }
    return Rest;
}

#if !defined(_WIN32)

namespace {

ssize_t Record(void* Cookie, const char* Bytes, std::size_t Size)
{
    auto& Log = *static_cast<Write_Log*>(Cookie);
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

#else

// The tests that need these are left out of the Windows build.
std::FILE* Open_Recording_Stream(Write_Log&)
{
    std::abort();
}

std::FILE* Open_Failing_Input(const std::string&)
{
    std::abort();
}

#endif

} // namespace pelmo14::test
