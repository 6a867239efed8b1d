// The dialogue as a person has it: each line is sent only after the prompt
// (or the retry message) it answers has been seen, through a pipe and
// through a terminal. A program that buffered its output, or that read past
// a line mark before answering, would leave the test waiting for a text
// that never comes.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "expected.hpp"
#include "run_program.hpp"

namespace pelmo14::e2e {
namespace {

// How long to wait for a text before the test gives up on it.
constexpr int Patience_Ms = 20000;

struct Session {
    pid_t Child = -1;
    int To_Program = -1;
    int From_Program = -1;
    std::string Seen;
    std::size_t Consumed = 0;

    // Adds what the program writes next to Seen; false when it writes
    // nothing within Patience_Ms or has ended.
    bool Read_More()
    {
        pollfd Fd{From_Program, POLLIN, 0};
        if (poll(&Fd, 1, Patience_Ms) <= 0) {
            return false;
        }
        char Buffer[1024];
        const ssize_t N = read(From_Program, Buffer, sizeof Buffer);
        if (N <= 0) {
            return false;
        }
        Seen.append(Buffer, static_cast<std::size_t>(N));
        return true;
    }

    // Reads until Text stands in the output after what earlier waits took.
    bool Wait_For(const std::string& Text)
    {
        for (;;) {
            const std::size_t At = Seen.find(Text, Consumed);
            if (At != std::string::npos) {
                Consumed = At + Text.size();
                return true;
            }
            if (!Read_More()) {
                return false;
            }
        }
    }

    void Send(const std::string& Line)
    {
        const std::string Typed = To_Native(Line);
        ASSERT_EQ(write(To_Program, Typed.data(), Typed.size()),
                  static_cast<ssize_t>(Typed.size()));
    }

    int Finish()
    {
        // A terminal's master stays open until the program has ended, or
        // the program would be hung up on.
        const bool Terminal = From_Program == To_Program;
        if (!Terminal) {
            close(To_Program);
            close(From_Program);
        }
        int Status = 0;
        while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
        }
        if (Terminal) {
            close(To_Program);
        }
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    }
};

Session Start_Over_Pipes(const char* Binary)
{
    int In[2], Out[2];
    EXPECT_EQ(pipe(In), 0);
    EXPECT_EQ(pipe(Out), 0);
    Session S;
    S.Child = fork();
    if (S.Child == 0) {
        dup2(In[0], 0);
        dup2(Out[1], 1);
        dup2(Out[1], 2);
        close(In[0]), close(In[1]), close(Out[0]), close(Out[1]);
        unsetenv("PELMO14_MEMORY_LIMIT");
        Exec_Program(Binary);
    }
    close(In[0]);
    close(Out[1]);
    S.To_Program = In[1];
    S.From_Program = Out[0];
    return S;
}

// A terminal wide enough that no line of the dialogue wraps.
Session Start_In_Terminal(const char* Binary)
{
    Session S;
    int Master = -1;
    winsize Size{50, 240, 0, 0};
    S.Child = forkpty(&Master, nullptr, nullptr, &Size);
    if (S.Child == 0) {
        unsetenv("PELMO14_MEMORY_LIMIT");
        setenv("TERM", "xterm", 1);
        Exec_Program(Binary);
    }
    S.To_Program = Master;
    S.From_Program = Master;
    return S;
}

// The terminal turns each line end into CR LF on the way out, as does a
// Windows program's text mode.
std::string On_Screen(const std::string& Text, bool Terminal)
{
    return Terminal ? With_Crlf(Text) : To_Native(Text);
}

void Converse(Session S, bool Terminal)
{
    ASSERT_GT(S.Child, 0);
    auto Expect = [&](const std::string& Text) {
        ASSERT_TRUE(S.Wait_For(On_Screen(Text, Terminal)))
            << "never saw: " << Text << "\nsaw: " << S.Seen;
    };
    Expect(Banner + Prompt);
    S.Send("5\n");
    Expect(List_Line({5}) + "\n" + Prompt);
    // The retry message shows as soon as the malformed line has arrived,
    // before the next line is typed.
    S.Send("abc\n");
    Expect(Retry);
    S.Send("3\n");
    Expect(List_Line({3, 5}) + "\n" + Prompt);
    for (const char* Line : {"9\n", "9\n", "-1\n", "12\n"}) {
        S.Send(Line);
        Expect(Prompt);
    }
    S.Send("7\n");
    Expect(List_Line({-1, 3, 5, 7, 9, 9, 12}) + "\n" + Closing);
    EXPECT_EQ(S.Finish(), 0);
}

class Interactive : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Builds, Interactive, ::testing::ValuesIn(Binaries),
                         [](const auto& Info) { return Build_Name(Info.param); });

TEST_P(Interactive, OverPipes)
{
    std::signal(SIGPIPE, SIG_IGN);
    Converse(Start_Over_Pipes(GetParam()), false);
}

TEST_P(Interactive, InATerminal)
{
    if (Windows_Text) {
        GTEST_SKIP() << "a Windows program gets a console of wine's in a terminal: InAWineConsole";
    }
    Converse(Start_In_Terminal(GetParam()), true);
}

// What a terminal shows of a wine console's output, line by line: wine
// wraps its writes in escape sequences and may write blanks as moves of
// the cursor to the right. The sequences are taken out, such a move becomes
// that many blanks, and carriage returns go.
std::string Screen_Text(const std::string& Raw)
{
    std::string Text;
    for (std::size_t K = 0; K < Raw.size(); ++K) {
        if (Raw[K] == '\r') {
            continue;
        }
        if (Raw[K] != '\x1b') {
            Text += Raw[K];
            continue;
        }
        if (K + 1 < Raw.size() && Raw[K + 1] == '[') {
            std::size_t End = K + 2;
            while (End < Raw.size() && !(Raw[End] >= 0x40 && Raw[End] <= 0x7e)) {
                ++End;
            }
            if (End < Raw.size() && Raw[End] == 'C') {
                const int Moves = std::atoi(Raw.substr(K + 2, End - K - 2).c_str());
                Text.append(static_cast<std::size_t>(Moves > 0 ? Moves : 1), ' ');
            }
            K = End;
        } else if (K + 1 < Raw.size() && Raw[K + 1] == ']') {
            const std::size_t End = Raw.find('\a', K);
            K = End == std::string::npos ? Raw.size() : End;
        } else {
            ++K;
        }
    }
    return Text;
}

// Reads until Text stands on the screen after what earlier waits took.
bool Wait_On_Screen(Session& S, std::size_t& Consumed, const std::string& Text)
{
    for (;;) {
        const std::string Screen = Screen_Text(S.Seen);
        const std::size_t At = Screen.find(Text, Consumed);
        if (At != std::string::npos) {
            Consumed = At + Text.size();
            return true;
        }
        if (!S.Read_More()) {
            return false;
        }
    }
}

// Wine's console takes the terminal out of line mode (no echo, a typed
// carriage return as Enter) a moment after it starts; a key typed before
// that would be taken by the terminal's own line editing instead.
bool Wait_For_Console_Mode(int Master)
{
    for (int Waited = 0; Waited < Patience_Ms; Waited += 10) {
        termios Mode{};
        if (tcgetattr(Master, &Mode) == 0 && (Mode.c_lflag & (ICANON | ECHO)) == 0 &&
            (Mode.c_iflag & ICRNL) == 0) {
            return true;
        }
        usleep(10000);
    }
    return false;
}

TEST_P(Interactive, InAWineConsole)
{
    if (!Windows_Text) {
        GTEST_SKIP() << "only a Windows program gets a console of wine's";
    }
    // Two malformed entries at one prompt, typed as a person types them:
    // each after the text it answers has shown, Enter as a carriage return.
    Session S = Start_In_Terminal(GetParam());
    ASSERT_GT(S.Child, 0);
    std::size_t Consumed = 0;
    auto Expect = [&](const std::string& Text) {
        ASSERT_TRUE(Wait_On_Screen(S, Consumed, Text)) << "never saw: " << Text << "\nscreen:\n"
                                                       << Screen_Text(S.Seen);
    };
    Expect(Banner + Prompt);
    ASSERT_TRUE(Wait_For_Console_Mode(S.To_Program));
    S.Send("abc\r");
    Expect(Retry);
    S.Send("xyz\r");
    // The second attempt stands on the retry message's line.
    Expect("xyz\n");
    Expect(Report_Start("PELMO14.IO_EXCEPTIONS.DATA_ERROR") + "int_input.cpp:");
    EXPECT_NE(Screen_Text(S.Seen).find(Retry + "xyz\n"), std::string::npos) << Screen_Text(S.Seen);
    EXPECT_EQ(S.Finish(), 1);
}

} // namespace
} // namespace pelmo14::e2e
