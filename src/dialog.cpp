#include "dialog.hpp"

#include "tablica.hpp"

#include <cstdint>
#include <iostream>
#include <sstream>

// With the sanitizers' instrumentation, GCC 12 reports values inside
// libstdc++'s <regex> as maybe used uninitialized where they are not. The
// warning is silenced for that header alone; the code below keeps it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::string suroweDaneUzytkownika;
std::string oczyszczoneDaneUzytkownika;

namespace {

// A message that starts with two newlines leaves two empty lines above it.
constexpr const char* tytul = "\n\n\033[1;34;40m===== SORTOWANIE BĄBELKOWE =====\033[0m";
constexpr const char* zachetaDoPodaniaLiczb = "\n\nPodaj ciąg liczb całkowitych oddzielonych spacją: ";
constexpr const char* naglowekOczyszczonychDanych = "\n\nZawartość danych po oczyszczeniu: ";
constexpr const char* uwagaOPominietychLiczbach =
    "\n\nUwaga: tablica mieści najwyżej 100 liczb; dalsze liczby pominięto.";
static_assert(pojemnoscTablicy == 100, "the notice names the table's capacity");
constexpr const char* naglowekTablicyNieposortowanej = "\n\nZawartość tablicy nieposortowanej: ";
constexpr const char* naglowekTablicyPosortowanej = "\n\nZawartość tablicy posortowanej: \033[1;32;40m";
constexpr const char* resetKoloru = "\033[0m\n";
constexpr const char* zachetaDoZakonczenia = "Naciśnij ENTER, aby zakończyć...";

} // namespace

void wypiszTytul()
{
    std::cout << tytul << std::endl;
}

void wczytajDaneUzytkownika()
{
    // Only an empty line asks again; a line of one space or a lone carriage
    // return is a line like any other.
    while (suroweDaneUzytkownika.empty()) {
        std::cout << zachetaDoPodaniaLiczb << std::endl;
        if (!std::getline(std::cin, suroweDaneUzytkownika)) {
            return;
        }
    }
}

void oczyscDaneUzytkownika()
{
    // The program never changes its locale, so it runs in the classic one,
    // where \d is exactly the ten ASCII digits and every byte of 0x80 and
    // above stays outside the class: UTF-8 letters go.
    const std::regex niedozwoloneZnaki("[^-\\d ]", std::regex::ECMAScript);
    oczyszczoneDaneUzytkownika = std::regex_replace(suroweDaneUzytkownika, niedozwoloneZnaki, "");
}

void wypiszOczyszczoneDane()
{
    std::cout << naglowekOczyszczonychDanych << oczyszczoneDaneUzytkownika << std::endl;
}

void wczytajLiczby()
{
    // The first extraction that fails (no digit, or a value outside 32 bits)
    // ends the reading; the rest of the line is ignored without a word.
    std::istringstream czytnikLiczb(oczyszczoneDaneUzytkownika);
    while (aktualnyRozmiarTablicy < pojemnoscTablicy && czytnikLiczb >> tablica[aktualnyRozmiarTablicy]) {
        ++aktualnyRozmiarTablicy;
    }

    // A full table stops the reading before the line does. Only a valid
    // number that had to be dropped is worth telling the user about.
    std::int32_t pominietaLiczba = 0;
    if (aktualnyRozmiarTablicy == pojemnoscTablicy && czytnikLiczb >> pominietaLiczba) {
        std::cout << uwagaOPominietychLiczbach << std::endl;
    }
}

void wypiszTabliceNieposortowana()
{
    // The heading waits in the buffer and goes out with the table's line end.
    std::cout << naglowekTablicyNieposortowanej;
    wypiszTablice();
}

void wypiszTablicePosortowana()
{
    std::cout << naglowekTablicyPosortowanej;
    wypiszTablice();
    // The reset stands alone at the start of the next line, then one empty line.
    std::cout << resetKoloru << std::endl;
}

void poczekajNaEnter()
{
    std::cout << zachetaDoZakonczenia << std::endl;
    // The newline of the number line is already consumed, so on a terminal
    // this waits for the next ENTER; at the end of input it returns at once.
    std::cin.get();
}
