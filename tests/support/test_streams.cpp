#include "test_streams.hpp"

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
void Make_Channel(Input_Kind Kind, int (&Ends)[2])
{
#if defined(_WIN32)
    const bool Made = Kind == Input_Kind::Pipe && _pipe(Ends, 4096, _O_BINARY) == 0;
#else
    const bool Made =
        Kind == Input_Kind::Pipe ? pipe(Ends) == 0 : socketpair(AF_UNIX, SOCK_STREAM, 0, Ends) == 0;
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

std::FILE* Open_Input(const std::string& Bytes, Input_Kind Kind)
{
    if (Kind == Input_Kind::File) {
        std::FILE* Stream = Open_Temporary_File();
        std::fwrite(Bytes.data(), 1, Bytes.size(), Stream);
        std::rewind(Stream);
        return Stream;
    }
    if (Kind != Input_Kind::Pipe && Kind != Input_Kind::Socket) {
        throw std::runtime_error("no test stream of that kind");
    }
    // The last writer has finished (its reader has read to the end, or
    // closed): it is joined before the next channel is made. A writer's
    // close overlapping the making of the next pipe lost that pipe's end of
    // input now and then under wine.
    Last_Writer.Join();
    int Ends[2];
    Make_Channel(Kind, Ends);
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

} // namespace pelmo14::test
