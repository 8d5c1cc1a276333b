// The yardstick of the process benchmark: the same dialogue, written as
// plainly as C allows. getline(3) reads the line into memory that grows in
// place, a loop keeps the digits, minus signs and spaces, strtol reads the
// numbers and stdio writes. No pattern, no C++ streams: what is left is the
// cost of the work itself, which the program's own figures are set beside.
// Its output must equal the program's; the benchmark checks that first. Its
// texts are the tests' (teksty_dialogu.hpp), not the program's own.
#include "teksty_dialogu.hpp"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sys/types.h>

namespace {

void wypiszLinie(const char* tekst)
{
    (void)std::fputs(tekst, stdout);
    (void)std::fputc('\n', stdout);
    (void)std::fflush(stdout);
}

// Every message but the closing prompt starts after two empty lines.
void zacznijKomunikat(const char* tekst, const char* dalej = "")
{
    (void)std::printf("\n\n%s%s", tekst, dalej);
}

void wypiszLiczby(const long* liczby, int ile)
{
    for (int i = 0; i < ile; ++i) {
        (void)std::printf("%ld ", liczby[i]);
    }
    wypiszLinie("");
}

// The next 32-bit integer from *tekst, moving *tekst past it; false where
// the program's reading stops.
bool nastepnaLiczba(const char** tekst, long* liczba)
{
    // strtol writes a char* into it, whatever the text's constness.
    char* koniec = nullptr; // NOLINT(misc-const-correctness)
    errno = 0;
    *liczba = std::strtol(*tekst, &koniec, 10);
    const bool przeczytana = koniec != *tekst && errno == 0 && *liczba >= INT_MIN && *liczba <= INT_MAX;
    *tekst = koniec;
    return przeczytana;
}

} // namespace

int main()
{
    zacznijKomunikat(teksty::kolorTytulu, teksty::tytul);
    wypiszLinie(teksty::resetKoloru);
    char* wiersz = nullptr;
    std::size_t pojemnosc = 0;
    ssize_t dlugosc = 0;
    while (dlugosc == 0) {
        zacznijKomunikat(teksty::zachetaDoPodaniaLiczb);
        wypiszLinie("");
        dlugosc = getline(&wiersz, &pojemnosc, stdin);
        if (dlugosc > 0 && wiersz[dlugosc - 1] == '\n') {
            --dlugosc;
        }
    }
    char* oczyszczone = dlugosc < 0 ? nullptr : static_cast<char*>(std::malloc(static_cast<std::size_t>(dlugosc) + 1));
    if (oczyszczone == nullptr) {
        std::free(wiersz);
        return EXIT_FAILURE;
    }
    std::size_t ile = 0;
    for (ssize_t i = 0; i < dlugosc; ++i) {
        const char znak = wiersz[i];
        if (znak == ' ' || znak == '-' || (znak >= '0' && znak <= '9')) {
            oczyszczone[ile++] = znak;
        }
    }
    oczyszczone[ile] = '\0';
    zacznijKomunikat(teksty::naglowekOczyszczonychDanych);
    wypiszLinie(oczyszczone);

    long liczby[100];
    int rozmiar = 0;
    const char* tekst = oczyszczone;
    while (rozmiar < 100 && nastepnaLiczba(&tekst, &liczby[rozmiar])) {
        ++rozmiar;
    }
    long pominieta = 0;
    if (rozmiar == 100 && nastepnaLiczba(&tekst, &pominieta)) {
        zacznijKomunikat(teksty::uwagaOPominietychLiczbach);
        wypiszLinie("");
    }

    zacznijKomunikat(teksty::naglowekTablicyNieposortowanej);
    wypiszLiczby(liczby, rozmiar);
    for (bool zamiana = true; zamiana;) {
        zamiana = false;
        for (int i = 0; i + 1 < rozmiar; ++i) {
            if (liczby[i] > liczby[i + 1]) {
                const long zapamietana = liczby[i];
                liczby[i] = liczby[i + 1];
                liczby[i + 1] = zapamietana;
                zamiana = true;
            }
        }
    }
    zacznijKomunikat(teksty::naglowekTablicyPosortowanej, teksty::kolorPosortowanych);
    wypiszLiczby(liczby, rozmiar);
    (void)std::fputs(teksty::resetKoloru, stdout);
    wypiszLinie("\n");
    wypiszLinie(teksty::zachetaDoZakonczenia);
    (void)std::getchar();

    std::free(oczyszczone);
    std::free(wiersz);
    return EXIT_SUCCESS;
}
