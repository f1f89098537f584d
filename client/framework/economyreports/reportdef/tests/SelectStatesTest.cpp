/*
 * Tests the form that moves state names between a list of all states and a list of selected ones.
 * Setup takes the caller's list and the state rows, shows the names in upper case and preselects
 * the exact matches; the tests then move entries by method call, by double-click and by button.
 * The captions of both lists are compared in order, because a moved entry goes to the end of the
 * other list.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "ListWidgetCaptions.h"
#include "ScriptedDialogs.h"
#include "SelectStates.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

class SelectStatesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_states.AddFieldDef({QStringLiteral("State"), FieldType::String, 20});
        // Mixed case on purpose of the check: the expected captions are all upper case.
        for (const char* state : {"paid", "Open", "closed", "void"}) {
            m_states.Append();
            m_states.FieldByName(QStringLiteral("State")).SetAsString(QString::fromLatin1(state));
            m_states.Post();
        }
    }

    DataSet m_states;
    QListWidget m_target;
    TFormSelectStates m_form;
};

TEST_F(SelectStatesTest, TheChosenStatesAreSelectedAndAGoneOneIsWarnedOf)
{
    m_target.addItems({QStringLiteral("PAID"), QStringLiteral("GONE"), QStringLiteral("void")});
    test::ScriptedDialogs dialogs;
    // One answer for each expected warning, "GONE" and "void".
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    m_form.Setup(m_target, m_states);
    EXPECT_EQ(test::ListCaptions(m_form.ListBoxSelectedStates()), QStringList{"PAID"});
    // "VOID" stays among the unselected states, because the lower-case entry in the target did not
    // match it.
    EXPECT_EQ(test::ListCaptions(m_form.ListBoxAllStates()), (QStringList{"OPEN", "CLOSED", "VOID"}));
    // "void" is not exactly "VOID".
    EXPECT_EQ(dialogs.Texts(), (QStringList{"State name inconsistensy", "State name inconsistensy"}));
}

TEST_F(SelectStatesTest, MovingFocusesTheEntryBeforeTheMovedOne)
{
    m_form.Setup(m_target, m_states);
    QListWidget& all = m_form.ListBoxAllStates();
    QListWidget& selected = m_form.ListBoxSelectedStates();
    // Row 2 is "CLOSED"; once it has moved, the focus belongs on row 1, "OPEN".
    all.setCurrentRow(2);
    m_form.AddState();
    EXPECT_EQ(test::ListCaptions(selected), QStringList{"CLOSED"});
    EXPECT_EQ(all.currentRow(), 1);
    // Nothing stands before row 0, so the focus stays on row 0, now "OPEN".
    all.setCurrentRow(0);
    m_form.AddState();
    EXPECT_EQ(all.currentRow(), 0);
    EXPECT_EQ(test::ListCaptions(selected), (QStringList{"CLOSED", "PAID"}));
    selected.setCurrentRow(0);
    // Emits the signal directly in place of a real double-click; "CLOSED" returns at the end, not
    // to its old position.
    emit selected.itemDoubleClicked(selected.item(0));
    EXPECT_EQ(test::ListCaptions(all), (QStringList{"OPEN", "VOID", "CLOSED"}));
    m_form.findChild<QPushButton*>(QStringLiteral("ButtonDeleteAll"))->click();
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(all.count(), 3); // not given back
}

} // namespace
} // namespace qor
