#include "tablica.hpp"

#include <cstdint>
#include <iostream>
#include <utility>

std::int32_t tablica[pojemnoscTablicy] = {};
std::int32_t aktualnyRozmiarTablicy = 0;
bool czyKolejnyPrzebieg = true;

void wypiszTablice()
{
    for (std::int32_t i = 0; i < aktualnyRozmiarTablicy; ++i) {
        std::cout << tablica[i] << ' ';
    }
    std::cout << std::endl;
}

void sortujBabelkowo()
{
    // Every pass covers the whole used part of the table; the flag alone
    // decides when to stop. The bound is signed, so an empty table makes
    // no comparison at all.
    while (czyKolejnyPrzebieg) {
        czyKolejnyPrzebieg = false;
        for (std::int32_t i = 0; i < aktualnyRozmiarTablicy - 1; ++i) {
            // A direct comparison, never a subtraction, so that the 32-bit
            // extremes order correctly; equal neighbours stay where they are.
            if (tablica[i] > tablica[i + 1]) {
                std::swap(tablica[i], tablica[i + 1]);
                czyKolejnyPrzebieg = true;
            }
        }
    }
}
