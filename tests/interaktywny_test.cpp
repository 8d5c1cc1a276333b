// The dialogue as a person at the other end sees it: output must arrive
// before the program waits for input, and the program must wait for ENTER.
#include "proces.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

constexpr const char* zacheta = "Podaj ciąg liczb całkowitych oddzielonych spacją: ";
constexpr const char* zachetaDoZakonczenia = "Naciśnij ENTER, aby zakończyć...";

TEST(Interaktywnie, EachPromptArrivesBeforeTheProgramWaitsAndItEndsOnEnter)
{
    ProcesInteraktywny program(ProcesInteraktywny::Polaczenie::potoki);

    // Nothing is written until the prompt has been read: a prompt left in
    // the buffer while the program blocks on input would never arrive.
    ASSERT_TRUE(program.czekajNa(zacheta)) << program.wyjscie();
    program.napisz("\n");
    ASSERT_TRUE(program.czekajNa(zacheta)) << "an empty line asks again\n" << program.wyjscie();

    program.napisz("3 1 2\n");
    ASSERT_TRUE(program.czekajNa("\033[1;32;40m1 2 3 \n")) << program.wyjscie();
    ASSERT_TRUE(program.czekajNa(zachetaDoZakonczenia)) << program.wyjscie();

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(program.dziala()) << "the program must wait for ENTER";

    program.napisz("\n");
    EXPECT_EQ(program.czekajNaKoniec(), 0);
}

} // namespace

namespace {

// As a person types at a terminal: the terminal echoes the typed line, turns
// each newline of the output into CR LF, and sends CR for ENTER.
TEST(WTerminalu, SortedNumbersShowInGreenAndTheProgramWaitsForEnter)
{
    ProcesInteraktywny program(ProcesInteraktywny::Polaczenie::terminal);

    ASSERT_TRUE(program.czekajNa(zacheta)) << program.wyjscie();
    program.napisz("3 x1 2\r");
    ASSERT_TRUE(program.czekajNa("\033[1;32;40m1 2 3 \r\n")) << program.wyjscie();
    ASSERT_TRUE(program.czekajNa(zachetaDoZakonczenia)) << program.wyjscie();

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(program.dziala()) << "the program must wait for ENTER";

    program.napisz("\r");
    EXPECT_EQ(program.czekajNaKoniec(), 0);
}

} // namespace
