/*
 * Checks how a received laboratory message becomes a filed result, at two levels. The first
 * fixture feeds message bodies straight to the input frame and swaps the lab store for a recorder,
 * so the exact recordsets can be read. The second starts the lab module, receives whole documents,
 * accepts them in the action frame and reads the result back through the lab facade. The store is
 * set through a global function, so both fixtures clear it again when a test ends.
 */
#include "InboxFixture.h"
#include "ListWidgetCaptions.h"

#include "CommunicationDemoData.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "InputMessageFrames.h"
#include "LabFacade.h"
#include "Lab_Data.h"
#include "ModuleIds.h"
#include "PostedMessages.h"
#include "frmCommunication_Action.h"
#include "LabResultInput.h"
#include "LabResultTestRows.h"
#include "SqlQuery.h"
#include "ZVLabResultInputMessage.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

// The lab module's store as far as filing uses it: the six recordsets in the layouts the
// filing writes, the orders the test names and the recordsets last saved.
class RecordingLabStore : public ILabResultStore {
public:
    TLabResultRecordsets NewResult() override { return test::NewLabResultRows(); }
    // An id that was not put in gives no order, which is also how the tests play an order that the
    // user may not read.
    std::optional<TLabOrder> GetOrder(int dataRowId) override
    {
        return orders.contains(dataRowId) ? std::optional(orders.value(dataRowId)) : std::nullopt;
    }
    int SaveResult(TLabResultRecordsets& recordsets) override
    {
        // Takes the recordsets over from the caller. Until the first save the members stay null,
        // which shows that nothing was filed.
        saved = std::move(recordsets);
        // A fixed id, so a test can tell that Import hands back what the store returned.
        return 4711;
    }

    QHash<int, TLabOrder> orders;
    TLabResultRecordsets saved;
};

class LabResultInputTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        // The store is handed over as a plain pointer to a member of this fixture, so TearDown has
        // to take it back before the fixture is destroyed.
        SetLabResultStore(&m_store);
        m_patient = SqlQuery(ServerDb(), QStringLiteral("SELECT MIN(patient_id) FROM patients")).ExecScalar().toInt();
    }
    void TearDown() override
    {
        SetLabResultStore(nullptr);
        InboxTest::TearDown();
    }

    // Wraps the body in an envelope with a named sender and an empty header. Patient, owner and
    // casebook therefore come from the setters in Prepared and not from the message.
    static QString Message(const QString& body)
    {
        return QStringLiteral("<QorMessage><Envelope><Message ID=\"L1\" Type=\"QorLabResult\"/><FromSystem ID=\"1\">"
                              "<Name>Klinisk kemi</Name><City>Lund</City></FromSystem></Envelope><Header/>"
                              "<Body><QorLabResult>%1</QorLabResult></Body></QorMessage>")
            .arg(body);
    }

    // Gives back a frame ready for import. The message, its type and the sender's address are set
    // before Prepare; patient, owner and casebook follow, as choices made once the message is
    // read. Address id 0 means that the sender is not tied to an entry of the register.
    std::unique_ptr<TZVLabResultInputMessage> Prepared(const QString& body, int journalTypeId, int fromAddressId = 0)
    {
        auto frame = std::make_unique<TZVLabResultInputMessage>();
        frame->SetMessageXML(Message(body));
        frame->SetMessageType(QStringLiteral("QorLabResult"));
        frame->SetFromAddressID(fromAddressId);
        frame->Prepare();
        frame->SetPatient(m_patient);
        frame->SetOwner(m_frameData.LoginUser().DataID());
        frame->SetJournalType(journalTypeId);
        return frame;
    }

    // One specimen with two analyses that differ on purpose: the first has a code, a value and a
    // Pathological element, the second just an image. The filing test uses the gap to tell a false
    // value from an absent one.
    static inline const QString kSpecimen = QStringLiteral(
        "<Specimen><ReportedTime>2026-02-03T08:00:00</ReportedTime><SampleTime>2026-02-02T07:30:00</SampleTime>"
        "<Specimen>Blood</Specimen><Result><Analysis>Hb</Analysis><AnalysisCode>HB1</AnalysisCode><Value>140</Value>"
        "<Unit>g/L</Unit><Pathological>false</Pathological></Result><Result><Analysis>Picture</Analysis>"
        "<Image>AAEC</Image></Result></Specimen>");

    RecordingLabStore m_store;
    int m_patient = 0;
};

TEST_F(LabResultInputTest, ABodyThatCannotBeFiledSaysWhyAndImportsNothing)
{
    // Each case lists its errors in the order shown. The second specimen lacks both results and a
    // sample time and so gives two errors. The third has three results, of which the empty name
    // and the missing name are reported one by one, while "pH" passes.
    const struct {
        QString body;
        QStringList errors;
    } cases[] = {
        {QString(), {"No specimen in report"}},
        {QStringLiteral("<Specimen><Specimen></Specimen></Specimen>"),
         {"Specimen \"\" has no analysies.", "Specimen \"\" has no sample time."}},
        {QStringLiteral("<Specimen><SampleTime>2026-02-02T07:30:00</SampleTime><Specimen>Urine</Specimen>"
                        "<Result><Analysis/></Result><Result><Analysis>pH</Analysis></Result><Result/></Specimen>"),
         {"Specimen \"Urine\" has analysies with no name.", "Specimen \"Urine\" has analysies with no name."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        auto frame = Prepared(c.body, JournalType("Primary care"));
        EXPECT_FALSE(frame->Valid());
        EXPECT_EQ(test::ListCaptions(*frame->Errors()), c.errors);
        EXPECT_FALSE(frame->CanImport());
        // Import is called although CanImport says no: it must refuse by itself with -1 and leave
        // the store untouched.
        EXPECT_EQ(frame->Import(), -1);
        EXPECT_EQ(m_store.saved.result, nullptr);
    }
}

TEST_F(LabResultInputTest, AValidResultIsFiledWithItsSpecimensCopyReceiversAndTheEnvelopesSender)
{
    // The second copy receiver has a city but no name, and the text fields use different line
    // breaks: a line feed, a trailing line feed and a lone carriage return.
    const QString body = QStringLiteral("<Priority>Urgent</Priority><Anamnesis>Tired\nand dizzy\n</Anamnesis>"
                                        "<ObserversComment>Seen\rtoday</ObserversComment>"
                                        "<CopyTo><Name>First</Name></CopyTo><CopyTo><City>Nowhere</City></CopyTo>"
                                        "<CopyTo><Name>Third</Name><Receiver>R3</Receiver></CopyTo>") +
                         kSpecimen;
    auto frame = Prepared(body, JournalType("Primary care"));
    ASSERT_TRUE(frame->Valid());
    EXPECT_TRUE(frame->Errors()->count() == 0);
    ASSERT_TRUE(frame->CanImport());
    EXPECT_FALSE(frame->FindReferencedRow()) << "no YourRef";
    EXPECT_EQ(frame->Import(), 4711);

    DataSet& result = *m_store.saved.result;
    // With no order to take the referrer from, the chosen owner is filed as the one who referred.
    EXPECT_EQ(result.FieldByName(QStringLiteral("ReferredBy")).AsInteger(), m_frameData.LoginUser().DataID());
    EXPECT_TRUE(result.FieldByName(QStringLiteral("OrderDataRowId")).IsNull());
    EXPECT_EQ(result.FieldByName(QStringLiteral("Priority")).AsString(), QStringLiteral("Urgent"));
    // The inner line feed becomes a carriage return and line feed, and the trailing one is
    // dropped.
    EXPECT_EQ(result.FieldByName(QStringLiteral("Anamnesis")).AsString(), QStringLiteral("Tired\r\nand dizzy"))
        << "line breaks as the casebook keeps them";
    EXPECT_EQ(result.FieldByName(QStringLiteral("ObserversComment")).AsString(), QStringLiteral("Seen\r\ntoday"));
    DataSet& analyses = *m_store.saved.analyses;
    ASSERT_EQ(analyses.RecordCount(), 2);
    analyses.First();
    // The element says false, so the field must hold a value. Null is kept for a message that did
    // not say, as with the second analysis.
    EXPECT_FALSE(analyses.FieldByName(QStringLiteral("Pathological")).IsNull());
    EXPECT_EQ(analyses.FieldByName(QStringLiteral("ExternalCode")).AsString(), QStringLiteral("HB1"));
    analyses.Next();
    EXPECT_TRUE(analyses.FieldByName(QStringLiteral("Pathological")).IsNull()) << "no Pathological element";
    // The length 3 is needed because the expected bytes begin with a zero byte. Without it the
    // literal would be read as an empty string.
    EXPECT_EQ(analyses.FieldByName(QStringLiteral("ResultImage")).Value().toByteArray(), QByteArray("\x00\x01\x02", 3))
        << "the image's bytes as they were";
    EXPECT_EQ(m_store.saved.groups->FieldByName(QStringLiteral("GroupId")).AsInteger(), 1);
    QList<int> sortOrders;
    DataSet& copyTo = *m_store.saved.copyTo;
    for (copyTo.First(); !copyTo.Eof(); copyTo.Next())
        sortOrders << copyTo.FieldByName(QStringLiteral("SortOrder")).AsInteger();
    // The nameless receiver at position 1 is left out, but the others keep their places in the
    // message: 0 and 2, not 0 and 1.
    EXPECT_EQ(sortOrders, (QList<int>{0, 2}));
    DataSet& address = *m_store.saved.address;
    ASSERT_EQ(address.RecordCount(), 1);
    EXPECT_EQ(address.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Klinisk kemi"));
    // Prepared was given address id 0, so the sender is filed with the name from the envelope and
    // without a link to the register.
    EXPECT_TRUE(address.FieldByName(QStringLiteral("AddressId")).IsNull());
}

TEST_F(LabResultInputTest, TheOrderIsLinkedOnlyInItsOwnCasebook)
{
    const int primaryCare = JournalType("Primary care");
    const int userDataId = m_frameData.LoginUser().DataID();
    // The referrer is 9, unlike the session's user, so the ReferredBy check below can tell a
    // linked result from one that is not.
    m_store.orders.insert(
        77, {.deleted = false, .patientId = m_patient, .journalTypeId = primaryCare, .replyTo = userDataId, .referredBy = 9});
    m_store.orders.insert(78, {.deleted = true, .patientId = m_patient, .journalTypeId = primaryCare});
    // Found and linked are separate outcomes. Order 77 is found from any casebook, but the result
    // is linked when it is filed in the order's own one. Order 78 is deleted and 79 is not in the
    // store, so neither is found.
    const struct {
        const char* name;
        QString yourRef;
        int journalTypeId;
        bool found;
        bool linked;
    } cases[] = {
        {"in its casebook", QStringLiteral("77"), primaryCare, true, true},
        {"in another casebook", QStringLiteral("77"), JournalType("Child health"), true, false},
        {"a deleted order", QStringLiteral("78"), primaryCare, false, false},
        {"an order the user may not read", QStringLiteral("79"), primaryCare, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = Prepared(QStringLiteral("<YourRef>%1</YourRef>").arg(c.yourRef) + kSpecimen, c.journalTypeId);
        EXPECT_EQ(frame->FindReferencedRow(), c.found);
        if (c.found) {
            // These come from the order, not from the choices made in Prepared: its casebook, even
            // when another one was chosen, and its replyTo as the owner.
            EXPECT_EQ(frame->RefJournalTypeID(), primaryCare);
            EXPECT_EQ(frame->RefOwner(), userDataId);
        }
        // Import succeeds in all four cases, as a missing order does not stop the filing. Each
        // save replaces the recordsets of the case before.
        frame->Import();
        DataSet& result = *m_store.saved.result;
        EXPECT_EQ(result.FieldByName(QStringLiteral("OrderDataRowId")).IsNull(), !c.linked);
        // A linked result takes the order's referrer, 9. Otherwise the owner set in Prepared is
        // used, even if the order was found.
        EXPECT_EQ(result.FieldByName(QStringLiteral("ReferredBy")).AsInteger(), c.linked ? 9 : userDataId);
    }
}

// The inbox with the lab module started: a received result is filed through the lab module's
// store on the server and is then one of the patient's lab results.
class LabResultFilingTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        // The action frame gets its input frame through this registration, so it must be in place
        // before File loads a message.
        RegisterInputMessageFrame(QStringLiteral("QorLabResult"),
                                  [](QWidget* owner) { return new TZVLabResultInputMessage(owner); });
        // Puts the module's own store in place, so filing here writes to the server's database.
        RegisterLabModule();
        m_primaryCare = JournalType("Primary care");
        // The code number is the one that Received writes in its header, so the message and the
        // checks speak of the same patient.
        m_patient = SqlQuery(ServerDb(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '194803122383'"))
                        .ExecScalar()
                        .toInt();
    }
    void TearDown() override
    {
        // Both registrations are global and would reach into later tests, so they are cleared
        // before the base fixture shuts down.
        SetLabResultStore(nullptr);
        RegisterInputMessageFrame(QStringLiteral("QorLabResult"), {});
        InboxTest::TearDown();
    }

    // A result for Märta from the sender of that EID to anna, with two specimens.
    QString Received(const QString& senderEid, const QString& yourRef = QString()) const
    {
        // The two specimens hold two analyses and one, so the test can check both how lines are
        // grouped and their order across specimens. Without a reference the YourRef element is
        // there but empty.
        return QStringLiteral("<QorMessage><Envelope><Message ID=\"L7\" Type=\"QorLabResult\"/><FromSystem ID=\"%1\">"
                              "<Name>Klinisk kemi</Name><City>Lund</City></FromSystem></Envelope>"
                              "<Header><Patient><Name>Öberg, Märta Åsa</Name><CodeNumber>194803122383</CodeNumber></Patient>"
                              "<Receiver><ID>%2</ID><Name>Anna Lindqvist</Name></Receiver></Header><Body><QorLabResult>"
                              "<YourRef>%3</YourRef><Priority>S</Priority><Status>CO</Status>"
                              "<Specimen><SampleTime>2026-02-02T07:30:00</SampleTime><Specimen>Blood</Specimen>"
                              "<Result><Analysis>Hb</Analysis><Value>140</Value><Unit>g/L</Unit></Result>"
                              "<Result><Analysis>CRP</Analysis><Value>12</Value><Pathological>true</Pathological></Result>"
                              "</Specimen><Specimen><SampleTime>2026-02-02T07:35:00</SampleTime><Specimen>Urine</Specimen>"
                              "<Result><Analysis>pH</Analysis><Value>6</Value></Result></Specimen>"
                              "<CopyTo><Name>Hälsocentralen</Name></CopyTo></QorLabResult></Body></QorMessage>")
            .arg(senderEid, QString::number(AnnaUserId()), yourRef);
    }
    static int AnnaUserId()
    {
        // Looked up by login name, as the id is given by the demo data. The document carries it as
        // the receiver's id.
        return SqlQuery(ServerDb(), QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'")).ExecScalar().toInt();
    }

    // Files the received message for anna (chosen by hand where the sender's receivers are not
    // known) in Märta's primary care casebook as the user accepts it; the DataRowID the inbox
    // logged.
    int File(const QString& document)
    {
        // Runs the whole path of a message: stored as received, loaded into the action frame,
        // completed with receiver and casebook, and accepted.
        const int msgInId = ReceiveDocument(document);
        TfrmCommunication_Action frame;
        LoadAction(frame, msgInId, QStringLiteral("QorLabResult"));
        // The user is chosen by hand just when the frame did not find the receiver itself, so a
        // receiver it did find is left as it is.
        if (!frame.ReceiverAuto())
            Choose(*frame.Users(), m_frameData.LoginUser().DataID());
        Choose(*frame.Casebooks(), m_primaryCare);
        EXPECT_TRUE(frame.CanAccept());
        frame.Accept();
        const QStringList log = LogAfterStatus(msgInId);
        EXPECT_FALSE(log.isEmpty());
        // A log entry has the form Code|Comment, and the comment of the first one holds the new
        // row's id. With an empty log this gives 0, which is why callers check for an id above 0.
        return log.value(0).section(u'|', 1).toInt();
    }

    FacadeSession Session() const { return m_frameData.Facade(); }

    // Specimen|Location of the result's groups in Märta's list of lab results.
    QStringList ListedSpecimens(int dataRowId) const
    {
        // The list has a row per specimen, so one result can appear several times. Rows of other
        // results in the same casebook are filtered out by id.
        const FacadeDataSet rows = FacadeProxy::Call(Session(), LabFacade::GetResults, m_patient, m_primaryCare);
        QStringList specimens;
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(LabFacade::Fields::kDataRowID).AsInteger() == dataRowId)
                specimens << rows->FieldByName(LabFacade::Fields::kSpecimen).AsString();
        return specimens;
    }

    int m_primaryCare = 0;
    int m_patient = 0;
};

TEST_F(LabResultFilingTest, TheLabModuleRegistersItsStoreWhenItStarts)
{
    // SetUp has already registered the module, so the store is removed first. Otherwise the check
    // would pass without the call below.
    SetLabResultStore(nullptr);
    RegisterLabModule();
    EXPECT_NE(LabResultStore(), nullptr);
}

TEST_F(LabResultFilingTest, TheDemoResultIsFiledWithItsSpecimen)
{
    // The demo messages are added here and not in SetUp, so the other tests start with an empty
    // inbox.
    AddCommunicationDemoData(ServerDb());
    // The document is stored as bytes and must be read as UTF-8, or the Swedish letters in it
    // would be damaged before it is received again.
    const QString demo = QString::fromUtf8(
        SqlQuery(ServerDb(), QStringLiteral("SELECT msg FROM in_messages WHERE msg_type = 'QorLabResult'"))
            .ExecScalar()
            .toByteArray());
    ASSERT_FALSE(demo.isEmpty());
    const int dataRowId = File(demo);
    ASSERT_GT(dataRowId, 0) << "processing the demo's result files it";
    EXPECT_EQ(ListedSpecimens(dataRowId), QStringList{QString::fromUtf8("Venöst blod")});
}

TEST_F(LabResultFilingTest, AReceivedResultIsFiledAndListedAmongThePatientsLabResults)
{
    // When the sender's EID is in the register, the result shows the register's name for the
    // laboratory. Otherwise it shows the name from the envelope, "Klinisk kemi".
    const struct {
        const char* name;
        QString senderEid;
        QString laboratory;
    } cases[] = {
        {"from a laboratory of the register", QStringLiteral("7350000000084"), QStringLiteral("Klinisk kemi Norrby")},
        {"from a sender the register does not know", QStringLiteral("7350000009999"), QStringLiteral("Klinisk kemi")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before File so that it is there when the filing posts its message, and anew for
        // each case so that the cases do not mix.
        test::PostedMessages posted;
        const int dataRowId = File(Received(c.senderEid));
        ASSERT_GT(dataRowId, 0);
        EXPECT_EQ(ListedSpecimens(dataRowId), (QStringList{"Blood", "Urine"}));
        // The posted text ends in the id of the new row, so a message about another result does
        // not satisfy the check.
        EXPECT_TRUE(posted.Drain().contains(QStringLiteral("1042:%1").arg(dataRowId)));

        // The recordsets are bound by position, so the names must keep the order in which
        // GetResult returns them.
        auto [result, groups, lines, laboratory, medication, copyTo] = FacadeProxy::Call(Session(), LabFacade::GetResult,
                                                                                         dataRowId);
        EXPECT_EQ(result->FieldByName(LabFacade::Fields::kPriority).AsString(), QStringLiteral("S"));
        EXPECT_EQ(result->FieldByName(LabFacade::Fields::kStatus).AsString(), QStringLiteral("CO"));
        EXPECT_EQ(result->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_frameData.LoginUser().DataID());
        QStringList analyses;
        for (lines->First(); !lines->Eof(); lines->Next())
            analyses << lines->FieldByName(LabFacade::Fields::kAnalysis).AsString() + u'=' +
                            lines->FieldByName(LabFacade::Fields::kResult).AsString();
        // The lines of both specimens come in one recordset, in the order of the message: two from
        // the first, then one from the second.
        EXPECT_EQ(analyses, (QStringList{"Hb=140", "CRP=12", "pH=6"}));
        ASSERT_EQ(laboratory->RecordCount(), 1);
        EXPECT_EQ(laboratory->FieldByName(LabFacade::Fields::kName).AsString(), c.laboratory);
        EXPECT_EQ(copyTo->RecordCount(), 1);
    }
}

TEST_F(LabResultFilingTest, AResultAnsweringAStoredOrderIsLinkedToIt)
{
    // The order must belong to the same patient and to the casebook that File chooses, because a
    // result is linked just within the order's own casebook.
    const int order = SqlQuery(ServerDb(), QStringLiteral("SELECT MIN(o.data_row_id) FROM lab_orders o "
                                                          "JOIN data_rows d ON d.data_row_id = o.data_row_id "
                                                          "WHERE o.patient_id = :patient AND o.journal_type_id = :type"))
                          .Bind(QStringLiteral("patient"), m_patient)
                          .Bind(QStringLiteral("type"), m_primaryCare)
                          .ExecScalar()
                          .toInt();
    // MIN over no rows gives null, which reads as 0, so this stops the test when the demo data
    // have no such order.
    ASSERT_GT(order, 0) << "the demo data hold an order of Märta's";
    const struct {
        const char* name;
        QString yourRef;
        int linkedOrder;
    } cases[] = {
        {"the order", QString::number(order), order},
        {"no such row", QStringLiteral("999999"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int dataRowId = File(Received(QStringLiteral("7350000000084"), c.yourRef));
        ASSERT_GT(dataRowId, 0);
        const FacadeDataSet linked = FacadeProxy::Call(Session(), LabFacade::GetResultOrder, dataRowId);
        // A row comes back whether or not the result is linked. Without a link its order id reads
        // as 0.
        ASSERT_EQ(linked->RecordCount(), 1);
        EXPECT_EQ(linked->FieldByName(LabFacade::Fields::kOrderDataRowID).AsInteger(), c.linkedOrder);
    }
}

} // namespace
} // namespace qor
