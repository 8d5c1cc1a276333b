// sortowanie-babelkowe: reads a line of integers, sorts them with the bubble
// sort and shows every stage of the work, in Polish.
#include "dialog.hpp"
#include "tablica.hpp"

#include <cstdlib>
#include <iostream>

int main()
{
    wypiszTytul();
    wczytajDaneUzytkownika();
    if (suroweDaneUzytkownika.empty()) {
        // Standard input ended before any line: no numbers were given, and
        // asking again could never be answered.
        return EXIT_FAILURE;
    }
    oczyscDaneUzytkownika();
    wypiszOczyszczoneDane();
    wczytajLiczby();
    wypiszTabliceNieposortowana();
    sortujBabelkowo();
    wypiszTablicePosortowana();
    poczekajNaEnter();

    // A failed write only marks the stream, so a full disk or a closed
    // descriptor would otherwise pass for success.
    if (!std::cout.flush()) {
        std::cerr << "Błąd zapisu na standardowe wyjście." << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
