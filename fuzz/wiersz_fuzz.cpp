// libFuzzer target: any bytes as the typed line, through the program's own
// cleaning, reading, sorting and printing, with the properties every run
// must keep checked after each input.
#include "dialog.hpp"
#include "stan_poczatkowy.hpp"
#include "tablica.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <limits>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Takes the printed table and drops it, so that the printing code still runs
// in full without filling the fuzzer's log.
class Zlew : public std::streambuf {
protected:
    int_type overflow(int_type znak) override { return traits_type::not_eof(znak); }
    std::streamsize xsputn(const char_type* /*tekst*/, std::streamsize ile) override { return ile; }
};

bool czyZachowany(char znak)
{
    return znak == ' ' || znak == '-' || (znak >= '0' && znak <= '9');
}

// The numbers the line holds, read the slow and obvious way: up to 100 of
// them, stopping at the first thing that is no 32-bit integer.
std::vector<std::int32_t> liczbyWTekscie(const std::string& tekst)
{
    std::vector<std::int32_t> liczby;
    std::size_t i = 0;
    while (liczby.size() < static_cast<std::size_t>(pojemnoscTablicy)) {
        while (i < tekst.size() && tekst[i] == ' ') {
            ++i;
        }
        const bool ujemna = i < tekst.size() && tekst[i] == '-';
        if (ujemna) {
            ++i;
        }
        if (i == tekst.size() || tekst[i] < '0' || tekst[i] > '9') {
            break;
        }
        std::int64_t wartosc = 0;
        bool zaDuza = false;
        for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
            wartosc = (wartosc * 10) + (tekst[i] - '0');
            zaDuza = zaDuza || wartosc > std::int64_t{1} << 32;
            wartosc = std::min(wartosc, std::int64_t{1} << 32);
        }
        wartosc = ujemna ? -wartosc : wartosc;
        if (zaDuza || wartosc < std::numeric_limits<std::int32_t>::min() ||
            wartosc > std::numeric_limits<std::int32_t>::max()) {
            break;
        }
        liczby.push_back(static_cast<std::int32_t>(wartosc));
    }
    return liczby;
}

void wymagaj(bool warunek)
{
    if (!warunek) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    static Zlew zlew;
    std::cout.rdbuf(&zlew);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    przywrocStanPoczatkowy();
    suroweDaneUzytkownika.assign(reinterpret_cast<const char*>(dane), rozmiar);

    oczyscDaneUzytkownika();
    std::string zachowane;
    std::ranges::copy_if(suroweDaneUzytkownika, std::back_inserter(zachowane), czyZachowany);
    wymagaj(oczyszczoneDaneUzytkownika == zachowane);

    wczytajLiczby();
    wymagaj(aktualnyRozmiarTablicy >= 0 && aktualnyRozmiarTablicy <= pojemnoscTablicy);
    const std::vector<std::int32_t> przed(tablica, tablica + aktualnyRozmiarTablicy);
    wymagaj(przed == liczbyWTekscie(oczyszczoneDaneUzytkownika));

    wypiszTablice();
    sortujBabelkowo();
    wypiszTablice();

    const std::vector<std::int32_t> po(tablica, tablica + aktualnyRozmiarTablicy);
    std::vector<std::int32_t> oczekiwane = przed;
    std::ranges::stable_sort(oczekiwane);
    wymagaj(po == oczekiwane);
    wymagaj(!czyKolejnyPrzebieg);
    return 0;
}
