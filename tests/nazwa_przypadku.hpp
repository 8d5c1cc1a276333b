// Names each row of a table-driven test after its `nazwa`, so that listings
// and failures say which case it was.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct NazwaPrzypadku {
    template <class Przypadek> std::string operator()(const ::testing::TestParamInfo<Przypadek>& przypadek) const
    {
        return std::string(przypadek.param.nazwa);
    }
};
