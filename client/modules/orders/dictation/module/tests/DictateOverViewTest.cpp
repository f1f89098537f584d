/*
 * Checks the dictation overview: its tree grouped by status, deletion, the work button, the sound
 * preview, the player and printing. A test saves its dictations first and opens the overview
 * afterwards, so the rows are there when the frame initializes. Rows are then found by DataRowID,
 * and selecting one drives the buttons, the preview and the tape in the plug-in. Effects are read
 * from the child controls, from the module's facade or from the jobs collected in m_printed.
 */
#include "ChildControls.h"
#include "DictateFixture.h"
#include "Dictate_OverView.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "PreViewSound.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using Overview = TfrmDictateOverView;
using test::Control;

class DictateOverViewTest : public test::DictateCasebookTest {
protected:
    // The rights are granted after the base class has set up and before a test opens an overview.
    void SetUp() override
    {
        DictateCasebookTest::SetUp();
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
    }

    // The party, the data module and the module id are set before InitializeFrame, so the frame
    // has them when it starts up. A test that needs another container calls PlaceIn before this.
    std::unique_ptr<Overview> Open()
    {
        auto overview = std::make_unique<Overview>();
        overview->SetParty(&m_party);
        overview->SetDataModule(&m_module);
        overview->SetModuleId(TModuleID::miDictate);
        overview->InitializeFrame();
        return overview;
    }

    // Selects the dictation's row as the user does, the selection reported at once.
    static void Select(Overview& overview, int dataRowId)
    {
        TZVTreeList& list = *overview.List();
        // With the timer off, a selection takes effect within SetSelectedIndex, and the caller can
        // check the result on its next line without waiting.
        list.GetGrid().SetSelectRowTimer(false);
        // Index 0 is a group row. Going there first makes the next call a real change of selection
        // even if the wanted dictation was already selected.
        list.SetSelectedIndex(0);
        list.SetSelectedIndex(list.FindRow(Overview::colDataRowID, QString::number(dataRowId)));
    }

    // Group rows by caption, dictation rows as "  " and their DataRowID.
    static QStringList Tree(Overview& overview)
    {
        QStringList rows;
        TZVTreeList& list = *overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            rows << (row.GetIsGroup() ? row.GetCell(0)->GetText()
                                      : QStringLiteral("  ") + row.GetCell(Overview::colDataRowID)->GetText());
        }
        return rows;
    }
};

TEST_P(DictateOverViewTest, DictationsStandUnderTheirStatusAndTranscribedOnesOnlyOnRequest)
{
    const int started = Save(QStringLiteral("D"));
    const int completed = Save(QStringLiteral("F"));
    const int transcribed = Save(QStringLiteral("X"));
    auto overview = Open();
    const auto line = [](int id) { return QStringLiteral("  %1").arg(id); };
    // "Transcription started" stands as a heading with no rows under it, while the X dictation is
    // left out together with its heading.
    EXPECT_EQ(Tree(*overview),
              QStringList({"Dictation started", line(started), "Dictation completed", line(completed), "Transcription started"}));
    Control<QCheckBox>(*overview, "chkbxShowAll")->click();
    // The first five lines are the three headings and two dictations compared above, so mid(5)
    // leaves just what the check box added.
    EXPECT_EQ(Tree(*overview).mid(5), QStringList({"Transcription completed", line(transcribed)}));
    TZVTreeList& list = *overview->List();
    const TZVTreeListRow& row = *list.GetRow(list.FindRow(Overview::colDataRowID, QString::number(started)));
    EXPECT_EQ(row.GetCell(Overview::colLength)->GetText(), QStringLiteral("02:05"));
    EXPECT_EQ(row.GetCell(Overview::colName)->GetText(), QStringLiteral("Visit note"));
}

TEST_P(DictateOverViewTest, DeletingWithCheckedRowsDeletesExactlyThoseAfterTheQuestion)
{
    const int first = Save(QStringLiteral("D"));
    const int second = Save(QStringLiteral("D"));
    const int kept = Save(QStringLiteral("F"));
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    // The selected row is not one of the rows checked below. Code that deleted the selection
    // instead of the checked rows would remove the wrong dictation and fail here.
    list.SetSelectedIndex(list.FindRow(Overview::colDataRowID, QString::number(kept)));
    overview->RefreshData();
    for (const int id : {first, second})
        list.GetRow(list.FindRow(Overview::colDataRowID, QString::number(id)))->SetChecked(true);
    // The answer is set before the click because the question is asked and answered while the
    // click is handled.
    m_dialogs.AnswerMessage(mrCancel);
    Control<QToolButton>(*overview, "btnDelete")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(m_module.Facade().GetDataRows()->RecordCount(), 3) << "cancelled";
    // The rows are checked again, so the second attempt does not depend on whether the checks
    // outlive a cancelled deletion.
    for (const int id : {first, second})
        list.GetRow(list.FindRow(Overview::colDataRowID, QString::number(id)))->SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);
    Control<QToolButton>(*overview, "btnDelete")->click();
    // The rows are read afresh through the facade, which proves the deletion in the stored data
    // and not just in the list.
    auto rows = m_module.Facade().GetDataRows();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger(), kept);
    EXPECT_EQ(overview->SelectedRowID(), kept) << "the selected dictation stays selected";
}

TEST_P(DictateOverViewTest, TheWorkButtonFollowsTheSelectedDictationsStatus)
{
    const int started = Save(QStringLiteral("D"));
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    list.GetGrid().SetSelectRowTimer(false);
    list.SetSelectedIndex(0);
    list.SetSelectedIndex(list.FindRow(Overview::colDataRowID, QString::number(started)));
    // The ampersand marks the shortcut letter; text() returns it as part of the string, so it has
    // to be in the expected value.
    EXPECT_EQ(Control<QToolButton>(*overview, "btnUse")->text(), QStringLiteral("Continue &dictate"));
}

TEST_P(DictateOverViewTest, TheSelectedDictationShowsInTheSoundPreviewWithItsCreator)
{
    const int bos = Save(QStringLiteral("F"), {}, &m_bo);
    auto overview = Open();
    // The preview is expanded before the selection, so the dictation is shown in an open preview.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    TZVTreeList& list = *overview->List();
    list.GetGrid().SetSelectRowTimer(false);
    list.SetSelectedIndex(0);
    list.SetSelectedIndex(list.FindRow(Overview::colDataRowID, QString::number(bos)));
    TfrmPreViewSound& preview = *overview->Preview();
    // The label joins the status text and the creator's name with two spaces.
    EXPECT_EQ(Control<QLabel>(preview, "lblStatus")->text(), QStringLiteral("Dictation completed  Bo Ek"));
    EXPECT_EQ(Control<QLabel>(preview, "lblName")->text(), QStringLiteral("Visit note"));
    EXPECT_EQ(Control<QPlainTextEdit>(preview, "Memo1")->toPlainText(), QStringLiteral("Blood pressure"));
    list.SetSelectedIndex(0);
    EXPECT_TRUE(Control<QLabel>(preview, "lblStatus")->text().isEmpty()) << "a group row clears the preview";
}

TEST_P(DictateOverViewTest, ComingBackToTheOverviewPlaysTheSelectedDictationAgain)
{
    TzvDictationClient& client = UseRecordedSoundPlugin();
    const int id = Save(QStringLiteral("F"), test::RecordedSound());
    auto overview = Open();
    Select(*overview, id);
    // Asserted, not just expected: the rest of the test means something only if the overview's
    // tape held the plug-in to begin with.
    ASSERT_EQ(client.Tapes().Current(), overview->Tape()) << "the selected dictation plays";
    // Another tape takes over both in the client and as the module's active tape. FrameEntered
    // therefore has two things to restore, and each is checked.
    TzvDictationTape* other = client.Tapes().Add();
    other->SetReadOnly(true);
    client.CloseTape();
    ASSERT_TRUE(client.OpenTape(other));
    m_module.SetActiveTape(other);

    overview->FrameEntered();
    EXPECT_EQ(client.Tapes().Current(), overview->Tape());
    EXPECT_EQ(m_module.ActiveTape(), overview->Tape());
    // The test removes the tape it added itself, after the client has closed the one that is
    // playing.
    client.CloseTape();
    client.Tapes().Remove(other);
}

TEST_P(DictateOverViewTest, SelectingAGroupRowStopsThePlayerAndHidesIt)
{
    TzvDictationClient& client = UseRecordedSoundPlugin();
    // Declared before the overview and so destroyed after it: the host is still there while the
    // overview is torn down.
    QWidget host;
    QWidget* control = TakePlayerHost(host);
    ASSERT_NE(control, nullptr);
    const int id = Save(QStringLiteral("F"), test::RecordedSound());
    auto overview = Open();
    Select(*overview, id);
    ASSERT_EQ(client.Tapes().Current(), overview->Tape());
    // The control is shown by hand, so that finding it hidden below can only come from selecting
    // the group row.
    control->show();

    overview->List()->SetSelectedIndex(0);
    EXPECT_EQ(client.Tapes().Current(), nullptr);
    EXPECT_EQ(m_module.ActiveTape(), nullptr);
    EXPECT_TRUE(control->isHidden());
}

TEST_P(DictateOverViewTest, PrintingPrintsTheListedDictationsAsTheContainersList)
{
    Save(QStringLiteral("D"));
    Save(QStringLiteral("F"));
    // Both containers list the same two dictations but print them under different report names.
    for (const auto& [container, report] : {std::pair{ContainerType::ctCasebook, kDictateListCasebookReport},
                                            std::pair{ContainerType::ctUser, kDictateListUserReport}}) {
        PlaceIn(container);
        auto overview = Open();
        ASSERT_TRUE(overview->CanPrint());
        // Jobs pile up in m_printed, so it is emptied to keep the size check at 1 in the second
        // round too.
        m_printed.clear();
        overview->Print();
        ASSERT_EQ(m_printed.size(), 1) << report.toStdString();
        EXPECT_EQ(m_printed.front().name, report);
        EXPECT_FALSE(m_printed.front().directPrint);
        QStringList statuses;
        for (const auto& row : m_printed.front().mainRows)
            statuses << row.value(QStringLiteral("Status"));
        // Sorting takes the print order out of the comparison. The rows carry the readable status
        // texts, not the letters D and F.
        statuses.sort();
        EXPECT_EQ(statuses, QStringList({"Dictation completed", "Dictation started"})) << report.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DictateOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
