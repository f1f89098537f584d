/*
 * Checks the two list parsers on plain text, without a database. The tables pair each input with
 * the expected list or with nullopt, which keeps "well formed but empty" apart from "malformed".
 */
#include "TimeSerieValues.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using TimeSerieValues::ParseElementRun;
using TimeSerieValues::ParseGroupIds;

TEST(TimeSerieListsTest, TemplateListsAreACommaThenEachIdFollowedByAComma)
{
    // A lone comma is an empty list, but text without the leading or closing comma is refused.
    // Negative ids pass, and 99999999999 is refused because it does not fit an int.
    const struct {
        const char* text;
        std::optional<QList<int>> ids;
    } cases[] = {
        {",12,-100,", QList<int>{12, -100}},
        {",", QList<int>{}},
        {",7,", QList<int>{7}},
        {"", std::nullopt},
        {"12,", std::nullopt},
        {",12", std::nullopt},
        {",1;DROP TABLE ts_templates,", std::nullopt},
        {",99999999999,", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseGroupIds(QString::fromLatin1(c.text)), c.ids) << c.text;
}

TEST(TimeSerieListsTest, ItemListsAreARunOfElementsOfOneName)
{
    // Entities are decoded, so "&amp;" comes back as "&". A wrong element name, a cut-off end tag
    // or a nested element refuses the whole text.
    const struct {
        const char* text;
        std::optional<QStringList> texts;
    } cases[] = {
        {"<a>Hb</a><a>CRP</a>", QStringList{"Hb", "CRP"}},
        {"", QStringList{}},
        {"<a>S-Na &amp; K</a>", QStringList{"S-Na & K"}},
        {"<i>12</i>", std::nullopt},
        {"<a>Hb</a", std::nullopt},
        {"<a><b>Hb</b></a>", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseElementRun(QString::fromUtf8(c.text), QStringLiteral("a")), c.texts) << c.text;
}

} // namespace
} // namespace qor
