/*
 * Tests the diagnosis short list twice: first the functions that split, save and join its entries,
 * then the dialog that works on them. The function tests run tables of cases on plain strings. The
 * dialog tests set a list text, drive the widgets as a user would and read the list text back
 * after OK or Remove. An entry is a code, a point and a text, one entry to a line.
 */
#include "EcDiagnoseShortList.h"
#include "EcSelectDiagnose.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Only the first point divides, so "J06.9. Övre" gives code "J06" and leaves "9. Övre" in the
// text. Blanks around both parts are dropped, and an entry without a point is all text.
TEST(EcDiagnoseShortListTest, AnEntrySplitsAtItsFirstPoint)
{
    const struct Case {
        QString entry;
        TShortListDiagnosis split;
    } cases[] = {
        {QStringLiteral("J06.9. Övre luftvägsinfektion"), {QStringLiteral("J06"), QStringLiteral("9. Övre luftvägsinfektion")}},
        {QStringLiteral(" M545 . Lumbago "), {QStringLiteral("M545"), QStringLiteral("Lumbago")}},
        {QStringLiteral("Lumbago"), {QString(), QStringLiteral("Lumbago")}},
        {QStringLiteral("R51."), {QStringLiteral("R51"), QString()}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitShortListEntry(c.entry), c.split) << c.entry.toStdString();
    // A text of 600 letters must come back cut to the limit.
    EXPECT_EQ(SplitShortListEntry(QStringLiteral("X.") + QString(600, u'a')).Text.size(), kShortListTextLength);
}

// Codes match regardless of case: "j069" finds the "J069" entry and is written back in upper case.
// Texts are compared trimmed, so "Lumbago " counts as unchanged and the entry keeps its blank
// after the point.
TEST(EcDiagnoseShortListTest, SavingAddsRewritesOrRemovesTheCodesEntry)
{
    const QStringList list = {QStringLiteral("M545. Lumbago"), QStringLiteral("J069. Förkylning")};
    const struct Case {
        const char* what;
        QString code;
        QString text;
        QStringList after;
    } cases[] = {
        {"a new code is appended with a blank",
         QStringLiteral(" R51 "),
         QStringLiteral(" Huvudvärk "),
         {list.at(0), list.at(1), QStringLiteral("R51. Huvudvärk")}},
        {"a changed text rewrites the entry without the blank",
         QStringLiteral("j069"),
         QStringLiteral("Övre luftvägsinfektion"),
         {list.at(0), QStringLiteral("J069.Övre luftvägsinfektion")}},
        {"the same text leaves the entry", QStringLiteral("M545"), QStringLiteral("Lumbago "), list},
        {"an empty text removes the entry", QStringLiteral("M545"), QStringLiteral("  "), {list.at(1)}},
        {"nothing to save adds nothing", QString(), QString(), list},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy, so an entry removed in one is still there for the next.
        QStringList entries = list;
        SaveToShortList(entries, c.code, c.text);
        EXPECT_EQ(entries, c.after) << c.what;
    }
}

// Reading is looser than writing: it also takes carriage returns and a last entry without a line
// break.
TEST(EcDiagnoseShortListTest, TheListTextEndsEachEntryWithALineBreak)
{
    const QStringList entries = {QStringLiteral("M545. Lumbago"), QStringLiteral("R51. Huvudvärk")};
    EXPECT_EQ(ShortListText(entries), QStringLiteral("M545. Lumbago\nR51. Huvudvärk\n"));
    EXPECT_EQ(ShortListEntries(ShortListText(entries)), entries);
    EXPECT_EQ(ShortListEntries(QStringLiteral("M545. Lumbago\r\nR51. Huvudvärk")), entries);
    EXPECT_TRUE(ShortListEntries(QString()).isEmpty());
}

TEST(EcSelectDiagnoseTest, AChosenEntryFillsTheEditsAndOkStoresTheChangedText)
{
    TFormEcSelectDiagnose form;
    form.SetShortList(QStringLiteral("M545. Lumbago\nJ069. Förkylning\n"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Select diagnose"));
    EXPECT_EQ(form.ShortListCombo().count(), 2);
    EXPECT_EQ(form.ShortListCombo().currentIndex(), -1);
    EXPECT_TRUE(form.SaveToShortListCheck().isChecked());
    form.ShortListCombo().setCurrentIndex(1);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test sends
    // it itself.
    emit form.ShortListCombo().activated(1);
    EXPECT_EQ(form.CodeEdit().text(), QStringLiteral("J069"));
    EXPECT_EQ(form.TextEdit().text(), QStringLiteral("Förkylning"));
    form.TextEdit().setText(QStringLiteral("Övre luftvägsinfektion"));
    form.OkButton().click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.ShortListText(), QStringLiteral("M545. Lumbago\nJ069.Övre luftvägsinfektion\n"));
}

TEST(EcSelectDiagnoseTest, RemoveDeletesTheChosenEntryAndAnUntickedBoxSavesNothing)
{
    TFormEcSelectDiagnose form;
    form.SetShortList(QStringLiteral("M545. Lumbago\nJ069. Förkylning\n"));
    // A fresh list has index -1, so this first click has no entry to remove.
    form.RemoveButton().click();
    EXPECT_EQ(form.ShortListCombo().count(), 2) << "nothing is chosen";
    form.ShortListCombo().setCurrentIndex(0);
    form.RemoveButton().click();
    EXPECT_EQ(form.ShortListText(), QStringLiteral("J069. Förkylning\n"));
    form.SaveToShortListCheck().setChecked(false);
    // Real key events are needed here, as the upper case is checked for typed input.
    QTest::keyClicks(&form.CodeEdit(), QStringLiteral("r51"));
    EXPECT_EQ(form.CodeEdit().text(), QStringLiteral("R51")) << "the code is typed in upper case";
    form.TextEdit().setText(QStringLiteral("Huvudvärk"));
    form.OkButton().click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.ShortListText(), QStringLiteral("J069. Förkylning\n"));
}

// With a code given there is nothing left to pick, so OK gets the focus; otherwise the list does,
// or the code edit when the list is empty.
TEST(EcSelectDiagnoseTest, ShowingFocusesOkAGivenCodeOrTheList)
{
    const struct Case {
        const char* what;
        QString shortList;
        QString code;
        QString focused;
    } cases[] = {
        {"a given code", QStringLiteral("M545. Lumbago\n"), QStringLiteral("R51"), QStringLiteral("btnOK")},
        {"an empty list", QString(), QString(), QStringLiteral("EditDiagnoseCode")},
        {"a list", QStringLiteral("M545. Lumbago\n"), QString(), QStringLiteral("ComboBoxShortList")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFormEcSelectDiagnose form;
        form.SetShortList(c.shortList);
        form.CodeEdit().setText(c.code);
        form.show();
        QApplication::processEvents();
        // The form's own focusWidget is asked, which is known even when the window is not the
        // active one.
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName(), c.focused);
        // Closes the drop-down in case showing the form opened it; on a closed one this does
        // nothing.
        form.ShortListCombo().hidePopup();
    }
}

} // namespace
} // namespace qor
