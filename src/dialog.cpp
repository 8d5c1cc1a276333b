#include "dialog.hpp"

#include "tablica.hpp"
#include "wyrazenia_regularne.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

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

// Room for what standard input already holds: all of a file, what a pipe or
// a terminal has buffered. A pasted line of megabytes is then read into one
// piece of memory, not copied at every doubling of a growing string. Only a
// hint: a longer line grows as any string does, and the bound keeps the
// reservation small enough for any board, whatever the file behind it.
void zarezerwujMiejsceNaWiersz()
{
    constexpr std::streamsize najwiecej = std::streamsize{64} << 20;
    const std::streamsize czeka = std::cin.rdbuf()->in_avail();
    if (czeka > 0) {
        suroweDaneUzytkownika.reserve(static_cast<std::size_t>(std::min(czeka, najwiecej)));
    }
}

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
        zarezerwujMiejsceNaWiersz();
        if (!std::getline(std::cin, suroweDaneUzytkownika)) {
            return;
        }
    }
}

void oczyscDaneUzytkownika()
{
    // The pattern is the one definition of what goes. The program never
    // changes its locale, so it runs in the classic one, where \d is exactly
    // the ten ASCII digits and every byte of 0x80 and above stays outside the
    // class: UTF-8 letters go.
    const std::regex niedozwoloneZnaki(wzorzecNiedozwolonychZnakow, std::regex::ECMAScript);

    // A match of a single bracket expression is always exactly one byte, so
    // the pattern is asked once for each byte value, and the line filtered
    // through the answers loses exactly what replacing every match with the
    // empty text would, without trying a match at every byte. Only the values
    // the line holds are asked about: a typed line has a dozen of them, and
    // asking about all 256 would cost it more than the filter saves.
    std::array<bool, 256> wystepuje{};
    for (const char znak : suroweDaneUzytkownika) {
        wystepuje[static_cast<unsigned char>(znak)] = true;
    }
    std::array<bool, 256> zachowany{};
    for (std::size_t wartosc = 0; wartosc < zachowany.size(); ++wartosc) {
        const auto bajt = static_cast<char>(static_cast<unsigned char>(wartosc));
        zachowany[wartosc] = wystepuje[wartosc] && !std::regex_match(&bajt, &bajt + 1, niedozwoloneZnaki);
    }
    // The cleaned text is at most as long as the line. Reserved pages that
    // are never written cost no memory, and the text is never copied while
    // it grows.
    oczyszczoneDaneUzytkownika.clear();
    oczyszczoneDaneUzytkownika.reserve(suroweDaneUzytkownika.size());
    // Every byte is written to a small block, and the block's end only moves
    // on past a kept one: the loop has no branch that depends on the text.
    std::array<char, 4096> blok{};
    std::size_t wBloku = 0;
    for (const char znak : suroweDaneUzytkownika) {
        blok[wBloku] = znak;
        wBloku += zachowany[static_cast<unsigned char>(znak)] ? 1 : 0;
        if (wBloku == blok.size()) {
            oczyszczoneDaneUzytkownika.append(blok.data(), wBloku);
            wBloku = 0;
        }
    }
    oczyszczoneDaneUzytkownika.append(blok.data(), wBloku);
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
