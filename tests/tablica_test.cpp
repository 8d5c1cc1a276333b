// The number table through its real routines: printing and sorting.
#include "nazwa_przypadku.hpp"
#include "stan_poczatkowy.hpp"
#include "tablica.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal> // IWYU pragma: keep (SIGXCPU)
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::int32_t najmniejsza = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t najwieksza = std::numeric_limits<std::int32_t>::max();

// A value no row uses, placed in every entry past the used part, so that a
// routine that reads or moves an entry past the count shows up.
constexpr std::int32_t wartownik = -123456789;

// Counts to 100 on its own, not to the table's capacity: a table made
// smaller by mistake must fail these tests.
std::vector<std::int32_t> liczbyOd1Do100()
{
    std::vector<std::int32_t> liczby;
    for (std::int32_t i = 1; i <= 100; ++i) {
        liczby.push_back(i);
    }
    return liczby;
}

// A sort that never ends must fail its test in seconds, not hang it: the sort
// runs first in a child process with a limit on its CPU time, and only a sort
// that has finished there is run again in the test itself. CPU time, unlike
// the clock, does not run on while a busy machine runs other work, so only a
// sort that itself spins can reach the limit.
constexpr rlim_t limitSortowaniaSekundy = 2;

::testing::AssertionResult sortowanieSieKonczy()
{
    const pid_t pid = fork();
    if (pid < 0) {
        return ::testing::AssertionFailure() << "fork: " << std::strerror(errno);
    }
    if (pid == 0) {
        // SIGXCPU at the limit, SIGKILL a second later.
        const rlimit limit{limitSortowaniaSekundy, limitSortowaniaSekundy + 1};
        if (setrlimit(RLIMIT_CPU, &limit) != 0) {
            _exit(126);
        }
        sortujBabelkowo();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return ::testing::AssertionFailure() << "waitpid: " << std::strerror(errno);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return ::testing::AssertionSuccess();
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) {
        return ::testing::AssertionFailure()
               << "sortujBabelkowo hangs: it used up its " << limitSortowaniaSekundy << " s of CPU time";
    }
    return ::testing::AssertionFailure() << "sortujBabelkowo in a child process ended with wait status " << status;
}

class TablicaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        przywrocStanPoczatkowy();
        std::ranges::fill(tablica, wartownik);
        stareWyjscie_ = std::cout.rdbuf(wyjscie_.rdbuf());
    }
    void TearDown() override { std::cout.rdbuf(stareWyjscie_); }

    static void wstaw(const std::vector<std::int32_t>& liczby)
    {
        std::ranges::copy(liczby, tablica);
        aktualnyRozmiarTablicy = static_cast<std::int32_t>(liczby.size());
    }
    static std::vector<std::int32_t> uzyteWpisy() { return {tablica, tablica + aktualnyRozmiarTablicy}; }
    static void oczekujNietknietejReszty()
    {
        for (std::int32_t i = aktualnyRozmiarTablicy; i < pojemnoscTablicy; ++i) {
            ASSERT_EQ(tablica[i], wartownik) << "entry " << i << " lies past the used part";
        }
    }

    std::ostringstream wyjscie_;
    std::streambuf* stareWyjscie_ = nullptr;
};

struct PrzypadekWypisania {
    const char* nazwa = nullptr;
    std::vector<std::int32_t> liczby;
    std::string oczekiwane;
};

void PrintTo(const PrzypadekWypisania& przypadek, std::ostream* os)
{
    *os << przypadek.nazwa;
}

class WypisanieTablicy : public TablicaTest, public ::testing::WithParamInterface<PrzypadekWypisania> {};

TEST_P(WypisanieTablicy, WritesEachUsedEntryFollowedByASpaceThenALineEnd)
{
    wstaw(GetParam().liczby);
    wypiszTablice();
    EXPECT_EQ(wyjscie_.str(), GetParam().oczekiwane);
}

const std::string sto = "1 2 3 4 5 6 7 8 9 10 "
                        "11 12 13 14 15 16 17 18 19 20 "
                        "21 22 23 24 25 26 27 28 29 30 "
                        "31 32 33 34 35 36 37 38 39 40 "
                        "41 42 43 44 45 46 47 48 49 50 "
                        "51 52 53 54 55 56 57 58 59 60 "
                        "61 62 63 64 65 66 67 68 69 70 "
                        "71 72 73 74 75 76 77 78 79 80 "
                        "81 82 83 84 85 86 87 88 89 90 "
                        "91 92 93 94 95 96 97 98 99 100 \n";

const std::vector<PrzypadekWypisania> przypadkiWypisania = {
    PrzypadekWypisania{"EmptyTableIsJustTheLineEnd", {}, "\n"},
    PrzypadekWypisania{"NegativesKeepTheirMinus", {-5, 3, -1, 0}, "-5 3 -1 0 \n"},
    PrzypadekWypisania{"ExtremesPrintInFull", {najmniejsza, najwieksza}, "-2147483648 2147483647 \n"},
    PrzypadekWypisania{"FullTableOnOneLine", liczbyOd1Do100(), sto},
};

INSTANTIATE_TEST_SUITE_P(Cases, WypisanieTablicy, ::testing::ValuesIn(przypadkiWypisania), NazwaPrzypadku());

struct PrzypadekSortowania {
    const char* nazwa = nullptr;
    std::vector<std::int32_t> przed;
    std::vector<std::int32_t> po;
};

void PrintTo(const PrzypadekSortowania& przypadek, std::ostream* os)
{
    *os << przypadek.nazwa;
}

class SortowanieTablicy : public TablicaTest, public ::testing::WithParamInterface<PrzypadekSortowania> {};

TEST_P(SortowanieTablicy, OrdersTheUsedEntriesAndTouchesNothingElse)
{
    wstaw(GetParam().przed);
    ASSERT_TRUE(sortowanieSieKonczy());
    sortujBabelkowo();
    EXPECT_EQ(uzyteWpisy(), GetParam().po);
    EXPECT_FALSE(czyKolejnyPrzebieg);
    oczekujNietknietejReszty();
    EXPECT_EQ(wyjscie_.str(), "") << "sorting prints nothing";
}

std::vector<std::int32_t> odwrocone(std::vector<std::int32_t> liczby)
{
    std::ranges::reverse(liczby);
    return liczby;
}

const std::vector<PrzypadekSortowania> przypadkiSortowania = {
    PrzypadekSortowania{"EmptyTable", {}, {}},
    PrzypadekSortowania{"OneEntry", {7}, {7}},
    PrzypadekSortowania{"AlreadySorted", {-3, 0, 4, 9}, {-3, 0, 4, 9}},
    PrzypadekSortowania{"Reversed", {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
    PrzypadekSortowania{"DuplicatesStayTogether", {2, 1, 2, 1}, {1, 1, 2, 2}},
    PrzypadekSortowania{
        "ExtremesTakeTheEnds", {najwieksza, 0, najmniejsza, -1, 1}, {najmniejsza, -1, 0, 1, najwieksza}},
    PrzypadekSortowania{"FullTableReversed", odwrocone(liczbyOd1Do100()), liczbyOd1Do100()},
};

INSTANTIATE_TEST_SUITE_P(Cases, SortowanieTablicy, ::testing::ValuesIn(przypadkiSortowania), NazwaPrzypadku());

} // namespace
