// The dialogue as a person at the other end sees it: each prompt must arrive
// before the program waits for input, and the program must wait for ENTER.
#include "nazwa_przypadku.hpp"
#include "proces.hpp"
#include "teksty_dialogu.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Polaczenie {
    const char* nazwa;
    ProcesInteraktywny::Polaczenie rodzaj;
    const char* enter;       // what the ENTER key sends
    const char* koniecLinii; // what a line end of the program arrives as
};

void PrintTo(const Polaczenie& polaczenie, std::ostream* os)
{
    *os << polaczenie.nazwa;
}

class Interaktywnie : public ::testing::TestWithParam<Polaczenie> {};

TEST_P(Interaktywnie, EachPromptArrivesBeforeTheProgramWaitsAndItEndsOnEnter)
{
    const Polaczenie& polaczenie = GetParam();
    ProcesInteraktywny program(polaczenie.rodzaj);

    // Nothing is written until the prompt has been read: a prompt left in
    // the buffer while the program blocks on input would never arrive.
    ASSERT_TRUE(program.czekajNa(teksty::zachetaDoPodaniaLiczb)) << program.wyjscie();
    program.napisz(polaczenie.enter);
    ASSERT_TRUE(program.czekajNa(teksty::zachetaDoPodaniaLiczb)) << "an empty line asks again\n" << program.wyjscie();

    program.napisz(std::string("3 x1 2") + polaczenie.enter);
    ASSERT_TRUE(program.czekajNa(teksty::kolorPosortowanych + std::string("1 2 3 ") + polaczenie.koniecLinii))
        << program.wyjscie();
    ASSERT_TRUE(program.czekajNa(teksty::zachetaDoZakonczenia)) << program.wyjscie();

    EXPECT_TRUE(program.czekajNaCzytanieWejscia()) << "the program must wait for ENTER";

    program.napisz(polaczenie.enter);
    EXPECT_EQ(program.czekajNaKoniec(), 0);
}

// A terminal echoes what is typed, sends CR for ENTER and shows each newline
// of the output as CR LF.
INSTANTIATE_TEST_SUITE_P(Connections, Interaktywnie,
                         ::testing::Values(Polaczenie{"Pipes", ProcesInteraktywny::Polaczenie::potoki, "\n", "\n"},
                                           Polaczenie{"Terminal", ProcesInteraktywny::Polaczenie::terminal, "\r",
                                                      "\r\n"}),
                         NazwaPrzypadku());

} // namespace
