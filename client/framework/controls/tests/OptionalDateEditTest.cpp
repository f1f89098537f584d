/*
 * Checks a date box that may be empty: an invalid QDate stands for no date, both when read and
 * when set, and a delete key clears the box only if its whole text is selected.
 */
#include "OptionalDateEdit.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(OptionalDateEditTest, HoldsNoDateUntilOneIsSetAndAnInvalidDateEmptiesIt)
{
    TOptionalDateEdit edit;
    EXPECT_FALSE(edit.Date().isValid());
    EXPECT_EQ(edit.text().trimmed(), "") << "an empty box shows no date";
    edit.SetDate(QDate(2026, 4, 1));
    EXPECT_EQ(edit.Date(), QDate(2026, 4, 1));
    edit.SetDate(QDate());
    EXPECT_FALSE(edit.Date().isValid());
    EXPECT_EQ(edit.text().trimmed(), "");
}

TEST(OptionalDateEditTest, DeleteOrBackspaceEmptiesTheBoxOnlyWithTheWholeTextSelected)
{
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        SCOPED_TRACE(key == Qt::Key_Delete ? "Delete" : "Backspace");
        TOptionalDateEdit edit;
        auto* line = edit.findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);

        edit.SetDate(QDate(2026, 4, 1));
        // Two selected characters are only a part of the text, so the key must leave the date as
        // it was.
        line->setSelection(0, 2);
        QTest::keyClick(&edit, key);
        EXPECT_EQ(edit.Date(), QDate(2026, 4, 1)) << "part of the text selected";

        // Set again so that the second half starts from a full date whatever the first key did.
        edit.SetDate(QDate(2026, 4, 1));
        line->selectAll();
        QTest::keyClick(&edit, key);
        EXPECT_FALSE(edit.Date().isValid()) << "the whole text selected";
    }
}

} // namespace
} // namespace qor
