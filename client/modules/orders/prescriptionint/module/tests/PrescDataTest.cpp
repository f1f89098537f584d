/*
 * Tests the module against a real database through the facade: rows are saved, read back and then
 * passed to the frame, preview, message, sending and printing code. The fixture supplies one
 * adjustable row, so each test states only the fields it depends on. Expected texts are compared
 * literally, so a changed caption, separator or row order fails here. Each test runs once per
 * backend listed at the end.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "NamedFrameMakers.h"
#include "OpenModuleCommand.h"
#include "PrescCasebookTest.h"
#include "PrescFacade.h"
#include "PrescPrint.h"
#include "PrescRowTexts.h"
#include "Presc_Data.h"
#include "QorMessage.h"
#include "SqlQuery.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace presc = PrescFacade;
using namespace PrescFacade::Fields;

class PrescDataTest : public PrescCasebookTest {
protected:
    // The defaults describe a current, continuous prescription without diagnosis, comment or
    // receiver. Tests override fields with designated initializers, which have to keep the order
    // declared here.
    struct Row {
        QString name = QStringLiteral("Paramol");
        QString strength = QStringLiteral("500 mg");
        QString form = QStringLiteral("Tablet");
        QString diagnoseCode;
        QString diagnose;
        QDate end;
        bool whenNecessary = false;
        bool external = false;
        int reimbursment = 0;
        QString comment;
        int addressId = 0;
        bool withPackages = true;
    };

    // Fills a new row of the base fixture and saves it as Anna; the result is the DataRowID that
    // the other helpers and the module take. Post() completes the edit before the recordset is
    // handed to the facade.
    int Save(const Row& row)
    {
        FacadeDataSet rows = NewRow(row.name);
        rows->Edit();
        rows->FieldByName(kStrength).SetAsString(row.strength);
        rows->FieldByName(kForm).SetAsString(row.form);
        rows->FieldByName(kShortForm).SetAsString(QStringLiteral("TAB"));
        rows->FieldByName(kATC).SetAsString(QStringLiteral("N02BE01"));
        rows->FieldByName(kDiagnoseCode).SetAsString(row.diagnoseCode);
        rows->FieldByName(kDiagnose).SetAsString(row.diagnose);
        // An invalid date leaves the end date as NewRow made it, which is how a continuous
        // prescription is stored here.
        if (row.end.isValid())
            rows->FieldByName(kEndDate).SetAsDateTime(row.end.startOfDay());
        rows->FieldByName(kWhenNecessary).SetAsBoolean(row.whenNecessary);
        rows->FieldByName(kExternalPrescription).SetAsBoolean(row.external);
        rows->FieldByName(kReimbursment).SetAsInteger(row.reimbursment);
        rows->FieldByName(kComment).SetAsString(row.comment);
        rows->FieldByName(kPackage).SetAsString(QStringLiteral("100 tablets"));
        // Without packages the quantity is never written, so the message test can see how an unset
        // number is sent.
        if (row.withPackages)
            rows->FieldByName(kPackageNum).SetAsInteger(2);
        rows->FieldByName(kIteration).SetAsInteger(1);
        // With 0 the receiver field is not touched, which gives the row without an address that
        // sending refuses.
        if (row.addressId)
            rows->FieldByName(kAddressID).SetAsInteger(row.addressId);
        rows->Post();
        return FacadeProxy::Call(Anna(), presc::SavePrescription, *rows);
    }

    // Positions the recordset on its row, because the text and message functions read the current
    // record.
    FacadeDataSet Stored(int dataRowId)
    {
        FacadeDataSet row = FacadeProxy::Call(Anna(), presc::GetPrescription, dataRowId);
        row->First();
        return row;
    }

    // Sends a command through the module's own frame table and reports the made frame by its
    // object name; an empty string means that no frame was made.
    QString MadeFrame(TModuleCommand kind, const QString& params)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPresc));
        command.SetCommand(kind);
        command.ParamCommand().SetParamsText(params);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        const QString name = frame ? frame->objectName() : QString();
        // Deleted at once so that m_owner does not collect a child for each case; deleting null
        // does nothing.
        delete frame;
        return name;
    }

    static QStringList Captions(const QList<TPrescTextRow>& rows)
    {
        QStringList captions;
        for (const TPrescTextRow& row : rows)
            captions << row.caption;
        return captions;
    }

    QWidget m_owner;
};

TEST_P(PrescDataTest, FramesAreMadeByCommandKindAndParameters)
{
    using NamedFrameMakers = TNamedFrameMakers<PrescFrameMakers, TPrescFrame>;
    {
        // View is left out on purpose of the table below: mcView is registered by the module but
        // finds no maker here. "Renew" also gives no frame, but because the module itself turns
        // that parameter down. The makers are limited to this block.
        const NamedFrameMakers makers{TPrescFrame::Edit, TPrescFrame::DoseChange, TPrescFrame::OverView, TPrescFrame::Graph};
        const struct {
            TModuleCommand kind;
            const char* params;
            TPrescFrame made;
            // When false, no frame is expected and the made column is ignored.
            bool any;
        } cases[] = {
            {TModuleCommand::mcNew, "", TPrescFrame::Edit, true},
            {TModuleCommand::mcEdit, "Edit", TPrescFrame::Edit, true},
            {TModuleCommand::mcEdit, "DoseCh", TPrescFrame::DoseChange, true},
            {TModuleCommand::mcEdit, "Renew", TPrescFrame::Edit, false},
            {TModuleCommand::mcOverView, "", TPrescFrame::OverView, true},
            {TModuleCommand::mcOverView, "graph", TPrescFrame::Graph, true},
            {TModuleCommand::mcView, "", TPrescFrame::View, false},
        };
        for (const auto& test : cases)
            EXPECT_EQ(MadeFrame(test.kind, QString::fromLatin1(test.params)),
                      test.any ? NamedFrameMakers::Name(test.made) : QString())
                << int(test.kind) << test.params;
    }
    // Captions are derived from the command text and need no frame makers, so this part stands
    // outside the block above.
    TZVOpenModuleCommand graph;
    graph.SetModuleID(ModuleIDToInt(TModuleID::miPresc));
    graph.SetCommand(TModuleCommand::mcOverView);
    graph.ParamCommand().SetParamsText(QStringLiteral("graph"));
    EXPECT_EQ(m_module->GetCommandCaption(graph.ToString()), QStringLiteral("Prescription-Graph"));
    graph.ParamCommand().SetParamsText(QString());
    EXPECT_EQ(m_module->GetCommandCaption(graph.ToString()), QStringLiteral("Prescription"));
    EXPECT_EQ(ModuleIDToInt(m_module->ModuleID()), 16);
    // The value combines the module's three context flags, so it changes when kModuleContexts
    // does.
    EXPECT_EQ(m_module->ModuleContexts(), 38);
}

TEST_P(PrescDataTest, ThePreviewTellsTheRowAndOnlyTheViewMarksAnExternalOne)
{
    // The blanks around the code and the comment of two spaces are deliberate: the code must come
    // out trimmed, and a blank comment must not produce a row.
    const int id = Save({.diagnoseCode = QStringLiteral(" E11 "),
                         .diagnose = QStringLiteral("Diabetes"),
                         .external = true,
                         .comment = QStringLiteral("  ")});
    FacadeDataSet row = Stored(id);
    const QList<TPrescTextRow> preview = PrescPreviewRows(*row, TPrescPreviewMode::Preview);
    // Neither "Reimbursment" nor "Comment" appears, since the amount is 0 and the comment is
    // blank.
    EXPECT_EQ(Captions(preview), (QStringList{"Prescription", "Preparation form", "Strength", "ATC code", "Diagnose"}));
    EXPECT_TRUE(preview[0].text.startsWith(QStringLiteral("Paramol, 1 tablet daily\nContinuous from ")))
        << preview[0].text.toStdString();
    EXPECT_FALSE(preview[0].text.contains(QStringLiteral("External prescription")));
    EXPECT_EQ(preview[4].text, QStringLiteral("E11 Diabetes"));
    EXPECT_TRUE(PrescPreviewRows(*row, TPrescPreviewMode::View)[0].text.endsWith(QStringLiteral(" External prescription\n")));

    // The reason given here ends up as the row's comment, so "Rash" takes the place of the two
    // spaces and the comment row appears.
    FacadeProxy::Call(Anna(), presc::CancelPrescription, id, 1, m_annaUserId, QDateTime(QDate(2026, 3, 1), QTime()),
                      QStringLiteral("Rash"));
    // Read again because the recordset held so far predates the cancellation. The reimbursement is
    // then set on this copy only and is not saved, which is enough for text functions that read
    // the record.
    row = Stored(id);
    row->Edit();
    row->FieldByName(kReimbursment).SetAsInteger(50);
    row->Post();
    EXPECT_EQ(Captions(PrescPreviewRows(*row, TPrescPreviewMode::Preview)),
              (QStringList{"Prescription", "Discontinued", "Preparation form", "Strength", "ATC code", "Diagnose", "Reimbursment",
                           "Comment"}));
    const QList<TPrescJournalLine> lines = PrescJournalLines(*row);
    // Drug, discontinuation and comment; the journal has no line for the reimbursement of 50.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("Paramol, 500 mg, Tablet\n1 tablet daily\nContinuous from ")));
    EXPECT_TRUE(lines[0].text.endsWith(QStringLiteral(" External prescription\n"))) << "the journal marks it always";
    EXPECT_EQ(lines[1].caption, QStringLiteral("Discontinued"));
    EXPECT_EQ(lines[2].text, QStringLiteral("Rash"));
}

TEST_P(PrescDataTest, TheMessageBodyWritesWhatTheRowHolds)
{
    // A receiver has to exist as an address, so one is inserted and its generated ID is used for
    // the row.
    const int pharmacy = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid, active) "
                                                       "VALUES ('Harbour', '5790000000029', TRUE) RETURNING address_id"))
                             .ExecScalar()
                             .toInt();
    // Leaves out a different kind of value in three places: an empty strength gives no element, an
    // unset quantity is written as 0, and a diagnosis without a code keeps only its name.
    const int id = Save(
        {.strength = QString(), .diagnose = QStringLiteral("Pain"), .addressId = pharmacy, .withPackages = false});
    QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
    QorMessage::FillQorPrescriptionInt(envelope.Body().QorPrescriptionInt(), PrescMessageOf(*Stored(id)));
    const QString xml = envelope.XML();
    EXPECT_FALSE(xml.contains(QStringLiteral("<Strength")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Quantity>0</Quantity>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Diagnosis><Name>Pain</Name></Diagnosis>"))) << xml.toStdString();
    EXPECT_LT(xml.indexOf(QStringLiteral("<Name>Paramol</Name>")), xml.indexOf(QStringLiteral("<Form>")));
}

TEST_P(PrescDataTest, ARowWithoutReceiverIsNotSent)
{
    const int id = Save({});
    // The answer is prepared beforehand because SendDataRow opens the message box within the call.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_module->SendDataRow(id));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Address missing"));
    // An empty outbox shows that the refusal comes before a message is stored, not merely that
    // false is returned.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM out_messages")).ExecScalar().toInt(), 0);
}

TEST_P(PrescDataTest, PrintoutsSortEndedRowsAfterTheCurrentAndTheCurrentListKeepsThoseOnly)
{
    // One date serves for both the saved rows and the printouts, so a run across midnight cannot
    // make them disagree.
    const QDate today = QDate::currentDate();
    Save({.name = QStringLiteral("continuous")});
    // The boundary case: a row whose end date is today already counts as ended, with Sort 6, and
    // is missing from the current list.
    Save({.name = QStringLiteral("ends today"), .end = today});
    const int ended = Save({.name = QStringLiteral("when necessary, ended"), .whenNecessary = true});
    FacadeProxy::Call(Anna(), presc::CancelPrescription, ended, 1, m_annaUserId, QDateTime(today, QTime()), QString());
    FacadeDataSet rows = FacadeProxy::Call(Anna(), presc::GetPrescriptions, m_marta, m_primary);

    // The full list asks for no comment, so an empty callback is enough and the comment data set
    // stays null.
    TPrescriptionPrintout all = PrescPrintout(kPrescAllReport, *rows, today, {});
    QStringList sorted;
    for (all.rows->First(); !all.rows->Eof(); all.rows->Next())
        sorted << all.rows->FieldByName(kName).AsString() + u' ' + all.rows->FieldByName(QStringLiteral("Sort")).AsString();
    // The order follows Sort: 1 for the continuous row, 5 for the cancelled one taken when
    // necessary, 6 for the one ending today.
    EXPECT_EQ(sorted, (QStringList{"continuous 1", "when necessary, ended 5", "ends today 6"}));
    EXPECT_EQ(all.comment, nullptr);
    EXPECT_THROW(all.rows->FieldByName(kIteration), Exception) << "only the card prints iterations";

    // The text returned by the callback has to arrive in the printout's own comment data set.
    TPrescriptionPrintout current = PrescPrintout(kPrescCurrentReport, *rows, today,
                                                  [] { return std::optional<QString>(QStringLiteral("Bring list")); });
    // Of the three saved rows only "continuous" is left.
    EXPECT_EQ(current.rows->RecordCount(), 1);
    ASSERT_NE(current.comment, nullptr);
    EXPECT_EQ(current.comment->FieldByName(kComment).AsString(), QStringLiteral("Bring list"));
    TPrescriptionPrintout card = PrescPrintout(kPrescCardReport, *rows, today, {});
    // Save gives every row one iteration, so the check holds whichever row the card stands on.
    EXPECT_EQ(card.rows->FieldByName(kIteration).AsInteger(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescDataTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
