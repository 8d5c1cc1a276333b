// The console dialogue, phase by phase. Each phase is a routine without
// arguments that works on the program-wide state, so that main reads as the
// story of a run and the tests can drive a single phase.
#pragma once

#include <string>

// The last line read from standard input, without its newline.
extern std::string suroweDaneUzytkownika;
// That line with every byte but digits, minus signs and spaces deleted.
extern std::string oczyszczoneDaneUzytkownika;

void wypiszTytul();
// Asks for a line until a non-empty one arrives. If standard input ends
// first, suroweDaneUzytkownika is left empty.
void wczytajDaneUzytkownika();
void oczyscDaneUzytkownika();
void wypiszOczyszczoneDane();
// Reads the integers of the cleaned line into the table, at most 100.
void wczytajLiczby();
void wypiszTabliceNieposortowana();
void wypiszTablicePosortowana();
// Asks for ENTER and waits for one character.
void poczekajNaEnter();

// Puts the whole program-wide state back to its start-up values.
void przywrocStanPoczatkowy();
