/*
 * Checks how a term's input type is read from text and how its list of allowed values is fetched
 * and searched. The values come from a loader function that runs on first need, and the name
 * lookups all work on the list it returned.
 */
#include "ZvTerm.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

struct KindCase {
    const char* inputType;
    TermInputKind expected;
};

class TermInputKindTest : public ::testing::TestWithParam<KindCase> {};

// Only the first character decides, and it is matched exactly: "t" and " T" give None, as does an
// empty text.
TEST_P(TermInputKindTest, FromTheFirstLetter)
{
    EXPECT_EQ(TermInputKindFromText(GetParam().inputType), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TermInputKindTest,
                         ::testing::Values(KindCase{"T", TermInputKind::Text}, KindCase{"Text", TermInputKind::Text},
                                           KindCase{"RegExp", TermInputKind::RegExp},
                                           KindCase{"M", TermInputKind::MultipleChoice},
                                           KindCase{"Single", TermInputKind::SingleChoice}, KindCase{"N", TermInputKind::Number},
                                           KindCase{"D", TermInputKind::Date}, KindCase{"X", TermInputKind::None},
                                           KindCase{"t", TermInputKind::None}, KindCase{" T", TermInputKind::None},
                                           KindCase{"", TermInputKind::None}));

class TermValuesTest : public ::testing::Test {
protected:
    TermValuesTest()
    {
        // The lambda captures the fixture, which owns the term and so outlives every call.
        term.SetValuesLoader([this](int termId) {
            ++loads;
            loadedTermId = termId;
            return std::vector<TzvTerm>{{1, "Married"}, {2, "Single"}, {3, "Widowed"}};
        });
    }

    TzvTerm term{40, "Marital status"};
    int loads = 0;
    int loadedTermId = 0;
};

// Setting the loader does not run it. The first GetValues does, with the term's own ID 40, and the
// later calls reuse the kept list.
TEST_F(TermValuesTest, LoadsOnceForTheTermId)
{
    EXPECT_EQ(loads, 0);
    ASSERT_EQ(term.GetValues().size(), 3U);
    term.ValueNames();
    term.HasValueName("single");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(loadedTermId, 40);
    EXPECT_EQ(term.GetValues()[2].termId, 3);
}

TEST_F(TermValuesTest, ValueNamesInOrder)
{
    EXPECT_EQ(term.ValueNames(), QStringList({"Married", "Single", "Widowed"}));
}

TEST_F(TermValuesTest, NamesCompareWithoutCase)
{
    EXPECT_TRUE(term.HasValueName("SINGLE"));
    EXPECT_FALSE(term.HasValueName("Divorced"));
    EXPECT_FALSE(term.HasValueName(""));
}

// The result follows the order of the names asked for, not of the loaded list, so "widowed" (3)
// precedes "married" (1). The returned names have the loaded spelling.
TEST_F(TermValuesTest, ValuesNamedFollowTheNamesAndSkipUnknown)
{
    const std::vector<TzvTerm> found = term.ValuesNamed({"widowed", "Divorced", "married"});
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].termId, 3);
    EXPECT_EQ(found[1].termId, 1);
    EXPECT_EQ(found[1].termName, "Married");
}

TEST_F(TermValuesTest, UnknownValueNamesKeepTheirSpelling)
{
    EXPECT_EQ(term.UnknownValueNames({"Divorced", "single", "other"}), QStringList({"Divorced", "other"}));
}

// With no loader the list is empty, which makes every name unknown.
TEST(TermWithoutLoaderTest, HasNoValues)
{
    TzvTerm term(5, "Title");
    EXPECT_TRUE(term.GetValues().empty());
    EXPECT_EQ(term.UnknownValueNames({"Dr."}), QStringList({"Dr."}));
}

} // namespace
} // namespace qor
