/*
 * Drives the dialog for choosing an analysis group on a tree filled by hand, and checks which
 * input accepts it, which rejects it and which node it then reports. The dialog is opened with
 * open(), which does not block, so a test can send input and read result() afterwards.
 */
#include "FormAnaGroups.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qor {
namespace {

// "Diabetes" with "P-Glukos" and "B-HbA1c", collapsed.
class FormAnaGroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_group = new QTreeWidgetItem(&m_dialog.Tree(), {QStringLiteral("Diabetes")});
        for (const char* analysis : {"P-Glukos", "B-HbA1c"})
            new QTreeWidgetItem(m_group, {QString::fromLatin1(analysis)});
        m_dialog.Tree().setCurrentItem(m_group);
    }

    void PressInTree(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_dialog.Tree(), &press);
    }

    TZVFormAnaGroups m_dialog;
    QTreeWidgetItem* m_group = nullptr;
};

TEST_F(FormAnaGroupsTest, ReturnOrADoubleClickOnANodePressesOk)
{
    m_dialog.open();
    PressInTree(Qt::Key_Down);
    EXPECT_TRUE(m_dialog.isVisible()) << "other keys move in the tree";
    PressInTree(Qt::Key_Return);
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.SelectedNode(), m_group);

    // open() resets the result, so the Accepted read below comes from the double-click and not
    // from the Return before it.
    m_dialog.open();
    emit m_dialog.Tree().itemDoubleClicked(m_group->child(1), 0);
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(m_group->isExpanded()) << "a double-click does not expand";
}

TEST_F(FormAnaGroupsTest, ExpandingOrCollapsingSelectsTheNodeAndCancelRejects)
{
    auto* other = new QTreeWidgetItem(&m_dialog.Tree(), {QStringLiteral("Lipids")});
    new QTreeWidgetItem(other, {QStringLiteral("P-Kolesterol")});
    for (const bool expand : {true, false}) {
        // Selecting the first group again in each pass makes sure that the expanding or collapsing
        // is what moves the selection.
        m_dialog.Tree().setCurrentItem(m_group);
        other->setExpanded(expand);
        EXPECT_EQ(m_dialog.SelectedNode(), other) << expand;
    }
    m_dialog.open();
    m_dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_dialog.minimumSize(), QSize(265, 135));
}

} // namespace
} // namespace qor
