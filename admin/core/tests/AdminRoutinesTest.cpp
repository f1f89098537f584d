/*
 * Checks the console's free helper functions: term usage and type names, the syntax check of links
 * in info texts, the bracketing of inactive names, password generation and character classes. Each
 * test calls its function with literal input and compares the result, without a server. The link
 * check can raise a message, so that test holds a scripted dialog object that supplies the answer
 * and records what was shown.
 */
#include "AdminRoutines.h"
#include "Error.h"
#include "InventoryAdminFacade.h"
#include "ScriptedDialogs.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(AdminRoutinesTest, TermUsageNamesByIdAndTheIdsWithout)
{
    // Ids 17 and 19 are known usages whose name is empty, so they have to return an empty text
    // where an unknown id throws.
    const std::pair<int, QString> names[] = {
        {1, "Relative types"}, {17, ""},           {19, ""}, {39, "Unit code systems"}, {63, "Inventory, Location"},
        {1001, "Visit type"},  {1002, "User Role"}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(TermUsageName(id), name) << id;
    // These ids lie beside valid ones: 64 follows 63, and 1000 and 1003 enclose 1001 and 1002.
    for (int id : {0, 64, 1000, 1003}) {
        try {
            TermUsageName(id);
            // Reached only when no exception came. The failure is recorded and the loop goes on
            // with the next id.
            ADD_FAILURE() << id;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("TermUsageID %1 not found").arg(id));
        }
    }
}

// The inventory reads and writes its lookups in the term lists the console shows under these names.
TEST(AdminRoutinesTest, TheInventoryTermListsAreTheUsagesOfTheirNames)
{
    namespace facade = InventoryAdminFacade;
    // A constant that moves to another usage's id fails here with the name it then resolves to.
    const std::pair<int, QString> lists[] = {{facade::kCodeSystemTermList, "Inventory code systems"},
                                             {facade::kItemFormUsage, "Inventory, Form"},
                                             {facade::kItemCategoryUsage, "Inventory, Category"},
                                             {facade::kCurrencyTermList, "Currency"},
                                             {facade::kMedicationClassUsage, "Inventory, Medication class"},
                                             {facade::kRouteUsage, "Inventory, Route"},
                                             {facade::kPriceCategoryTermList, "Inventory, Price category"},
                                             {facade::kCreditTermList, "Inventory, Credit term"},
                                             {facade::kTrackingUsage, "Inventory, Tracking"},
                                             {facade::kLocationTermList, "Inventory, Location"}};
    for (const auto& [id, name] : lists)
        EXPECT_EQ(TermUsageName(id).toStdString(), name.toStdString()) << id;
}

TEST(AdminRoutinesTest, OnlyTheEightUsagesCarryValues)
{
    QList<int> withValues;
    // The sweep passes ids that TermUsageName rejects, such as 0, 64 and 1000, so
    // TermUsageHasKeywords has to answer for unknown ids without throwing.
    for (int id = 0; id <= 1002; ++id) {
        if (TermUsageHasKeywords(id))
            withValues.append(id);
    }
    EXPECT_EQ(withValues, (QList<int>{4, 6, 11, 15, 23, 27, 39, 51}));
}

TEST(AdminRoutinesTest, TermTypesAreWeightAndLength)
{
    EXPECT_EQ(TermTypeName(1), "Weight");
    EXPECT_EQ(TermTypeName(2), "Length");
    EXPECT_THROW(TermTypeName(3), Exception);
}

TEST(AdminRoutinesTest, AnInfoTextsLinkIsCheckedAndAMalformedOneTold)
{
    test::ScriptedDialogs dialogs;
    EXPECT_TRUE(CheckInfoUrlSyntax("No link here"));
    EXPECT_TRUE(CheckInfoUrlSyntax("See <a href=\"https://example.org\">\nthe page</a> for more"));
    EXPECT_TRUE(dialogs.Calls().empty());
    // The answer is queued only now, after the check that the two valid texts showed no message.
    dialogs.AnswerMessage(mrOk);
    // The link is opened but its closing tag is missing.
    EXPECT_FALSE(CheckInfoUrlSyntax("See <a href=\"https://example.org\">the page"));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "Info Url syntax not valid.");
}

TEST(AdminRoutinesTest, InactiveNamesAreBracketedAndTrimmed)
{
    // An active name comes back untouched, blanks included; trimming belongs to the bracketed form
    // alone.
    EXPECT_EQ(FormatActiveName(true, " Norrby "), " Norrby ");
    EXPECT_EQ(FormatActiveName(false, " Norrby "), "[Norrby]");
}

TEST(AdminRoutinesTest, APasswordHasAtLeastThreeCharactersOfAllThreeClasses)
{
    // The three lookaheads each demand one class, and the final part admits only ASCII letters and
    // digits. At length 3 this leaves exactly one character of each class.
    static const QRegularExpression lettersAndDigitsOfEveryClass(
        QStringLiteral("^(?=.*[A-Z])(?=.*[a-z])(?=.*[0-9])[A-Za-z0-9]+$"));
    // Lengths below 3 are raised to 3, the least that holds all three classes: -1 gives max(-1, 3)
    // = 3 characters.
    for (int length : {-1, 0, 1, 2, 3, 8, 14, 20}) {
        QSet<QString> seen;
        for (int round = 0; round < 20; ++round) {
            const QString password = ConsoleHelpers::GeneratePassword(length);
            EXPECT_EQ(password.size(), std::max(length, 3));
            EXPECT_EQ(ConsoleHelpers::CountCharClasses(password), 3) << password.toStdString();
            EXPECT_TRUE(lettersAndDigitsOfEveryClass.match(password).hasMatch()) << password.toStdString();
            seen.insert(password);
        }
        // Short passwords can repeat by chance within 20 rounds, so distinct results are demanded
        // only from 8 characters up.
        if (length >= 8) {
            EXPECT_EQ(seen.size(), 20) << "passwords of " << length << " characters repeat";
        }
    }
}

TEST(AdminRoutinesTest, CharacterClassesAndSets)
{
    // In " 1" the blank counts as a class beside the digit. The three accented capitals make one
    // class together, and the Cyrillic letter belongs to none.
    const std::pair<QString, int> classes[] = {{"", 0}, {" 1", 2}, {"aA1!", 4}, {"ÅÄÖ", 1}, {QString(QChar(0x0416)), 0}};
    for (const auto& [text, count] : classes)
        EXPECT_EQ(ConsoleHelpers::CountCharClasses(text), count) << text.toStdString();
    std::bitset<256> specials;
    specials.set('!').set('#');
    EXPECT_TRUE(ConsoleHelpers::HasCharInSet(specials, "pass#word"));
    EXPECT_FALSE(ConsoleHelpers::HasCharInSet(specials, "password"));
    // The low byte of 0x0121 is 0x21, the code of '!', which is in the set. A lookup that cut the
    // character to eight bits would wrongly find it.
    EXPECT_FALSE(ConsoleHelpers::HasCharInSet(specials, QString(QChar(0x0121))));
}

} // namespace
} // namespace qor
