// The number table: the program-wide store of the user's integers, its
// printing on one line and its bubble sort.
#pragma once

#include <cstdint>

// The table never grows: the reading stops at this many numbers.
inline constexpr std::int32_t pojemnoscTablicy = 100;

// Entries 0 to aktualnyRozmiarTablicy - 1 hold the user's numbers; the rest
// are not part of the table (the entry right after the last counted one may
// hold what a failed extraction left there).
extern std::int32_t tablica[pojemnoscTablicy];
extern std::int32_t aktualnyRozmiarTablicy;

// True while the bubble sort needs another pass.
extern bool czyKolejnyPrzebieg;

// Writes every used entry followed by one space, then a flushed line end.
void wypiszTablice();

// Puts the used entries into ascending order. Equal neighbours are never
// exchanged: an exchange sets the pass flag, so a pass over equal values
// would never end the sort.
void sortujBabelkowo();
