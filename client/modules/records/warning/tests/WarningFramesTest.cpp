/*
 * Drives the warning editor, view, overview, discontinue dialog and mini panel by setting widget
 * text and clicking buttons, then checks the store, the posted messages and the recorded prints
 * and commands. WarningFramesTest opens frames through Open, and WarningOverViewTest adds helpers
 * that read the overview's list as text. Rows are read back through FacadeProxy, not from the
 * frame, so a test sees what was stored. Answers to dialogs are set before the action that asks,
 * because the question comes up inside that call. Both suites run against the backends from
 * test::AllBackends().
 */
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "PostedMessages.h"
#include "SqlQuery.h"
#include "WarningCasebookTest.h"
#include "WarningFacade.h"
#include "ModalDialogs.h"
#include "ModuleDataExchange.h"
#include "ModuleFrameTesting.h"
#include "Warning_Mini.h"
#include "HelpService.h"
#include "Warning_OverView.h"
#include "ZVMiniStringGrid.h"
#include "Warning_View.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "uCanceledWarning.h"
#include "ZVBusDispatcher.h"
#include "ZVTreeList.h"
#include "uWarning_Edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace WarningFacade;
using namespace WarningFacade::Fields;

using test::PostedMessages;

// The base fixture supplies the party, the data module, the dialog answers and the lists of prints
// and commands. This class adds what the frames need on top: an ATC choice made without a dialog
// and a log of posted messages.
class WarningFramesTest : public test::WarningCasebookTest {
protected:
    // Everything a frame reads at start-up must be set before InitializeFrame, because the editor
    // takes its party, view state and row id there and loads its row at once. View state and row
    // id travel together in the parameter string. The default id of -1 suits vsNew, where the
    // editor does not read it.
    template <typename Frame>
    std::unique_ptr<Frame> Open(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miWarning);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        // The branch is discarded at compile time for other frame types, so they need no
        // SetAtcChooser. The lambda reads m_atcChoice at the click, not now, which lets a test set
        // the choice after opening the editor.
        if constexpr (std::is_same_v<Frame, TfrmWarningEdit>)
            frame->SetAtcChooser([this](QWidget*) { return m_atcChoice; });
        frame->InitializeFrame();
        return frame;
    }

    // setText emits textChanged just as typing does, and that signal makes the editor store the
    // text in its current record. Setting the text that is already shown emits nothing.
    static void Type(QWidget& frame, const QString& text) { test::Control<QLineEdit>(frame, "edtText")->setText(text); }

    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
    // Reads with Anna() and not with the ticket in m_frameData, so the result can still be checked
    // after a test has switched the session to another user.
    QStringList StoredTexts()
    {
        const auto rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << rows->FieldByName(kText).AsString();
        return texts;
    }

    // While this is empty the chooser acts like a cancelled dialog, and the editor leaves the ATC
    // code as it was.
    std::optional<TAtcChoice> m_atcChoice;
    // Holds messages as "number:id" texts, such as "1038:7". Tests drain it just before the action
    // they examine, so that messages from the preparation are not counted.
    PostedMessages m_posted;
};

TEST_P(WarningFramesTest, SeveralNewWarningsAreSavedAsRowsOfTheParty)
{
    // Save copies the date, time flag and privacy flag of a new warning from the party, so they
    // are given values here that the stored rows can be compared with.
    m_party.SetDataDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    m_party.SetUseTime(true);
    m_party.SetNewRowsPrivate(true);
    auto edit = Open<TfrmWarningEdit>(TViewState::vsNew);
    EXPECT_EQ(test::LabelsWithoutBuddies(*edit), QStringList());
    EXPECT_EQ(test::ShownToolButtonNames(*edit->findChild<QToolBar*>()), QStringList({"btnAvbryt", "btnSave", "btnSign"}))
        << "Cancel leads the tool bar as in the other editors";
    // No record exists yet, so btnNewWarningClick returns before it fills the list.
    test::Control<QPushButton>(*edit, "btnNewWarning")->click();
    EXPECT_EQ(test::Control<TZVTreeList>(*edit, "TreeList")->GetRowCount(), 0) << "an empty record is not followed";

    Type(*edit, QStringLiteral("Penicillin"));
    m_atcChoice = TAtcChoice{QStringLiteral("J01CE02"), QStringLiteral("Phenoxymethylpenicillin")};
    // The choice lands in the record that already holds "Penicillin", because typing has created
    // it and it is still the current one.
    test::Control<QPushButton>(*edit, "btnNewATC")->click();
    test::Control<QPushButton>(*edit, "btnNewWarning")->click();
    Type(*edit, QStringLiteral("Sulfa"));
    test::Control<QPlainTextEdit>(*edit, "memComment")->setPlainText(QStringLiteral("rash"));
    // This third record stays blank. The list shows it, giving three rows, but Save deletes
    // records without text, code and description before it sends the set.
    test::Control<QPushButton>(*edit, "btnNewWarning")->click();
    EXPECT_EQ(test::Control<TZVTreeList>(*edit, "TreeList")->GetRowCount(), 3);
    m_posted.Drain();

    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(StoredTexts(), (QStringList{"Penicillin", "Sulfa"})) << "the empty third is dropped";
    const auto rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        EXPECT_EQ(rows->FieldByName("DataDate").AsDateTime(), m_party.GetDataDate());
        EXPECT_EQ(rows->FieldByName("OwnedBy").AsInteger(), m_annaDataId);
        EXPECT_TRUE(rows->FieldByName("UseTime").AsBoolean());
        EXPECT_TRUE(rows->FieldByName("Private").AsBoolean());
        EXPECT_TRUE(rows->FieldByName("SignedBy").IsNull()) << "saved without signing";
    }
    // Only the first warning was given a code, so the cursor goes back to it after the loop has
    // run to the end.
    rows->First();
    EXPECT_EQ(rows->FieldByName(kATCCode).AsString(), QStringLiteral("J01CE02"));
    EXPECT_EQ(rows->FieldByName(kATCCodeDesc).AsString(), QStringLiteral("Phenoxymethylpenicillin"));
    // Save calls PostDataRowAdded once for the whole set, so two stored warnings still give a
    // single message.
    EXPECT_EQ(m_posted.Drain().filter(QStringLiteral("1042:")).size(), 1);
    EXPECT_FALSE(edit->IsModified());
}

TEST_P(WarningFramesTest, DeletingARecordSelectsTheFirstAndRemovingTheAtcCodeEmptiesBoth)
{
    auto edit = Open<TfrmWarningEdit>(TViewState::vsNew);
    Type(*edit, QStringLiteral("one"));
    test::Control<QPushButton>(*edit, "btnNewWarning")->click();
    Type(*edit, QStringLiteral("two"));
    test::Control<QPushButton>(*edit, "btnNewWarning")->click();
    Type(*edit, QStringLiteral("three"));
    // The third record is current after the typing, so it is the one that goes. The editor then
    // refills the list and selects record 1, which puts "one" back in the text field.
    test::Control<QPushButton>(*edit, "btnDeleteWarning")->click();
    auto* list = test::Control<TZVTreeList>(*edit, "TreeList");
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(test::Control<QLineEdit>(*edit, "edtText")->text(), QStringLiteral("one"));

    m_atcChoice = TAtcChoice{QStringLiteral("N02BE01"), QStringLiteral("Paracetamol")};
    test::Control<QPushButton>(*edit, "btnNewATC")->click();
    EXPECT_TRUE(test::Control<QPushButton>(*edit, "btnRemoveATC")->isEnabled());
    // Removing the code writes an empty code and description through SetAtc. The button takes its
    // state from the code label, so it must turn itself off along with the text.
    test::Control<QPushButton>(*edit, "btnRemoveATC")->click();
    EXPECT_EQ(test::Control<QLabel>(*edit, "lblATC")->text(), QString());
    EXPECT_EQ(test::Control<QLabel>(*edit, "lblATCDisc")->text(), QString());
    EXPECT_FALSE(test::Control<QPushButton>(*edit, "btnRemoveATC")->isEnabled());
    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(StoredTexts(), (QStringList{"one", "two"}));
}

TEST_P(WarningFramesTest, AWarningEnteredAfterDeletingEveryRecordIsSaved)
{
    auto edit = Open<TfrmWarningEdit>(TViewState::vsNew);
    Type(*edit, QStringLiteral("one"));
    test::Control<QPushButton>(*edit, "btnNewWarning")->click();
    // There are two records, "one" and the blank one added by the New button, so two clicks leave
    // the record set empty.
    for (int i = 0; i < 2; ++i)
        test::Control<QPushButton>(*edit, "btnDeleteWarning")->click();
    ASSERT_EQ(test::Control<TZVTreeList>(*edit, "TreeList")->GetRowCount(), 0);

    // With no record left, typing has to append a new one and stamp it with the party's ids again.
    // Without that step there would be no record to put the text in.
    Type(*edit, QStringLiteral("Latex"));
    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(StoredTexts(), QStringList{"Latex"});

    // The second half takes the same path through the ATC button, which reaches EditCurrentRecord
    // from SetAtc instead of from StoreInputs.
    auto second = Open<TfrmWarningEdit>(TViewState::vsNew);
    Type(*second, QStringLiteral("x"));
    test::Control<QPushButton>(*second, "btnNewWarning")->click();
    for (int i = 0; i < 2; ++i)
        test::Control<QPushButton>(*second, "btnDeleteWarning")->click();
    m_atcChoice = TAtcChoice{QStringLiteral("N02BE01"), QStringLiteral("Paracetamol")};
    test::Control<QPushButton>(*second, "btnNewATC")->click();
    ASSERT_TRUE(second->Save());
    const auto rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    QStringList codes;
    for (rows->First(); !rows->Eof(); rows->Next())
        codes << rows->FieldByName(kATCCode).AsString();
    // The set also holds "Latex" with an empty code, hence contains and not an exact comparison.
    // The new row has a code but no text, which IsEmptyRecord does not regard as empty.
    EXPECT_TRUE(codes.contains(QStringLiteral("N02BE01"))) << "an ATC code alone makes a warning of the casebook";
}

TEST_P(WarningFramesTest, EscapeInTheCommentClosesTheEditorAfterAskingAboutChanges)
{
    auto edit = Open<TfrmWarningEdit>(TViewState::vsNew);
    bool closed = false;
    edit->SetOnClose([&](TZVFrame&) { closed = true; });
    Type(*edit, QStringLiteral("unsaved"));
    m_dialogs.AnswerMessage(ModalResult::mrNo);
    // The event can live on the stack and be sent twice, since sendEvent delivers it at once and
    // does not take ownership as postEvent would.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the comment field because the editor's event filter watches that widget.
    // Delivery is synchronous, so the flag can be checked on the next line.
    QCoreApplication::sendEvent(test::Control<QPlainTextEdit>(*edit, "memComment"), &escape);
    EXPECT_FALSE(closed) << "the user keeps the changes";
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    m_dialogs.AnswerMessage(ModalResult::mrYes);
    QCoreApplication::sendEvent(test::Control<QPlainTextEdit>(*edit, "memComment"), &escape);
    EXPECT_TRUE(closed);
    // Answering yes closes the editor without saving, so the typed text never reaches the store.
    EXPECT_TRUE(StoredTexts().isEmpty());
}

TEST_P(WarningFramesTest, EditingADiscontinuedWarningShowsItAndPostsForBothRows)
{
    const int id = AddWarningId({.text = QStringLiteral("Penicillin")});
    m_module->Discontinue(id, 1, QStringLiteral("resolved"));
    // Discontinuing a warning links it to a second row. The link is read after Discontinue, which
    // sets it, and serves below to name the second message.
    const int cancelId = Row(id)->FieldByName(kCancelDataRowID).AsInteger();
    auto edit = Open<TfrmWarningEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(test::Control<QLabel>(*edit, "lblCanceledBy")->text(), QStringLiteral("Anna Berg"));
    EXPECT_FALSE(test::Control<QLabel>(*edit, "lblCanceledDate")->text().isEmpty());
    EXPECT_EQ(test::Control<QLineEdit>(*edit, "edtText")->text(), QStringLiteral("Penicillin"));
    m_posted.Drain();

    Type(*edit, QStringLiteral("Penicillin V"));
    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(Row(id)->FieldByName(kText).AsString(), QStringLiteral("Penicillin V"));
    const QStringList posted = m_posted.Drain().filter(QStringLiteral("1038:"));
    // Save posts for the edited row first and then for the linked one. With ids 5 and 6 the list
    // is "1038:5", "1038:6", and the order is part of the check.
    EXPECT_EQ(posted, (QStringList{QStringLiteral("1038:%1").arg(id), QStringLiteral("1038:%1").arg(cancelId)}));
}

TEST_P(WarningFramesTest, SignWithoutChangesSignsTheLoadedVersionAndWithChangesSavesAndSigns)
{
    const int unchanged = AddWarningId({.text = QStringLiteral("as is")});
    auto edit = Open<TfrmWarningEdit>(TViewState::vsEdit, unchanged);
    // Nothing was typed, so btnSignClick skips Save and signs the version that was loaded. The
    // version therefore stays at 1.
    test::Control<QToolButton>(*edit, "btnSign")->click();
    auto row = Row(unchanged);
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 1) << "nothing written";
    EXPECT_EQ(row->FieldByName("SignedBy").AsInteger(), m_annaDataId);

    const int changed = AddWarningId({.text = QStringLiteral("old")});
    auto second = Open<TfrmWarningEdit>(TViewState::vsEdit, changed);
    Type(*second, QStringLiteral("new"));
    // Here the text differs, so the button saves first, which makes version 2, and then signs the
    // version that the save returned. Signing the loaded version 1 would leave the new text
    // unsigned.
    test::Control<QToolButton>(*second, "btnSign")->click();
    row = Row(changed);
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kText).AsString(), QStringLiteral("new"));
    EXPECT_EQ(row->FieldByName("SignedBy").AsInteger(), m_annaDataId) << "signed by the session's user";
}

TEST_P(WarningFramesTest, TheViewShowsAPickedVersionAndEditReplacesItByTheEditor)
{
    const int id = AddWarningId({.text = QStringLiteral("first")});
    auto row = Row(id);
    // Writes a second version straight through the facade, so that the view opened below has an
    // older text it could wrongly show.
    row->Edit();
    row->FieldByName(kText).SetAsString(QStringLiteral("second"));
    row->Post();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);

    auto view = Open<TfrmWarningView>(TViewState::vsView, id);
    EXPECT_TRUE(view->CanCopyLink());
    const QString shown = view->Preview().RichView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("second"))) << shown.toStdString();

    // The print is answered by the fixture and recorded in m_printed, where the report name and
    // the texts can be read.
    m_printAnswer = true;
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kWarningCardReport);
    EXPECT_EQ(m_printed[0].texts, QStringList{"second"});

    test::Control<QToolButton>(*view, "btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    // The view opens no editor itself. It issues one command text that first closes the view and
    // then asks for the same row in edit state.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#")));
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("miWarning;mcEdit;vsEdit:%1:").arg(id)));
}

// Deriving from WarningFramesTest reuses its helpers but not its tests, since gtest registers a
// TEST_P only for the suite it names.
class WarningOverViewTest : public WarningFramesTest {
protected:
    // The overview lists the whole casebook, so unlike the frames from Open it gets no view state
    // or row id. Warnings must be stored before this call if the first load is to show them.
    std::unique_ptr<TfrmWarningOverView> OpenOverview()
    {
        auto overview = std::make_unique<TfrmWarningOverView>();
        overview->SetParty(&m_party);
        overview->SetDataModule(m_module.get());
        overview->InitializeFrame();
        return overview;
    }

    // "group" rows and their warnings' texts, in list order.
    static QStringList Lines(TfrmWarningOverView& overview)
    {
        QStringList lines;
        TZVTreeList& list = overview.TreeList();
        // The prefix tells a group row from a warning with the same text, and the flat list shows
        // which group a warning lies in: "# Current", "newer", "# Discontinued", "older" puts
        // "older" among the discontinued.
        for (int i = 0; i < list.GetRowCount(); ++i)
            lines << (list.GetRow(i)->GetIsGroup() ? QStringLiteral("# ") : QString()) + list.GetRow(i)->GetCell(0)->GetText();
        return lines;
    }

    // Rows are found by the text in column 0, so a test that uses this gives its warnings distinct
    // texts. ASSERT_GE cannot be used in a function that returns a value, hence EXPECT_GE.
    static TZVTreeListRow* Line(TfrmWarningOverView& overview, const QString& text)
    {
        const int index = overview.TreeList().FindRow(0, text);
        EXPECT_GE(index, 0) << text.toStdString();
        return overview.TreeList().GetRow(index);
    }

    static void Select(TfrmWarningOverView& overview, const QString& text)
    {
        overview.TreeList().SetSelectedIndex(overview.TreeList().FindRow(0, text));
    }

    static bool Enabled(TfrmWarningOverView& overview, const char* button)
    {
        return test::Control<QToolButton>(overview, button)->isEnabled();
    }
};

TEST_P(WarningOverViewTest, WithoutWarningsBothGroupsShowAndTheRowButtonsAreOff)
{
    auto overview = OpenOverview();
    // Both group rows are there even without warnings. They are no warnings themselves, so the
    // buttons that act on one stay off.
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current", "# Discontinued"}));
    for (const char* button : {"btnViewPopWarning", "btnEdit", "btnView", "btnSign", "btnDelete", "btnCancelWarning"})
        EXPECT_FALSE(Enabled(*overview, button)) << button;
    EXPECT_TRUE(Enabled(*overview, "btnNew"));
}

TEST_P(WarningOverViewTest, DiscontinuingWithAnUntouchedCommentKeepsItAndMovesTheWarning)
{
    const int olderId = AddWarningId({.text = QStringLiteral("older"),
                                      .comment = QStringLiteral("keep me"),
                                      .dataDate = QDateTime(QDate(2024, 1, 1), QTime(8, 0))});
    // Added last but dated a month later, so the expected order shows that the list sorts by data
    // date with the newest first.
    AddWarningId({.text = QStringLiteral("newer"), .dataDate = QDateTime(QDate(2024, 2, 1), QTime(8, 0))});
    auto overview = OpenOverview();
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current", "newer", "older", "# Discontinued"}));
    EXPECT_TRUE(Enabled(*overview, "btnViewPopWarning"));
    m_posted.Drain();
    QString shownComment;
    // The handler has to be in place before the click below, because the dialog runs modally
    // inside btnCancelWarningClick. The comment is copied out here while the dialog still exists.
    test::OnNextModal<TfrmCanceledWarning>([&](TfrmCanceledWarning& dialog) {
        shownComment = test::Control<QPlainTextEdit>(dialog, "memComment")->toPlainText();
        test::Control<QPushButton>(dialog, "btnOK")->click();
    });
    Select(*overview, QStringLiteral("older"));
    overview->btnCancelWarningClick();
    // The dialog starts with the warning's own comment, a blank line and a prompt. Left untouched,
    // this text must not replace the comment, which is why the row still reads "keep me" further
    // down.
    EXPECT_EQ(shownComment, QStringLiteral("keep me\n\nComment to discontinue:"));
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current", "newer", "# Discontinued", "older"}));
    TZVTreeListRow* older = Line(*overview, QStringLiteral("older"));
    EXPECT_FALSE(older->GetCell(TfrmWarningOverView::colDiscontinued)->GetText().isEmpty());
    EXPECT_EQ(older->GetCell(TfrmWarningOverView::colComment)->GetText(), QStringLiteral("keep me"));
    const QStringList posted = m_posted.Drain();
    // Discontinuing changes the warning and adds a row that records it, so both a change message
    // and an added message are expected.
    EXPECT_EQ(posted.filter(QStringLiteral("1038:%1").arg(olderId)).size(), 1);
    EXPECT_FALSE(posted.filter(QStringLiteral("1042:")).isEmpty());

    Select(*overview, QStringLiteral("older"));
    EXPECT_FALSE(Enabled(*overview, "btnCancelWarning")) << "discontinued already";
}

TEST_P(WarningOverViewTest, DeletingCheckedWarningsAsksOnceAndPostsAfterTheStore)
{
    const int first = AddWarningId({.text = QStringLiteral("first")});
    const int second = AddWarningId({.text = QStringLiteral("second")});
    AddWarningId({.text = QStringLiteral("kept")});
    m_module->Discontinue(second, 1, QString());
    // The link has to be read before the deletion, since the warning that carries it is gone
    // afterwards.
    const int cancel = Row(second)->FieldByName(kCancelDataRowID).AsInteger();
    auto overview = OpenOverview();
    Line(*overview, QStringLiteral("first"))->SetChecked(true);
    Line(*overview, QStringLiteral("second"))->SetChecked(true);

    m_dialogs.AnswerMessage(ModalResult::mrCancel);
    overview->btnDeleteClick();
    // Three and not four: the row added by the discontinuation is not listed among the warnings.
    EXPECT_EQ(StoredTexts().size(), 3);

    m_posted.Drain();
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    overview->btnDeleteClick();
    // Two questions for two clicks, so one question covers both checked warnings. Its text counts
    // 2, leaving out the linked row that goes with the second one.
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(StoredTexts(), QStringList{"kept"});
    const QStringList deleted = m_posted.Drain().filter(QStringLiteral("1043:"));
    // The two checked warnings come first and the linked row last, so the comparison holds the
    // order as well as the ids.
    EXPECT_EQ(deleted, (QStringList{QStringLiteral("1043:%1").arg(first), QStringLiteral("1043:%1").arg(second),
                                    QStringLiteral("1043:%1").arg(cancel)}));
}

TEST_P(WarningOverViewTest, ARefusedDeletionPostsNothing)
{
    AddWarningId({.text = QStringLiteral("kept")});
    auto overview = OpenOverview();
    Select(*overview, QStringLiteral("kept"));
    // The ticket is switched after the list has loaded, so the refusal hits the deletion itself
    // and not the loading.
    m_frameData.ticket = m_bo;
    m_posted.Drain();
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    EXPECT_THROW(overview->btnDeleteClick(), EOleException) << "Söderby only reads the casebook";
    // The exception leaves btnDeleteClick before any deletion is announced. A message sent ahead
    // of the store's answer would tell other frames that a warning is gone while it still exists.
    EXPECT_TRUE(m_posted.Drain().filter(QStringLiteral("1043:")).isEmpty());
    EXPECT_EQ(StoredTexts(), QStringList{"kept"});
}

TEST_P(WarningOverViewTest, CheckedWarningsPrintAsCardsUntilOneIsCancelled)
{
    for (const char* text : {"a", "b", "c"})
        AddWarningId({.text = QString::fromLatin1(text)});
    auto overview = OpenOverview();
    // With no row checked the overview prints one list report. Checked rows switch it to one card
    // for each warning.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kWarningListReport);

    for (const char* text : {"a", "b", "c"})
        Line(*overview, QString::fromLatin1(text))->SetChecked(true);
    m_printed.clear();
    overview->Print();
    ASSERT_EQ(m_printed.size(), 3);
    // The first card goes out without directPrint and the following one with it, so the user is
    // not asked again for each card.
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_TRUE(m_printed[1].directPrint);

    m_printed.clear();
    // The rows are still checked, so without the stop this run would record three prints again.
    m_printAnswer = false;
    overview->Print();
    EXPECT_EQ(m_printed.size(), 1) << "the first cancelled print stops the run";
}

TEST_P(WarningOverViewTest, ACopyNamesTheCheckedWarningsElseTheSelectedOne)
{
    const int first = AddWarningId({.text = QStringLiteral("first")});
    const int second = AddWarningId({.text = QStringLiteral("second")});
    const int third = AddWarningId({.text = QStringLiteral("third")});
    auto overview = OpenOverview();
    // Copies, reads the clipboard back and turns each row into one line of module, row, version,
    // patient, journal and caption, for example "3:7:1:12:4:second". One comparison then covers
    // all six values.
    const auto copied = [&overview] {
        overview->CopyRows();
        std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document = TZVFrameData::GetExchangeDataFromClipboard();
        EXPECT_TRUE(document);
        QStringList rows;
        // EXPECT_TRUE does not end the lambda, so this return keeps a missing document from being
        // dereferenced below.
        if (!document)
            return rows;
        EXPECT_EQ(document->Type(), QStringLiteral("ClipBoardCopy"));
        EXPECT_EQ(document->SourceModuleID(), ModuleIDToInt(TModuleID::miWarning));
        for (int index = 0; index < document->Datarow().Count(); ++index) {
            ModuleDataExchange::TXMLQorDataRowType row = document->Datarow().Items(index);
            rows << QStringLiteral("%1:%2:%3:%4:%5:%6")
                        .arg(row.ModuleID())
                        .arg(row.RowID())
                        .arg(row.Version())
                        .arg(row.PatientID())
                        .arg(row.JournalID())
                        .arg(row.Caption());
        }
        return rows;
    };
    const QString patient = QString::number(m_party.Patient().ID());
    const QString casebook = QString::number(m_party.JournalTypeID());
    const auto expected = [&](int id, const char* text) {
        // The first arg fills %1 with the id. The call with three arguments then fills %2, %3 and
        // %4 in one pass, so a percent sign in a value is not taken for a placeholder.
        return QStringLiteral("3:%1:1:%2:%3:%4").arg(id).arg(patient, casebook, QString::fromLatin1(text));
    };

    Select(*overview, QStringLiteral("second"));
    EXPECT_EQ(copied(), QStringList{expected(second, "second")});
    // "second" stays selected while two other rows get checked, which shows that checked rows take
    // precedence over the selection.
    Line(*overview, QStringLiteral("first"))->SetChecked(true);
    Line(*overview, QStringLiteral("third"))->SetChecked(true);
    QStringList checked = copied();
    // Both lists are sorted because the order of the copied rows is not what this test is about.
    checked.sort();
    QStringList both{expected(first, "first"), expected(third, "third")};
    both.sort();
    EXPECT_EQ(checked, both) << "the checked rows, not the selected one";
}

TEST_P(WarningOverViewTest, PastingCopiesTheSourceWarningIntoThisCasebook)
{
    const int id = AddWarningId({.text = QStringLiteral("copied"), .atcCode = QStringLiteral("N05CF")});
    auto overview = OpenOverview();
    auto document = m_party.NewExchangeDocument();
    ModuleDataExchange::TXMLQorDataRowType element = document.Datarow().Add();
    element.SetModuleID(ModuleIDToInt(TModuleID::miWarning));
    element.SetRowID(id);
    // The stored warning is at version 1, so version 2 does not match it and brings up the message
    // that the data has changed. OK lets the paste go on.
    element.SetVersion(2);
    // This entry has the same row id but belongs to another module. It must be passed over, which
    // is why the paste reports 1 and not 2.
    ModuleDataExchange::TXMLQorDataRowType other = document.Datarow().Add();
    other.SetModuleID(ModuleIDToInt(TModuleID::miLab));
    other.SetRowID(id);
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    EXPECT_EQ(overview->PasteDataRows(document.Datarow()), 1);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("This data has been changed"));
    EXPECT_EQ(StoredTexts(), (QStringList{"copied", "copied"}));
    // Two group rows and two warnings make four, so the overview shows the pasted row without
    // being opened again.
    EXPECT_EQ(Lines(*overview).size(), 4);
}

TEST_P(WarningFramesTest, TheMiniPanelListsTheCurrentWarningsNewestFirstAndOneRowMoreThanFit)
{
    for (int day = 1; day <= 8; ++day)
        AddWarningId({.text = QStringLiteral("Warning %1").arg(day),
                      .atcCode = QStringLiteral("A%1").arg(day),
                      .dataDate = QDateTime(QDate(2024, 4, day), QTime(8, 0))});
    // Dated after the eight others, this warning would take the top row if discontinued ones were
    // listed.
    m_module->Discontinue(AddWarningId({.text = QStringLiteral("gone"), .dataDate = QDateTime(QDate(2024, 5, 1), QTime(8, 0))}),
                          1, QString());
    TfrmWarningMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    // The size must be set before LoadData, since the number of visible rows follows from the
    // grid's height.
    mini.resize(TfrmWarningMini::kDefaultSize);
    mini.LoadData();
    TZVMiniStringGrid& grid = mini.Grid();
    const int fit = grid.CalcVisibleRows();
    // Fewer than seven rows must fit, or eight warnings would not overflow the panel and the
    // checks on the extra row would prove nothing.
    ASSERT_LT(fit, 7);
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("Warning 8")) << "the discontinued one is left out";
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("A8"));
    // The panel loads at most one row beyond those that fit, which is enough to know that there
    // are more.
    EXPECT_LE(grid.RowCount(), fit + 1);
    EXPECT_GE(grid.MoreRow(), 0);
    EXPECT_EQ(HelpContextOf(&grid), 2005) << "F1 on the panel gives its own topic";

    QStringList opened;
    mini.SetOnExecuteCommand([&](QObject*, const QString& text) { opened << text; });
    mini.OpenOverview();
    // The panel opens nothing itself but hands out a command text. The -1 stands where a row id
    // would be, as the overview needs none.
    EXPECT_EQ(opened, QStringList{"miWarning;mcOverView;-1:"});
}

// The derived suite needs its own instantiation, since the one for WarningFramesTest does not
// cover it.
INSTANTIATE_TEST_SUITE_P(Backends, WarningOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

INSTANTIATE_TEST_SUITE_P(Backends, WarningFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
