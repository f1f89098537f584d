/*
 * Checks how the macro list offered for a casebook type is built: the order of its entries, their
 * icons and the entry preselected as default. The fixture stores user and common macros in a
 * settings tree through TMactoListCommand, and the tests hand that to BuildMacroChoice and compare
 * the result. Entry 0 means no macro, then come the user's macros with tag 1 and the common ones
 * with tag 2. A user default goes before a common default, and defaultIndex is -1 when neither
 * applies.
 */
#include "MacroChoice.h"
#include "MacroStorage.h"
#include "ParamName.h"
#include "QtPrinters.h"
#include "RegItem.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr int kCasebook = 12;
const QString kUserA = QStringLiteral("{A0000000-0000-0000-0000-00000000000A}");
const QString kUserB = QStringLiteral("{B0000000-0000-0000-0000-00000000000B}");
const QString kCommonC = QStringLiteral("{C0000000-0000-0000-0000-00000000000C}");
const QString kCommonD = QStringLiteral("{D0000000-0000-0000-0000-00000000000D}");
const QString kElsewhere = QStringLiteral("{E0000000-0000-0000-0000-00000000000E}");

// Two macros of the user's (A, B) and two common ones (C, D) offered for casebook type 12.
class MacroChoiceTest : public ::testing::Test {
protected:
    MacroChoiceTest()
    {
        Offer(true, kUserA, QStringLiteral("Visit"));
        Offer(true, kUserB, QStringLiteral("Follow-up"));
        Offer(false, kCommonC, QStringLiteral("Intake"));
        Offer(false, kCommonD, QStringLiteral("Vaccination"));
        // Stored but not added to the casebook type, so it must not be listed. One default case
        // below points at it.
        m_macros.StoreMacro(true, 2, kElsewhere, QStringLiteral("Elsewhere"), QStringLiteral("miLab;mcOverView;-1:"));
    }

    // Offering takes two steps: storing the macro under context kind 2 and linking its id to the
    // casebook type. The order of the calls is the order in the list.
    void Offer(bool userList, const QString& macroID, const QString& name)
    {
        m_macros.StoreMacro(userList, 2, macroID, name, QStringLiteral("miLab;mcOverView;-1:"));
        m_macros.AddCasebookMacro(userList, kCasebook, macroID);
    }

    static QList<int> Images(const TMacroChoice& choice)
    {
        QList<int> images;
        for (const TMacroChoiceItem& item : choice.items)
            images.append(item.imageIndex);
        return images;
    }

    // Must stay before m_macros, which is constructed on it.
    TRegItem m_root{QStringLiteral("settings")};
    TMactoListCommand m_macros{m_root};
};

TEST_F(MacroChoiceTest, ListsNoMacroThenTheUsersThenTheCommonMacros)
{
    const TMacroChoice choice = BuildMacroChoice(m_macros, kCasebook);
    ASSERT_EQ(choice.items.size(), 5);
    const QStringList expected = {QStringLiteral("[No macro]"), QStringLiteral("Visit"), QStringLiteral("Follow-up"),
                                  QStringLiteral("Intake"), QStringLiteral("Vaccination")};
    const QStringList values = {QString(), kUserA, kUserB, kCommonC, kCommonD};
    const QList<int> tags = {0, 1, 1, 2, 2};
    for (int index = 0; index < choice.items.size(); ++index) {
        EXPECT_EQ(choice.items[index].description, expected[index]);
        EXPECT_EQ(choice.items[index].value, values[index]);
        EXPECT_EQ(choice.items[index].tag, tags[index]);
    }
    EXPECT_EQ(Images(choice), QList<int>({-1, 34, 34, 39, 39}));
    EXPECT_EQ(choice.defaultIndex, -1);
}

// An empty default id means that none is stored. The expected images and defaultIndex count the
// "[No macro]" entry as position 0.
struct DefaultCase {
    const char* name;
    QString userDefault;
    QString commonDefault;
    QList<int> images;
    int defaultIndex;
};

class MacroDefaultTest : public MacroChoiceTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(MacroDefaultTest, MarksTheDefaultThatApplies)
{
    const DefaultCase& given = GetParam();
    if (!given.userDefault.isEmpty())
        m_macros.SetDefaultMacroID(true, 2, kCasebook, given.userDefault);
    if (!given.commonDefault.isEmpty())
        m_macros.SetDefaultMacroID(false, 2, kCasebook, given.commonDefault);
    const TMacroChoice choice = BuildMacroChoice(m_macros, kCasebook);
    EXPECT_EQ(Images(choice), given.images);
    EXPECT_EQ(choice.defaultIndex, given.defaultIndex);
}

// A user default in force gets image 56, a common default in force 57, and a common default
// overruled by the user's 58. In the first case B is entry 2 with 56, while C shows 58 instead of
// 39. In the last case the user default is not in the list, so C takes over as entry 3 with 57.
INSTANTIATE_TEST_SUITE_P(
    Defaults, MacroDefaultTest,
    ::testing::Values(DefaultCase{"UserDefaultWins", kUserB, kCommonC, {-1, 34, 56, 58, 39}, 2},
                      DefaultCase{"UserDefaultAlone", kUserA, QString(), {-1, 56, 34, 39, 39}, 1},
                      DefaultCase{"CommonDefaultWithoutUserDefault", QString(), kCommonD, {-1, 34, 34, 39, 57}, 4},
                      DefaultCase{"UserDefaultOutsideTheFolderIsForgotten", kElsewhere, kCommonC, {-1, 34, 34, 57, 39}, 3}),
    test::ParamName{});

TEST_F(MacroChoiceTest, PatientAdministrationReadsTheMacrosOfItsOwnContext)
{
    EXPECT_EQ(MacroContextKind(-100), 3);
    EXPECT_EQ(MacroContextKind(kCasebook), 2);
    // Reuses the id stored as "Visit" under kind 2, so finding "Registration" below proves that
    // kind 3 was read.
    m_macros.StoreMacro(true, 3, kUserA, QStringLiteral("Registration"), QStringLiteral("miPatAttributes;mcNew;-1:"));
    m_macros.AddCasebookMacro(true, -100, kUserA);
    m_macros.SetDefaultMacroID(true, 3, -100, kUserA);

    const TMacroChoice choice = BuildMacroChoice(m_macros, -100);
    // Only "[No macro]" and the one macro linked to -100; the four of casebook type 12 stay out.
    ASSERT_EQ(choice.items.size(), 2);
    EXPECT_EQ(choice.items[1].description, QStringLiteral("Registration"));
    EXPECT_EQ(choice.defaultIndex, 1);
}

} // namespace
} // namespace qor
