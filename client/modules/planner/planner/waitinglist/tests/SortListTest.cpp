/*
 * Drives a real, shown TZVSortList with simulated keys and double clicks and compares its field
 * order, sort text and saved text afterwards. The fixture pairs the list with a spy on
 * onSortChange, so the tests also pin how often a change is reported. Tests usually load a list
 * through SetSavedText, which itself reports once, and clear the spy before the action they count.
 */
#include "ZVSortList.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The list is given a size and shown so that its items have rectangles that mouse events can hit.
class SortListTest : public ::testing::Test {
protected:
    SortListTest()
    {
        m_list.resize(200, 120);
        m_list.show();
    }

    QStringList Fields() const
    {
        QStringList fields;
        for (int i = 0; i < m_list.count(); ++i)
            fields << TZVSortList::FieldName(*m_list.item(i));
        return fields;
    }

    void Select(int row) { m_list.setCurrentRow(row); }

    TZVSortList m_list;
    // Declared after m_list because members are built in order and the spy connects to the
    // finished list.
    QSignalSpy m_changes{&m_list, &TZVSortList::onSortChange};
};

TEST_F(SortListTest, SavedFormAndSortTextRoundTrip)
{
    const struct {
        QString saved;
        QString sortText;
        QString savedAgain;
    } cases[] = {
        {"", "", ""},
        {"PRIORITY=Prio,0;BOOKFROM=Call / book,1", "PRIORITY ASC,BOOKFROM DESC", "PRIORITY=Prio,0;BOOKFROM=Call / book,1"},
        {"DESCRIPTION=Description,0;CALLED=Called,1", "DESCRIPTION ASC,CALLED DESC", "DESCRIPTION=Description,0;CALLED=Called,1"},
        {";LEFT=Left,1;", "LEFT DESC", "LEFT=Left,1"}, // separators at the ends are implied
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        m_changes.clear();
        m_list.SetSavedText(c.saved);
        // One report for a whole load, however many fields it brings, the empty text included.
        EXPECT_EQ(m_changes.count(), 1);
        EXPECT_EQ(m_list.GetSortText(), c.sortText);
        EXPECT_EQ(m_list.GetSavedText(), c.savedAgain);
    }
    m_list.SetSavedText("DESCRIPTION=Description,0;CALLED=Called,1");
    EXPECT_EQ(m_list.item(1)->text(), "Called") << "the caption is shown";
}

TEST_F(SortListTest, AFieldIsAddedOnceAscending)
{
    m_list.AddSortField("Prio", "PRIORITY");
    m_list.AddSortField("Prio", "PRIORITY");
    m_list.AddSortField("Left", "LEFT");
    EXPECT_EQ(Fields(), QStringList({"PRIORITY", "LEFT"}));
    EXPECT_EQ(m_list.GetSortText(), "PRIORITY ASC,LEFT ASC");
    // Three calls but two reports: the repeated "PRIORITY" changes nothing.
    EXPECT_EQ(m_changes.count(), 2);
}

TEST_F(SortListTest, DoubleClickAndEnterToggleTheDirection)
{
    m_list.SetSavedText("PRIORITY=Prio,0;LEFT=Left,0");
    // visualItemRect is in viewport coordinates, which is why the double clicks go to the viewport
    // and not to the list.
    const QPoint second = m_list.visualItemRect(m_list.item(1)).center();
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(m_list.GetSortText(), "PRIORITY ASC,LEFT DESC");
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(m_list.GetSortText(), "PRIORITY ASC,LEFT ASC") << "two double clicks bring it back";
    Select(0);
    m_changes.clear();
    QTest::keyClick(&m_list, Qt::Key_Return);
    EXPECT_EQ(m_list.GetSortText(), "PRIORITY DESC,LEFT ASC");
    EXPECT_GE(m_changes.count(), 1);
}

TEST_F(SortListTest, CtrlArrowsMoveTheSelectedItemAndDeleteRemovesIt)
{
    m_list.SetSavedText("A=a,0;B=b,1;C=c,0");
    Select(2);
    // Row 2 of three plus 1 is past the end, so MoveSelected returns before taking the item out.
    QTest::keyClick(&m_list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Fields(), QStringList({"A", "B", "C"})) << "the last item stays last";
    m_changes.clear();
    QTest::keyClick(&m_list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Fields(), QStringList({"A", "C", "B"}));
    EXPECT_EQ(m_list.currentRow(), 1) << "the moved item stays selected";
    // The press moves the item silently; the release with Ctrl held gives the single report.
    EXPECT_EQ(m_changes.count(), 1) << "reported when the key is let go";
    // From A, C, B with C at row 1, the first press gives C, A, B and the second would need row
    // -1.
    QTest::keyClick(&m_list, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&m_list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Fields(), QStringList({"C", "A", "B"})) << "the first item stays first";
    EXPECT_EQ(m_list.GetSavedText(), "C=c,0;A=a,0;B=b,1");

    Select(1);
    m_changes.clear();
    QTest::keyClick(&m_list, Qt::Key_Delete);
    EXPECT_EQ(Fields(), QStringList({"C", "B"}));
    // Delete reports on the press, and the release without Ctrl adds nothing.
    EXPECT_EQ(m_changes.count(), 1);
}

TEST_F(SortListTest, KeysDoNothingWithoutASelectedItem)
{
    m_list.SetSavedText("A=a,0;B=b,0");
    // Neither a current nor a selected item remains, so keyPressEvent hands both keys to the base
    // class.
    m_list.setCurrentRow(-1);
    m_list.clearSelection();
    QTest::keyClick(&m_list, Qt::Key_Delete);
    QTest::keyClick(&m_list, Qt::Key_Return);
    EXPECT_EQ(m_list.GetSavedText(), "A=a,0;B=b,0");
}

} // namespace
} // namespace qor
