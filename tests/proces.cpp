#include "proces.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void sprawdz(bool warunek, const char* co)
{
    if (!warunek) {
        throw std::runtime_error(std::string(co) + ": " + std::strerror(errno));
    }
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
// closed) and runs the program. The sources are first lifted above 2, because
// one of them may itself be 0, 1 or 2 when the test runner was started with
// a standard descriptor closed.
[[noreturn]] void uruchomWDziecku(int wejscie, int wyjscie, int bledy)
{
    (void)std::signal(SIGPIPE, SIG_DFL);
    int zrodla[3] = {wejscie, wyjscie, bledy};
    for (int& fd : zrodla) {
        if (fd >= 0) {
            fd = fcntl(fd, F_DUPFD, 10);
        }
    }
    for (int cel = 0; cel < 3; ++cel) {
        if (zrodla[cel] >= 0) {
            dup2(zrodla[cel], cel);
        } else {
            close(cel);
        }
    }
    execl(SCIEZKA_PROGRAMU, SCIEZKA_PROGRAMU, static_cast<char*>(nullptr));
    _exit(127);
}

int kodWyjscia(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    case WyjscieProgramu::pelne: fdWyjscia = open("/dev/full", O_WRONLY | O_CLOEXEC); break;
    case WyjscieProgramu::zamkniete: break;
    }
    const int fdBledow = nowyPlikWPamieci();

    const pid_t pid = fork();
    sprawdz(pid >= 0, "fork");
    if (pid == 0) {
        uruchomWDziecku(fdWejscia, fdWyjscia, fdBledow);
    }
    int status = 0;
    sprawdz(waitpid(pid, &status, 0) == pid, "waitpid");

    WynikProgramu wynik;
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

    if (polaczenie == Polaczenie::potoki) {
        int doProgramu[2];
        int zProgramu[2];
        sprawdz(pipe2(doProgramu, O_CLOEXEC) == 0 && pipe2(zProgramu, O_CLOEXEC) == 0, "pipe2");
        pid_ = fork();
        sprawdz(pid_ >= 0, "fork");
        if (pid_ == 0) {
            uruchomWDziecku(doProgramu[0], zProgramu[1], zProgramu[1]);
        }
        close(doProgramu[0]);
        close(zProgramu[1]);
        doProgramu_ = doProgramu[1];
        zProgramu_ = zProgramu[0];
        return;
    }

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
        const int podrzedny = open(sciezkaPodrzednego.c_str(), O_RDWR);
        if (podrzedny < 0) {
            _exit(127);
        }
        uruchomWDziecku(podrzedny, podrzedny, podrzedny);
    }
    doProgramu_ = glowny;
    zProgramu_ = glowny;
}

ProcesInteraktywny::~ProcesInteraktywny()
{
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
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

bool ProcesInteraktywny::dziala()
{
    if (!status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        }
    }
    return !status_;
}

int ProcesInteraktywny::czekajNaKoniec(std::chrono::milliseconds limit)
{
    const auto koniec = std::chrono::steady_clock::now() + limit;
    while (dziala()) {
        if (std::chrono::steady_clock::now() >= koniec) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return kodWyjscia(*status_);
}
