#include "stan_poczatkowy.hpp"

#include "dialog.hpp"
#include "tablica.hpp"

#include <algorithm>
#include <iterator>

void przywrocStanPoczatkowy()
{
    suroweDaneUzytkownika.clear();
    oczyszczoneDaneUzytkownika.clear();
    std::fill(std::begin(tablica), std::end(tablica), 0);
    aktualnyRozmiarTablicy = 0;
    czyKolejnyPrzebieg = true;
}
