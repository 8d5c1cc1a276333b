// The whole dialogue end to end: the built program with a given standard
// input, its whole standard output compared byte for byte, and its exit status.
#include "nazwa_przypadku.hpp"
#include "proces.hpp"
#include "teksty_dialogu.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// Every message but the closing prompt leaves two empty lines above it.
std::string komunikat(const std::string& tekst)
{
    return "\n\n" + tekst + '\n';
}

const std::string tytul = komunikat(teksty::kolorTytulu + std::string(teksty::tytul) + teksty::resetKoloru);
const std::string zacheta = komunikat(teksty::zachetaDoPodaniaLiczb);
const std::string uwaga = komunikat(teksty::uwagaOPominietychLiczbach);
const std::string bladZapisu = teksty::bladZapisu + "\n"s;

// Numbers as the table line shows them: each followed by one space.
std::string wierszTablicy(const std::string& liczby)
{
    return liczby.empty() ? "" : liczby + ' ';
}

// The expected output of a dialogue that reaches the final wait.
std::string dialog(const std::string& oczyszczone, const std::string& nieposortowane, const std::string& posortowane,
                   int ileZachet = 1, bool zUwaga = false)
{
    std::string tekst = tytul;
    for (int i = 0; i < ileZachet; ++i) {
        tekst += zacheta;
    }
    tekst += komunikat(teksty::naglowekOczyszczonychDanych + oczyszczone);
    if (zUwaga) {
        tekst += uwaga;
    }
    tekst += komunikat(teksty::naglowekTablicyNieposortowanej + wierszTablicy(nieposortowane));
    tekst += komunikat(teksty::naglowekTablicyPosortowanej + std::string(teksty::kolorPosortowanych) +
                       wierszTablicy(posortowane));
    // The reset stands at the start of the line after the numbers.
    return tekst + teksty::resetKoloru + "\n\n" + teksty::zachetaDoZakonczenia + '\n';
}

// The numbers from `od` to `do_`, counting up or down, separated by spaces.
std::string ciag(int od, int do_)
{
    std::string tekst;
    const int krok = od <= do_ ? 1 : -1;
    for (int i = od;; i += krok) {
        tekst += std::to_string(i);
        if (i == do_) {
            return tekst;
        }
        tekst += ' ';
    }
}

struct PrzypadekDialogu {
    std::string nazwa;
    std::optional<std::string> wejscie; // none: standard input closed
    std::string oczekiwaneWyjscie;
    int oczekiwanyKod = 0;
    WyjscieProgramu wyjscie = WyjscieProgramu::przechwycone;
    std::string oczekiwaneBledy;
};

PrzypadekDialogu rozmowa(std::string nazwa, std::optional<std::string> wejscie, std::string oczekiwaneWyjscie,
                         int oczekiwanyKod = 0, WyjscieProgramu wyjscie = WyjscieProgramu::przechwycone,
                         std::string oczekiwaneBledy = "")
{
    return {std::move(nazwa), std::move(wejscie),        std::move(oczekiwaneWyjscie), oczekiwanyKod,
            wyjscie,          std::move(oczekiwaneBledy)};
}

// A typed line that is cleaned, read, sorted and shown without surprises.
PrzypadekDialogu wiersz(std::string nazwa, const std::string& wpisane, const std::string& oczyszczone,
                        const std::string& nieposortowane, const std::string& posortowane)
{
    return rozmowa(std::move(nazwa), wpisane + '\n', dialog(oczyszczone, nieposortowane, posortowane));
}

void PrintTo(const PrzypadekDialogu& przypadek, std::ostream* os)
{
    *os << przypadek.nazwa;
}

void sprawdzRozmowe(const PrzypadekDialogu& przypadek)
{
    const WynikProgramu wynik = uruchomProgram(przypadek.wejscie, przypadek.wyjscie);
    ASSERT_TRUE(wynik.przerwanie.empty()) << wynik.przerwanie;
    EXPECT_EQ(wynik.wyjscie, przypadek.oczekiwaneWyjscie);
    EXPECT_EQ(wynik.bledy, przypadek.oczekiwaneBledy);
    EXPECT_EQ(wynik.kodWyjscia, przypadek.oczekiwanyKod);
}

class Dialog : public ::testing::TestWithParam<PrzypadekDialogu> {};

TEST_P(Dialog, WritesExactlyTheExpectedOutputAndExitStatus)
{
    sprawdzRozmowe(GetParam());
}

// The worked example written out whole, apart from the texts above, so that
// a fault in the helpers that build the other rows cannot hide.
const std::string przykladRozmowy = "\n"
                                    "\n"
                                    "\033[1;34;40m===== SORTOWANIE BĄBELKOWE =====\033[0m\n"
                                    "\n"
                                    "\n"
                                    "Podaj ciąg liczb całkowitych oddzielonych spacją: \n"
                                    "\n"
                                    "\n"
                                    "Zawartość danych po oczyszczeniu: 5 3 8 -1\n"
                                    "\n"
                                    "\n"
                                    "Zawartość tablicy nieposortowanej: 5 3 8 -1 \n"
                                    "\n"
                                    "\n"
                                    "Zawartość tablicy posortowanej: \033[1;32;40m-1 3 5 8 \n"
                                    "\033[0m\n"
                                    "\n"
                                    "Naciśnij ENTER, aby zakończyć...\n";

const std::vector<PrzypadekDialogu> przypadkiDialogu = {
    rozmowa("WorkedExample", "5 3 x8 -1\n\n", przykladRozmowy),
    // How the line is cleaned and read.
    wiersz("PlainNumbers", "3 1 2", "3 1 2", "3 1 2", "1 2 3"),
    wiersz("LettersBetweenDigitsJoinThem", "a1b2c3", "123", "123", "123"),
    wiersz("CommasAndPointsJoinDigits", "1,5 2.5", "15 25", "15 25", "15 25"),
    wiersz("TabJoinsDigits", "1\t2", "12", "12", "12"),
    wiersz("PlusSignIsDropped", "+7", "7", "7", "7"),
    wiersz("MinusAfterDigitsStartsTheNextNumber", "1-2", "1-2", "1 -2", "-2 1"),
    wiersz("DoubleMinusEndsTheReading", "1--2", "1--2", "1", "1"),
    wiersz("LoneMinusEndsTheReading", "5 - 3", "5 - 3", "5", "5"),
    wiersz("TrailingMinusIsIgnored", "12-", "12-", "12", "12"),
    wiersz("NoNumberAtAll", "--5", "--5", "", ""),
    wiersz("MinusZeroIsZero", "-0", "-0", "0", "0"),
    wiersz("LeadingZerosGo", "007", "007", "7", "7"),
    wiersz("LargestInt", "2147483647", "2147483647", "2147483647", "2147483647"),
    wiersz("FirstNumberTooLarge", "2147483648 1", "2147483648 1", "", ""),
    wiersz("EqualNumbersEndUpSideBySide", "2 1 2 1", "2 1 2 1", "2 1 2 1", "1 1 2 2"),
    wiersz("SmallestInt", "-2147483648", "-2147483648", "-2147483648", "-2147483648"),
    wiersz("TooLargeEndsTheReading", "4 2147483648 1", "4 2147483648 1", "4", "4"),
    wiersz("PolishLettersOnly", "żółć", "", "", ""),
    wiersz("SingleSpaceIsALine", " ", " ", "", ""),
    wiersz("CarriageReturnIsCleanedAway", "3 1\r", "3 1", "3 1", "1 3"),
    // The prompt loop and the end of input.
    rozmowa("EmptyLinesBringThePromptAgain", "\n\n3 1 2\n\n", dialog("3 1 2", "3 1 2", "1 2 3", 3)),
    rozmowa("LastLineWithoutNewline", "3 1 2", dialog("3 1 2", "3 1 2", "1 2 3")),
    rozmowa("InputEndsAtThePrompt", "", tytul + zacheta, 1),
    rozmowa("InputEndsAfterEmptyLines", "\n\n", tytul + zacheta + zacheta + zacheta, 1),
    rozmowa("InputClosed", std::nullopt, tytul + zacheta, 1),
    // The table holds 100 numbers.
    wiersz("HundredNumbersFitExactly", ciag(100, 1), ciag(100, 1), ciag(100, 1), ciag(1, 100)),
    rozmowa("NumbersPastTheHundredthAreDroppedWithANotice", ciag(101, 1) + '\n',
            dialog(ciag(101, 1), ciag(101, 2), ciag(2, 101), 1, true)),
    wiersz("NoNoticeForTextThatIsNoNumber", ciag(1, 100) + " - x", ciag(1, 100) + " - ", ciag(1, 100), ciag(1, 100)),
    wiersz("NoNoticeForANumberTooLarge", ciag(1, 100) + " 2147483648", ciag(1, 100) + " 2147483648", ciag(1, 100),
           ciag(1, 100)),
    // Whatever the bytes of the line.
    wiersz("NulBytesAreDeleted", "4\0 2\0"s, "4 2", "4 2", "2 4"),
    wiersz("InvalidUtf8IsDeleted", "\xff\xfe"s + "3\xc4 1\x80\xc0", "3 1", "3 1", "1 3"),
    // Standard output that cannot be written.
    rozmowa("OutputFull", "3 1 2\n", "", 1, WyjscieProgramu::pelne, bladZapisu),
    rozmowa("OutputClosed", "3 1 2\n", "", 1, WyjscieProgramu::zamkniete, bladZapisu),
};

INSTANTIATE_TEST_SUITE_P(Cases, Dialog, ::testing::ValuesIn(przypadkiDialogu), NazwaPrzypadku());

std::string powtorz(const std::string& tekst, std::size_t ile)
{
    std::string wynik;
    wynik.reserve(tekst.size() * ile);
    for (std::size_t i = 0; i < ile; ++i) {
        wynik += tekst;
    }
    return wynik;
}

// Built here rather than in the table above, so that only this test pays for
// the megabytes: every test runs in a process of its own.
TEST(DlugiWiersz, EightMegabytesOfMixedTextAreCleanedAndReadLikeAnyLine)
{
    // A unit of 33 bytes: Polish letters, a tab, a comma and letters around
    // the numbers 12 and -7, which the cleaning leaves as " 12-7 ".
    const std::string jednostka = "Zażółć 12,\tgęślą-7 jaźń;";
    ASSERT_EQ(jednostka.size(), 33U);
    const std::size_t powtorzenia = std::size_t{8} * 1024 * 1024 / jednostka.size();
    sprawdzRozmowe(rozmowa("EightMegabytesOfMixedText", powtorz(jednostka, powtorzenia) + '\n',
                           dialog(powtorz(" 12-7 ", powtorzenia), powtorz(" 12 -7", 50).substr(1),
                                  powtorz(" -7", 50).substr(1) + powtorz(" 12", 50), 1, true)));
}

} // namespace
