/*
 * Opens the summary frames on the casebook fixture, works them through their controls and then
 * checks what was stored, asked, posted and printed. The fixture records dialogs, prints and
 * closed frames, so an answer has to be set before the step that asks for it. Stored results are
 * read again through the facade and not taken from the frame. Tests that measure a layout or a
 * painted paper show the frame and process events first.
 */
#include "BusMessages.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SummaryCasebookTest.h"
#include "SummaryFacade.h"
#include "Summary_Edit.h"
#include "Summary_Mini.h"
#include "Summary_OverView.h"
#include "Summary_View.h"
#include "ZVCustomSettings.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SummaryFacade;

class SummaryFramesTest : public test::SummaryCasebookTest {
protected:
    void SetUp() override
    {
        test::SummaryCasebookTest::SetUp();
        // A skip inside the base SetUp returns from that function alone. Without this check the
        // lines below would still run on a fixture that was not set up.
        if (IsSkipped())
            return;
        m_party.SetDataDate(m_workingDate);
    }

    // Fetches the row afresh, so a test sees what was saved and not what the frame holds. Callers
    // go to the first record before they read a field.
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
    static QPlainTextEdit* Text(QWidget& frame) { return frame.findChild<QPlainTextEdit*>(QStringLiteral("EdtText")); }
    static void Click(QWidget& frame, const char* name)
    {
        auto* button = frame.findChild<QToolButton*>(QString::fromLatin1(name));
        // A fatal assertion leaves this helper but not the test that called it; the missing
        // button's name is in the message.
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // The working date without its time: the party uses no time of day.
    QDateTime WorkingDay() const { return QDateTime(m_workingDate.date(), QTime(0, 0)); }

    // Has a time of 08:00, which a summary dated to the working date must lose: WorkingDay() gives
    // the same day at 00:00.
    const QDateTime m_workingDate{QDate(2024, 6, 3), QTime(8, 0)};
    // Lies more than a year before the working date, so a test can tell a re-dated summary from an
    // untouched one.
    const QDateTime m_earlier{QDate(2023, 1, 9), QTime(9, 0)};
};

// Covers the path through StartNew on which the loop finds no summary and the base class starts a
// new row.
TEST_P(SummaryFramesTest, ANewSummaryIsSavedForTheCasebookType)
{
    auto edit = Open<TfrmSummaryEdit>(TViewState::vsNew);
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no summary yet: nothing asked";
    EXPECT_EQ(edit->Caption(), QStringLiteral("New summary"));
    EXPECT_TRUE(edit->Strip()->isHidden());
    EXPECT_EQ(Text(*edit)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << "the memo has its vertical scroll bar";
    Text(*edit)->setPlainText(QStringLiteral("Hypertension"));
    ASSERT_TRUE(edit->Save());
    // Asks by patient and casebook type, so the single record also shows that the summary was
    // stored under the type of the open casebook.
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName(Fields::kText).AsString(), QStringLiteral("Hypertension"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime(), WorkingDay());
    // The owner is not entered in the frame; it comes from PrepareLoadedRow.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    // Comparing the whole list also rules out a second message for the same save.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

TEST_P(SummaryFramesTest, ANewSummaryWhereOneExistsOffersToEditIt)
{
    // A summary of another casebook type comes first, which StartNew has to pass over without
    // asking about it.
    AddSummary(Anna(), m_school, QStringLiteral("school"));
    const int existing = AddSummary(Anna(), m_primary, QStringLiteral("old text"), m_earlier);
    // Set before the frame is opened, because StartNew asks the question during opening.
    m_dialogs.AnswerMessage(mrYes);
    auto edit = Open<TfrmSummaryEdit>(TViewState::vsNew);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("New summary"));
    EXPECT_EQ(m_dialogs.Calls()[0].text,
              QStringLiteral("Summary already exists for current casebook type. Would you like to edit it?"));
    EXPECT_EQ(m_dialogs.Calls()[0].defaultButton, unsigned(mbYes));
    EXPECT_EQ(Text(*edit)->toPlainText(), QStringLiteral("old text"));
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit summary"));
    EXPECT_EQ(edit->Strip()->GetDataDate(), WorkingDay()) << "re-dated to the working date";
    // Loading fills the text field, which marks the frame modified, and PrepareLoadedRow changes
    // the row. Neither may remain as a change of the user's.
    EXPECT_FALSE(edit->IsModified());

    Text(*edit)->setPlainText(QStringLiteral("new text"));
    ASSERT_TRUE(edit->Save());
    const std::unique_ptr<DataSet> row = Row(existing);
    row->First();
    // Saving keeps the row id and raises the version from 1 to 2.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(Fields::kText).AsString(), QStringLiteral("new text"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), WorkingDay());
    // The frame was opened for a new summary, and the message keeps to that although an existing
    // row was saved.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED}) << "announced as a new one";
}

TEST_P(SummaryFramesTest, AnsweringNoClosesTheEditorWithoutTouchingTheSummary)
{
    const int existing = AddSummary(Anna(), m_primary, QStringLiteral("kept"), m_earlier);
    m_dialogs.AnswerMessage(mrNo);
    auto edit = Open<TfrmSummaryEdit>(TViewState::vsNew);
    // The frame is closed while it is being opened, so the count is already 1 when Open returns.
    EXPECT_EQ(m_closed, 1);
    const std::unique_ptr<DataSet> row = Row(existing);
    row->First();
    // Version 1 shows that nothing was saved, even though the summary was found and asked about.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
}

// The first half saves without touching the date and gets the working date. The second changes
// date and time in the strip, and that choice has to win over the date set while loading.
TEST_P(SummaryFramesTest, SavingTakesTheWorkingDateOrTheDateChangedInTheStrip)
{
    const int untouched = AddSummary(Anna(), m_primary, QStringLiteral("a"), m_earlier);
    auto edit = Open<TfrmSummaryEdit>(TViewState::vsEdit, untouched);
    EXPECT_TRUE(edit->Strip()->IsEditMode());
    Text(*edit)->setPlainText(QStringLiteral("a, b"));
    ASSERT_TRUE(edit->Save());
    std::unique_ptr<DataSet> row = Row(untouched);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), WorkingDay()) << "set while loading";
    // Opened for editing, the same kind of save is announced as a change and not as an addition.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});

    const int redated = AddSummary(Anna(), m_school, QStringLiteral("c"), m_earlier);
    auto second = Open<TfrmSummaryEdit>(TViewState::vsEdit, redated);
    Click(*second, "btnDate");
    second->findChild<TZVDropDownMonthCalendar*>(QStringLiteral("edtDate"))->SetDate(QDate(2024, 2, 2));
    // The time box is ticked before the time is entered, and nothing counts until OK is clicked.
    // The saved value then keeps 14:30, where the first half ended at 00:00.
    second->findChild<QCheckBox*>(QStringLiteral("cbUseTime"))->setChecked(true);
    second->findChild<QTimeEdit*>(QStringLiteral("edtTime"))->setTime(QTime(14, 30));
    second->findChild<QPushButton*>(QStringLiteral("btnPickerOK"))->click();
    EXPECT_TRUE(second->IsModified()) << "a change in the strip marks the frame";
    ASSERT_TRUE(second->Save());
    // `row` is fetched again, since the pointer still holds the first summary from before.
    row = Row(redated);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), QDateTime(QDate(2024, 2, 2), QTime(14, 30)));
    EXPECT_TRUE(row->FieldByName(QStringLiteral("UseTime")).AsBoolean());
}

TEST_P(SummaryFramesTest, SigningSignsTheVersionLoadedOrSavesAndSigns)
{
    const int unchanged = AddSummary(Anna(), m_primary, QStringLiteral("as it is"), m_earlier);
    auto edit = Open<TfrmSummaryEdit>(TViewState::vsEdit, unchanged);
    // Puts the frame into the unmodified state, so that signing has nothing to save first.
    edit->ClearModified();
    Click(*edit, "btnSign");
    std::unique_ptr<DataSet> row = Row(unchanged);
    row->First();
    // The version stays 1: the loaded version itself is signed, and no new one is made.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(m_closed, 1);

    const int changed = AddSummary(Anna(), m_school, QStringLiteral("before"), m_earlier);
    auto second = Open<TfrmSummaryEdit>(TViewState::vsEdit, changed);
    // This edit marks the frame modified, so signing has to save version 2 before it signs. The
    // signature and the new text must both be found on that version.
    Text(*second)->setPlainText(QStringLiteral("after"));
    Click(*second, "btnSign");
    row = Row(changed);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(Fields::kText).AsString(), QStringLiteral("after"));
}

TEST_P(SummaryFramesTest, TheViewPrintsTheCardAndFillsTheWorkSpace)
{
    const int id = AddSummary(Anna(), m_primary, QStringLiteral("short"));
    auto view = Open<TfrmSummaryView>(TViewState::vsView, id);
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("short")));
    // The paper's least height must hold the whole preview, or FitPaper could make the paper
    // shorter than the text on it.
    EXPECT_GE(view->BackPanel()->minimumHeight(), view->Preview()->height());
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    // The view prints under kSummaryCardReport; the overview test further down expects
    // kSummaryOverviewCardReport instead.
    EXPECT_EQ(m_printed[0].name, kSummaryCardReport);
    Click(*view, "btnSign");
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

// The height the view's paper is painted in its colour down from the top of the work space, at
// the paper's left margin, with the frame shown at that height.
int PaintedPaperHeight(TfrmSummaryView& view, int frameHeight)
{
    view.resize(900, frameHeight);
    view.show();
    // Lets the resize reach the viewport, whose event filter calls FitPaper, before the picture is
    // taken.
    QCoreApplication::processEvents();
    const QImage space = view.WorkSpace()->viewport()->grab().toImage();
    const QRgb paper = view.palette().color(QPalette::Base).rgb();
    int height = 0;
    // Goes down the third pixel column and stops at the first pixel of another colour, or at the
    // image's end if the colour runs through.
    while (height < space.height() && space.pixel(2, height) == paper)
        ++height;
    return height;
}

TEST_P(SummaryFramesTest, TheViewsPaperFillsTheWorkSpaceDownToTwentyPixelsAboveTheStrip)
{
    const int id = AddSummary(Anna(), m_primary, QStringLiteral("short"));
    auto view = Open<TfrmSummaryView>(TViewState::vsView, id);
    // Two heights show that the paper follows the work space and does not merely fit one size by
    // chance.
    for (const int frameHeight : {700, 900}) {
        const int painted = PaintedPaperHeight(*view, frameHeight);
        // The shadow is not painted in the paper's colour, so its width is taken off the expected
        // height when it is switched on.
        const int shadow = view->BackPanel()->Shadow() ? view->BackPanel()->ShadowWidth() : 0;
        EXPECT_EQ(painted, view->WorkSpace()->viewport()->height() - TfrmSummaryView::kStripGap - shadow)
            << "frame height " << frameHeight;
        EXPECT_GT(painted, view->Preview()->height()) << "the paper goes on below the short summary";
    }
    // Smaller than the paper's minimum both ways, so both maxima in FitPaper fall back on the
    // minimum: 689 x 249.
    view->resize(500, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->BackPanel()->size(), QSize(TfrmSummaryView::kPaperSize.width(), TfrmSummaryView::kPaperMinimumHeight))
        << "a small work space keeps the paper's least size and scrolls";
}

TEST_P(SummaryFramesTest, TheMiniShowsTheOpenCasebookFirstAndCutsWithMore)
{
    TfrmSummaryMini mini;
    // The panel is made directly and not through Open, so it is given its party and data module by
    // hand before LoadData needs them.
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.resize(401, 96);
    mini.show();
    mini.LoadData();
    EXPECT_TRUE(mini.RichView()->toPlainText().isEmpty()) << "no summaries";

    AddSummary(Anna(), m_school, QStringLiteral("Glasses"), m_workingDate);
    QStringList many;
    // With a panel 96 pixels high and a reserve of 20, at most 76 pixels remain for the text, too
    // few for twenty lines.
    for (int i = 1; i <= 20; ++i)
        many << QStringLiteral("line %1").arg(i);
    AddSummary(Anna(), m_primary, many.join(u'\n'), m_earlier);
    mini.LoadData();
    // Brings paragraph separators and newlines to one form before splitting, so the result is the
    // same for either kind of break.
    const QStringList paragraphs = mini.RichView()->toPlainText().split(QChar::ParagraphSeparator).join(u'\n').split(u'\n');
    ASSERT_GE(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[0], QStringLiteral("Primary care"));
    EXPECT_EQ(paragraphs[1], QStringLiteral("line 1"));
    EXPECT_EQ(paragraphs.last(), QStringLiteral("more..."));
    // The school summary is the newer one, but it comes after the open casebook's and so falls
    // below the cut.
    EXPECT_FALSE(paragraphs.contains(QStringLiteral("Glasses"))) << "left out below the cut";
}

TEST_P(SummaryFramesTest, TheOverviewListsEveryCasebookAndGuardsNew)
{
    // The two rows fail one half of AddLine's condition each: this one has the wrong casebook
    // type, the next one the right type but another unit.
    AddSummary(Anna(), m_school, QStringLiteral("school"), m_earlier);
    AddSummary(Bo(), m_primary, QStringLiteral("by Söderby"), m_workingDate);
    auto overview = Open<TfrmSummaryOverView>(TViewState::vsNone);
    overview->show();
    // isVisibleTo asks whether the button would show along with the overview, so the result does
    // not depend on the window's own state.
    EXPECT_FALSE(overview->findChild<QWidget*>(QStringLiteral("btnSettings"))->isVisibleTo(&*overview))
        << "the overview offers no settings";
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(CellText(list.GetRow(0), TfrmSummaryOverView::colText), QStringLiteral("by Söderby")) << "newest first";
    EXPECT_EQ(CellText(list.GetRow(0), TfrmSummaryOverView::colCaseBook), QStringLiteral("Primary care"));
    EXPECT_FALSE(list.GetRow(0)->GetEnabled()) << "another unit";
    EXPECT_FALSE(list.GetRow(1)->GetEnabled()) << "another casebook type";
    EXPECT_TRUE(overview->NewButton()->isEnabled()) << "no summary of this unit in this casebook type";

    // Matches both casebook type and unit, so it withdraws New. The list learns of it through
    // RefreshData, which fetches the rows again.
    AddSummary(Anna(), m_primary, QStringLiteral("own"));
    overview->RefreshData();
    ASSERT_EQ(list.GetRowCount(), 3);
    EXPECT_FALSE(overview->NewButton()->isEnabled());
}

TEST_P(SummaryFramesTest, TheOverviewsPreviewAlwaysShowsTheSelectedSummary)
{
    AddSummary(Anna(), m_primary, QStringLiteral("allergic to penicillin"));
    auto overview = Open<TfrmSummaryOverView>(TViewState::vsNone);
    overview->show();
    TZVPreViewSlide& slide = *overview->PreViewSlide();
    // Looks the preview up and reads its text at the time of the call, so it can be used after a
    // refresh.
    const auto shown = [&overview] {
        return overview->findChild<TfrmDataRowPreViewRich*>(QStringLiteral("frmPreview"))->RichView()->toPlainText();
    };
    EXPECT_FALSE(slide.Button()->isVisibleTo(&*overview)) << "the preview has no minimise button";

    // The overview overrides this with an empty body, so the slide must be as open after the call
    // as before.
    overview->TogglePreview();
    EXPECT_FALSE(slide.IsMiniMized()) << "the preview command leaves the preview open";
    TRegItem item(QStringLiteral("frame"));
    // Writes a stored preview state as a saved setting would hold it and loads it; the slide must
    // not take it over.
    TZVCustomSettings(&item).WriteString(QStringLiteral("PreView"), QStringLiteral("-1"));
    overview->LoadLocalSettings(item);
    EXPECT_FALSE(slide.IsMiniMized()) << "no stored state minimises it";
    overview->RefreshData();
    EXPECT_TRUE(shown().contains(QStringLiteral("allergic to penicillin"))) << "the selected summary shows";
}

// The list keeps 112 pixels at the top of the paper and the preview takes the rest below it.
TEST_P(SummaryFramesTest, TheOverviewsPreviewTakesThePaperBelowTheList)
{
    AddSummary(Anna(), m_primary, QStringLiteral("allergic to penicillin"));
    auto overview = Open<TfrmSummaryOverView>(TViewState::vsNone);
    overview->resize(900, 600);
    overview->show();
    // The positions and heights below are final only after the layout has run.
    QCoreApplication::processEvents();
    const TZVTreeList& list = overview->TreeList();
    auto* panel = overview->findChild<QScrollArea*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(list.height(), TfrmSummaryOverView::kListHeight);
    EXPECT_TRUE(panel->isAncestorOf(overview->Preview()));
    EXPECT_TRUE(overview->BackPanel()->isAncestorOf(panel));
    // Both positions are mapped to the paper, so that they are compared in the same coordinates.
    EXPECT_GE(panel->mapTo(overview->BackPanel(), QPoint()).y(), list.mapTo(overview->BackPanel(), QPoint()).y() + list.height())
        << "the preview stands below the list";
    // Three times the list's height is 336 pixels, which the panel must exceed in a frame 600
    // high.
    EXPECT_GT(panel->height(), 3 * list.height()) << "and takes the rest of the paper";
    EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(overview->PreViewSlide()->isVisible());
}

TEST_P(SummaryFramesTest, CheckedRowsAreDeletedSignedAndPrintedTogether)
{
    const int first = AddSummary(Anna(), m_primary, QStringLiteral("p"), m_earlier);
    AddSummary(Anna(), m_school, QStringLiteral("s"), m_workingDate);
    auto overview = Open<TfrmSummaryOverView>(TViewState::vsNone);
    overview->show();
    EXPECT_FALSE(overview->findChild<QWidget*>(QStringLiteral("btnSettings"))->isVisibleTo(&*overview))
        << "the overview offers no settings";
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    // Checks both rows, including the school summary, which the list shows disabled. It still
    // counts for printing, signing and deleting.
    for (int i = 0; i < 2; ++i)
        list.GetRow(i)->SetChecked(true);

    m_printAnswer = false;
    overview->Print();
    // The print answers false, so the second checked row must not be reached.
    ASSERT_EQ(m_printed.size(), 1) << "printing stops at the first card not printed";
    EXPECT_EQ(m_printed[0].name, kSummaryOverviewCardReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    m_printed.clear();
    m_printAnswer = true;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 2);
    // The first card goes out with directPrint false and the second with true, so the user meets
    // the print dialog once for the whole set.
    EXPECT_TRUE(m_printed[1].directPrint);

    overview->btnSignClick();
    // Reads back the signature on the first summary; the count of signed messages at the end
    // covers both.
    for (int id : {first}) {
        const std::unique_ptr<DataSet> row = Row(id);
        row->First();
        EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    }
    // The marks are set again, so that the deletion does not depend on whether signing kept them.
    for (int i = 0; i < list.GetRowCount(); ++i)
        list.GetRow(i)->SetChecked(true);
    // The answer has to be ready before btnDeleteClick, which asks for confirmation; the number in
    // its text shows that both marks were counted.
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(m_module->PatientSummaries()->RecordCount(), 0);
    QList<uint> posted = PostedDataRowMessages();
    // Counts the messages by kind, so their order and messages of other kinds do not matter.
    EXPECT_EQ(posted.count(WM_DATAROW_DELETED), 2);
    EXPECT_EQ(posted.count(WM_DATAROW_SIGNED), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, SummaryFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
