#include "proces.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void sprawdz(bool warunek, const char* co)
{
    if (!warunek) {
        throw std::runtime_error(std::string(co) + ": " + std::strerror(errno));
    }
}

const char* sciezkaProgramu()
{
    const char* zSrodowiska = std::getenv("SORTOWANIE_PROGRAM");
    return zSrodowiska != nullptr && *zSrodowiska != '\0' ? zSrodowiska : SCIEZKA_PROGRAMU;
}

int nowyPlikWPamieci(std::string_view zawartosc = {})
{
    const int fd = memfd_create("sortowanie-test", MFD_CLOEXEC);
    sprawdz(fd >= 0, "memfd_create");
    std::size_t zapisane = 0;
    while (zapisane < zawartosc.size()) {
        const ssize_t n = write(fd, zawartosc.data() + zapisane, zawartosc.size() - zapisane);
        sprawdz(n > 0, "write");
        zapisane += static_cast<std::size_t>(n);
    }
    return fd;
}

std::string zawartoscPliku(int fd)
{
    std::string zawartosc;
    char bufor[65536];
    off_t pozycja = 0;
    for (;;) {
        const ssize_t n = pread(fd, bufor, sizeof bufor, pozycja);
        sprawdz(n >= 0, "pread");
        if (n == 0) {
            return zawartosc;
        }
        zawartosc.append(bufor, static_cast<std::size_t>(n));
        pozycja += n;
    }
}

// In the child: puts the given descriptors on 0, 1 and 2 (-1 leaves that one
// closed), limits the CPU time and runs the program. The sources are first
// lifted above 2, because one of them may itself be 0, 1 or 2 when the test
// runner was started with a standard descriptor closed.
[[noreturn]] void uruchomWDziecku(const char* sciezka, int wejscie, int wyjscie, int bledy)
{
    (void)std::signal(SIGPIPE, SIG_DFL);
    int zrodla[3] = {wejscie, wyjscie, bledy};
    for (int& fd : zrodla) {
        if (fd >= 0) {
            fd = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        }
    }
    for (int cel = 0; cel < 3; ++cel) {
        if (zrodla[cel] >= 0) {
            dup2(zrodla[cel], cel);
        } else {
            close(cel);
        }
    }
    // The program gets 0, 1 and 2 and nothing else the test runner holds.
    // A loop that never ends gets SIGXCPU at the limit, SIGKILL a second later.
    const auto sekundy = static_cast<rlim_t>(limitCpu.count());
    const rlimit limit{sekundy, sekundy + 1};
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0 || setrlimit(RLIMIT_CPU, &limit) != 0) {
        _exit(126);
    }
    // The program to run may come from the environment (SORTOWANIE_PROGRAM):
    // running what it names is what the variable is for.
    // NOLINTNEXTLINE(clang-analyzer-optin.taint.GenericTaint)
    execl(sciezka, sciezka, static_cast<char*>(nullptr));
    _exit(127);
}

// A descriptor that becomes readable when the process ends, so that a wait
// with a deadline is one blocking poll(2). Called directly: glibc 2.36
// declares pidfd_open without C linkage for C++.
int otworzPidfd(pid_t pid)
{
    const auto pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    sprawdz(pidfd >= 0, "pidfd_open");
    return pidfd;
}

// Blocks until the process has ended or the limit has passed, whichever comes
// first; the wait status, or nothing if it is still running.
std::optional<int> czekajNaZakonczenie(pid_t pid, int pidfd, std::chrono::milliseconds limit)
{
    pollfd zakonczenie{pidfd, POLLIN, 0};
    const int gotowe = poll(&zakonczenie, 1, static_cast<int>(limit.count()));
    sprawdz(gotowe >= 0, "poll");
    if (gotowe == 0) {
        return std::nullopt;
    }
    int status = 0;
    sprawdz(waitpid(pid, &status, 0) == pid, "waitpid");
    return status;
}

int kodWyjscia(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string opisPrzerwania(int status)
{
    if (WIFEXITED(status)) {
        return "";
    }
    // Not exited, so killed by a signal: waitpid reports no stopped child here.
    std::ostringstream opis;
    if (WTERMSIG(status) == SIGXCPU) {
        opis << "the program hangs: it used up its " << limitCpu.count() << " s of CPU time and was stopped";
    } else {
        opis << "the program was killed by signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status)) << ")";
    }
    return opis.str();
}

} // namespace

WynikProgramu uruchomProgram(const std::optional<std::string>& wejscie, WyjscieProgramu wyjscie)
{
    const int fdWejscia = wejscie ? nowyPlikWPamieci(*wejscie) : -1;
    if (fdWejscia >= 0) {
        sprawdz(lseek(fdWejscia, 0, SEEK_SET) == 0, "lseek");
    }
    int fdWyjscia = -1;
    switch (wyjscie) {
    case WyjscieProgramu::przechwycone: fdWyjscia = nowyPlikWPamieci(); break;
    case WyjscieProgramu::pelne:
        fdWyjscia = open("/dev/full", O_WRONLY | O_CLOEXEC);
        sprawdz(fdWyjscia >= 0, "open /dev/full");
        break;
    case WyjscieProgramu::zamkniete: break;
    }
    const int fdBledow = nowyPlikWPamieci();
    const char* sciezka = sciezkaProgramu();

    const pid_t pid = fork();
    sprawdz(pid >= 0, "fork");
    if (pid == 0) {
        uruchomWDziecku(sciezka, fdWejscia, fdWyjscia, fdBledow);
    }
    const int pidfd = otworzPidfd(pid);
    // The input is a file and the output goes to files, so nothing outside
    // the program can hold it up: a program still running long after its CPU
    // limit is stuck waiting for something that will never come.
    const std::chrono::seconds limitZegara = 2 * limitCpu + std::chrono::seconds(5);
    WynikProgramu wynik;
    int status = 0;
    if (const std::optional<int> zakonczenie = czekajNaZakonczenie(pid, pidfd, limitZegara)) {
        status = *zakonczenie;
        wynik.przerwanie = opisPrzerwania(status);
    } else {
        kill(pid, SIGKILL);
        sprawdz(waitpid(pid, &status, 0) == pid, "waitpid");
        wynik.przerwanie = "the program hangs: it was still running after " + std::to_string(limitZegara.count()) +
                           " s and was killed";
    }
    close(pidfd);

    wynik.kodWyjscia = kodWyjscia(status);
    if (wyjscie == WyjscieProgramu::przechwycone) {
        wynik.wyjscie = zawartoscPliku(fdWyjscia);
    }
    wynik.bledy = zawartoscPliku(fdBledow);
    for (const int fd : {fdWejscia, fdWyjscia, fdBledow}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    return wynik;
}

ProcesInteraktywny::ProcesInteraktywny(Polaczenie polaczenie)
{
    // A write to a program that has already exited must fail the test, not
    // kill the test runner.
    (void)std::signal(SIGPIPE, SIG_IGN);
    const char* sciezka = sciezkaProgramu();

    if (polaczenie == Polaczenie::potoki) {
        int doProgramu[2];
        int zProgramu[2];
        sprawdz(pipe2(doProgramu, O_CLOEXEC) == 0 && pipe2(zProgramu, O_CLOEXEC) == 0, "pipe2");
        pid_ = fork();
        sprawdz(pid_ >= 0, "fork");
        if (pid_ == 0) {
            uruchomWDziecku(sciezka, doProgramu[0], zProgramu[1], zProgramu[1]);
        }
        close(doProgramu[0]);
        close(zProgramu[1]);
        doProgramu_ = doProgramu[1];
        zProgramu_ = zProgramu[0];
    } else {
        const int glowny = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        sprawdz(glowny >= 0 && grantpt(glowny) == 0 && unlockpt(glowny) == 0, "posix_openpt");
        const char* nazwaPodrzednego = ptsname(glowny);
        sprawdz(nazwaPodrzednego != nullptr, "ptsname");
        const std::string sciezkaPodrzednego = nazwaPodrzednego;
        pid_ = fork();
        sprawdz(pid_ >= 0, "fork");
        if (pid_ == 0) {
            // A session of its own makes the terminal the program's controlling
            // terminal, as in a shell.
            setsid();
            const int podrzedny = open(sciezkaPodrzednego.c_str(), O_RDWR | O_CLOEXEC);
            if (podrzedny < 0) {
                _exit(127);
            }
            uruchomWDziecku(sciezka, podrzedny, podrzedny, podrzedny);
        }
        doProgramu_ = glowny;
        zProgramu_ = glowny;
    }
    pidfd_ = otworzPidfd(pid_);
}

ProcesInteraktywny::~ProcesInteraktywny()
{
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(pidfd_);
    close(doProgramu_);
    if (zProgramu_ != doProgramu_) {
        close(zProgramu_);
    }
}

bool ProcesInteraktywny::doczytaj(std::chrono::milliseconds limit)
{
    pollfd gotowosc{zProgramu_, POLLIN, 0};
    if (poll(&gotowosc, 1, static_cast<int>(limit.count())) <= 0) {
        return false;
    }
    char bufor[4096];
    const ssize_t n = read(zProgramu_, bufor, sizeof bufor);
    // The end of a pipe reads as 0; a terminal whose last user is gone, as EIO.
    if (n <= 0) {
        return false;
    }
    wyjscie_.append(bufor, static_cast<std::size_t>(n));
    return true;
}

bool ProcesInteraktywny::czekajNa(std::string_view tekst, std::chrono::milliseconds limit)
{
    const auto koniec = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::size_t pozycja = wyjscie_.find(tekst, przeczytane_);
        if (pozycja != std::string::npos) {
            przeczytane_ = pozycja + tekst.size();
            return true;
        }
        const auto zostalo =
            std::chrono::duration_cast<std::chrono::milliseconds>(koniec - std::chrono::steady_clock::now());
        if (zostalo.count() <= 0 || !doczytaj(zostalo)) {
            return false;
        }
    }
}

void ProcesInteraktywny::napisz(std::string_view tekst) const
{
    sprawdz(write(doProgramu_, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size()), "write");
}

bool ProcesInteraktywny::czekajNaCzytanieWejscia(std::chrono::milliseconds limit)
{
    // The kernel tells nobody when a process starts to wait, so this looks at
    // the process every few milliseconds: asleep ("S"), inside read(2) on
    // descriptor 0. /proc/PID/syscall gives the call's number, which differs
    // between processors, then its arguments.
    const std::string katalog = "/proc/" + std::to_string(pid_) + '/';
    const std::string czytanieWejscia = std::to_string(SYS_read) + " 0x0 ";
    const auto koniec = std::chrono::steady_clock::now() + limit;
    while (!status_ && std::chrono::steady_clock::now() < koniec) {
        std::string stat;
        std::getline(std::ifstream(katalog + "stat"), stat);
        const std::size_t poNazwie = stat.rfind(") ");
        std::string wywolanie;
        std::getline(std::ifstream(katalog + "syscall"), wywolanie);
        if (poNazwie != std::string::npos && stat.compare(poNazwie, 3, ") S") == 0 &&
            wywolanie.starts_with(czytanieWejscia)) {
            return true;
        }
        status_ = czekajNaZakonczenie(pid_, pidfd_, std::chrono::milliseconds(5));
    }
    return false;
}

int ProcesInteraktywny::czekajNaKoniec(std::chrono::milliseconds limit)
{
    if (!status_) {
        status_ = czekajNaZakonczenie(pid_, pidfd_, limit);
    }
    return status_ ? kodWyjscia(*status_) : -1;
}
