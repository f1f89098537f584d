/*
 * Tests the status editors on plain widgets: the choice of link by input kind, selection and keys
 * in the choice lists, and the memo's value and change notice. Values() plays the term lookup and
 * Press() hands a key straight to a link. Tests that edit a cell set the handlers, then call
 * CreateEditor, SetEditorValue and at last GetEditorValue, because a change is measured against
 * the value last set.
 */
#include "Status_customEditors.h"
#include "ZVCheckComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <typeinfo>

namespace qor::StatusEditors {
namespace {

// The value list of a term with the three names, and the record of a single- or multiple-choice
// term.
TTermInfoHandler Values(const QStringList& names, TermInputKind kind)
{
    // Captured by value, because the editor keeps the handler after the arguments of this function
    // are gone.
    return [names, kind](TZVTermEditLink*, int termID, QStringList& values, TTermRecord& term) {
        term.termId = termID;
        term.kind = kind;
        // Entries have the form name=number: the first name gets 100, the second 101, the third
        // 102. The lists show the name alone.
        for (int i = 0; i < names.size(); ++i)
            values << names[i] + QLatin1Char('=') + QString::number(100 + i);
    };
}

void Press(TZVEditLink& link, Qt::Key key)
{
    // Space carries its text as a typed key would; other keys carry none. The direct call needs
    // neither focus nor a shown window.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    link.EditKeyDown(event);
}

TEST(StatusTermEditorTest, TheLowSevenBitsOfTheInputKindChooseTheLink)
{
    // 131, 132 and 134 are 3, 4 and 6 with bit 7 set (128 + 3 and so on), so both kinds of such a
    // pair must give the same link type.
    const struct {
        int kind;
        const std::type_info* link;
    } cases[] = {
        {3, &typeid(TZVTermMultiSelLink)},    {131, &typeid(TZVTermMultiSelLink)}, {4, &typeid(TZVTermSingleSelLink)},
        {132, &typeid(TZVTermSingleSelLink)}, {6, &typeid(TZVTermDateEditLink)},   {134, &typeid(TZVTermDateEditLink)},
        {0, &typeid(TZVTermMaskEditLink)},    {1, &typeid(TZVTermMaskEditLink)},   {5, &typeid(TZVTermMaskEditLink)},
        {7, &typeid(TZVTermMaskEditLink)},
    };
    TZVTermEditor editor;
    for (const auto& [kind, expected] : cases) {
        // The term ID differs in each case, so a link still holding the ID of an earlier case
        // would fail below.
        TZVTermEditLink* link = editor.GetEditLink(quint8(kind), kind + 1000);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(typeid(*link), *expected) << kind;
        EXPECT_EQ(link->TermData(), kind + 1000);
    }
    // Unqualified, the name means the class of this namespace; qor:: names its base. typeid
    // compares the dynamic type, so a plain base object would be caught.
    EXPECT_NE(typeid(*editor.GetEditLink(4, 1)), typeid(qor::TZVTermSingleSelLink)) << "the status family's own link";
}

class StatusSingleSelLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_editor.SetOnGetTermInfo(Values({"Normal", "Reduced", "Absent"}, TermInputKind::SingleChoice));
        m_editor.SetOnChange([this](TZVTermEditLink*) { ++m_changes; });
        m_link = m_editor.GetEditLink(4, 7);
        m_list = static_cast<TZVComboBox*>(m_link->CreateEditor(&m_grid));
    }

    // Declared before the editor and so destroyed after it: the widget given to CreateEditor
    // outlives the link.
    QWidget m_grid;
    TZVTermEditor m_editor;
    TZVTermEditLink* m_link = nullptr;
    TZVComboBox* m_list = nullptr;
    int m_changes = 0;
};

TEST_F(StatusSingleSelLinkTest, TheValueSelectsItsNameIgnoringCaseOrNone)
{
    const struct {
        QString value;
        int selected;
    } cases[] = {{"reduced", 1}, {"Absent", 2}, {"Missing", -1}, {"", -1}};
    for (const auto& [value, selected] : cases) {
        m_link->SetEditorValue(value);
        // The count stays 3 over all four values, so setting a value again does not add the names
        // twice.
        EXPECT_EQ(m_list->count(), 3);
        EXPECT_EQ(m_list->currentIndex(), selected) << value.toStdString();
    }
}

TEST_F(StatusSingleSelLinkTest, SpaceSelectsTheNextNameAroundTheEndAndDeleteNone)
{
    // Starts with no selection, so the first Space gives index 0 and the fourth wraps from 2 back
    // to 0.
    m_link->SetEditorValue(QString());
    const QStringList expected = {"Normal", "Reduced", "Absent", "Normal"};
    for (const QString& name : expected) {
        Press(*m_link, Qt::Key_Space);
        EXPECT_EQ(m_list->currentText(), name);
    }
    Press(*m_link, Qt::Key_Delete);
    EXPECT_EQ(m_list->currentIndex(), -1);
    EXPECT_EQ(m_link->GetEditorValue(), QString());
    // Five keys were pressed, but the cell ends on the empty text it started with, and reading it
    // back tells of no change.
    EXPECT_EQ(m_changes, 0) << "back to the value set";
    Press(*m_link, Qt::Key_Space);
    EXPECT_EQ(m_link->GetEditorValue(), QStringLiteral("Normal"));
    // Fixes only that a change is told, not how many times.
    EXPECT_GE(m_changes, 1);
}

TEST(StatusMultiSelLinkTest, OnlyExactPartsOfTheValueAreChecked)
{
    QWidget grid;
    TZVTermEditor editor;
    editor.SetOnGetTermInfo(Values({"Dry", "Callus", "Ulcer"}, TermInputKind::MultipleChoice));
    TZVTermEditLink* link = editor.GetEditLink(3, 9);
    auto* list = static_cast<TZVCheckComboBox*>(link->CreateEditor(&grid));
    // The part after the semicolon keeps its leading space, so it does not equal the name
    // "Callus".
    link->SetEditorValue(QStringLiteral("Dry; Callus"));
    EXPECT_TRUE(list->IsChecked(0));
    EXPECT_FALSE(list->IsChecked(1)) << "\" Callus\" is no name";
    EXPECT_FALSE(list->IsChecked(2));
}

TEST(StatusTermEditorTest, LeavingACellUnchangedTellsNothing)
{
    QWidget grid;
    TZVTermEditor editor;
    int changes = 0;
    editor.SetOnGetTermInfo([](TZVTermEditLink*, int, QStringList&, TTermRecord& term) { term.kind = TermInputKind::Text; });
    editor.SetOnChange([&changes](TZVTermEditLink*) { ++changes; });
    TZVTermEditLink* link = editor.GetEditLink(1, 1);
    auto* edit = qobject_cast<QLineEdit*>(link->CreateEditor(&grid));
    ASSERT_NE(edit, nullptr);
    // This is the value later reads are compared with: 18 read back is silent, 19 is told once.
    link->SetEditorValue(QStringLiteral("18"));
    EXPECT_EQ(link->GetEditorValue(), QStringLiteral("18"));
    EXPECT_EQ(changes, 0);
    edit->setText(QStringLiteral("19"));
    EXPECT_EQ(link->GetEditorValue(), QStringLiteral("19"));
    EXPECT_EQ(changes, 1);
}

TEST(StatusBlobEditTest, TheMemoTakesLinesAndTellsOfAChangedValue)
{
    QWidget grid;
    TZVBlobEdit link;
    int changes = 0;
    link.SetOnChange([&changes] { ++changes; });
    link.CreateEditor(&grid);
    link.SetEditorValue(QStringLiteral("left\nbase"));
    EXPECT_EQ(link.Control()->findChild<QLineEdit*>(QStringLiteral("edtText"))->text(), QStringLiteral("left base"));
    // The memo was never opened, so the read must return the text with its line break, not the
    // one-line view and not the empty memo.
    EXPECT_EQ(link.GetEditorValue(), QStringLiteral("left\nbase"));
    EXPECT_EQ(changes, 0);

    link.Control()->DropDown();
    ASSERT_TRUE(link.Control()->IsDroppedDown());
    EXPECT_EQ(link.Control()->Memo()->toPlainText(), QStringLiteral("left\nbase"));
    link.Control()->Memo()->setPlainText(QStringLiteral("right\nbase"));
    EXPECT_EQ(link.GetEditorValue(), QStringLiteral("right\nbase")) << "reading the value closes the memo up";
    EXPECT_FALSE(link.Control()->IsDroppedDown());
    // One change in all: the first read found the value set, the second a different one.
    EXPECT_EQ(changes, 1);

    // The key goes to the read-only line, which opens the memo and appends the letter to the end
    // of its last line.
    QTest::keyClick(link.Control()->findChild<QLineEdit*>(QStringLiteral("edtText")), Qt::Key_X);
    EXPECT_TRUE(link.Control()->IsDroppedDown()) << "typing opens the memo";
    EXPECT_EQ(link.GetEditorValue(), QStringLiteral("right\nbasex"));
}

} // namespace
} // namespace qor::StatusEditors
