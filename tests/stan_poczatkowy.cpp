/*
 * Clears both input buffers, zeroes the whole table and resets its count.
 */
#include "stan_poczatkowy.hpp"

#include "dialog.hpp"
#include "tablica.hpp"

#include <algorithm>

void przywrocStanPoczatkowy()
{
    suroweDaneUzytkownika.clear();
    oczyszczoneDaneUzytkownika.clear();
    std::ranges::fill(tablica, 0);
    aktualnyRozmiarTablicy = 0;
    // A finished sort leaves this false.
    czyKolejnyPrzebieg = true;
}
