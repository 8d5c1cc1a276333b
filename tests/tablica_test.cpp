// The number table through its real routines: printing and sorting.
#include "dialog.hpp"
#include "nazwa_przypadku.hpp"
#include "tablica.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t najmniejsza = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t najwieksza = std::numeric_limits<std::int32_t>::max();

// A value no row uses, placed in every entry past the used part, so that a
// routine that reads or moves an entry past the count shows up.
constexpr std::int32_t wartownik = -123456789;

std::vector<std::int32_t> liczbyOd1Do100()
{
    std::vector<std::int32_t> liczby;
    for (std::int32_t i = 1; i <= pojemnoscTablicy; ++i) {
        liczby.push_back(i);
    }
    return liczby;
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
    const char* nazwa;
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

std::string sto()
{
    std::string tekst;
    for (const std::int32_t liczba : liczbyOd1Do100()) {
        tekst += std::to_string(liczba) + ' ';
    }
    return tekst + '\n';
}

const std::vector<PrzypadekWypisania> przypadkiWypisania = {
    PrzypadekWypisania{"EmptyTableIsJustTheLineEnd", {}, "\n"},
    PrzypadekWypisania{"NegativesKeepTheirMinus", {-5, 3, -1, 0}, "-5 3 -1 0 \n"},
    PrzypadekWypisania{"ExtremesPrintInFull", {najmniejsza, najwieksza}, "-2147483648 2147483647 \n"},
    PrzypadekWypisania{"FullTableOnOneLine", liczbyOd1Do100(), sto()},
};

INSTANTIATE_TEST_SUITE_P(Cases, WypisanieTablicy, ::testing::ValuesIn(przypadkiWypisania), NazwaPrzypadku());

struct PrzypadekSortowania {
    const char* nazwa;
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
