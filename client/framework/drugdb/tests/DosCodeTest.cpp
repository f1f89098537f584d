/*
 * Checks that a short dosage and a mask expand into the full instruction text. The parameterised
 * test feeds one code, pattern and mask per case through the public constructor and compares the
 * whole text. Two separate tests cover a missing preparation form and the choice among several
 * pattern rows held in a DataSet.
 */
#include "ZVDosCode.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct DosCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    const char* shortCode;
    const char* pattern;
    const char* mask;
    // Compared exactly, including the single blank that ends every text that is not empty.
    const char* expected;
};

class DosCodeTest : public ::testing::TestWithParam<DosCase> {};

TEST_P(DosCodeTest, ExpandsTheMaskWithTheShortDosage)
{
    // The case strings hold characters such as "½" and "å", so they are read as UTF-8; read as
    // Latin-1 they would neither match a shape nor equal the expected text.
    const DosCase& c = GetParam();
    const TZVDosCode code(QStringLiteral("tablett"), QStringLiteral("tabletter"), QString::fromUtf8(c.shortCode),
                          QString::fromUtf8(c.pattern), QString::fromUtf8(c.mask));
    EXPECT_EQ(code.GetDosageText(), QString::fromUtf8(c.expected));
}

// In "2+1" the first "#" takes 2, which makes the first "<form>" plural; the count then starts
// afresh, and the 1 makes the second singular. In "1x0" the 0 drops "[# gånger]" but both blanks
// around it stay, hence the double blank before "dagligen". In "123" the mask has room for 1 and 2
// only, and the 3 is lost.
INSTANTIATE_TEST_SUITE_P(
    Codes, DosCodeTest,
    ::testing::Values(
        DosCase{"OneThreeTimes", "1x3", " #x# ", "# <form> # gånger dagligen", "1 tablett 3 gånger dagligen "},
        DosCase{"PluralFromTwo", "2x3", "#x#", "# <form> # gånger dagligen", "2 tabletter 3 gånger dagligen "},
        DosCase{"FractionIsSingular", "½x2", "#x#", "# <form> # gånger", "½ tablett 2 gånger "},
        DosCase{"LeadingNumberOfAMixedAmount", "2½", "##", "## <form>", "2½ tabletter "},
        DosCase{"PluralOnlyUntilTheNextForm", "2+1", "#+#", "# <form> och # <form>", "2 tabletter och 1 tablett "},
        DosCase{"OtherShapeGivesNothing", "1x3", "#+#", "# <form>", ""},
        DosCase{"BracketKeptForADigit", "1+1", "#+#", "# <form> [och # på kvällen]", "1 tablett och 1 på kvällen "},
        DosCase{"BracketDroppedForZero", "1+0", "#+#", "# <form> [och # på kvällen]", "1 tablett "},
        DosCase{"BracketDroppedForAFraction", "1+½", "#+#", "# <form> [och # på kvällen]", "1 tablett "},
        DosCase{"BracketWithoutHashStays", "1", "#", "# <form> [vid behov]", "1 tablett [vid behov] "},
        DosCase{"DroppedGroupLeavesItsBlanks", "1x0", "#x#", "# <form> [# gånger] dagligen", "1 tablett  dagligen "},
        DosCase{"KeptGroupInTheMiddle", "2x1", "#x#", "# <form> [# gånger] dagligen", "2 tabletter 1 gånger dagligen "},
        DosCase{"NestedBracketsStayInTheGroup", "1+2", "#+#", "# <form> [och # [extra]]", "1 tablett och 2 [extra] "},
        DosCase{"UnusedPlaceholdersStay", "1", "#", "# <form> och # till", "1 tablett och # till "},
        DosCase{"SurplusAmountsAreDropped", "123", "###", "# <form> #", "1 tablett 2 "},
        DosCase{"BlankMarkSeparatesWords", "2", "#", "#¤<form>¤dagligen", "2 tabletter dagligen "}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaves out one form at a time: either one missing is enough for the message, even though the
// mask "#" has no "<form>" to fill.
TEST(DosCodeFormsTest, MissingFormIsReported)
{
    EXPECT_EQ(TZVDosCode({}, QStringLiteral("tabletter"), QStringLiteral("1"), QStringLiteral("#"), QStringLiteral("#"))
                  .GetDosageText(),
              QStringLiteral("Preparation form missing..."));
    EXPECT_EQ(
        TZVDosCode(QStringLiteral("tablett"), {}, QStringLiteral("1"), QStringLiteral("#"), QStringLiteral("#")).GetDosageText(),
        QStringLiteral("Preparation form missing..."));
}

TEST(DosCodeFormsTest, PatternRowsGiveTheFirstOfTheSameShape)
{
    // "2x2" has the shape "#x#": row one ("#") does not fit, row two fits once its blanks are
    // trimmed, and row three has the same shape but comes too late.
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("ShortDosage")});
    rows.AddFieldDef({QStringLiteral("MaskText")});
    for (const auto& [pattern, mask] :
         {std::pair{"#", "# <form> dagligen"}, std::pair{" #x# ", "# <form> # gånger"}, std::pair{"#x#", "never used"}}) {
        rows.Append();
        rows.FieldByName(QStringLiteral("ShortDosage")).SetAsString(QString::fromUtf8(pattern));
        rows.FieldByName(QStringLiteral("MaskText")).SetAsString(QString::fromUtf8(mask));
        rows.Post();
    }

    // The plural form is the last argument here, whereas the constructor takes it second.
    EXPECT_EQ(TZVDosCode::CreateFromPatterns(QStringLiteral("kapsel"), rows, QStringLiteral("2x2"), QStringLiteral("kapslar"))
                  .GetDosageText(),
              QStringLiteral("2 kapslar 2 gånger "));
}

} // namespace
} // namespace qor
