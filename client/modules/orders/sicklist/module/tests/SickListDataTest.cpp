/*
 * Runs the sick-leave module against a database and checks what it shows, prints and sends, once
 * for each backend. The tests save certificates through the facade, call the module and then read
 * the result from a recorder, from the rich preview's table or from the message tables. The
 * fixture swaps the real frames for widgets that remember their kind, so no frame library is
 * needed. A second fixture on top of it adds a scripted receiver chooser for the sending tests.
 * Dialog answers must be queued before the call that opens the dialog.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "IDataRow.h"
#include "OpenModuleCommand.h"
#include "QorMessage.h"
#include "SickListCasebookTest.h"
#include "SickListCertificate.h"
#include "SqlQuery.h"
#include "ZVActionManager.h"

#include <QAction>
#include <QMenu>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace sick = SickListFacade;
using namespace SickListFacade::Fields;

// A frame that tells which maker made it.
class TMadeFrame : public QWidget {
public:
    TMadeFrame(QWidget* owner, TSickListFrame frame) : QWidget(owner), made(frame) {}
    TSickListFrame made;
};

// SetUp and TearDown both walk this list, so a kind that gets a test maker also loses it again.
const TSickListFrame kAllFrames[] = {TSickListFrame::Mini, TSickListFrame::Settings, TSickListFrame::OverView,
                                     TSickListFrame::Edit, TSickListFrame::View};

// The journal's lines of a row.
class TRecordedLines final : public IDataRow {
public:
    // The module takes the id from the target to find the certificate, so an unknown id here plays
    // a row that does not exist.
    explicit TRecordedLines(int dataRowId) : m_dataRowId(dataRowId) {}

    int GetDataRowID() const override { return m_dataRowId; }
    // Only the caption is kept, so a rich line would stand out from the "caption|level|text" form
    // of the text lines.
    void AddRichItem(const QString& caption, int, const QTextDocumentFragment&) override { lines << caption; }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }

    QStringList lines;

private:
    int m_dataRowId;
};

// The rich preview's rows as "caption|value": the caption column and the first filled one after it.
QStringList PreviewRows(const TfrmPreViewRich& preview)
{
    // A table cell has no text of its own to ask for; its text is what a cursor selects from the
    // cell's first to its last position.
    const auto cellText = [](const QTextTableCell& cell) {
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText().trimmed();
    };
    QStringList rows;
    const QTextTable* table = preview.LayoutTable();
    // A preview without a table gives an empty list, as the table is tested before its rows are
    // counted.
    for (int row = 0; table && row < table->rows(); ++row) {
        const QString caption = cellText(table->cellAt(row, 0));
        QString value;
        // The search ends at the first cell with text, so blank columns between caption and value
        // do not matter.
        for (int column = 1; column < table->columns() && value.isEmpty(); ++column)
            value = cellText(table->cellAt(row, column));
        if (!caption.isEmpty())
            rows << caption + u'|' + value;
    }
    return rows;
}

// The xml of a current-form certificate whose one period, index 1, is the 50 % degree. Its code is
// "F43.2", shorter than the code the row itself shows in the previews.
QString Certificate2007()
{
    SickListDocument::SickListCertificate certificate;
    certificate.diagnosisCode = "F43.2";
    certificate.diagnosisText = "Anpassningsstörning";
    certificate.rehab = 1;
    certificate.degrees[1] = {QDate(2026, 12, 1), QDate(2026, 12, 14)};
    return SickListDocument::WriteSickListCertificate(certificate);
}

class SickListDataTest : public test::SickListCasebookTest {
protected:
    void SetUp() override
    {
        SickListCasebookTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself.
        if (IsSkipped())
            return;
        // The makers are shared by the whole process, not held by the module; each lambda keeps
        // its own copy of the kind it stands for.
        for (TSickListFrame frame : kAllFrames)
            SickListFrameMakers::Set(frame, [frame](TZVSickListData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                return new TMadeFrame(owner, frame);
            });
    }

    void TearDown() override
    {
        // An empty function takes the maker out again, so that no later test finds a test widget
        // where it expects none.
        for (TSickListFrame frame : kAllFrames)
            SickListFrameMakers::Set(frame, {});
        SickListCasebookTest::TearDown();
    }

    // Gives the frame the module makes for a command text, or null when it makes none. The pointer
    // starts as null because the module may leave it untouched. The caller owns the frame although
    // m_owner is its parent: a deleted child widget leaves its parent, so it is not deleted twice.
    std::unique_ptr<QWidget> FrameFor(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        QWidget* frame = nullptr;
        m_module->CreateFrame(&m_owner, frame, command);
        return std::unique_ptr<QWidget>(frame);
    }

    // A certificate with only the 75 % degree complete (25 % starts on the zero day, 100 % has no
    // last day) and a comment over two lines.
    int CertificateWithComment()
    {
        // The 50 % dates are nulled because Certificate2007 has a period for that degree. What
        // remains covers each way to be incomplete: both days null, a first day at 0 and a missing
        // last day.
        return SaveCertificate(Certificate2007(), {{sick::StartDateField(50), QVariant()},
                                                   {sick::EndDateField(50), QVariant()},
                                                   {sick::StartDateField(75), QDateTime(QDate(2026, 12, 1), QTime())},
                                                   {sick::EndDateField(75), QDateTime(QDate(2026, 12, 20), QTime())},
                                                   {sick::StartDateField(25), QDateTime(QDate(1899, 12, 30), QTime())},
                                                   {sick::EndDateField(25), QDateTime(QDate(2026, 11, 30), QTime())},
                                                   {sick::StartDateField(100), QDateTime(QDate(2026, 12, 21), QTime())},
                                                   {kDiagnosis, QStringLiteral("Anpassningsstörning")},
                                                   {kComment, QStringLiteral("Ring\r\nefter jul")}});
    }

    // The text of the message in state 'S'. Without such a row the result is an empty string,
    // which the tests take as nothing sent.
    QString SentBody()
    {
        return SqlQuery(Db(), QStringLiteral("SELECT message_xml FROM out_messages WHERE state = 'S'")).ExecScalar().toString();
    }

    QWidget m_owner;
};

TEST_P(SickListDataTest, MakesEachFrameByItsCommandKindThroughTheInstalledMakers)
{
    // A command text names the module, the command, the view state and the row id. New and edit
    // share one frame kind, and a command the module has no frame for must give none.
    const std::pair<const char*, std::optional<TSickListFrame>> cases[] = {
        {"miSickList;mcMini;vsNone:-1:", TSickListFrame::Mini},
        {"miSickList;mcSettings;vsNone:-1:", TSickListFrame::Settings},
        {"miSickList;mcOverView;vsNone:-1:", TSickListFrame::OverView},
        {"miSickList;mcNew;vsNew:-1:", TSickListFrame::Edit},
        {"miSickList;mcEdit;vsEdit:5:", TSickListFrame::Edit},
        {"miSickList;mcView;vsView:5:", TSickListFrame::View},
        {"miSickList;mcCustom1;vsNone:-1:", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::unique_ptr<QWidget> frame = FrameFor(QString::fromLatin1(text));
        auto* made = dynamic_cast<TMadeFrame*>(frame.get());
        // A null frame fails the cast and becomes nullopt, so "no frame" is compared like any
        // other expected value.
        EXPECT_EQ(made ? std::optional(made->made) : std::nullopt, expected) << text;
    }
    SickListFrameMakers::Set(TSickListFrame::View, {});
    EXPECT_EQ(FrameFor("miSickList;mcView;vsView:5:"), nullptr) << "no frame while no maker is installed";
}

TEST_P(SickListDataTest, ActionsRunTheNewAndOverviewCommandsOfTheModule)
{
    QAction* newAction = m_module->ModuleActions().findChild<QAction*>("act07NewSickList");
    QAction* viewAction = m_module->ModuleActions().findChild<QAction*>("act07ViewSickList");
    ASSERT_NE(newAction, nullptr);
    ASSERT_NE(viewAction, nullptr);
    EXPECT_EQ(newAction->property("Category").toString(), "catNew");
    EXPECT_EQ(viewAction->property("Category").toString(), "catOverView");
    EXPECT_EQ(m_module->Caption(), "Sickleave (SV)");
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    for (const char* item : {"muNewSickList", "muViewSickList"}) {
        QAction* entry = menu->findChild<QAction*>(item);
        ASSERT_NE(entry, nullptr) << item;
        EXPECT_EQ(entry->text(), "Sickleave (SV)");
    }
    // The menu item is triggered alone first, then the log is cleared, so that entries 0 and 1
    // below belong to the two actions.
    menu->findChild<QAction*>("muNewSickList")->trigger();
    ASSERT_EQ(m_executed.size(), 1) << "the menu item runs its action";
    m_executed.clear();
    newAction->trigger();
    viewAction->trigger();
    ASSERT_EQ(m_executed.size(), 2);
    TZVOpenModuleCommand opened;
    opened.Parse(m_executed[0]);
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(opened.ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(opened.GetModuleID(), 14);
    // The same command object is parsed a second time, so nothing of the first text may remain in
    // it.
    opened.Parse(m_executed[1]);
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcOverView);
}

TEST_P(SickListDataTest, PreviewsShowTheDiagnosisTheCompleteDegreesAndTheComment)
{
    const int id = CertificateWithComment();
    TRecordedLines journal(id);
    m_module->RenderDataRowPreview(journal);
    const QString period = DateToShortStr(QDate(2026, 12, 1)) + " - " + DateToShortStr(QDate(2026, 12, 20));
    // The code comes from the row's field, not from the xml, which has only "F43.2". The journal
    // gets the comment with its line break as stored; the rich preview below puts it on one line.
    EXPECT_EQ(journal.lines, QStringList({"Sickleave (SV)|0|F43.2A1234 Anpassningsstörning", "75%|1|" + period,
                                          "Kommentar|1|Ring\r\nefter jul"}))
        << "neither 25 % nor 100 % is complete";

    TfrmDataRowPreViewRich preview;
    m_module->FillPreview(preview, id, -1);
    EXPECT_EQ(PreviewRows(preview),
              QStringList({"Diagnos|F43.2A1234 Anpassningsstörning", "Nedsatt 75%|" + period, "Comment|Ring efter jul"}))
        << "the rows close up, the comment on one line";

    // No row has this id; the journal preview must then add no line and must not throw.
    TRecordedLines missing(id + 100);
    m_module->RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.lines.isEmpty());
}

TEST_P(SickListDataTest, LoadsWhatTheViewRendersOfTheVersionAsked)
{
    const int id = CertificateWithComment();
    auto row = FacadeProxy::Call(Anna(), sick::kDataRowOperations.GetDataRow, id);
    // Editing the fetched row and saving it makes version 2, while version 1 keeps the two-line
    // comment. The blanks around the form version are there to show that the view gets it trimmed.
    row->Edit();
    row->FieldByName(kCertificateVersion).SetAsString(" 2007_1 ");
    row->FieldByName(kComment).SetAsString("Second");
    row->Post();
    FacadeProxy::Call(Anna(), sick::kDataRowOperations.SaveRecordset, *row);

    TfrmDataRowPreViewRich preview;
    // An explicit version reaches back to the older text; -1 below gives the newest.
    const TCertificateForView first = m_module->LoadCertificateForView(preview, id, 1);
    EXPECT_EQ(first.comment, "Ring\r\nefter jul");
    EXPECT_EQ(first.xmlData, Certificate2007());
    EXPECT_FALSE(first.deleted);
    const TCertificateForView newest = m_module->LoadCertificateForView(preview, id, -1);
    EXPECT_EQ(newest.comment, "Second");
    EXPECT_EQ(newest.certificateVersion, "2007_1");
    EXPECT_EQ(newest.row->FieldByName("Version").AsInteger(), 2);
}

TEST_P(SickListDataTest, PrintsTheCertificatesWithThePrintFieldsAndDirectlyOnlyAsACard)
{
    // Reports run after this land in m_printed, in the order they were run.
    RecordReports();
    CertificateWithComment();
    SaveCertificate(Certificate2007());
    auto rows = FacadeProxy::Call(Anna(), sick::kDataRowOperations.GetDataRows, m_marta, m_primary);
    // Both calls ask for direct printing, so the difference seen below can only come from the
    // report name.
    EXPECT_TRUE(m_module->PrintSickLeaveCertificates(kSickListListReport, true, *rows));
    EXPECT_TRUE(m_module->PrintSickLeaveCertificates(kSickListCardReport, true, *rows));
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_FALSE(m_printed[0].directPrint) << "a list ignores DirectPrint";
    EXPECT_TRUE(m_printed[1].directPrint);
    EXPECT_EQ(m_printed[0].mainName, "SickLeave (SV)");
    ASSERT_EQ(m_printed[0].mainRows.size(), 2);
    // The row has to hold the print fields and the journal-row fields together, but not the
    // certificate's xml.
    const QMap<QString, QString> first = m_printed[0].mainRows[0];
    EXPECT_EQ(first.value(kDiagnosisCode), "F43.2A1234") << "the code at its full ten characters";
    EXPECT_TRUE(first.contains(sick::EndDateField(100)));
    EXPECT_TRUE(first.contains("UnitName")) << "with the journal-row fields";
    EXPECT_FALSE(first.contains(kXMLData));
}

// Adds a chooser with a fixed answer that notes the names it was offered. An empty m_offered after
// a call therefore shows that the user was not asked.
class SickListSendingTest : public SickListDataTest {
protected:
    // The answer is an address id, or nullopt for a user who picks none. The names pile up over
    // several calls, so a test that sends twice has to clear them in between.
    void UseChooser(std::optional<int> answer)
    {
        m_module->SetReceiverChooser([this, answer](const QList<TSickListReceiver>& receivers) {
            for (const TSickListReceiver& receiver : receivers)
                m_offered << receiver.name;
            return answer;
        });
    }

    QStringList m_offered;
};

TEST_P(SickListSendingTest, OneReceiverGetsTheCertificateWithoutAsking)
{
    // Two addresses take this message, but only Solna has an EID, which leaves one possible
    // receiver.
    const int solna = AddAddress("FK Solna", "7350000000503", true, "QorSickLeaveSv");
    AddAddress("FK Umeå", QVariant(), true, "QorSickLeaveSv");
    // This chooser would refuse, so a successful send proves that it was not consulted.
    UseChooser(std::nullopt);
    const int id = SaveCertificate(Certificate2007());
    EXPECT_TRUE(m_module->SendDataRow(id));
    EXPECT_TRUE(m_offered.isEmpty()) << "an address without EID is never offered";
    QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(SentBody());
    EXPECT_EQ(message.Body().QorSickLeaveSv().OurRef(), QString::number(id));
    EXPECT_EQ(message.Body().QorSickLeaveSv().MedicalEstimation().Rehabilitation(), "Yes");
    EXPECT_EQ(SqlQuery(Db(), "SELECT receiver_address_id FROM out_messages").ExecScalar().toInt(), solna);
    // The message must also be found from the certificate's side, through the facade.
    EXPECT_EQ(FacadeProxy::Call(Anna(), sick::GetSentMessages, id)->RecordCount(), 1);
}

TEST_P(SickListSendingTest, SeveralReceiversAreOfferedAndNotChoosingSendsNothing)
{
    // Two addresses with an EID, so the module cannot decide alone and has to ask.
    AddAddress("FK Solna", "7350000000503", true, "QorSickLeaveSv");
    const int sundbyberg = AddAddress("FK Sundbyberg", "7350000000510", true, "QorSickLeaveSv");
    const int id = SaveCertificate(Certificate2007());
    UseChooser(std::nullopt);
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    EXPECT_FALSE(m_module->SendDataRow(id));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Address not selected. Unable to send.");
    EXPECT_TRUE(SentBody().isEmpty());

    // Drops the names noted during the refused attempt; otherwise the list below would hold each
    // name twice.
    m_offered.clear();
    UseChooser(sundbyberg);
    EXPECT_TRUE(m_module->SendDataRow(id));
    EXPECT_EQ(m_offered, QStringList({"FK Solna", "FK Sundbyberg"}));
    EXPECT_EQ(SqlQuery(Db(), "SELECT receiver_address_id FROM out_messages").ExecScalar().toInt(), sundbyberg);
}

TEST_P(SickListSendingTest, WithoutAReceiverOrAnUnknownChoiceNothingIsSent)
{
    const int id = SaveCertificate(Certificate2007());
    // The one address lacks an EID, so the first attempt counts as having no receiver at all.
    AddAddress("FK Umeå", QVariant(), true, "QorSickLeaveSv");
    // One answer for each of the two refusals that follow.
    m_dialogs.AnswerMessage(ModalResult::mrOk).AnswerMessage(ModalResult::mrOk);
    EXPECT_FALSE(m_module->SendDataRow(id));
    AddAddress("FK Solna", "7350000000503", true, "QorSickLeaveSv");
    AddAddress("FK Sundbyberg", "7350000000510", true, "QorSickLeaveSv");
    // An id that is not among the offered ones; it must end in the same error as having no
    // receiver, not in a message without a valid address.
    UseChooser(424242);
    EXPECT_FALSE(m_module->SendDataRow(id));
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    for (const test::DialogCall& call : m_dialogs.Calls()) {
        EXPECT_EQ(call.text, "AddressID not found. Unable to send.");
        EXPECT_EQ(call.type, MsgDlgType::mtError);
    }
    EXPECT_TRUE(SentBody().isEmpty());
}

TEST_P(SickListSendingTest, AnOlderCertificateIsRefusedInsteadOfSentEmpty)
{
    // A valid receiver exists, so the exception can only come from the certificate's older form.
    AddAddress("FK Solna", "7350000000503", true, "QorSickLeaveSv");
    const int id = SaveCertificate("<sicklist><sml>0</sml><diagnos nr=\"J06\"><text>Förkylning</text></diagnos></sicklist>");
    EXPECT_THROW(m_module->SendDataRow(id), Exception);
    // Counts rows in every state, since SentBody would overlook a message left behind in another
    // state than 'S'.
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM out_messages").ExecScalar().toInt(), 0);
}

TEST_P(SickListSendingTest, ACertificateOfAnotherOwnerGoesOnTheToSendList)
{
    AddAddress("FK Solna", "7350000000503", true, "QorSickLeaveSv");
    // The certificate belongs to someone other than the user in session. SendDataRow still reports
    // success, but the certificate is put on to_send_list and no message goes out.
    const int id = SaveCertificate(Certificate2007(), {{QStringLiteral("OwnedBy"), m_boDataId}});
    EXPECT_TRUE(m_module->SendDataRow(id));
    EXPECT_TRUE(SentBody().isEmpty());
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM to_send_list").ExecScalar().toInt(), 1);
}

// Each parameterised suite needs its own line here. The sending suite inherits the fixture, not
// its tests, so the tests of SickListDataTest do not run twice.
INSTANTIATE_TEST_SUITE_P(Backends, SickListDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, SickListSendingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
