/*
 * Drives the child development settings page through its combo boxes and checks what is shown and
 * what ends up in the settings tree. A typical test puts lists in the tree with Store, opens the
 * page with ActivatePage, picks an examination with Choose, and then saves or cancels. The tree
 * lives in the fixture's frame data, and results are read back from it directly or through a
 * settings object on the same root. A list is stored as choice indexes joined by semicolons, one
 * per row, so the order of the rows is part of the stored format. Lists must be in the tree before
 * the first activation, as a later one does not reload them.
 */
#include "ChildDevelop_Settings.h"

#include "ChildControls.h"
#include "ChildDevelopmentSettings.h"
#include "ScriptedDialogs.h"
#include "SettingsFrameChildDevelop.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

class ChildDevelopSettingsPageTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from its own empty tree
    // and no stored key carries over.
    void SetUp() override { m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings"))); }

    TRegItem* Root() { return GetChildDevelopSettingsRoot(*m_frameData.Settings()); }
    TZVChildDevelopmentSettings Settings() { return TZVChildDevelopmentSettings(Root()); }
    // Lists the direct children in the tree's own order. A test that expects several keys sorts
    // the result first, so as not to depend on the order of writing.
    QStringList StoredKeys()
    {
        QStringList keys;
        for (int k = 0; k < Root()->Count(); ++k)
            keys << Root()->GetChild(k)->Name();
        return keys;
    }
    void Store(const QString& key, const QString& text)
    {
        Root()->Add(std::make_unique<TRegItem>(key, TRegDataType::dtString, text));
    }
    static void Choose(TZVChildDevelopSettingsFrame& page, const char* examination)
    {
        page.Examination().setCurrentText(QString::fromUtf8(examination));
    }
    // Searches the values frame shown at the moment and dereferences the result, so the page must
    // be activated and the row must belong to the chosen examination.
    static QComboBox& Row(const TZVChildDevelopSettingsFrame& page, const char* combo)
    {
        return *test::Control<QComboBox>(*page.Values(), combo);
    }

    TZVFrameData m_frameData;
};

TEST_F(ChildDevelopSettingsPageTest, OpensOnFourWeeksWithTheBuiltInDefaults)
{
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    EXPECT_EQ(page.Examination().count(), 9);
    EXPECT_EQ(page.Examination().currentText(), QStringLiteral("4 veckor"));
    // The item data holds the examination type, which counts from 1, while the combo index counts
    // from 0: index 8 carries type 9.
    EXPECT_EQ(page.Examination().itemData(8).toInt(), 9);
    ASSERT_NE(page.Values(), nullptr);
    EXPECT_EQ(page.Values()->GetValues(), TChildDevSettingValuesArray(8, 1));
    // Both rows are at index 1 but read differently, since each row has its own choice texts. The
    // index is what gets stored, not the text.
    EXPECT_EQ(Row(page, "cmbKomFol").currentText(), QStringLiteral("+"));
    EXPECT_EQ(Row(page, "cmbSynVa").currentText(), QStringLiteral("0"));
    EXPECT_FALSE(page.IsModified());
    // Saving an untouched page writes no key, so the built-in defaults do not turn into stored
    // values.
    page.SavePage();
    EXPECT_TRUE(StoredKeys().isEmpty());
}

TEST_F(ChildDevelopSettingsPageTest, AChangedRowIsStoredUnderItsExaminationOnly)
{
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    Row(page, "cmbGrovSym").setCurrentIndex(2);
    EXPECT_TRUE(page.IsModified());
    page.SavePage();
    // The list is written whole: the changed first row gives 2 and the seven untouched rows are
    // written as 1.
    EXPECT_EQ(StoredKeys(), QStringList{QStringLiteral("FourWeekValues")});
    EXPECT_EQ(Root()->Find(QStringLiteral("FourWeekValues"))->GetValueText(), QStringLiteral("2;1;1;1;1;1;1;1"));
}

TEST_F(ChildDevelopSettingsPageTest, CancelWritesNothing)
{
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    Row(page, "cmbGrovSym").setCurrentIndex(3);
    page.CancelPage();
    EXPECT_TRUE(StoredKeys().isEmpty());
}

TEST_F(ChildDevelopSettingsPageTest, ResetStoresTheAllOneList)
{
    Store(QStringLiteral("EightMonthValues"), QStringLiteral("0;2;2;0;2"));
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    Choose(page, "8 månader");
    EXPECT_EQ(page.Values()->GetValues(), (TChildDevSettingValuesArray{0, 2, 2, 0, 2}));
    // Loading stored values into the rows must not count as a change by the user.
    EXPECT_FALSE(page.IsModified());
    page.ResetButton().click();
    EXPECT_TRUE(page.IsModified());
    page.SavePage();
    // The reset list is really stored. Had the key just been removed, GetValues would return an
    // empty list instead of five ones.
    EXPECT_EQ(Settings().GetValues(4), TChildDevSettingValuesArray(5, 1));
}

TEST_F(ChildDevelopSettingsPageTest, ValuesChosenEarlierOnThePageComeBackAndAreAllWritten)
{
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    Choose(page, "10 månader");
    Row(page, "cmbKomLek").setCurrentIndex(3);
    Choose(page, "4 år");
    Row(page, "cmbSynHo").setCurrentIndex(2);
    // Going back to an examination must bring up the unsaved choice made before leaving it, not
    // the stored or default one.
    Choose(page, "10 månader");
    EXPECT_EQ(Row(page, "cmbKomLek").currentText(), QStringLiteral("M"));
    page.SavePage();
    QStringList keys = StoredKeys();
    keys.sort();
    // The four-week list is written although nobody changed it, because the page opened on it. The
    // six examinations that were never shown get no key.
    EXPECT_EQ(keys, (QStringList{"FourWeekValues", "FourYearValues", "TenMonthValues"}));
    EXPECT_EQ(Settings().GetValues(1), TChildDevSettingValuesArray(8, 1));
    // cmbKomLek is the fourth of ten rows, hence the 3 in fourth place. In the four-year list
    // below, cmbSynHo is the twelfth of thirteen.
    EXPECT_EQ(Settings().GetValues(5), (TChildDevSettingValuesArray{1, 1, 1, 3, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Settings().GetValues(8), (TChildDevSettingValuesArray{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1}));
}

TEST_F(ChildDevelopSettingsPageTest, StoredListsAreShownUnderTheirOwnKeyOnly)
{
    Store(QStringLiteral("SixMonthWeekValues"), QStringLiteral("0;1;2;3;0;1;2;1;2;0"));
    // The similar key SixMonthValues must be ignored: the six-month examination reads
    // SixMonthWeekValues.
    Store(QStringLiteral("SixMonthValues"), QStringLiteral("3;3;3;3;3;3;3;3;3;3"));
    // A key with empty text counts as no list, so its ten rows show the default 1.
    Store(QStringLiteral("TenMonthValues"), QString());
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    Choose(page, "6 månader");
    EXPECT_EQ(page.Values()->GetValues(), (TChildDevSettingValuesArray{0, 1, 2, 3, 0, 1, 2, 1, 2, 0}));
    Choose(page, "10 månader");
    EXPECT_EQ(page.Values()->GetValues(), TChildDevSettingValuesArray(10, 1));
    EXPECT_FALSE(page.IsModified());
}

TEST_F(ChildDevelopSettingsPageTest, AnEntryOutsideTheRowsChoicesShowsNone)
{
    Store(QStringLiteral("EightMonthValues"), QStringLiteral("3;1;7;1;-1"));
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    Choose(page, "8 månader");
    // An index the row has no choice for becomes -1, no selection. Here the first row lacks a
    // choice 3, although other rows have one, the third has no 7, and the stored -1 stays as it
    // is.
    EXPECT_EQ(page.Values()->GetValues(), (TChildDevSettingValuesArray{-1, 1, -1, 1, -1}));
}

TEST_F(ChildDevelopSettingsPageTest, AShortStoredListLeavesTheRestAtTheBuiltInDefault)
{
    Store(QStringLiteral("FourWeekValues"), QStringLiteral("2;3"));
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    EXPECT_EQ(page.Values()->GetValues(), (TChildDevSettingValuesArray{2, 3, 1, 1, 1, 1, 1, 1}));
}

TEST_F(ChildDevelopSettingsPageTest, TheStoredValuesAreReadOnTheFirstActivationOnly)
{
    TZVChildDevelopSettingsFrame page;
    // Stored after the page is built but before it is activated, and still picked up, so the
    // constructor must not read the values.
    Store(QStringLiteral("FourWeekValues"), QStringLiteral("0;0;0;0;0;0;0;3"));
    page.ActivatePage();
    EXPECT_EQ(page.Values()->GetValues(), (TChildDevSettingValuesArray{0, 0, 0, 0, 0, 0, 0, -1}));
    Root()->Find(QStringLiteral("FourWeekValues"))->SetValue(QStringLiteral("2;2;2;2;2;2;2;2"));
    page.ActivatePage();
    EXPECT_EQ(page.Values()->GetValues().first(), 0);
}

TEST_F(ChildDevelopSettingsPageTest, AnUnreadableListIsReportedAndShowsTheBuiltInDefaults)
{
    Store(QStringLiteral("FourWeekValues"), QStringLiteral("x"));
    Store(QStringLiteral("TenMonthValues"), QStringLiteral("1;;2"));
    test::ScriptedDialogs dialogs;
    // One answer is queued for each unreadable list. The first message comes on activation, the
    // second not until the ten-month examination is chosen.
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    EXPECT_EQ(dialogs.Calls().size(), 1u) << "told once";
    Choose(page, "10 månader");
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(page.Values()->GetValues(), TChildDevSettingValuesArray(10, 1));
    EXPECT_FALSE(page.IsModified());
    page.SavePage();
    // The defaults shown in place of an unreadable list are no change, so saving leaves the stored
    // text as it was.
    EXPECT_EQ(Root()->Find(QStringLiteral("TenMonthValues"))->GetValueText(), QStringLiteral("1;;2")) << "kept";
}

TEST_F(ChildDevelopSettingsPageTest, EachExaminationShowsItsRowsInListOrder)
{
    TZVChildDevelopSettingsFrame page;
    page.ActivatePage();
    Choose(page, "5-6 år");
    // Values are stored by position, so this order must hold: moving a row would tie the entries
    // of existing lists to the wrong combo boxes.
    const QList<QComboBox*> combos = page.Values()->findChildren<QComboBox*>();
    QStringList names;
    for (const QComboBox* combo : combos)
        names << combo->objectName();
    EXPECT_EQ(names,
              (QStringList{"cmbGrovSta", "cmbGrovHop", "cmbFinKli", "cmbFinKop", "cmbKomLys", "cmbKomBer", "cmbKomLek",
                           "cmbKogRak", "cmbKogRit", "cmbKogVan", "cmbSpr", "cmbHorsHo", "cmbHorsVa", "cmbSynHo", "cmbSynVa"}));
    EXPECT_EQ(page.Values()->ExamType(), 9);
}

} // namespace
} // namespace qor
