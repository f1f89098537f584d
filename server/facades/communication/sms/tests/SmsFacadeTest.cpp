/*
 * Runs the SMS facade end to end: calls go through FacadeProxy with a session ticket to an
 * embedded server, and the results are checked in the returned datasets and directly in
 * sms_records. The fixture opens sessions in two units and adds one patient, so the tests can
 * compare what each unit sees. Records are built as client datasets and saved as deltas, while SQL
 * sets up states a client cannot produce. Tests of sending point the server settings at a small
 * HTTP service on loopback, and the suite is repeated for the database backends.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "LoopbackHttpServer.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SMSFacade.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "SmsDemoData.h"
#include "SmsFacadeOperations.h"
#include "SmsRecords.h"
#include "SmsSchema.h"
#include "SmsService.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "TermSchema.h"

#include <QMutex>
#include <QUuid>
#include <gtest/gtest.h>
#include <httplib.h>

namespace qor {
namespace {

using namespace SMSFacade;

// An SMS service of our own on loopback: every POST to /sms/messages gets the status the test
// set and is kept as its form fields.
class LoopbackSmsService {
public:
    // The handler is registered before the server starts, so no request can arrive without it.
    LoopbackSmsService()
    {
        m_server.Http().Post("/sms/messages", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the HTTP server's side while the test reads the list from its
            // own thread, so both take the lock.
            const QMutexLocker lock(&m_mutex);
            // The fields are kept decoded, so comparing them with the original strings also checks
            // the percent-encoding. The message is kept whatever status is answered, so refused
            // ones count as received too.
            m_received.append(
                {QString::fromStdString(request.get_param_value("To")), QString::fromStdString(request.get_param_value("Text"))});
            response.status = m_status;
        });
        m_server.Start();
    }

    QString BaseUrl() const { return m_server.Url(QStringLiteral("/sms")); }
    void AnswerWith(int status) { m_status = status; }
    QList<std::pair<QString, QString>> Received() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_received;
    }

private:
    // Atomic because the test changes it without the mutex while the handler may read it.
    std::atomic<int> m_status = 200;
    mutable QMutex m_mutex;
    QList<std::pair<QString, QString>> m_received;
    // Last: it stops before the state its handler uses goes.
    test::LoopbackHttpServer m_server;
};

// Fixture with two units, a user session in each, and a patient. Its helpers make the facade
// calls, build records and look into the table.
class SmsFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // Negative, so it cannot be mistaken for one of the server codes the tests expect, such as 15
    // or 196.
    static constexpr int kNoError = -1;

    QList<Migration> Migrations() const override
    {
        // sms_records references patients and units, so their schemas belong in the list. The
        // address schema is there for the address book person one test reads.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
               ReportMigrations() + AddressMigrations() + SmsMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterSmsFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only leaves that function, so without this return the rows
        // below would be added with no database ready.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        m_otherUnitId = rows.AddUnit(QStringLiteral("Elsewhere"));
        const int userId = rows.AddUser({"nurse", "pw"});
        // The ticket ties the user to a unit: calls with m_user see records of m_unitId, those
        // with m_otherUnitUser see records of m_otherUnitId.
        m_user = OpenSession(userId, m_unitId);
        m_otherUnitUser = OpenSession(rows.AddUser({"other", "pw"}), m_otherUnitId);
        m_patientId = AddPatient(QStringLiteral("Lindqvist, Björn"), QStringLiteral("201509014419"));
    }

    int AddPatient(const QString& name, const QString& codeNumber)
    {
        return test::AddTestPatient(Db(), {.name = name, .codeNumber = codeNumber, .codeNumberType = QStringLiteral("C")});
    }

    template <typename Signature, typename... Args>
    auto Call(const QString& ticket, const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, operation, std::forward<Args>(args)...);
    }

    // Runs the call and turns its facade error into the bare code, or kNoError when it succeeds.
    // Other exception types pass through and fail the test.
    static int ErrorCodeOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return kNoError;
    }

    // A new record of the unit with the given fields, as NewSMS gives it and the editor fills it.
    std::unique_ptr<DataSet> NewRecord(const QVariantHash& values)
    {
        // The empty dataset comes from the server, so the record has the very fields and sizes a
        // client would get.
        std::unique_ptr<DataSet> record = Call(m_user, NewSMS);
        record->Append();
        // The defaults are set before the given values, so a test can override them, for example
        // with a foreign UnitID or receiver type 4.
        record->FieldByName(QStringLiteral("UnitID")).SetValue(m_unitId);
        record->FieldByName(QStringLiteral("ReceiverType")).SetValue(3);
        for (auto value = values.begin(); value != values.end(); ++value)
            record->FieldByName(value.key()).SetValue(value.value());
        // Post completes the appended row. The dataset is returned unsaved, and the test takes the
        // delta from it.
        record->Post();
        return record;
    }

    // A record whose SMS field takes more than the 210 characters the client's dataset allows,
    // as another client could send it.
    std::unique_ptr<DataSet> WideRecord(const QString& text)
    {
        auto record = std::make_unique<DataSet>();
        const auto empty = Call(m_user, NewSMS);
        // Each definition is copied by value, so widening SMS to 1000 changes the new dataset
        // only. A text of 211 characters then reaches the server uncut, and the server's own limit
        // is what gets tested.
        for (FieldDef def : empty->FieldDefs()) {
            if (def.name == QLatin1StringView("SMS"))
                def.size = 1000;
            record->AddFieldDef(def);
        }
        record->Append();
        record->FieldByName(QStringLiteral("UnitID")).SetValue(m_unitId);
        record->FieldByName(QStringLiteral("SMS")).SetValue(text);
        record->Post();
        return record;
    }

    // Saves one new record as m_user. A refusal is not caught here, so it fails the calling test.
    void SaveRecord(const QVariantHash& values, bool send = false)
    {
        Call(m_user, SaveSMS, FacadeDelta(*NewRecord(values)), send);
    }

    // Counts rows of all units, past the facade's unit filter. The condition goes into the SQL as
    // it stands, so it must be a literal from the test; it is read as UTF-8 to allow texts such as
    // "Välkommen".
    int Count(const char* where = "1 = 1")
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM sms_records WHERE %1").arg(QString::fromUtf8(where)))
            .ExecScalar()
            .toInt();
    }

    // Gives the texts in row order, so comparing lists checks the sorting as well. It leaves the
    // dataset's cursor at the end.
    static QStringList Texts(DataSet& rows)
    {
        QStringList texts;
        for (rows.First(); !rows.Eof(); rows.Next())
            texts << rows.FieldByName(QStringLiteral("SMS")).AsString();
        return texts;
    }

    // Set anew by SetUp for each test; the ids stay 0 and the tickets empty when the test is
    // skipped.
    int m_unitId = 0;
    int m_otherUnitId = 0;
    int m_patientId = 0;
    QString m_user;
    QString m_otherUnitUser;
};

TEST_P(SmsFacadeTest, ASavedRecordGetsItsIdAndCreatedAndIsReadWithItsPatient)
{
    // ID and Sent are filled in on purpose: the server must ignore both, as a client may neither
    // choose the GUID nor declare a record sent.
    SaveRecord({{"PhoneNumber", "070-555 01 23"},
                {"SMS", "See you at nine."},
                {"PatientID", m_patientId},
                {"ReceiverType", 1},
                {"Description", "Mother, Lindqvist, Anna-Karin"},
                {"Comment", "asked by phone"},
                {"ID", "{00000000-0000-0000-0000-000000000001}"},
                {"Sent", true}});
    auto list = Call(m_user, GetSMSList);
    ASSERT_EQ(list->RecordCount(), 1);
    const QString id = list->FieldByName(QStringLiteral("ID")).AsString();
    EXPECT_FALSE(QUuid::fromString(id).isNull());
    EXPECT_NE(id, QStringLiteral("{00000000-0000-0000-0000-000000000001}")) << "the server gives the id";
    EXPECT_FALSE(list->FieldByName(QStringLiteral("Sent")).AsBoolean()) << "Sent is the server's";
    EXPECT_TRUE(list->FieldByName(QStringLiteral("Created")).AsDateTime().isValid());

    // The server gives the id in its own letter case; asking with the lowercase form checks that
    // the lookup does not depend on case.
    auto record = Call(m_user, GetSMS, id.toLower());
    ASSERT_EQ(record->RecordCount(), 1);
    // The name and code number were never part of the saved record; they come from the patient
    // that PatientID points to.
    EXPECT_EQ(record->FieldByName(QStringLiteral("PatientName")).AsString(), QStringLiteral("Lindqvist, Björn"));
    EXPECT_EQ(record->FieldByName(QStringLiteral("CodeNumber")).AsString(), QStringLiteral("201509014419"));
    EXPECT_EQ(record->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Mother, Lindqvist, Anna-Karin"));
    EXPECT_EQ(record->FieldByName(QStringLiteral("ReceiverType")).AsInteger(), 1);
    // An unknown GUID is not an error: the answer is an empty dataset.
    EXPECT_EQ(Call(m_user, GetSMS, QStringLiteral("{6F1C2A10-3B7E-4C55-9E21-0A1B2C3D4E99}"))->RecordCount(), 0);
}

TEST_P(SmsFacadeTest, ListsAreThePatientsThePeriodsAndTheNewestOfTheUnit)
{
    const int otherPatient = AddPatient(QStringLiteral("Kjærgaard, Søren"), QStringLiteral("0503721961"));
    for (const auto& [text, patient] : {std::pair{"first", m_patientId}, {"second", otherPatient}, {"third", m_patientId}})
        SaveRecord({{"SMS", text}, {"PatientID", patient}});
    // Moves "first" to noon of a fixed day, so the period query below has one known match. The
    // other two keep the time the server gave them.
    SqlQuery(Db(), QStringLiteral("UPDATE sms_records SET created = :at WHERE sms = :text"))
        .Bind(QStringLiteral("at"), QDateTime(QDate(2026, 1, 10), QTime(12, 0)))
        .Bind(QStringLiteral("text"), QStringLiteral("first"))
        .Exec();

    // "third" and "second" are saved moments apart, so this also checks that the later one comes
    // first when their times are nearly the same.
    EXPECT_EQ(Texts(*Call(m_user, GetSMSList)), QStringList({"third", "second", "first"}));
    EXPECT_EQ(Texts(*Call(m_user, GetPatientSMS, m_patientId)), QStringList({"third", "first"}));
    EXPECT_EQ(Texts(*Call(m_user, GetLatestSMS, 2)), QStringList({"third", "second"}));
    // The limit applies after the patient filter: the patient has "third" and "first", and a count
    // of 1 leaves the newer.
    EXPECT_EQ(Texts(*Call(m_user, GetLatestPatientSMS, m_patientId, 1)), QStringList({"third"}));
    EXPECT_EQ(Texts(*Call(m_user, GetSMSByDate, QDateTime(QDate(2026, 1, 10), QTime(0, 0)),
                          QDateTime(QDate(2026, 1, 10), QTime(23, 59, 59)))),
              QStringList({"first"}));
    EXPECT_TRUE(Call(m_otherUnitUser, GetSMSList)->IsEmpty()) << "another unit sees none of them";
}

TEST_P(SmsFacadeTest, RowsOfAnotherUnitCanBeNeitherWrittenNorChanged)
{
    SaveRecord({{"SMS", "ours"}});
    auto ours = Call(m_user, GetSMSList);
    ours->Edit();
    ours->FieldByName(QStringLiteral("SMS")).SetValue(QStringLiteral("changed"));
    ours->Post();
    // The row moves to the other unit after the client has edited its copy. The delta still comes
    // from a record read as the unit's own, so the server must check the stored row and not just
    // what the client sends.
    SqlQuery(Db(), QStringLiteral("UPDATE sms_records SET unit_id = :unit")).Bind(QStringLiteral("unit"), m_otherUnitId).Exec();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveSMS, FacadeDelta(*ours), false); }), kNoReadAccessCode);

    // The second way in: a new row that names the other unit itself, sent from a session of this
    // unit.
    auto foreign = NewRecord({{"SMS", "for elsewhere"}, {"UnitID", m_otherUnitId}});
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveSMS, FacadeDelta(*foreign), false); }), kNoReadAccessCode);
    // Counted in the table, since the facade would hide rows of the other unit and so could not
    // show that nothing was written.
    EXPECT_EQ(Count("sms = 'changed' OR sms = 'for elsewhere'"), 0);
}

TEST_P(SmsFacadeTest, RecordsThatBreakTheRulesAreRefusedAndNothingIsWritten)
{
    // One record that breaks a single rule, whether it is to be sent, and the code expected; what
    // names the case when it fails.
    struct Case {
        const char* what;
        QVariantHash values;
        bool send;
        int code;
    };
    // The last two cases are refused only because send is true: a draft may lack its number or
    // text, as other tests save records without a number.
    const Case cases[] = {
        {"receiver type 4", {{"SMS", "hi"}, {"ReceiverType", 4}}, false, kSmsReceiverTypeCode},
        {"letters in the number", {{"SMS", "hi"}, {"PhoneNumber", "070-CALL-ME"}}, false, kSmsPhoneNumberCode},
        {"two digits", {{"SMS", "hi"}, {"PhoneNumber", "12"}}, false, kSmsPhoneNumberCode},
        {"an unknown patient", {{"SMS", "hi"}, {"PatientID", 99999}}, false, kSmsPatientMissingCode},
        {"sending without number", {{"SMS", "hi"}}, true, kSmsNothingToSendCode},
        {"sending without text", {{"PhoneNumber", "+46 70 555 01 23"}}, true, kSmsNothingToSendCode},
    };
    for (const Case& c : cases) {
        auto record = NewRecord(c.values);
        EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveSMS, FacadeDelta(*record), c.send); }), c.code) << c.what;
    }
    // 211 characters is one above the limit. WideRecord is needed because the client's normal
    // dataset allows 210.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveSMS, FacadeDelta(*WideRecord(QString(211, u'x'))), false); }), kSmsTooLongCode);
    // Checked once after all the refusals, so a row left by any of the cases above would show
    // here.
    EXPECT_EQ(Count(), 0);
    // The accepted side of the same limits: exactly 210 characters, and a number with plus,
    // spaces, brackets and hyphen.
    SaveRecord({{"SMS", QString(210, u'x')}, {"PhoneNumber", "+46 (70) 555-01 23"}});
    EXPECT_EQ(Count(), 1) << "210 characters and a formatted number pass";
}

TEST_P(SmsFacadeTest, SendingWithoutAServiceStoresTheRecordUnsentAndSays196)
{
    auto record = NewRecord({{"SMS", "Your results are in."}, {"PhoneNumber", "070-555 01 23"}});
    // The call fails although the record is stored, so a client that simply saves again after 196
    // would add a second one.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveSMS, FacadeDelta(*record), true); }), kSmsServiceMissingCode);
    auto stored = Call(m_user, GetSMSList);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("SMS")).AsString(), QStringLiteral("Your results are in."));
    EXPECT_FALSE(stored->FieldByName(QStringLiteral("Sent")).AsBoolean());
    // The record does not wait for a service either, so configuring one later does not by itself
    // send an old message.
    EXPECT_EQ(Count("send_requested = FALSE"), 1);
}

TEST_P(SmsFacadeTest, TheServiceGetsSentRecordsAndTheOnesItTookAreSent)
{
    LoopbackSmsService service;
    // The loopback service speaks plain http, so the URL counts only together with the setting on
    // the next line.
    SetServerSetting(Db(), QString(kSmsServiceUrlSetting), service.BaseUrl());
    SetServerSetting(Db(), QString(kSmsServicePlainHttpSetting), QStringLiteral("True"));

    // Saved without send while a service is configured: it must stay out of the received list
    // below.
    SaveRecord({{"SMS", "a draft"}, {"PhoneNumber", "070-555 00 01"}});
    SaveRecord({{"SMS", "Välkommen på måndag"}, {"PhoneNumber", "070-555 01 23"}}, true);
    // The message has already arrived when the save returns, so no waiting is needed. The Swedish
    // letters check that the text travels as UTF-8.
    EXPECT_EQ(service.Received(), (QList<std::pair<QString, QString>>{{"070-555 01 23", "Välkommen på måndag"}}));
    EXPECT_EQ(Count("sent = TRUE AND sms = 'Välkommen på måndag'"), 1);

    service.AnswerWith(503);
    // A refusal by the service does not make the save fail; it shows only in the record's state.
    SaveRecord({{"SMS", "refused"}, {"PhoneNumber", "070-555 04 56"}}, true);
    // Two, because the loopback service also keeps the message it answered with 503. The draft is
    // still not among them.
    EXPECT_EQ(service.Received().size(), 2);
    EXPECT_EQ(Count("sent = FALSE AND send_requested = TRUE AND sms = 'refused'"), 1) << "waits for another try";
    EXPECT_EQ(Count("sent = FALSE AND send_requested = FALSE AND sms = 'a draft'"), 1);

    // The http URL stays in place and only the permission goes, which is enough to leave the
    // server without a service.
    SetServerSetting(Db(), QString(kSmsServicePlainHttpSetting), QString());
    EXPECT_FALSE(ConfiguredSmsService(Db())) << "plain http only where allowed";
}

TEST_P(SmsFacadeTest, RelativesAndAddressPersonsGiveTheirMobileNumbers)
{
    // Two numbers in one field, separated by a semicolon, must come back unsplit.
    SqlQuery(Db(), QStringLiteral("INSERT INTO patient_relatives (patient_id, relative_type_id, name, mobile_phone) "
                                  "VALUES (:patient, 7, 'Lindqvist, Anna-Karin', '070-555 01 23;070-555 01 24')"))
        .Bind(QStringLiteral("patient"), m_patientId)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES ('Vårdcentralen Söderby')")).Exec();
    // The person takes its address_id from the only row in addresses, so the address has to be
    // inserted first.
    SqlQuery(Db(), QStringLiteral("INSERT INTO address_persons (address_id, name, mobile_phone) "
                                  "SELECT address_id, 'Karin Lund', '040-123 45 10' FROM addresses"))
        .Exec();
    auto relatives = Call(m_user, GetRelatives, m_patientId);
    ASSERT_EQ(relatives->RecordCount(), 1);
    EXPECT_EQ(relatives->FieldByName(QStringLiteral("MobilePhone")).AsString(), QStringLiteral("070-555 01 23;070-555 01 24"));
    EXPECT_EQ(relatives->FieldByName(QStringLiteral("RelativeTypeID")).AsInteger(), 7);
    const int personId = SqlQuery(Db(), QStringLiteral("SELECT person_id FROM address_persons")).ExecScalar().toInt();
    auto person = Call(m_user, GetAddressPerson, personId);
    ASSERT_EQ(person->RecordCount(), 1);
    EXPECT_EQ(person->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Karin Lund"));
}

TEST_P(SmsFacadeTest, ADeletedRecordIsGone)
{
    SaveRecord({{"SMS", "to delete"}});
    auto record = Call(m_user, GetSMSList);
    // The deletion is made in the client's dataset only; the row leaves the table when the delta
    // is saved.
    record->Delete();
    Call(m_user, SaveSMS, FacadeDelta(*record), false);
    EXPECT_EQ(Count(), 0);
}

TEST_P(SmsFacadeTest, TheDemoRecordsAreAddedOnce)
{
    SqlQuery(Db(), QStringLiteral("UPDATE units SET name = 'Vårdcentralen Norrby' WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), m_unitId)
        .Exec();
    // The result is the number of records added: 3 the first time, then 0 because they are already
    // there.
    EXPECT_EQ(AddSmsDemoData(Db()), 3);
    EXPECT_EQ(AddSmsDemoData(Db()), 0);
    auto list = Call(m_user, GetSMSList);
    EXPECT_EQ(list->RecordCount(), 3);
    // At least one demo record belongs to the patient from SetUp, found here by the name the list
    // shows.
    EXPECT_TRUE(list->Locate(QStringLiteral("PatientName"), QStringLiteral("Lindqvist, Björn")));
}

// Repeats each test above for every backend that AllBackends gives, with the backend in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, SmsFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
