/*
 * Checks how billing messages leave the system, from choosing a receiver to posting over HTTP,
 * mostly by calling the facade functions through FacadeProxy on a client's session. The fixture
 * seeds a sending unit and three receivers that differ in EID and message type, and tests that
 * send first point the server settings at a service address. A send checks unit and receiver,
 * commits the message to out_messages and then posts it; a refusal by the service takes the row
 * out again. Loopback services stand in for the billing service, so tests can inspect what was
 * posted and choose the answer.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkClientFacade.h"
#include "EDkMessageSending.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "LoopbackHttpServer.h"
#include "ReportSchema.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "TricklingService.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using namespace EDkClientFacade;

// Holds a body and no envelope. The message type is not passed separately either: the stored
// msg_type has to follow from the element inside Body.
const QString kInvoiceBody = QStringLiteral("<QorMessage><Body><QorEconomyDkInvoice><RequisitionNumber>R1</RequisitionNumber>"
                                            "</QorEconomyDkInvoice></Body></QorMessage>");

// Norrby with its EID; the address register holds the municipality (EID, receiving invoices, with
// a contact person), the insurer (receiving invoices, no EID) and a lab (EID, lab results only).
class EDkMessageSendingTest : public test::EDkWorld {
protected:
    // The report and frame set schemas are appended after the world's own migrations, keeping that
    // order.
    QList<Migration> Migrations() const override { return EDkWorld::Migrations() + ReportMigrations() + FrameSetMigrations(); }

    void SetUp() override
    {
        EDkWorld::SetUp();
        if (IsSkipped())
            return;
        // The sending unit gets an EID of its own, stored apart from the receivers' addresses.
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '5790000000011')"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        m_municipality = AddReceiver("Kommune", "5790000000028", kInvoiceMessageType);
        m_insurer = AddReceiver("Forsikring", "", kInvoiceMessageType);
        m_lab = AddReceiver("Lab", "5790000000035", QLatin1StringView("QorLabResult"));
        m_person = AddPerson(m_municipality, "Karen Holm");
        // Belongs to the lab, so that a test can pair an existing person with the wrong address.
        m_labPerson = AddPerson(m_lab, "Ole Lund");
    }

    // Adds an address that takes one message type and returns its id. An empty eid is stored as
    // NULL through a null QVariant, and the pointer itself must not be null because its first
    // character is read.
    int AddReceiver(const char* name, const char* eid, QLatin1StringView msgType)
    {
        const int address = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES (:name, :eid) "
                                                          "RETURNING address_id"))
                                .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                                .Bind(QStringLiteral("eid"), *eid ? QVariant(QString::fromLatin1(eid)) : QVariant())
                                .ExecScalar()
                                .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:address, :type)"))
            .Bind(QStringLiteral("address"), address)
            .Bind(QStringLiteral("type"), QString(msgType))
            .Exec();
        return address;
    }

    int AddPerson(int addressId, const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO address_persons (address_id, name) VALUES (:address, :name) "
                                             "RETURNING person_id"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }

    // Calls the server function on the Anna() session and returns the message id. A patientId or
    // personId of 0 stands for none, as the collective bill, which has neither, shows.
    int Send(const QString& body, int addressId, int unitId, int patientId = 0, int personId = 0) const
    {
        return FacadeProxy::Call(Anna().Session(), SendMessage, body, addressId, unitId, patientId, personId);
    }
    int ErrorOfSend(const QString& body, int addressId, int unitId, int patientId = 0, int personId = 0) const
    {
        return test::FacadeErrorCodeOf([&] { Send(body, addressId, unitId, patientId, personId); });
    }
    // Counts all rows of the outbox, whatever their state, so tests compare it with the number of
    // messages they expect to be kept.
    int Outbox() { return RowCount(QStringLiteral("out_messages")); }

    // Sets the address and allows plain http together, since the loopback services have http
    // addresses and a send without that permission fails as if no service were set.
    void UseService(const QString& url)
    {
        SetServerSetting(Db(), QString(kEDkBillingServiceUrlSetting), url);
        SetServerSetting(Db(), QString(kEDkBillingServicePlainHttpSetting), QStringLiteral("True"));
    }

    int m_municipality = 0;
    // An address id here. It hides the inherited member of the same name, which the invoice tests
    // use as an agreement id.
    int m_insurer = 0;
    int m_lab = 0;
    int m_person = 0;
    int m_labPerson = 0;
};

TEST_P(EDkMessageSendingTest, TheReceiversOfAMessageTypeAreTheActiveAddressesTakingIt)
{
    // This address has an EID and, from the next statement, the right message type, so being
    // inactive is all that keeps it off the list.
    SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid, active) VALUES ('Closed', '1', :no)"))
        .Bind(QStringLiteral("no"), false)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) SELECT address_id, "
                                  "'QorEconomyDkInvoice' FROM addresses WHERE name = 'Closed'"))
        .Exec();
    FacadeDataSet receivers = FacadeProxy::Call(Anna().Session(), GetMessageReceivers, QString(kInvoiceMessageType));
    QStringList names;
    // Name and EID are joined so that one comparison covers order and content. The insurer appears
    // with nothing after the slash: an address without an EID is listed as a receiver, although
    // sending to it is refused further down.
    for (receivers->First(); !receivers->Eof(); receivers->Next())
        names << receivers->FieldByName(QStringLiteral("Name")).AsString() + QLatin1Char('/') +
                     receivers->FieldByName(QStringLiteral("EID")).AsString();
    EXPECT_EQ(names, (QStringList{"Forsikring/", "Kommune/5790000000028"}));
}

// The two codes of an address depend on which terms the settings row names as code systems, so the
// test builds terms, settings and values in that order.
TEST_P(EDkMessageSendingTest, TheOrganizationCodesAreTheAddresssCodesUnderTheChosenCodeSystems)
{
    // Returns both codes as type|number. The facade must answer with exactly one row for any
    // address asked about here, also when no code is known, in which case both sides are empty.
    auto codes = [&](int addressId) {
        FacadeDataSet answer = FacadeProxy::Call(Anna().Session(), GetOrganizationCodeSystems, addressId);
        EXPECT_EQ(answer->RecordCount(), 1);
        answer->First();
        return answer->FieldByName(QStringLiteral("OrganizationTypeCodeSys")).AsString() + QLatin1Char('|') +
               answer->FieldByName(QStringLiteral("OrganizationNrCodeSys")).AsString();
    };
    EXPECT_EQ(codes(m_municipality), QStringLiteral("|")) << "no settings yet";

    // Creates a term and registers it for the scope 'address', the scope under which the code
    // values below are stored too.
    auto codeSystem = [&](const char* name) {
        const int term = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                             .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                             .ExecScalar()
                             .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES ('address', :term)"))
            .Bind(QStringLiteral("term"), term)
            .Exec();
        return term;
    };
    const int type = codeSystem("Organisation type");
    const int number = codeSystem("Organisation number");
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_address_codesys_settings (organizationtypeaddresscodesys, "
                                  "organizationnraddresscodesys) VALUES (:type, :number)"))
        .Bind(QStringLiteral("type"), type)
        .Bind(QStringLiteral("number"), number)
        .Exec();
    auto code = [&](int addressId, int term, const char* value) {
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES "
                                      "('address', :address, :term, :code)"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("term"), term)
            .Bind(QStringLiteral("code"), QString::fromLatin1(value))
            .Exec();
    };
    // The municipality gets both codes, the insurer a number only and the lab none, so a missing
    // code must leave its own side empty without disturbing the other.
    code(m_municipality, type, "KOM");
    code(m_municipality, number, "101");
    code(m_insurer, number, "77");
    EXPECT_EQ(codes(m_municipality), QStringLiteral("KOM|101"));
    EXPECT_EQ(codes(m_insurer), QStringLiteral("|77"));
    EXPECT_EQ(codes(m_lab), QStringLiteral("|"));
}

// Saves three bills with two lines each and invoices two of them, so four lines are expected and
// the third bill must stay out.
TEST_P(EDkMessageSendingTest, AnInvoicesDataAreItsBillsWithTheirPatientAndTheirLinesOnly)
{
    auto saveBill = [&](int day) {
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(TBillSet::AgreementID, m_region);
        bill->Set(TBillSet::PatientID, m_marta);
        bill->Set(TBillSet::BillDate, QDateTime(QDate(2026, 12, day), QTime(9, 0)));
        bill->Rows().Post();
        auto lines = Anna().NewPatientArticles();
        for (int line = 0; line < 2; ++line) {
            lines->Rows().Append();
            lines->Set(TPatientArticleSet::ArticleNr, 101 + line);
            lines->Set(TPatientArticleSet::PatientFee, 100'0000);
            lines->Set(TPatientArticleSet::Quantity, 1.0);
            // Article 101 gets SortOrder 1 and article 102 gets 0, so 102 must come first although
            // it was added last.
            lines->Set(TPatientArticleSet::SortOrder, 1 - line);
            lines->Rows().Post();
        }
        return Anna().SaveBill(*bill, lines.get());
    };
    // The bill with the later date is saved first, so an answer ordered by date cannot be mistaken
    // for one ordered by saving.
    const int later = saveBill(3);
    const int earlier = saveBill(1);
    saveBill(2); // on no invoice
    auto invoice = Anna().NewInvoice();
    invoice->Rows().Append();
    invoice->Set(TInvoiceSet::AgreementID, m_region);
    invoice->Set(TInvoiceSet::PatientID, m_marta);
    invoice->Set(TInvoiceSet::InvoiceDate, QDate(2026, 12, 4).startOfDay());
    invoice->Rows().Post();
    auto links = Anna().NewInvoiceBills();
    for (const int billId : {later, earlier}) {
        links->Rows().Append();
        links->Set(TInvoiceBills::EDkBillID, billId);
        links->Rows().Post();
    }
    const int invoiceId = Anna().SaveInvoice(*invoice, links.get());

    // The proxy answers with a pair of datasets, bills first and then lines.
    auto [bills, lines] = FacadeProxy::Call(Anna().Session(), GetInvoiceData, QList<int>{invoiceId});
    QList<int> billIds;
    for (bills->First(); !bills->Eof(); bills->Next()) {
        billIds << bills->FieldByName(QStringLiteral("EDkBillID")).AsInteger();
        EXPECT_EQ(bills->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Jensen, Marta"));
    }
    EXPECT_EQ(billIds, (QList<int>{earlier, later}));
    QStringList lineKeys;
    for (lines->First(); !lines->Eof(); lines->Next())
        lineKeys << QStringLiteral("%1:%2")
                        .arg(lines->FieldByName(QStringLiteral("EDkBillID")).AsInteger() == earlier ? "e" : "l")
                        .arg(lines->FieldByName(QStringLiteral("ArticleNr")).AsInteger());
    EXPECT_EQ(lineKeys.size(), 4);
    // Lines are grouped by bill id and not by date, so the first line belongs to whichever bill
    // has the lower id. The comparison works that out instead of assuming that ids grow.
    EXPECT_EQ(lineKeys.first(), QStringLiteral("%1:102").arg(earlier < later ? "e" : "l")) << "by bill, then SortOrder";

    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna().Session(), GetInvoiceData, QList<int>{invoiceId + 100}); }),
              kInvoiceNotFoundCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo().Session(), GetInvoiceData, QList<int>{invoiceId}); }),
              kNotUnitMemberCode);
}

// Two ways of having no usable service: no address set, and a plain http address without the
// permission for it. Both give the same code, and neither leaves a row in the outbox.
TEST_P(EDkMessageSendingTest, WithoutABillingServiceNothingIsSentAndTheCallerIsTold)
{
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_municipality, m_norrby, m_marta), kBillingServiceOffCode);
    UseService(QStringLiteral("http://127.0.0.1:1/billing"));
    // Takes back the permission that UseService has just given and leaves the address in place.
    SetServerSetting(Db(), QString(kEDkBillingServicePlainHttpSetting), QString());
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_municipality, m_norrby, m_marta), kBillingServiceOffCode)
        << "plain http is not allowed unless set";
    EXPECT_EQ(Outbox(), 0);
}

// Follows a message through a send that works, then makes the service refuse and checks that the
// earlier messages stay.
TEST_P(EDkMessageSendingTest, TheServiceTakesTheMessageAsTheOutboxKeepsItAndItsRefusalUndoesTheSend)
{
    test::LoopbackHttpServer service;
    QStringList posted;
    int status = 200;
    // The handler captures status by reference, so the later change to 503 turns this same route
    // into one that refuses.
    service.Http().Post("/billing/messages", [&](const httplib::Request& request, httplib::Response& response) {
        posted << QString::fromStdString(request.body);
        response.status = status;
    });
    service.Start();
    // The address ends in a slash here and not in the deadline test, while both services listen on
    // /billing/messages, so the path must be joined with a single slash in either case.
    UseService(service.Url(QStringLiteral("/billing/")));

    const int message = Send(kInvoiceBody, m_municipality, m_norrby, m_marta, m_person);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_TRUE(posted.first().contains(QStringLiteral("<RequisitionNumber>R1</RequisitionNumber>")));
    // The body passed to Send has neither an envelope nor a patient name; both are added on the
    // way to the outbox.
    EXPECT_TRUE(posted.first().contains(QStringLiteral("<Envelope>"))) << "the message as the outbox keeps it";
    EXPECT_TRUE(posted.first().contains(QStringLiteral("Jensen"))) << "the header names the patient";
    SqlQuery stored(Db(), QStringLiteral("SELECT msg_type, receiver_address_id, unit_id, patient_id, state FROM "
                                         "out_messages WHERE message_id = :id"));
    stored.Bind(QStringLiteral("id"), message).Exec();
    ASSERT_TRUE(stored.Next());
    EXPECT_EQ(stored.Value(0).toString(), QString(kInvoiceMessageType));
    EXPECT_EQ(stored.Value(1).toInt(), m_municipality);
    EXPECT_EQ(stored.Value(2).toInt(), m_norrby);
    EXPECT_EQ(stored.Value(3).toInt(), m_marta);
    EXPECT_EQ(stored.Value(4).toString(), QStringLiteral("S"));

    const QString collective = QStringLiteral("<QorMessage><Body><QorEconomyDkCollectiveBill/></Body></QorMessage>");
    const int collectiveReceiver = AddReceiver("Region", "5790000000042", kCollectiveBillMessageType);
    // A second message type goes to the same route, without a patient or a contact person. The
    // higher id shows that it got its own outbox row.
    EXPECT_GT(Send(collective, collectiveReceiver, m_norrby), message);
    EXPECT_EQ(posted.size(), 2);

    status = 503;
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_municipality, m_norrby, m_marta), kBillingServiceRefusedCode);
    // The two accepted messages remain, and the refused third one has left no row.
    EXPECT_EQ(Outbox(), 2);
}

// The service is slow on purpose and, while the post is waiting, tries another save and counts the
// outbox rows into seen.
TEST_P(EDkMessageSendingTest, TheMessageIsPostedAfterTheCommitAndASlowServiceIsCutOffAtItsDeadline)
{
    test::WhilePosting seen;
    const auto service = test::SlowServiceSavingMeanwhile(Db(), "/billing/messages", seen);
    UseService(service->Url(QStringLiteral("/billing")));
    SetServerSetting(Db(), QString(kEDkBillingServiceDeadlineSetting), QStringLiteral("300"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_municipality, m_norrby, m_marta), kBillingServiceRefusedCode);
    // The timer measures milliseconds. The limit lies well above the deadline setting of 300 to
    // leave room for the rest of the send.
    EXPECT_LT(timer.elapsed(), 1500) << "the whole post is cut off at the deadline";
    EXPECT_EQ(seen.saveFailure, QString()) << "another save is not held up by the post";
    // One row during the post and none afterwards: the message was already visible to others, so
    // the refusal has to remove a committed row and cannot rely on a rollback.
    EXPECT_EQ(seen.outboxRows, 1) << "the message is committed before it is posted";
    EXPECT_EQ(Outbox(), 0) << "the refused message left the outbox";
}

// A service address is set, so the sends do not stop at the missing service. The codes expected
// also differ from the one for a refusing service, which places these refusals before the post.
TEST_P(EDkMessageSendingTest, OnlyBillingMessagesGoFromTheCallersUnitToAReceiverOfTheirType)
{
    UseService(QStringLiteral("http://127.0.0.1:1/unused"));
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_municipality, m_soderby, m_marta), kNotUnitMemberCode);
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_insurer, m_norrby, m_marta), kMessageReceiverCode) << "no EID";
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_lab, m_norrby, m_marta), kMessageReceiverCode) << "takes no invoices";
    EXPECT_EQ(ErrorOfSend(kInvoiceBody, m_municipality, m_norrby, m_marta, m_labPerson), kMessageReceiverCode)
        << "a person of another address";
    const QString collective = QStringLiteral("<QorMessage><Body><QorEconomyDkCollectiveBill/></Body></QorMessage>");
    // The municipality has an EID and takes invoices, so the type of this message is what rules it
    // out as a receiver.
    EXPECT_EQ(ErrorOfSend(collective, m_municipality, m_norrby), kMessageReceiverCode) << "takes no collective bills";
    // The lab has an EID and takes this very type, so the receiver fits and the refusal must come
    // from the message not being a billing message.
    const QString lab = QStringLiteral("<QorMessage><Body><QorLabResult/></Body></QorMessage>");
    EXPECT_THROW(Send(lab, m_lab, m_norrby), EOleException);
    // A patient id beyond those in use: the receiver and unit are fine, but the patient cannot be
    // found.
    EXPECT_THROW(Send(kInvoiceBody, m_municipality, m_norrby, m_marta + 1000), EOleException);
    EXPECT_EQ(Outbox(), 0);
}

// Runs the suite once per backend, with BackendParamName supplying the name suffix of each run.
INSTANTIATE_TEST_SUITE_P(Backends, EDkMessageSendingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
