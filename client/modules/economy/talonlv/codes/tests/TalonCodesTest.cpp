/*
 * Checks the shared talon code tables: codes and display texts must find each other, texts may
 * hold only ASCII and Latvian letters, and list order, list sizes and the manipulation rules must
 * stay as they are. The tables are globals, so the fixture creates them before a test and releases
 * them after it, while the lifetime test makes those calls itself. In the choice lists the name is
 * the text shown and the value is the code, so GetValue goes from text to code and FindName goes
 * back. The E form and manipulation rule lists use the short code as the name instead.
 */
#include "TalonCodes.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

QStringList Names(const INameValue& list)
{
    QStringList names;
    list.AddNamesTo(names);
    return names;
}

QStringList Values(const INameValue& list)
{
    QStringList values;
    list.AddValuesTo(values);
    return values;
}

// The tests below dereference the table pointers without further setup, so they rely on SetUp
// having filled them. Releasing in TearDown keeps one test's tables from reaching the next.
class TalonCodeTablesTest : public ::testing::Test {
protected:
    void SetUp() override { CreateTalonCodeTables(); }
    void TearDown() override { ReleaseTalonCodeTables(); }
};

TEST_F(TalonCodeTablesTest, CodesAndDisplayTextsLookEachOtherUpInEveryChoiceList)
{
    // Each case takes the pointer a table has at that moment. The cases therefore have to be built
    // inside the test body, after SetUp; built at static initialisation they would hold whatever
    // the globals held before creation.
    struct Case {
        const char* table;
        INameValuePtr list;
        QString code;
        QString text;
    };
    const std::vector<Case> cases{
        {"payers", TalonPayers, "2", QStringLiteral("Apdrošinātājs")},
        {"insurers", TalonInsurers, "08", QStringLiteral("Rīgas slimokase (RSK)")},
        {"territories", TalonTerritories, "15", QStringLiteral("Latgales")},
        {"unit types", TalonUnitTypes, "5", QStringLiteral("dežurarsts")},
        {"assistance", TalonAssistanceTypes, "3", QStringLiteral("tiešas pieejamibas specialista konsultacija")},
        {"episodes", TalonEpisodeTypes, "7", QStringLiteral("tikai paligkabinetu pakalpojumu")},
        {"specialities", TalonSpecialities, "PP18", QStringLiteral("PP18 - Flebologs")},
        {"specialities", TalonSpecialities, "M02", QStringLiteral("M02 - Elektropunktūras diagnostika pēc Folla metodes")},
        {"patient groups", TalonPatientGroups, "11", QStringLiteral("11 - Bērns līdz 18 gadu vecumam")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // A fatal check, because the next lines dereference the list; a missing table ends the
        // test here with its trace name instead of crashing.
        ASSERT_TRUE(c.list);
        EXPECT_EQ(c.list->GetValue(c.text), c.code);
        EXPECT_EQ(c.list->FindName(c.code), c.text);
    }
    // A code that is not in the list gives an empty text rather than an error.
    EXPECT_EQ(TalonPayers->FindName(QStringLiteral("9")), QString());
}

// Latvian letters only: no Western code-page stand-ins (â for ā, ð for š), no letters lost to "?".
TEST_F(TalonCodeTablesTest, DisplayTextsAreLatvianText)
{
    const QString latvian = QStringLiteral("āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ");
    QStringList texts;
    for (const INameValuePtr& list : {TalonPayers, TalonInsurers, TalonPatientGroups, TalonUnitTypes, TalonAssistanceTypes,
                                      TalonEpisodeTypes, TalonSpecialities, TalonTerritories})
        texts << Names(*list);
    // E forms are listed under their short code, so the readable text to check is the value, not
    // the name.
    for (const QString& form : Names(*TalonEForms))
        texts << TalonEForms->GetValue(form);
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(u'?')) << text.toStdString();
        // A letter passes when it is plain ASCII or in the list above: ā (U+0101) is listed and
        // passes, while â (U+00E2) is beyond 0x80 and not listed, so it fails.
        EXPECT_TRUE(std::all_of(text.cbegin(), text.cend(), [&](QChar letter) {
            return letter.unicode() < 0x80 || latvian.contains(letter);
        })) << text.toStdString();
    }
}

TEST_F(TalonCodeTablesTest, ChoiceListsStartWithABlankItemThatMeansNothingChosen)
{
    for (const INameValuePtr& list : {TalonPayers, TalonInsurers, TalonEForms, TalonUnitTypes, TalonAssistanceTypes,
                                      TalonEpisodeTypes, TalonSpecialities, TalonTerritories}) {
        // The blank item has an empty name but a single space as its value, so looking up an empty
        // text gives " " and not an empty string.
        EXPECT_EQ(Names(*list).first(), QString());
        EXPECT_EQ(list->GetValue(QString()), QStringLiteral(" "));
    }
    EXPECT_EQ(Names(*TalonPayers), (QStringList{QString(), "Valsts", "Pacients", QStringLiteral("Apdrošinātājs"),
                                                QStringLiteral("Darba devējs"), QStringLiteral("Cits maksātājs")}));
    // The index counts the blank item: blank is 0, Valsts 1, Pacients 2, Apdrošinātājs 3.
    // Inserting a payer before it moves the text away from the constant.
    EXPECT_EQ(Names(*TalonPayers).at(kTalonInsurerPayerIndex), QStringLiteral("Apdrošinātājs"));
    // Patient groups are the exception and begin directly with a real entry.
    EXPECT_FALSE(Names(*TalonPatientGroups).first().isEmpty());
}

TEST_F(TalonCodeTablesTest, SpecialitiesKeepTheirOrderAndTheDefaultIndexNamesA157)
{
    const QStringList codes = Values(*TalonSpecialities);
    // The count includes the blank item, so 117 values stand for 116 specialities. The check is
    // fatal because the lines below index into the list.
    ASSERT_EQ(codes.size(), 117);
    EXPECT_EQ(Names(*TalonSpecialities).at(kTalonDefaultSpecialityIndex), QStringLiteral("A157 - Bernu nefrologs"));
    // Starts at 1 to step over the blank item.
    EXPECT_EQ(codes.mid(1, 3), (QStringList{"A011", "A012", "A013"}));
    // These pairs pin the places where the numbering jumps or the letter changes. If A232 were
    // missing, indexOf would give -1 and at(0) would be the blank item, so the check would fail
    // without reading out of range.
    EXPECT_EQ(codes.at(codes.indexOf("A232") + 1), QStringLiteral("M01"));
    EXPECT_EQ(codes.at(codes.indexOf("M55") + 1), QStringLiteral("M59"));
    EXPECT_EQ(codes.at(codes.indexOf("P24") + 1), QStringLiteral("P26"));
    EXPECT_EQ(codes.last(), QStringLiteral("PP18"));
    // List lines have the form name=value, so an equals sign left in a name would show that a line
    // was split in the wrong place.
    for (const QString& text : Names(*TalonSpecialities).mid(1))
        EXPECT_FALSE(text.contains(u'=')) << text.toStdString();
}

TEST_F(TalonCodeTablesTest, PatientGroupsStartWithTheirTwoCharacterCode)
{
    const QStringList codes = Values(*TalonPatientGroups);
    const QStringList texts = Names(*TalonPatientGroups);
    ASSERT_EQ(codes.size(), 39);
    // Codes and texts are read by the same index, so this also checks that both lists run in step:
    // code "11" has to sit beside "11 - Bērns līdz 18 gadu vecumam".
    for (qsizetype at = 0; at < codes.size(); ++at) {
        EXPECT_EQ(codes[at].size(), 2);
        EXPECT_TRUE(texts[at].startsWith(codes[at] + QStringLiteral(" - "))) << texts[at].toStdString();
    }
    // The double quotes are part of the text and must survive into the list.
    EXPECT_TRUE(texts.last().contains(QStringLiteral("\"Rindu likvidēšanai ambulatorajā aprūpē\"")));
}

TEST_F(TalonCodeTablesTest, EFormsAreStoredByTheirShortCode)
{
    EXPECT_EQ(Names(*TalonEForms), (QStringList{QString(), "E 106", "E 109", "E 112", "E 121"}));
    EXPECT_TRUE(TalonEForms->GetValue(QStringLiteral("E 121")).startsWith(QStringLiteral("Pensionāra")));
}

TEST_F(TalonCodeTablesTest, ManipulationRulesGiveTheSpecialitiesAndDiagnosesOfACode)
{
    const QStringList codes = Names(*TalonManipulationSpecialities);
    ASSERT_EQ(codes.size(), 107);
    // Comparing with a sorted copy proves the order but would let a repeated code through, which
    // is why one code is also counted.
    QStringList ascending = codes;
    ascending.sort();
    EXPECT_EQ(codes, ascending);
    EXPECT_EQ(codes.count("03070"), 1);
    EXPECT_EQ(TalonManipulationSpecialities->GetValue("01062"), QStringLiteral("P02"));
    // Several specialities come back as one string, separated by a comma and a space, in ascending
    // order.
    EXPECT_EQ(TalonManipulationSpecialities->GetValue("18118"), QStringLiteral("P02, P15"));
    EXPECT_EQ(TalonManipulationSpecialities->GetValue("03134"), QStringLiteral("P01, P02, P15"));
    EXPECT_EQ(TalonManipulationSpecialities->GetValue("03126"), QString());

    EXPECT_EQ(Names(*TalonManipulationDiagnoses).size(), 18);
    EXPECT_EQ(TalonManipulationDiagnoses->GetValue("17010"), QStringLiteral("H53, H54.2"));
    // Two manipulation codes may carry the same diagnoses; comparing the results keeps them equal
    // without repeating the text.
    EXPECT_EQ(TalonManipulationDiagnoses->GetValue("41047"), TalonManipulationDiagnoses->GetValue("41045"));
}

// Uses no fixture, because creating and releasing are themselves under test here and a TearDown
// would release a second time.
TEST(TalonCodeTablesLifetimeTest, ReleaseClearsEveryTable)
{
    CreateTalonCodeTables();
    EnsureTalonManipulations();
    ASSERT_TRUE(TalonManipulations);
    ReleaseTalonCodeTables();
    EXPECT_FALSE(TalonPayers);
    EXPECT_FALSE(TalonTerritories);
    EXPECT_FALSE(TalonManipulations);
    // Release must leave the manipulations in a state from which they can be built again, not just
    // empty the pointer for good.
    EnsureTalonManipulations();
    EXPECT_TRUE(TalonManipulations);
    ReleaseTalonCodeTables();
}

} // namespace
} // namespace qor::test
