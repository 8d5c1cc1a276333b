// Runs the built program as a separate process, the way a person or a
// script would: through its standard input and output.
//
// The program under test is the one this build made, unless the environment
// variable SORTOWANIE_PROGRAM names another executable (the same program
// built with another compiler or C++ library, say).
//
// Every run has a deadline: a limit on the CPU time the program may use and a
// limit on the time the test waits for it. A program that hangs is stopped
// and the run reports it, so a hang fails a test in seconds.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Where the program's standard output goes for one run.
enum class WyjscieProgramu {
    przechwycone, // into a buffer the test reads afterwards
    pelne,        // /dev/full: every write fails with ENOSPC
    zamkniete,    // descriptor 1 closed
};

// One limit for every run and every build. The longest run, an 8 MB line,
// takes a quarter of a second of CPU sanitized or under qemu-user, tens of
// milliseconds in a release build.
inline constexpr std::chrono::seconds limitCpu{3};

struct WynikProgramu {
    std::string wyjscie;
    std::string bledy;
    int kodWyjscia = -1; // -1 when the program did not exit normally
    // Why the run was stopped before it ended on its own; empty if it was not.
    std::string przerwanie;
};

// Runs the program to its end with the given bytes as its standard input, or
// with standard input closed when there are none.
WynikProgramu uruchomProgram(const std::optional<std::string>& wejscie,
                             WyjscieProgramu wyjscie = WyjscieProgramu::przechwycone);

// A running program whose input the test writes while reading its output,
// through pipes or through a pseudo-terminal.
class ProcesInteraktywny {
public:
    enum class Polaczenie { potoki, terminal };

    explicit ProcesInteraktywny(Polaczenie polaczenie);
    ~ProcesInteraktywny();
    ProcesInteraktywny(const ProcesInteraktywny&) = delete;
    ProcesInteraktywny& operator=(const ProcesInteraktywny&) = delete;

    // Reads output until it holds `tekst` after everything awaited before;
    // false if the text has not come within the limit.
    bool czekajNa(std::string_view tekst, std::chrono::milliseconds limit = std::chrono::seconds(10));
    void napisz(std::string_view tekst) const;
    // Waits until the program sits blocked in a read of its standard input;
    // false if it has not got there within the limit (or has exited).
    bool czekajNaCzytanieWejscia(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits for the exit and returns the exit status, -1 if the program was
    // killed or did not end within the limit.
    int czekajNaKoniec(std::chrono::milliseconds limit = std::chrono::seconds(10));
    [[nodiscard]] const std::string& wyjscie() const { return wyjscie_; }

private:
    bool doczytaj(std::chrono::milliseconds limit);

    pid_t pid_ = -1;
    int pidfd_ = -1;
    int doProgramu_ = -1;
    int zProgramu_ = -1;
    std::string wyjscie_;
    std::size_t przeczytane_ = 0;
    std::optional<int> status_;
};
