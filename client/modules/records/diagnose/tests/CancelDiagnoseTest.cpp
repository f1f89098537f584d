/*
 * Drives the discontinue dialog through its named child widgets as a user would, and checks what
 * the setters display and what Comment() gives back after OK or Cancel. The parameterized test
 * covers the comment with a new dialog for each case. The other tests cover cancelling and the way
 * the window grows with its complements.
 */
#include "ChildControls.h"
#include "ParamName.h"
#include "uCancelDiagnose.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

struct CommentCase {
    const char* name;
    QString comment;
    QString typed; // appended to the memo before OK; nothing typed when empty
    // The memo's whole text before typing: the old comment, an empty line and the prompt, or the
    // prompt alone when there is no old comment.
    QString shown;
    // What Comment() returns after OK; the prompt belongs to it only when the memo was edited.
    QString stored;
};

class CancelDiagnoseCommentTest : public ::testing::TestWithParam<CommentCase> {};

// An untouched memo must not put the prompt into the record: "Since childhood" comes back as it
// was. After typing " healed" the full memo text is returned, prompt included.
TEST_P(CancelDiagnoseCommentTest, StoresTheOldCommentUnlessTheMemoWasEdited)
{
    const CommentCase& c = GetParam();
    TfrmCancelDia dialog;
    dialog.SetComment(c.comment);
    auto* memo = Control<QPlainTextEdit>(dialog, "memCancelComm");
    EXPECT_EQ(memo->toPlainText(), c.shown);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The user must be able to type on right after the prompt: the memo has the focus, the cursor
    // is at the end, and nothing is selected that the first key would replace.
    EXPECT_EQ(dialog.focusWidget(), memo);
    EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size());
    EXPECT_FALSE(memo->textCursor().hasSelection());
    if (!c.typed.isEmpty())
        QTest::keyClicks(memo, c.typed);
    Control<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Comment(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Comments, CancelDiagnoseCommentTest,
    ::testing::Values(CommentCase{"NoCommentUntouched", QString(), QString(), "Comment to discontinue:", QString()},
                      CommentCase{"OldCommentUntouched", "Since childhood", QString(),
                                  "Since childhood\n\nComment to discontinue:", "Since childhood"},
                      CommentCase{"Edited", "Since childhood", " healed", "Since childhood\n\nComment to discontinue:",
                                  "Since childhood\n\nComment to discontinue: healed"}),
    test::ParamName{});

TEST(CancelDiagnoseTest, CancelKeepsTheComment)
{
    TfrmCancelDia dialog;
    dialog.SetComment(QStringLiteral("old"));
    dialog.show();
    // Makes the memo differ from the old comment, so the test shows that Cancel drops the edit.
    QTest::keyClicks(Control<QPlainTextEdit>(dialog, "memCancelComm"), QStringLiteral(" new"));
    Control<QPushButton>(dialog, "btnCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Comment(), QStringLiteral("old"));
}

TEST(CancelDiagnoseTest, ShowsTheDiagnosisAndGrowsALinePerComplement)
{
    TfrmCancelDia dialog;
    dialog.SetCode(QStringLiteral("E11"));
    dialog.SetDiagnosis(QStringLiteral("Type 2 diabetes"));
    dialog.SetSince(QStringLiteral("2019"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Discontinue diagnosis"));
    EXPECT_EQ(dialog.HelpContext(), 2007);
    EXPECT_EQ(dialog.size(), QSize(439, 256));
    EXPECT_EQ(Control<QLabel>(dialog, "lblCode")->text(), QStringLiteral("E11"));
    EXPECT_EQ(Control<QLabel>(dialog, "lblDiagnos")->text(), QStringLiteral("Type 2 diabetes"));
    EXPECT_EQ(Control<QLabel>(dialog, "lblSince")->text(), QStringLiteral("2019"));
    // A child of a hidden window is never visible, so without this the check on the heading would
    // pass whatever the dialog did.
    dialog.show();
    auto* heading = Control<QLabel>(dialog, "lblLincHead");
    EXPECT_FALSE(heading->isVisible());

    // From the initial 256 the first complement adds 24 to the height, and the next two add 17
    // each: 280, 297, 314.
    const struct {
        const char* code;
        const char* name;
        int height;
    } complements[] = {{"E11.2", "Kidney", 280}, {"E11.3", "Eye", 297}, {"E11.4", "Nerves", 314}};
    for (const auto& complement : complements) {
        dialog.AddComplement(QString::fromLatin1(complement.code), QString::fromLatin1(complement.name));
        EXPECT_EQ(dialog.height(), complement.height) << complement.code;
    }
    EXPECT_TRUE(heading->isVisible());
    EXPECT_TRUE(Control<QLabel>(dialog, "lblLCode")->isVisible());
    // All codes share one label and all names another, so line n of one must belong to line n of
    // the other.
    EXPECT_EQ(Control<QLabel>(dialog, "lblLCode")->text(), QStringLiteral("E11.2\nE11.3\nE11.4"));
    EXPECT_EQ(Control<QLabel>(dialog, "lblLDiagnos")->text(), QStringLiteral("Kidney\nEye\nNerves"));
    EXPECT_TRUE(test::LabelsWithoutBuddies(dialog).isEmpty()) << test::LabelsWithoutBuddies(dialog).join(u'|').toStdString();
}

} // namespace
} // namespace qor
