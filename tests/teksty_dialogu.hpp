// The dialogue's messages and colours as a person sees them, each written
// once for everything that holds the program to them: the end-to-end table,
// the interactive tests and the benchmark's yardstick. They are written out
// here, not taken from the program's source, so that a message changed in
// one place and not in the other fails the tests. The line breaks around
// them are the tests' own.
#pragma once

namespace teksty {

inline constexpr const char* tytul = "===== SORTOWANIE BĄBELKOWE =====";
inline constexpr const char* zachetaDoPodaniaLiczb = "Podaj ciąg liczb całkowitych oddzielonych spacją: ";
inline constexpr const char* naglowekOczyszczonychDanych = "Zawartość danych po oczyszczeniu: ";
inline constexpr const char* uwagaOPominietychLiczbach =
    "Uwaga: tablica mieści najwyżej 100 liczb; dalsze liczby pominięto.";
inline constexpr const char* naglowekTablicyNieposortowanej = "Zawartość tablicy nieposortowanej: ";
inline constexpr const char* naglowekTablicyPosortowanej = "Zawartość tablicy posortowanej: ";
inline constexpr const char* zachetaDoZakonczenia = "Naciśnij ENTER, aby zakończyć...";
inline constexpr const char* bladZapisu = "Błąd zapisu na standardowe wyjście.";

// Bold blue on black for the title, bold green on black for the sorted
// numbers, and back to the terminal's own colours.
inline constexpr const char* kolorTytulu = "\033[1;34;40m";
inline constexpr const char* kolorPosortowanych = "\033[1;32;40m";
inline constexpr const char* resetKoloru = "\033[0m";

} // namespace teksty
