#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qor::test {

// A birth date (1961-04-15) typed and shown under one of the programs' locales: the machine's
// default (C) or an edition's.
struct LocaleCase {
    const char* locale;
    const char* digits; // typed key by key, in the field order of the locale
    const char* shown;
};

inline void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.locale;
}

inline std::string LocaleCaseName(const ::testing::TestParamInfo<LocaleCase>& info)
{
    return info.param.locale;
}

} // namespace qor::test
