/*
 * Drives the mail overview frame, together with the mini view and the editor, on the base
 * fixture's mail module. Open() hands the frame its party and data module before InitializeFrame,
 * which loads the list; tests then read the tree back as strings through Rows() and pick a message
 * with SelectRow(). The container kind decides which messages belong to the view, so tests of the
 * whole mailbox set ctUser before opening the frame, and the others keep the fixture's casebook.
 * Mail added after opening stays out of the list until it is read again, and bus messages are
 * recorded only after DrainBus().
 */
#include "MailCasebookTest.h"
#include "Mail_Edit.h"
#include "Mail_Mini.h"
#include "Mail_OverView.h"
#include "ModuleDataExchange.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVAttatchmentTree.h"
#include "ZVShadowPanel.h"
#include "ZVImageViewList.h"
#include "ZVMiniStringGrid.h"
#include "ZVSortOrderGroup.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "uframeAttatchment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MailFacade::Fields;

class MailOverviewTest : public test::MailCasebookTest {
protected:
    std::unique_ptr<TfrmMailOverView> Open()
    {
        // The frame gets plain pointers to the fixture's party and module and must not outlive
        // them; the tests hold it in a local variable.
        auto frame = std::make_unique<TfrmMailOverView>(nullptr, m_bus);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->InitializeFrame();
        return frame;
    }

    // "caption" for groups, "  subject" for messages, "*" after an unread one.
    static QStringList Rows(const TfrmMailOverView& frame)
    {
        QStringList rows;
        TZVTreeList& list = frame.TreeList();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            // A group row has its caption in cell 0. For a message the row's tag says whether it
            // is unread, so an unread "newer" becomes "  newer*" and a read one "  newer".
            rows << (row->GetIsGroup() ? row->GetCell(0)->GetText()
                                       : QStringLiteral("  ") + row->GetCell(TfrmMailOverView::colSubject)->GetText() +
                                             (row->GetTag() ? QStringLiteral("*") : QString()));
        }
        return rows;
    }

    // Compares only the end of the subject, because "My work" puts birth date and name before it,
    // as in "12 Mar 1948 Öberg, Märta - filed". If several rows match, the last one stays
    // selected; if none does, the selection is left alone, so callers check SelectedMailID() where
    // it matters.
    void SelectRow(TfrmMailOverView& frame, const QString& subjectEnd)
    {
        TZVTreeList& list = frame.TreeList();
        for (int index = 0; index < list.GetRowCount(); ++index)
            if (list.GetRow(index)->GetCell(TfrmMailOverView::colSubject)->GetText().endsWith(subjectEnd))
                list.SetSelectedIndex(index);
    }
};

TEST_P(MailOverviewTest, MyWorkListsInboxDraftsAndFoldersHoldingMessagesByCreationDate)
{
    m_container.kind = ContainerType::ctUser;
    MailFromBo({.subject = QStringLiteral("older")});
    // The clock stands still unless moved, so each message gets its own minute to make the order
    // by creation date definite.
    m_clock.Set(m_clock.Now().addSecs(60));
    const int filed = MailFromBo({.subject = QStringLiteral("filed"), .patientId = m_marta});
    m_clock.Set(m_clock.Now().addSecs(60));
    MailFromBo({.subject = QStringLiteral("newer")});
    SaveDraft(Anna(), {.subject = QStringLiteral("my draft")});
    const int zeta = AddFolder(Anna(), QStringLiteral("Zeta"));
    AddFolder(Anna(), QStringLiteral("Alpha"));
    // Filing takes the message out of the Inbox and gives Zeta its group, while Alpha stays empty
    // and must not appear.
    m_module->MoveToFolder(zeta, {filed});

    auto frame = Open();
    EXPECT_EQ(Rows(*frame), QStringList({"Inbox", "  newer*", "  older*", "Draft", "  my draft", "Zeta",
                                         "  12 Mar 1948 Öberg, Märta - filed*"}))
        << "an empty folder has no group; a draft is never unread";
    ASSERT_TRUE(frame->PreViewSlide()->IsMiniMized()) << "so the first row stays unread";
    // Only the messages inside a group change places; the Inbox itself stays on top.
    frame->SortOrder().AscendingButton().click();
    EXPECT_EQ(Rows(*frame).mid(0, 3), QStringList({"Inbox", "  older*", "  newer*"}));

    // Anna has sent nothing here, and her draft does not count as sent, so only the group's
    // caption is left.
    frame->ShowSent().click();
    EXPECT_EQ(Rows(*frame), QStringList{"Sent messages"});
}

TEST_P(MailOverviewTest, TheSenderCaptionIsCentredOverLeftAlignedNames)
{
    m_container.kind = ContainerType::ctUser;
    auto frame = Open();
    TZVTreeList& list = frame->TreeList();
    // Caption and cells are aligned separately, which is why each column lists two values.
    struct Case {
        int column;
        const char* caption;
        Qt::Alignment captionAlignment;
        Qt::Alignment cellAlignment;
    };
    const Case cases[] = {
        {TfrmMailOverView::colFromTo, "From/To", Qt::AlignHCenter, Qt::AlignLeft},
        {TfrmMailOverView::colImportance, "", Qt::AlignHCenter, Qt::AlignHCenter},
        {TfrmMailOverView::colDate, "Date", Qt::AlignLeft, Qt::AlignLeft},
        {TfrmMailOverView::colSubject, "Subject", Qt::AlignLeft, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const TZVTreeListColumn& column = *list.GetColumn(c.column);
        EXPECT_EQ(column.GetCaption(), QString::fromLatin1(c.caption));
        // The alignment may also hold vertical flags; the mask leaves just the horizontal part for
        // the comparison.
        EXPECT_EQ(column.GetQtCaptionAlignment() & Qt::AlignHorizontal_Mask, c.captionAlignment);
        EXPECT_EQ(column.GetQtAlignment() & Qt::AlignHorizontal_Mask, c.cellAlignment);
    }
}

TEST_P(MailOverviewTest, TheDateColumnShowsWholeDatesWithTheirYear)
{
    m_container.kind = ContainerType::ctUser;
    MailFromBo({.subject = QStringLiteral("year end")});
    // Without a WHERE clause this dates every message, which is fine as the test has only one. It
    // has to run before Open(), which reads the dates.
    SqlQuery(Db(), QStringLiteral("UPDATE mail_messages SET send_date = :sent"))
        .Bind(QStringLiteral("sent"), QDateTime(QDate(2026, 12, 31), QTime(9, 30)))
        .Exec();
    auto frame = Open();
    TZVTreeList& list = frame->TreeList();
    // Measured in the grid's own font, since another font would give widths that say nothing about
    // clipping.
    const QFontMetrics metrics = list.GetGrid().fontMetrics();
    int dates = 0;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow* row = list.GetRow(index);
        if (row->GetIsGroup())
            continue;
        const QString date = row->GetCell(TfrmMailOverView::colDate)->GetText();
        EXPECT_TRUE(date.contains(QStringLiteral("2026"))) << date.toStdString();
        EXPECT_GE(list.GetColumn(TfrmMailOverView::colDate)->GetWidth(), metrics.horizontalAdvance(date)) << date.toStdString();
        ++dates;
    }
    // Shows that the loop checked a message at all; a list of only group rows would otherwise
    // pass.
    EXPECT_EQ(dates, 1);
}

TEST_P(MailOverviewTest, ACasebookListsOnlyItsPatientsMessagesAndThePreviewMarksThemRead)
{
    // This message has no patient, so the casebook must neither list it nor count it as unread.
    MailFromBo({.subject = QStringLiteral("general")});
    const int martas = MailFromBo({.subject = QStringLiteral("about Märta"), .patientId = m_marta});
    TZVImageViewList strip;
    m_module->AttachModuleList(&strip);
    ASSERT_TRUE(strip.IsModuleButtonVisible(TModuleID::miMail));

    auto frame = Open();
    EXPECT_EQ(Rows(*frame), QStringList({"Inbox", "  about Märta*", "Draft"}));
    EXPECT_FALSE(frame->PatientChoice().isEnabled());
    // The preview starts minimized, and a message is marked as read only when its preview is
    // shown, so it is opened before the row is selected.
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    SelectRow(*frame, QStringLiteral("about Märta"));
    ASSERT_EQ(frame->SelectedMailID(), martas);
    frame->ShowPreview();
    DrainBus();

    EXPECT_EQ(Rows(*frame), QStringList({"Inbox", "  about Märta", "Draft"}));
    EXPECT_FALSE(std::get<0>(m_module->GetMail(martas))->FieldByName(kReadDate).IsNull());
    // The general message is still unread at this point, but without a patient it does not keep
    // the casebook's button visible.
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miMail)) << "it was the last unread one about Märta";
    EXPECT_TRUE(m_recorder.messages.contains(QStringLiteral("notify:-1")));
}

TEST_P(MailOverviewTest, DeletingTakesTheCheckedRowsElseTheSelectedOneAfterAsking)
{
    const int first = MailFromBo({.subject = QStringLiteral("first"), .patientId = m_marta});
    const int second = MailFromBo({.subject = QStringLiteral("second"), .patientId = m_marta});
    auto frame = Open();
    SelectRow(*frame, QStringLiteral("first"));
    // The answer has to be set before DeleteMails, which asks its question and waits for the reply
    // within the call.
    m_dialogs.AnswerMessage(mrCancel);
    frame->DeleteMails();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(m_module->GetMailList()->RecordCount(), 2) << "Cancel changes nothing";

    TZVTreeList& list = frame->TreeList();
    // "first" is still selected while "second" gets the check mark, so the two ways of choosing
    // rows point at different messages.
    list.GetRow(list.FindRow(TfrmMailOverView::colMailID, QString::number(second)))->SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);
    frame->DeleteMails();
    // The wording tells which way was taken: a checked row is counted, even when there is one,
    // while a selected row is not.
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 1 registrations?"));
    const FacadeDataSet left = m_module->GetMailList();
    ASSERT_EQ(left->RecordCount(), 1) << "the checked row, not the selected one";
    EXPECT_EQ(left->FieldByName(kMailID).AsInteger(), first);
    DrainBus();
    EXPECT_TRUE(m_recorder.messages.contains(QStringLiteral("deleted:%1").arg(second)));
}

TEST_P(MailOverviewTest, PrintingWithoutCheckedRowsPrintsTheWholeMailboxList)
{
    MailFromBo({.subject = QStringLiteral("one")});
    SaveDraft(Anna(), {.subject = QStringLiteral("two")});
    m_container.kind = ContainerType::ctUser;
    auto frame = Open();
    frame->ShowSent().click();
    frame->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QString(TZVMailData::kListReport));
    // The sent view holds no messages here, so the two rows, one received and one draft, can only
    // come from the mailbox.
    EXPECT_EQ(m_printed[0].rows.size(), 2) << "received and drafts, also while sent messages are shown";
}

TEST_P(MailOverviewTest, TheMainWindowsRefreshReachesTheMailbox)
{
    m_container.kind = ContainerType::ctUser;
    auto frame = Open();
    EXPECT_TRUE(frame->CanRefresh()) << "the main window refreshes only frames that can";
    EXPECT_FALSE(Rows(*frame).contains(QStringLiteral("  late*")));
    // Arrives after the frame has loaded, so it can appear only if RefreshData reads the messages
    // again.
    MailFromBo({.subject = QStringLiteral("late")});
    frame->RefreshData();
    EXPECT_TRUE(Rows(*frame).contains(QStringLiteral("  late*")));
}

TEST_P(MailOverviewTest, TheModulesNotificationLeavesTheListAsItIsForTheMiniAndTheNotifier)
{
    m_container.kind = ContainerType::ctUser;
    const int first = MailFromBo({.subject = QStringLiteral("first")});
    auto frame = Open();
    TZVTreeList& list = frame->TreeList();
    // The check mark is state that lives only in the list; together with the missing "late" it
    // shows that the rows were not rebuilt.
    list.GetRow(list.FindRow(TfrmMailOverView::colMailID, QString::number(first)))->SetChecked(true);
    MailFromBo({.subject = QStringLiteral("late")});
    frame->DoModuleNotify(TZVMailData::kSettingsChanged);
    EXPECT_FALSE(Rows(*frame).contains(QStringLiteral("  late*"))) << "not read again";
    EXPECT_TRUE(list.GetRow(list.FindRow(TfrmMailOverView::colMailID, QString::number(first)))->GetChecked());
}

TEST_P(MailOverviewTest, TheMiniCountsEveryUnreadMessageOfItsPatientOrAll)
{
    MailFromBo({.subject = QStringLiteral("general"), .importance = QStringLiteral("H")});
    // Twelve messages about Märta and the general one above give 12 for the casebook and 13 for
    // "My work".
    for (int index = 0; index < 12; ++index)
        MailFromBo({.subject = QStringLiteral("Märta %1").arg(index), .patientId = m_marta});
    const struct {
        const char* name;
        ContainerType container;
        const char* count;
    } cases[] = {{"casebook", ContainerType::ctCasebook, "Unread messages:12"},
                 {"my work", ContainerType::ctUser, "Unread messages:13"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_container.kind = c.container;
        TfrmMailMini mini(nullptr, m_bus);
        mini.SetParty(&m_party);
        mini.SetDataModule(m_module.get());
        // Sized before LoadData, because the number of rows the grid takes depends on how many
        // fit. The label must still count all unread messages and not just those rows.
        mini.resize(330, 100);
        mini.LoadData();
        EXPECT_EQ(mini.CountLabel().text(), QString::fromLatin1(c.count));
        EXPECT_LE(mini.Grid().RowCount(), mini.Grid().CalcVisibleRows() + 1) << "at most one row more than fit";
        EXPECT_GT(mini.Grid().RowCount(), 0);
    }
}

TEST_P(MailOverviewTest, ACopiedMessageNamesItsReceiversAndRowsAndItsPasteOpensANewMessageLinkingThem)
{
    const int row = AddDataRow(m_primary, m_norrby);
    // Anna is both sender and receiver. The second link has row 0, meaning the casebook alone, and
    // must drop out of the copied rows.
    Send(Anna(), {.subject = QStringLiteral("about Märta"),
                  .receivers = {m_annaUserId},
                  .patientId = m_marta,
                  .links = {{m_primary, row}, {m_primary, 0}}});
    // Sending also leaves a copy on the sender's side, so the received one is looked up by
    // receiver and subject.
    const int linked = InboxCopy(m_annaUserId, QStringLiteral("about Märta"));
    auto frame = Open();
    SelectRow(*frame, QStringLiteral("about Märta"));
    ASSERT_EQ(frame->SelectedMailID(), linked);
    frame->CopyRows();

    // Read back from the clipboard rather than from the frame, so the check covers writing and
    // parsing the document.
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> copied = TZVFrameData::GetExchangeDataFromClipboard();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->SourceModuleID(), ModuleIDToInt(TModuleID::miMail));
    ASSERT_EQ(copied->Users().Count(), 1);
    EXPECT_EQ(copied->Users().Items(0).ID(), m_annaUserId);
    EXPECT_FALSE(copied->Users().Items(0).Name().isEmpty());
    EXPECT_EQ(copied->Party().Patient().ID(), m_marta);
    ASSERT_EQ(copied->Datarow().Count(), 1) << "the link naming only the casebook carries no row";
    ModuleDataExchange::TXMLQorDataRowType copiedRow = copied->Datarow().Items(0);
    EXPECT_EQ(copiedRow.RowID(), row);
    EXPECT_EQ(copiedRow.PatientID(), m_marta);
    EXPECT_EQ(copiedRow.JournalID(), m_primary);
    EXPECT_EQ(copiedRow.ModuleID(), kLinkedModuleId);
    EXPECT_TRUE(frame->CanPasteRows()) << "rows of any module";

    // Pasting does not open the editor itself but issues a command as text, which the fixture
    // records. The test parses that text and passes its parameters to an editor, as the receiver
    // of the command would.
    frame->PasteRows();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed[0]);
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miMail));
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsNew);
    TfrmMailEdit editor(nullptr, m_bus);
    editor.SetParty(&m_party);
    editor.SetDataModule(m_module.get());
    // The parameters have to be in place before InitializeFrame, which builds the new message and
    // its links from them.
    editor.SetParams(command.ParamCommand().ToString());
    editor.InitializeFrame();
    QList<int> linkedRows;
    const TZVAttatchmentTree& links = editor.Links().Tree();
    for (int index = 0; index < links.NodeCount(); ++index)
        if (links.NodeLevel(index) == 1)
            linkedRows << links.GetNodeInfo(index).DataRowID;
    EXPECT_EQ(linkedRows, QList<int>{row}) << "the new message links the copied row";
}

TEST_P(MailOverviewTest, OnlyADocumentWithDataRowsCanBePasted)
{
    auto frame = Open();
    // Builds a document, lets the caller fill in only what matters, and replaces the clipboard's
    // content, so no case sees the one before it.
    const auto put = [](const std::function<void(ModuleDataExchange::TXMLQorModuleDataExchange&)>& fill) {
        ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::NewQorModuleDataExchange();
        fill(document);
        TZVFrameData::CopyExchangeDataToClipboard(document);
    };
    put([](auto& document) { document.Party().Patient().SetID(1); });
    EXPECT_FALSE(frame->CanPasteRows()) << "no data rows";
    // A module ID alone is enough: the check asks whether there is a data row, not whether its
    // other fields are filled.
    put([](auto& document) { document.Datarow().Add().SetModuleID(ModuleIDToInt(TModuleID::miBookMemo)); });
    EXPECT_TRUE(frame->CanPasteRows()) << "a row of another module";
    // The elements are never closed, so parsing fails although the text names a Datarow.
    TZVFrameData::CopyExchangeDataToClipboard(QByteArray("<QorModuleDataExchange><Datarow>"));
    EXPECT_FALSE(frame->CanPasteRows()) << "text that does not parse";
    // PasteRows has to refuse by itself and not rely on its caller having asked CanPasteRows
    // first.
    frame->PasteRows();
    EXPECT_TRUE(m_executed.isEmpty()) << "refused, no new message";
}

INSTANTIATE_TEST_SUITE_P(Backends, MailOverviewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
