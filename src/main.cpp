// sortowanie-babelkowe: reads a line of integers, sorts them with the bubble
// sort and shows every stage of the work, in Polish.
#include "dialog.hpp"
#include "tablica.hpp"

#include <cstdlib>
#include <iostream>

int main()
{
    // The console streams get buffers of their own instead of going through
    // C's stdio a character at a time: a pasted line of megabytes is then
    // read at the speed of memory. Nothing in the program uses stdio, and
    // std::cin stays tied to std::cout, so every read still flushes the
    // prompt first.
    std::ios::sync_with_stdio(false);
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
