// The console dialogue, phase by phase. Each phase is a routine without
// arguments that works on the program-wide state, so that main reads as the
// story of a run; the fuzzer and the benchmarks drive the line's phases
// (cleaning and reading) on their own.
#pragma once

#include <string>

// The last line read from standard input, without its newline.
extern std::string suroweDaneUzytkownika;
// That line with every byte but digits, minus signs and spaces deleted.
extern std::string oczyszczoneDaneUzytkownika;

// What the cleaning deletes: every byte but the minus sign, the digits and
// the space, in the ECMAScript grammar.
inline constexpr const char* wzorzecNiedozwolonychZnakow = "[^-\\d ]";

void wypiszTytul();
// Asks for a line until a non-empty one arrives. If standard input ends
// first, suroweDaneUzytkownika is left empty.
void wczytajDaneUzytkownika();
void oczyscDaneUzytkownika();
void wypiszOczyszczoneDane();
// Reads the integers of the cleaned line into the table, at most
// pojemnoscTablicy of them.
void wczytajLiczby();
void wypiszTabliceNieposortowana();
void wypiszTablicePosortowana();
// Asks for ENTER and waits for one character.
void poczekajNaEnter();
