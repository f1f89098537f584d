/*
 * Tests the attention overview, a tree list that splits signals into current and discontinued ones
 * and groups each part by kind. Rows are normally added before OpenOverview loads them, and Lines
 * turns the whole tree into strings so that order and grouping can be compared at once. The
 * actions for discontinuing, deleting, printing and signing are called on the frame, with dialogs
 * answered by prepared handlers or replies. Their effects are read from the list, the facade, the
 * posted messages and the recorded commands or print jobs. Checked rows take precedence over the
 * selected one when signing.
 */
#include "AttentionCasebookTest.h"
#include "AttentionFacade.h"
#include "Attention_OverView.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "PostedMessages.h"
#include "PreviewStateChecks.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "uCancelAttention.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AttentionFacade;
using namespace AttentionFacade::Fields;
using Overview = TfrmAttentionOverView;
using test::PostedMessages;

class AttentionOverViewTest : public test::AttentionCasebookTest {
protected:
    Overview* OpenOverview()
    {
        auto* overview = Open<Overview>(TModuleCommand::mcOverView);
        if (overview)
            overview->InitializeFrame();
        return overview;
    }

    // Group rows as "# caption", signals by their text, in list order.
    static QStringList Lines(Overview& overview)
    {
        QStringList lines;
        TZVTreeList& list = overview.TreeList();
        // The count includes rows under a closed group, so discontinued signals are listed
        // although their group starts closed.
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const TZVTreeListRow* row = list.GetRow(i);
            // A group row keeps its caption in the date column's cell, while a signal is
            // recognised by its text column.
            lines << (row->GetIsGroup() ? QStringLiteral("# ") + row->GetCell(Overview::colDate)->GetText()
                                        : row->GetCell(Overview::colText)->GetText());
        }
        return lines;
    }

    // Finds a signal's row by its text, which therefore has to be unique within a test. A missing
    // text fails the expectation and is named in the message.
    static TZVTreeListRow* Line(Overview& overview, const QString& text)
    {
        const int index = overview.TreeList().FindRow(Overview::colText, text);
        EXPECT_GE(index, 0) << text.toStdString();
        return overview.TreeList().GetRow(index);
    }

    static void Select(Overview& overview, const QString& text)
    {
        overview.TreeList().SetSelectedIndex(overview.TreeList().FindRow(Overview::colText, text));
    }

    static bool Enabled(Overview& overview, const char* button)
    {
        auto* found = overview.findChild<QToolButton*>(QString::fromLatin1(button));
        // Without this check a misspelt or missing button would return false and pass as a
        // disabled one.
        EXPECT_NE(found, nullptr) << button;
        return found && found->isEnabled();
    }

    QDateTime Day(int day) const { return QDateTime(QDate(2024, 3, day), QTime(9, 0)); }
};

TEST_P(AttentionOverViewTest, WithoutSignalsBothGroupsShowAndTheRowButtonsAreOff)
{
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current", "# Discontinued"}));
    // These buttons act on a signal and there is none, only the two group rows. New needs no row
    // and stays on.
    for (const char* button : {"btnEdit", "btnView", "btnSign", "btnDelete", "btnCancelAttention"})
        EXPECT_FALSE(Enabled(*overview, button)) << button;
    EXPECT_TRUE(Enabled(*overview, "btnNew"));
}

TEST_P(AttentionOverViewTest, TheShownToolBarOffersNoSettingsButton)
{
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    overview->window()->show();
    const auto shown = [overview](const char* name) {
        // isVisibleTo asks whether the button shows whenever the overview does, so the result does
        // not depend on the windows around it. Both buttons must exist, as the found pointer is
        // used directly.
        return overview->findChild<QToolButton*>(QString::fromLatin1(name))->isVisibleTo(overview);
    };
    EXPECT_TRUE(shown("btnNew"));
    EXPECT_FALSE(shown("btnSettings"));
}

TEST_P(AttentionOverViewTest, ThePreviewStartsMinimisedUntilTheKeptStateOpensIt)
{
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    test::ExpectPreviewStartsMinimisedUntilKeptOpen(*overview);
}

TEST_P(AttentionOverViewTest, SignalsAreGroupedByKindInTheOfferedOrderNewestFirst)
{
    m_party.Patient().SetSex(QStringLiteral("F"));
    // Entry order, dates and kind order are deliberately different. Pacemaker is entered first and
    // is the oldest, yet its kind comes last among the current ones; Nursing is the newest, yet
    // follows Hypersensitivity. Within kind A, day 3 comes before day 2.
    AddAttentionId({.category = "N", .text = "Pacemaker", .dataDate = Day(1)});
    AddAttentionId({.category = "A", .text = "older", .dataDate = Day(2)});
    AddAttentionId({.category = "A", .text = "newer", .dataDate = Day(3)});
    AddAttentionId({.category = "L", .text = "Nursing", .dataDate = Day(4)});
    DiscontinueAttention(AddAttentionId({.category = "B", .text = "Hepatitis", .dataDate = Day(5)}));
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current", "# Hypersensitivity", "newer", "older", "# Breast-feeding", "Nursing",
                                             "# Unspecified", "Pacemaker", "# Discontinued", "# Contagious blood", "Hepatitis"}));
    // Row 8 is "# Discontinued", counting from 0 and including the group rows before it.
    EXPECT_FALSE(overview->TreeList().GetRow(8)->GetExpanded()) << "the discontinued ones start closed";
}

TEST_P(AttentionOverViewTest, TheDiscontinuedColumnShowsTheDateAndTimeOfDiscontinuing)
{
    const QDateTime afternoon(QDate(2024, 3, 20), QTime(14, 35));
    DiscontinueAttention(AddAttentionId({.category = "A", .text = "Penicillin"}), {}, afternoon);
    // A QDateTime built from a valid date and a null QTime is set to midnight, which is the case
    // shown without a time.
    DiscontinueAttention(AddAttentionId({.category = "A", .text = "Sulfa"}), {}, QDateTime(QDate(2024, 3, 21), QTime()));
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    const QString shown = Line(*overview, QStringLiteral("Penicillin"))->GetCell(Overview::colDiscontinued)->GetText();
    EXPECT_EQ(shown, DateTimeToStr(afternoon));
    // Guards the check above: if DateTimeToStr left the time out, both sides would agree and the
    // loss would go unnoticed.
    EXPECT_NE(shown, QLocale().toString(afternoon.date(), QLocale::ShortFormat)) << "the time is shown too";
    EXPECT_EQ(Line(*overview, QStringLiteral("Sulfa"))->GetCell(Overview::colDiscontinued)->GetText(),
              QLocale().toString(QDate(2024, 3, 21), QLocale::ShortFormat))
        << "midnight shows the date alone";
}

TEST_P(AttentionOverViewTest, TheDiscontinuingTimeIsShownWholeAlsoAfterAReload)
{
    // Day, month, hour and minute all have two digits, so the text is a long one for the column.
    const QDateTime autumn(QDate(2026, 11, 28), QTime(23, 45));
    DiscontinueAttention(AddAttentionId({.category = "A", .text = "Penicillin"}), {}, autumn);
    const int later = AddAttentionId({.category = "B", .text = "Hepatitis"});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    TZVCustomcxTreeList& grid = overview->TreeList().GetGrid();
    const QFontMetrics metrics(grid.font());
    // Qt's styles pad item text by the focus frame margin plus one pixel on both sides. With a
    // margin of 2 that makes 2 * (2 + 1) = 6 pixels on top of the text.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const auto fits = [&](const QString& text) {
        // Text plus padding must not be wider than the column, or the view would cut it short.
        EXPECT_LE(metrics.horizontalAdvance(text) + margins, grid.columnWidth(Overview::colDiscontinued)) << text.toStdString();
    };
    fits(Line(*overview, QStringLiteral("Penicillin"))->GetCell(Overview::colDiscontinued)->GetText());
    fits(overview->TreeList().GetColumn(Overview::colDiscontinued)->GetCaption());

    // Hepatitis was still current when the overview opened, so its discontinuing time is new to
    // the column. The width must fit it after RefreshData as well.
    const QDateTime yearEnd(QDate(2026, 12, 30), QTime(22, 58));
    DiscontinueAttention(later, {}, yearEnd);
    overview->RefreshData();
    fits(Line(*overview, QStringLiteral("Hepatitis"))->GetCell(Overview::colDiscontinued)->GetText());
}

TEST_P(AttentionOverViewTest, ACommentOfSeveralLinesIsShownOnOneLine)
{
    AddAttentionId({.category = "N", .text = "typed", .comment = "first\nsecond"});
    // A carriage return and line feed together count as one break. Replacing the two characters
    // separately would leave two spaces between the words.
    AddAttentionId({.category = "N", .text = "imported", .comment = "one\r\ntwo"});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(Line(*overview, QStringLiteral("typed"))->GetCell(Overview::colComment)->GetText(), QStringLiteral("first second"));
    EXPECT_EQ(Line(*overview, QStringLiteral("imported"))->GetCell(Overview::colComment)->GetText(), QStringLiteral("one two"));
}

TEST_P(AttentionOverViewTest, DiscontinuingKeepsTheSelectionAndTurnsDiscontinueOff)
{
    const int id = AddAttentionId({.category = "A", .text = "Penicillin", .comment = "keep me"});
    AddAttentionId({.category = "A", .text = "Sulfa"});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    Select(*overview, QStringLiteral("Penicillin"));
    QString shown;
    // Must be set up before the click below, because the dialog is modal and the click does not
    // return until it is closed. The memo's text is copied out for checking once the dialog is
    // gone.
    test::OnNextModal<TfrmCancelAttention>([&](TfrmCancelAttention& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>("memComments")->toPlainText();
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    PostedMessages posted;
    overview->btnCancelAttentionClick();
    EXPECT_EQ(shown, QStringLiteral("keep me\n\nComment to discontinue:"));
    const QStringList messages = posted.Drain();
    EXPECT_TRUE(messages.contains(QStringLiteral("1038:%1").arg(id)));
    // Only the presence of a 1042 message is checked here, not its id or its place among the
    // others.
    EXPECT_FALSE(messages.filter(QStringLiteral("1042:")).isEmpty());
    EXPECT_EQ(Lines(*overview),
              (QStringList{"# Current", "# Hypersensitivity", "Sulfa", "# Discontinued", "# Hypersensitivity", "Penicillin"}));
    const TZVTreeListRow* selected = overview->TreeList().GetRow(overview->TreeList().GetSelectedIndex());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetCell(Overview::colText)->GetText(), QStringLiteral("Penicillin")) << "moved, still selected";
    EXPECT_FALSE(Enabled(*overview, "btnCancelAttention"));
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetDataRow, id)->FieldByName(kComment).AsString(), QStringLiteral("keep me"))
        << "an untouched memo keeps the comment";
}

TEST_P(AttentionOverViewTest, DeletingCheckedSignalsPostsForTheirDiscontinuationsAfterTheStore)
{
    const int first = AddAttentionId({.category = "N", .text = "first"});
    const int second = AddAttentionId({.category = "N", .text = "second"});
    AddAttentionId({.category = "N", .text = "kept"});
    DiscontinueAttention(second);
    // Read before deleting, as the row that holds this id will be gone afterwards.
    const int cancel = FacadeProxy::Call(Anna(), kRows.GetDataRow, second)->FieldByName(kCancelDataRowID).AsInteger();
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    Line(*overview, QStringLiteral("first"))->SetChecked(true);
    Line(*overview, QStringLiteral("second"))->SetChecked(true);

    // The first attempt is declined, so all three signals must remain. The discontinuation is not
    // counted among them.
    m_dialogs.AnswerMessage(ModalResult::mrCancel);
    overview->btnDeleteClick();
    EXPECT_EQ(m_module->Facade().GetDataRows()->RecordCount(), 3);

    // The rows are not checked again, so the check marks must have survived the declined attempt.
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    PostedMessages posted;
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    // Index 1 is the second question. It counts the two checked signals and leaves out the
    // discontinuation that goes with one of them.
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(m_module->Facade().GetDataRows()->RecordCount(), 1);
    // Three messages for two deleted signals: first the signals themselves, then the
    // discontinuation of the second. The filter leaves out messages with other numbers.
    EXPECT_EQ(posted.Drain().filter(QStringLiteral("1043:")),
              (QStringList{QStringLiteral("1043:%1").arg(first), QStringLiteral("1043:%1").arg(second),
                           QStringLiteral("1043:%1").arg(cancel)}));
}

TEST_P(AttentionOverViewTest, CheckedSignalsPrintAsCardsDirectlyAfterTheFirstUntilOneIsCancelled)
{
    for (const char* text : {"a", "b", "c"})
        AddAttentionId({.category = "N", .text = text});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    // With nothing checked, the three signals go into a single list report.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAttentionListReport);

    for (const char* text : {"a", "b", "c"})
        Line(*overview, QString::fromLatin1(text))->SetChecked(true);
    m_printed.clear();
    overview->Print();
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_EQ(m_printed[0].name, kAttentionCardReport);
    // The first card is not printed directly, so the print choice can be made there; the other two
    // follow directly without asking again.
    EXPECT_EQ((QList<bool>{m_printed[0].directPrint, m_printed[1].directPrint, m_printed[2].directPrint}),
              (QList<bool>{false, true, true}));

    m_printed.clear();
    // Makes the recorded print report a cancelled choice. The three rows are still checked, so one
    // job instead of three shows that the run stopped after the first card.
    m_printAnswer = false;
    overview->Print();
    EXPECT_EQ(m_printed.size(), 1) << "cancelling the first choice prints nothing further";
}

TEST_P(AttentionOverViewTest, SigningTheSelectedOrCheckedRowsSignsTheirShownVersion)
{
    const int selected = AddAttentionId({.category = "N", .text = "selected"});
    const int checked = AddAttentionId({.category = "N", .text = "checked"});
    // Discontinued so that signing this row has to cover its discontinuation too, which gives two
    // 1041 messages for one checked row.
    DiscontinueAttention(checked);
    const int cancel = FacadeProxy::Call(Anna(), kRows.GetDataRow, checked)->FieldByName(kCancelDataRowID).AsInteger();
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    Select(*overview, QStringLiteral("selected"));
    PostedMessages posted;
    overview->SignRows();
    EXPECT_EQ(posted.Drain(), QStringList{QStringLiteral("1041:%1").arg(selected)});

    // The other row stays selected, but once a row is checked only checked rows are signed: the
    // second list has no message for the selected one.
    Line(*overview, QStringLiteral("checked"))->SetChecked(true);
    PostedMessages both;
    overview->SignRows();
    EXPECT_EQ(both.Drain(), (QStringList{QStringLiteral("1041:%1").arg(checked), QStringLiteral("1041:%1").arg(cancel)}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetDataRow, checked)->FieldByName("SignedBy").AsInteger(), m_annaDataId);
}

TEST_P(AttentionOverViewTest, EnterOpensTheViewOfASignalAndNothingOnAGroupRow)
{
    const int id = AddAttentionId({.category = "N", .text = "Pacemaker"});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    const auto pressEnter = [overview] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key goes to the inner grid, not to the frame. sendEvent delivers it at once and does
        // not take ownership, so a local event object is enough and m_executed can be read
        // straight afterwards.
        QCoreApplication::sendEvent(&overview->TreeList().GetGrid(), &enter);
    };
    // Row 0 is the "# Current" group, which has no signal to open.
    overview->TreeList().SetSelectedIndex(0);
    pressEnter();
    EXPECT_TRUE(m_executed.isEmpty()) << "the group row";
    Select(*overview, QStringLiteral("Pacemaker"));
    pressEnter();
    // Comparing the whole list also shows that Enter issued exactly one command, carrying the
    // signal's id.
    EXPECT_EQ(m_executed, QStringList{QStringLiteral("miAttention;mcView;vsView:%1:").arg(id)});
}

// Runs the whole suite once per backend, so grouping, messages and signing are held to the same
// results on each of them.
INSTANTIATE_TEST_SUITE_P(Backends, AttentionOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
