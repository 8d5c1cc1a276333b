// The cleaning filters the line through a table of answers the pattern gave
// about single bytes. These tests hold it against the pattern itself: every
// byte value, and lines that mix the bytes a table is most easily wrong
// about, must come out exactly as std::regex_replace leaves them.
#include "dialog.hpp"
#include "stan_poczatkowy.hpp"
#include "wyrazenia_regularne.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

std::string oczyszczone(const std::string& wiersz)
{
    przywrocStanPoczatkowy();
    suroweDaneUzytkownika = wiersz;
    oczyscDaneUzytkownika();
    return oczyszczoneDaneUzytkownika;
}

std::string wedlugWzorca(const std::string& wiersz)
{
    const std::regex niedozwoloneZnaki(wzorzecNiedozwolonychZnakow, std::regex::ECMAScript);
    return std::regex_replace(wiersz, niedozwoloneZnaki, "");
}

// Each value alone, so that the table's answer for it is the only one used.
TEST(Czyszczenie, EveryByteValueIsKeptOrDeletedAsThePatternSays)
{
    for (int wartosc = 0; wartosc < 256; ++wartosc) {
        const std::string bajt(1, static_cast<char>(wartosc));
        EXPECT_EQ(oczyszczone(bajt), wedlugWzorca(bajt)) << "byte value " << wartosc;
    }
}

TEST(Czyszczenie, MixedLinesComeOutAsReplacingEveryMatchLeavesThem)
{
    std::string kazdyBajt;
    for (int wartosc = 0; wartosc < 256; ++wartosc) {
        kazdyBajt += static_cast<char>(wartosc);
    }
    const std::string wiersze[] = {
        kazdyBajt,
        std::string(kazdyBajt.rbegin(), kazdyBajt.rend()) + kazdyBajt,
        "\0"
        "1\0"
        "-2\0\0 3\0"s,
        "3 1\r",
        "1\t2 \t-3\t\t",
        "\x80\xff"
        "12\xc4\x85 -7\xe2\x80\x94"
        "5\xfe\xa0 0\x9f"s,
        "Zażółć 12,\tgęślą-7 jaźń; 2147483647 x9 \r",
        "",
    };
    for (const std::string& wiersz : wiersze) {
        EXPECT_EQ(oczyszczone(wiersz), wedlugWzorca(wiersz)) << "line of " << wiersz.size() << " bytes";
    }
}

} // namespace
