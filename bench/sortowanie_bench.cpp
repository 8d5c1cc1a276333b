// What a run costs: the bubble sort, the cleaning and reading of a line, and
// the whole program run as a process, the way a person runs it, beside a
// yardstick that does the same work plainly.
#include "dialog.hpp"
#include "stan_poczatkowy.hpp"
#include "tablica.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What went wrong, for the exit status: SkipWithError only prints, and a
// check that cannot fail the run is no check.
std::vector<std::string> bledyPomiarow;

void zglosBlad(benchmark::State& stan, const std::string& przyczyna)
{
    // Debian 12's Google Benchmark (1.7) takes only a const char*; later
    // ones take the string itself.
    stan.SkipWithError(przyczyna.c_str()); // NOLINT(readability-redundant-string-cstr)
    bledyPomiarow.push_back(przyczyna);
}

enum class Uklad { posortowane, losowe, odwrocone };

std::vector<std::int32_t> stoLiczb(Uklad uklad)
{
    std::vector<std::int32_t> liczby(pojemnoscTablicy);
    std::iota(liczby.begin(), liczby.end(), -50);
    if (uklad == Uklad::odwrocone) {
        std::ranges::reverse(liczby);
    } else if (uklad == Uklad::losowe) {
        std::ranges::shuffle(liczby, std::mt19937(2026));
    }
    return liczby;
}

void sortowanie(benchmark::State& stan, Uklad uklad)
{
    const std::vector<std::int32_t> liczby = stoLiczb(uklad);
    for ([[maybe_unused]] auto _ : stan) {
        std::ranges::copy(liczby, tablica);
        aktualnyRozmiarTablicy = pojemnoscTablicy;
        czyKolejnyPrzebieg = true;
        sortujBabelkowo();
        benchmark::DoNotOptimize(tablica);
    }
}
BENCHMARK_CAPTURE(sortowanie, sto_posortowanych, Uklad::posortowane);
BENCHMARK_CAPTURE(sortowanie, sto_losowych, Uklad::losowe);
BENCHMARK_CAPTURE(sortowanie, sto_odwroconych, Uklad::odwrocone);

// 100 numbers as a person would type them, ending in a newline.
std::string wierszStuLiczb()
{
    std::string wiersz;
    for (const std::int32_t liczba : stoLiczb(Uklad::losowe)) {
        wiersz += std::to_string(liczba) + ' ';
    }
    return wiersz;
}

// Mixed text of about the given size: numbers among Polish words, tabs and
// commas, so that the filter deletes much and keeps much.
std::string tekstMieszany(std::size_t rozmiar)
{
    const std::string jednostka = "Zażółć 12,\tgęślą-7 jaźń; 2147483647 x9 ";
    std::string tekst;
    tekst.reserve(rozmiar + jednostka.size());
    while (tekst.size() < rozmiar) {
        tekst += jednostka;
    }
    return tekst;
}

void czyszczenieICzytanie(benchmark::State& stan, const std::string& wiersz)
{
    // The 101st number brings the notice; the benchmark measures the work,
    // not the terminal.
    const std::ofstream nigdzie("/dev/null");
    std::streambuf* stareWyjscie = std::cout.rdbuf(nigdzie.rdbuf());
    for ([[maybe_unused]] auto _ : stan) {
        przywrocStanPoczatkowy();
        suroweDaneUzytkownika = wiersz;
        oczyscDaneUzytkownika();
        wczytajLiczby();
        benchmark::DoNotOptimize(aktualnyRozmiarTablicy);
    }
    std::cout.rdbuf(stareWyjscie);
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(wiersz.size()));
}
BENCHMARK_CAPTURE(czyszczenieICzytanie, wiersz_stu_liczb, wierszStuLiczb());
BENCHMARK_CAPTURE(czyszczenieICzytanie, tekst_1MB, tekstMieszany(std::size_t{1} << 20))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(czyszczenieICzytanie, tekst_8MB, tekstMieszany(std::size_t{8} << 20))->Unit(benchmark::kMillisecond);

// The whole dialogue's standard input, kept in a file for the runs, in the
// temporary directory the environment names (TMPDIR), /tmp otherwise.
class PlikWejscia {
public:
    explicit PlikWejscia(const std::string& zawartosc)
    {
        std::string wzor = (std::filesystem::temp_directory_path() / "sortowanie-bench-XXXXXX").string();
        const int fd = mkstemp(wzor.data());
        if (fd < 0) {
            throw std::runtime_error("mkstemp " + wzor + ": " + std::strerror(errno));
        }
        close(fd);
        sciezka_ = wzor;
        if (!(std::ofstream(sciezka_, std::ios::binary) << zawartosc)) {
            throw std::runtime_error("cannot write " + sciezka_);
        }
    }
    ~PlikWejscia() { (void)std::remove(sciezka_.c_str()); }
    PlikWejscia(const PlikWejscia&) = delete;
    PlikWejscia& operator=(const PlikWejscia&) = delete;
    [[nodiscard]] const std::string& sciezka() const { return sciezka_; }

private:
    std::string sciezka_;
};

// Runs a command with standard input from a file and standard output and
// errors to the given files; returns its exit status and fills in what the
// kernel counted for it.
int uruchom(const std::vector<std::string>& polecenie, const std::string& wejscie, const char* wyjscie,
            const char* bledy, rusage& zuzycie)
{
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 0, wejscie.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&akcje, 1, wyjscie, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&akcje, 2, bledy, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argumenty;
    // posix_spawn takes char* for historical reasons; it does not write to them.
    std::ranges::transform(polecenie, std::back_inserter(argumenty),
                           [](const std::string& argument) { return const_cast<char*>(argument.c_str()); });
    argumenty.push_back(nullptr);
    pid_t pid = 0;
    const int blad = posix_spawnp(&pid, argumenty[0], &akcje, nullptr, argumenty.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    if (blad != 0) {
        return -1;
    }
    int status = 0;
    if (wait4(pid, &status, 0, &zuzycie) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The largest resident set of one run. A child's peak counts the memory of
// the process it was started from until its exec, and this benchmark holds
// megabytes of test lines, so the run goes through GNU time, a small process.
double szczytRssKiB(const char* program, const PlikWejscia& wejscie)
{
    const PlikWejscia pomiar("");
    rusage zuzycie{};
    if (uruchom({"/usr/bin/time", "-f", "%M", "-o", pomiar.sciezka(), program}, wejscie.sciezka(), "/dev/null",
                "/dev/null", zuzycie) != 0) {
        return -1;
    }
    double kib = -1;
    std::ifstream(pomiar.sciezka()) >> kib;
    return kib;
}

std::string zawartosc(const std::string& sciezka)
{
    std::ifstream plik(sciezka, std::ios::binary);
    return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
}

// The whole program beside the yardstick, a plain C program that writes the
// same dialogue (bench/miarka.cpp), on the same input. They run in turn, so
// that whatever else the machine does falls on both alike, and the fastest
// run of each counts: noise only ever adds time.
void programIMiarka(benchmark::State& stan, const std::string& liniaLiczb, int ileRazy)
{
    const PlikWejscia wejscie(liniaLiczb + "\n\n");
    const PlikWejscia wyjscieProgramu("");
    const PlikWejscia wyjscieMiarki("");
    for ([[maybe_unused]] auto _ : stan) {
        std::chrono::duration<double> najszybciej[2] = {std::chrono::hours(1), std::chrono::hours(1)};
        for (int i = 0; i < ileRazy; ++i) {
            for (int ktory = 0; ktory < 2; ++ktory) {
                const char* program = ktory == 0 ? SCIEZKA_PROGRAMU : SCIEZKA_MIARKI;
                const PlikWejscia& wyjscie = ktory == 0 ? wyjscieProgramu : wyjscieMiarki;
                rusage zuzycie{};
                const auto poczatek = std::chrono::steady_clock::now();
                if (uruchom({program}, wejscie.sciezka(), wyjscie.sciezka().c_str(), "/dev/null", zuzycie) != 0) {
                    zglosBlad(stan, std::string(program) + " did not exit with status 0");
                    return;
                }
                najszybciej[ktory] = std::min<std::chrono::duration<double>>(
                    najszybciej[ktory], std::chrono::steady_clock::now() - poczatek);
            }
        }
        if (zawartosc(wyjscieProgramu.sciezka()) != zawartosc(wyjscieMiarki.sciezka())) {
            zglosBlad(stan, "the yardstick's output differs from the program's");
            return;
        }
        stan.SetIterationTime(najszybciej[0].count());
        stan.counters["program_ms"] = 1000 * najszybciej[0].count();
        stan.counters["miarka_ms"] = 1000 * najszybciej[1].count();
        stan.counters["czas_x"] = najszybciej[0] / najszybciej[1];
    }
    const double rssProgramu = szczytRssKiB(SCIEZKA_PROGRAMU, wejscie);
    const double rssMiarki = szczytRssKiB(SCIEZKA_MIARKI, wejscie);
    stan.counters["program_RSS_KiB"] = rssProgramu;
    stan.counters["miarka_RSS_KiB"] = rssMiarki;
    stan.counters["RSS_x"] = rssProgramu / rssMiarki;
}
BENCHMARK_CAPTURE(programIMiarka, sto_liczb, wierszStuLiczb(), 30)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(programIMiarka, tekst_8MB, tekstMieszany(std::size_t{8} << 20), 10)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Instructions are what a shared machine can count repeatably: callgrind
// counts every instruction of one run, the dynamic loader's included.
void instrukcjeProgramu(benchmark::State& stan, const std::string& liniaLiczb)
{
    const PlikWejscia wejscie(liniaLiczb + "\n\n");
    const PlikWejscia dziennik("");
    double instrukcje = 0;
    for ([[maybe_unused]] auto _ : stan) {
        rusage zuzycie{};
        const int kod = uruchom({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", SCIEZKA_PROGRAMU},
                                wejscie.sciezka(), "/dev/null", dziennik.sciezka().c_str(), zuzycie);
        if (kod != 0) {
            zglosBlad(stan, "valgrind --tool=callgrind did not run the program");
            return;
        }
    }
    // callgrind ends its log with the line "==PID== Collected : N".
    constexpr std::string_view zebrane = "Collected : ";
    std::ifstream plik(dziennik.sciezka());
    for (std::string wiersz; std::getline(plik, wiersz);) {
        const auto pozycja = wiersz.find(zebrane);
        if (pozycja != std::string::npos) {
            instrukcje = std::stod(wiersz.substr(pozycja + zebrane.size()));
        }
    }
    if (instrukcje <= 0) {
        zglosBlad(stan, "callgrind counted no instructions");
        return;
    }
    stan.counters["instrukcje"] = instrukcje;
}
BENCHMARK_CAPTURE(instrukcjeProgramu, sto_liczb, wierszStuLiczb())->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& blad : bledyPomiarow) {
        std::cerr << "sortowanie_bench: " << blad << '\n';
    }
    return bledyPomiarow.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
