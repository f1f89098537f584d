/*
 * Runs sending and filing end to end between two demo installations in one process, on each
 * database backend. A test sends through the facade at the sender, takes the casebook text out of
 * the sender's outbox and, where it files, hands that text to the facade at the receiver. Results
 * are compared with counts read straight from the tables, so the export is not measured by itself.
 * Unit, user and address numbers are looked up at the receiver and used on both sides, which needs
 * the same demo data in both databases.
 */
#include "CasebookDocument.h"
#include "CasebookTransfer.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeConnections.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "FacadeErrors.h"
#include "JournalExportFacade.h"
#include "JournalExportOperations.h"
#include "QorMessage.h"
#include "QorMessageBody.h"
#include "ServerAssembly.h"
#include "ServerEndpoint.h"
#include "ServerTestData.h"
#include "SessionStore.h"
#include "SqlQuery.h"

#include <QMap>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

// "sender" is the path by which the endpoint factory set in SetUp picks the sender's endpoint.
constexpr auto kSenderServerName = "embedded:sender";
constexpr auto kSendingSystem = "Vårdcentralen Norrby";
// A list with no number before its empty last pair, which stands for every casebook module.
const QString kEveryModule = QStringLiteral("<i></i>");

// A null value becomes 0 through toInt(), so MAX over no rows gives 0 and not an error.
int IdOf(Database& database, const QString& statement, const QVariantMap& binds = {})
{
    SqlQuery query(database, statement);
    for (auto it = binds.begin(); it != binds.end(); ++it)
        query.Bind(it.key(), it.value());
    return query.ExecScalar().toInt();
}

// One demo installation on each side: anna at Norrby sends a demo patient's "Primary care"
// casebook from the sender's database to Medicinkliniken, and files it at the receiver (the
// fixture's database).
class CasebookTransferTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return ServerMigrations(); }
    // SetUp calls this for the sender's dispatcher as well, so both sides offer the same facade
    // over the same engines.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterJournalExportFacade(dispatcher, ServerCasebookEngines());
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the fixture's SetUp returns from that function only; without this check the
        // rest would run on a test already skipped.
        if (IsSkipped())
            return;
        // Takes the same backend and migrations as the receiver, so a run never mixes two kinds of
        // database.
        m_senderDb = std::make_unique<test::TestDatabase>(GetParam(), ServerMigrations());
        for (Database* database : {&Db(), m_senderDb->Get().get()})
            InitServerDemo(*database, DemoOptions{"pw"});
        Dispatcher dispatcher;
        RegisterFacades(dispatcher);
        std::shared_ptr<FacadeEndpoint> sender = std::make_shared<ServerEndpoint>(m_senderDb->Get(), std::move(dispatcher));
        std::shared_ptr<FacadeEndpoint> receiver = Endpoint();
        // Any path other than "sender" leads to the receiver, so sessions with kEmbeddedServerName
        // reach the fixture's database. The factory holds both endpoints through shared pointers,
        // so they outlive this function.
        SetEmbeddedEndpointFactory(
            [sender, receiver](const QString& path) { return path == QLatin1String("sender") ? sender : receiver; });

        // These numbers are read at the receiver but also used in calls to the sender. That holds
        // only while InitServerDemo numbers units, journal types, addresses, persons and users
        // alike in both databases.
        m_norrby = IdOf(Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"));
        m_primaryCare = IdOf(Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"));
        m_clinic = IdOf(Db(), QStringLiteral("SELECT address_id FROM addresses WHERE eid = '7350000000022'"));
        m_doctor = IdOf(Db(), QStringLiteral("SELECT person_id FROM address_persons WHERE name = 'Johan Ek'"));
        m_anna = IdOf(Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'"));
        // The newest of anna's user_data rows; the import test expects the name in this row as
        // author of the filed rows.
        m_annaDataId = IdOf(Db(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"),
                            {{QStringLiteral("user"), m_anna}});
        m_receiver = {kEmbeddedServerName, OpenSession(m_anna, m_norrby, kNoAdminLevel, m_annaDataId), m_norrby};
        // SenderTicket reads m_anna and m_norrby, so both must be set before this line.
        m_sender = {kSenderServerName, SenderTicket(), m_norrby};
        // Takes the patient with the most undeleted rows in the journal type, so that there is
        // something to send. The lower number wins a tie: with 12 rows each for patients 4 and 2,
        // and 7 for patient 9, it is 2. This number belongs to the sender; the receiver's patient
        // is found by code number.
        m_patient = IdOf(SenderDb(),
                         QStringLiteral("SELECT patient_id FROM data_rows WHERE journal_type_id = :type "
                                        "AND deleted = FALSE GROUP BY patient_id "
                                        "ORDER BY COUNT(*) DESC, patient_id LIMIT 1"),
                         {{QStringLiteral("type"), m_primaryCare}});
        // "Received casebooks" starts without rows, so what is found there later came from an
        // import. The tests file into it with access 2, while access 1 on "Archive" makes the
        // NoWriteRight case fail for lack of write access.
        CoreRows rows(Db());
        m_received = rows.AddJournalType(QStringLiteral("Received casebooks"));
        rows.SetAccess(m_norrby, m_received, 2);
        m_readOnly = rows.AddJournalType(QStringLiteral("Archive"));
        rows.SetAccess(m_norrby, m_readOnly, 1);
    }

    void TearDown() override
    {
        EmbeddedFacadeTest::TearDown();
        // After a skipped SetUp the pointer is still null, and reset() does nothing.
        m_senderDb.reset();
    }

    Database& SenderDb() const { return *m_senderDb->Get(); }

    // Opens the session straight in the sender's database, because a ticket from the receiver's
    // would not be found there. The user_data number is looked up anew in that database and not
    // taken from m_annaDataId.
    QString SenderTicket() const
    {
        Session session;
        session.userId = m_anna;
        session.userDataId = IdOf(SenderDb(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"),
                                  {{QStringLiteral("user"), m_anna}});
        session.unitId = m_norrby;
        return SessionStore(ServerOptions{}.sessionIdleTimeout).Open(SenderDb(), session).ticket;
    }

    // The text of the newest casebook message in the database's outbox, with its addressing.
    struct OutboxEntry {
        QString type;
        int addressId = 0;
        int patientId = 0;
        QString xml;
    };
    static OutboxEntry NewestCasebookMessage(Database& database)
    {
        // The highest message_id is taken as the newest. Messages of other co-classes are left
        // out, so they cannot hide the casebook.
        SqlQuery query(database, QStringLiteral("SELECT msg_type, receiver_address_id, patient_id, message_xml "
                                                "FROM out_messages WHERE co_class = 'JournalExport' "
                                                "ORDER BY message_id DESC"));
        query.Exec();
        // With no message the entry keeps its zeros and empty texts, so the expectations of the
        // caller fail instead of a read past the result.
        if (!query.Next())
            return {};
        return {query.Value(0).toString(), query.Value(1).toInt(), query.Value(2).toInt(), query.Value(3).toString()};
    }

    // Undoes CasebookMessage step by step: loads the message, unpacks the casebook part, and
    // decodes its bytes as UTF-8.
    static QString CasebookText(const QString& messageXml)
    {
        return QString::fromUtf8(QorMessage::UnpackCasebookExport(QorMessage::LoadQorMessage(messageXml).Body().QorCasebook()));
    }

    // A failed ASSERT leaves this helper only, and the calling test goes on. The contact person
    // m_doctor is always given, which is why the Receiver leaves name a person and not the clinic.
    void Send(const FacadeSession& session, int journalTypeId, int patientId, const QString& modules = kEveryModule)
    {
        ASSERT_EQ(FacadeProxy::Call(session, JournalExportFacade::SendCaseBook, journalTypeId, patientId, modules, m_clinic,
                                    m_doctor, m_norrby, QStringLiteral("Moving to Lund")),
                  1);
    }

    // The casebook text anna sends from the sender's database.
    QString SentCasebook()
    {
        // Each call is a sending of its own with a new exportId, so a test that wants to file the
        // same casebook twice must keep the text and not call this again.
        Send(m_sender, m_primaryCare, m_patient);
        return CasebookText(NewestCasebookMessage(SenderDb()).xml);
    }

    // Unit 0 stands for Norrby, the session's unit, and patient -1 lets the server find the
    // patient by the document's code number. A refusal comes out as an exception.
    void Import(const QString& casebook, int journalTypeId, int unitId = 0, int patientId = -1)
    {
        FacadeProxy::Call(m_receiver, JournalExportFacade::ImportCasebook, casebook, unitId ? unitId : m_norrby, journalTypeId,
                          patientId, QString::fromUtf8(kSendingSystem));
    }

    // Module co-class -> (rows, signed rows) of the patient's newest, not deleted versions in the
    // journal type that Norrby sees, read from the tables themselves.
    QMap<QString, std::pair<int, int>> RowsInTables(Database& database, int patientId, int journalTypeId) const
    {
        QMap<QString, std::pair<int, int>> counts;
        for (const DataRowEngine& engine : ServerCasebookEngines()) {
            // An engine numbered 0 is passed over, so its rows must not turn up in a sent casebook
            // either, or the comparison with RowsInDocument fails.
            if (engine.Module().moduleId == 0)
                continue;
            // The join keeps the newest version, so a row with versions 1, 2 and 3 counts once.
            // COUNT(v.signed_by) skips nulls and so counts the signed rows. Private rows count
            // only when they are Norrby's own. The table name goes in through arg() because a name
            // cannot be bound.
            SqlQuery query(database, QStringLiteral("SELECT COUNT(*), COUNT(v.signed_by) FROM %1 v JOIN data_rows h "
                                                    "ON h.data_row_id = v.data_row_id AND h.newest_version = v.version "
                                                    "WHERE v.patient_id = :patient AND v.journal_type_id = :type "
                                                    "AND v.deleted = FALSE AND (v.is_private = FALSE OR v.unit_id = :unit)")
                                         .arg(engine.Module().table));
            query.Bind(QStringLiteral("patient"), patientId)
                .Bind(QStringLiteral("type"), journalTypeId)
                .Bind(QStringLiteral("unit"), m_norrby)
                .Exec();
            query.Next();
            // Modules without rows get no entry, as RowsInDocument has none for them; an entry of
            // (0, 0) would make the two maps unequal.
            if (query.Value(0).toInt() > 0)
                counts.insert(QString::fromLatin1(engine.Module().coClass.name),
                              {query.Value(0).toInt(), query.Value(1).toInt()});
        }
        return counts;
    }

    static QMap<QString, std::pair<int, int>> RowsInDocument(const CasebookDocument& document)
    {
        QMap<QString, std::pair<int, int>> counts;
        for (const CasebookRow& row : document.rows) {
            // The first access to a module creates its pair as (0, 0), so three rows of one
            // module, two of them signed, end as (3, 2).
            ++counts[row.module].first;
            counts[row.module].second += row.signedBy.isEmpty() ? 0 : 1;
        }
        return counts;
    }

    // Each row's module and fields, sorted: what a casebook says besides who wrote it.
    static QStringList Contents(const CasebookDocument& document)
    {
        QStringList contents;
        for (const CasebookRow& row : document.rows) {
            QStringList fields{row.module};
            // A row becomes a text like "DemoNote|Text=a|DataDate=b". Rows are sorted afterwards
            // but the fields within a row are not, so two casebooks compare equal only when their
            // fields come in the same order.
            for (const auto& [name, text] : row.fields)
                fields << name + u'=' + text;
            contents << fields.join(u'|');
        }
        contents.sort();
        return contents;
    }

    int Imported() const { return CoreRows(Db()).Count(QStringLiteral("casebook_import_rows")); }
    int DataRows() const { return CoreRows(Db()).Count(QStringLiteral("data_rows")); }

    std::unique_ptr<test::TestDatabase> m_senderDb;
    FacadeSession m_sender;
    FacadeSession m_receiver;
    int m_norrby = 0;
    int m_primaryCare = 0;
    int m_received = 0;
    int m_readOnly = 0;
    int m_clinic = 0;
    int m_doctor = 0;
    int m_anna = 0;
    int m_annaDataId = 0;
    int m_patient = 0;
};

// Follows one sending from the outbox entry through the message header to the rows in the
// document, then sends again with a single module listed.
TEST_P(CasebookTransferTest, ASentCasebookIsInTheOutboxWithTheRowsOfTheModulesListed)
{
    Send(m_sender, m_primaryCare, m_patient);
    const OutboxEntry entry = NewestCasebookMessage(SenderDb());
    EXPECT_EQ(entry.type, QStringLiteral("QorCasebook"));
    EXPECT_EQ(entry.addressId, m_clinic);
    EXPECT_EQ(entry.patientId, m_patient);

    QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(entry.xml);
    const QString codeNumber = SqlQuery(SenderDb(), QStringLiteral("SELECT code_number FROM patients WHERE patient_id = :id"))
                                   .Bind(QStringLiteral("id"), m_patient)
                                   .ExecScalar()
                                   .toString();
    EXPECT_EQ(message.Header().Patient().CodeNumber(), codeNumber);
    // The name is the contact person's, since ReceiverOf fills the leaves from the person when one
    // is given.
    EXPECT_EQ(message.Header().Receiver().Name(), QStringLiteral("Johan Ek"));
    EXPECT_EQ(message.Header().Receiver().Title(), QStringLiteral("Överläkare"));
    EXPECT_FALSE(message.Envelope().FromSystem().Name().isEmpty());

    const CasebookDocument document = ReadCasebookDocument(CasebookText(entry.xml));
    EXPECT_EQ(document.codeNumber, codeNumber);
    const QMap<QString, std::pair<int, int>> inTables = RowsInTables(SenderDb(), m_patient, m_primaryCare);
    // With rows of one module only, a list of that module would give the same casebook as the full
    // list, and the second half of this test would prove nothing.
    ASSERT_GE(inTables.size(), 2) << "the demo patient has rows of several modules";
    EXPECT_EQ(RowsInDocument(document), inTables);
    for (const CasebookRow& row : document.rows) {
        EXPECT_FALSE(row.author.isEmpty()) << row.module.toStdString();
        // Signer and date go together: a row has both or neither.
        EXPECT_EQ(row.signedDate.isValid(), !row.signedBy.isEmpty());
    }

    // Listing one module sends only its rows; each sending is a message of its own.
    const QString module = inTables.firstKey();
    // Translates the co-class name, which the document uses, into the number that the module list
    // takes.
    const int moduleId = [&module] {
        for (const DataRowEngine& engine : ServerCasebookEngines())
            if (QLatin1String(engine.Module().coClass.name) == module)
                return engine.Module().moduleId;
        return 0;
    }();
    Send(m_sender, m_primaryCare, m_patient, QStringLiteral("<i>%1</i><i></i>").arg(moduleId));
    const CasebookDocument one = ReadCasebookDocument(CasebookText(NewestCasebookMessage(SenderDb()).xml));
    EXPECT_EQ(RowsInDocument(one), (QMap<QString, std::pair<int, int>>{{module, inTables.value(module)}}));
    EXPECT_NE(one.exportId, document.exportId);
}

// Files a sent casebook and checks three things: the counts per module, the contents, and the kept
// names of author and signer.
TEST_P(CasebookTransferTest, AnImportedCasebookHoldsTheSentRowsForTheMatchedPatient)
{
    const QString casebook = SentCasebook();
    const CasebookDocument sent = ReadCasebookDocument(casebook);
    // The patient is looked up here by code number, the way the server does it, because the
    // sender's patient number need not be the receiver's.
    const int patient = IdOf(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                             {{QStringLiteral("code"), sent.codeNumber}});
    ASSERT_GT(patient, 0);
    // Must hold before the import, or rows already there would be counted as imported.
    ASSERT_TRUE(RowsInTables(Db(), patient, m_received).isEmpty());

    Import(casebook, m_received);

    // Every row is there with its fields, unsigned, written here by anna.
    QMap<QString, std::pair<int, int>> unsignedRows = RowsInDocument(sent);
    // A signature given at the sender does not count as one here, so the signed count is expected
    // to be 0 for each module, whatever was sent.
    for (auto& counts : unsignedRows)
        counts.second = 0;
    EXPECT_EQ(RowsInTables(Db(), patient, m_received), unsignedRows);
    // Sends the filed casebook out again, this time into the receiver's own outbox, so that both
    // casebooks can be compared in the same form.
    Send(m_receiver, m_received, patient);
    const CasebookDocument filed = ReadCasebookDocument(CasebookText(NewestCasebookMessage(Db()).xml));
    EXPECT_EQ(Contents(filed), Contents(sent));
    const QString annaName = SqlQuery(Db(), QStringLiteral("SELECT name FROM user_data WHERE user_data_id = :id"))
                                 .Bind(QStringLiteral("id"), m_annaDataId)
                                 .ExecScalar()
                                 .toString();
    // The rows are new ones written under the caller, so the sender's authors do not appear here;
    // they are kept in casebook_import_rows.
    for (const CasebookRow& row : filed.rows)
        EXPECT_EQ(row.author, annaName);

    // Who wrote and signed each row at the sender is kept with it.
    QStringList sentOrigins;
    // An unsigned row ends in two empty parts, since an invalid QDateTime gives an empty text.
    for (const CasebookRow& row : sent.rows)
        sentOrigins << row.author + u'|' + row.signedBy + u'|' + row.signedDate.toString(Qt::ISODateWithMs);
    QStringList keptOrigins;
    SqlQuery origins(Db(), QStringLiteral("SELECT r.author, r.signed_by, r.signed_date, i.sending_system, i.patient_id "
                                          "FROM casebook_import_rows r JOIN casebook_imports i ON i.import_id = r.import_id"));
    origins.Exec();
    while (origins.Next()) {
        EXPECT_EQ(origins.Value(3).toString(), QString::fromUtf8(kSendingSystem));
        EXPECT_EQ(origins.Value(4).toInt(), patient);
        // Null is tested first because toLongLong() would turn it into 0, which would read as a
        // real date and not match the empty text of an unsigned row.
        const QString signedDate = origins.Value(2).isNull()
                                       ? QString()
                                       : FromWallClockMs(origins.Value(2).toLongLong()).toString(Qt::ISODateWithMs);
        keptOrigins << origins.Value(0).toString() + u'|' + origins.Value(1).toString() + u'|' + signedDate;
    }
    // The join returns its rows in no set order, so both lists are sorted before they are
    // compared.
    sentOrigins.sort();
    keptOrigins.sort();
    EXPECT_EQ(keptOrigins, sentOrigins);
}

// Tries each kind of refusal and checks after every one that no data row and no import was left
// behind, then files the untouched casebook to show that the refusals did not use it up.
TEST_P(CasebookTransferTest, ARefusedImportFilesNothing)
{
    const QString casebook = SentCasebook();
    const CasebookDocument sent = ReadCasebookDocument(casebook);
    ASSERT_FALSE(sent.rows.isEmpty());
    // Anna becomes a member of this unit so that the membership check lets her through and the
    // comparison with the session's unit is what refuses. Both use the same code, so without the
    // membership the case would pass for the wrong reason.
    const int otherUnit = CoreRows(Db()).AddUnit(QStringLiteral("Elsewhere"));
    SqlQuery(Db(), QStringLiteral("INSERT INTO user_units (user_id, unit_id) VALUES (:user, :unit)"))
        .Bind(QStringLiteral("user"), m_anna)
        .Bind(QStringLiteral("unit"), otherUnit)
        .Exec();
    // Changes a copy and writes it with the real writer, so the text stays well formed and is
    // refused when it is filed, not when it is read. The new exportId makes it a sending of its
    // own.
    const auto changed = [&sent](const std::function<void(CasebookDocument&)>& change) {
        CasebookDocument document = sent;
        document.exportId = QUuid::createUuid();
        change(document);
        return WriteCasebookDocument(document);
    };
    struct Case {
        const char* name;
        QString casebook;
        int journalTypeId;
        int unitId;
        int patientId;
        int code;
    };
    // The faults in rows are put into the last row: an import that stopped there and kept the rows
    // before it would show in the count of data rows.
    const Case cases[] = {
        {"NoWriteRight", casebook, m_readOnly, 0, -1, kNoWriteAccessCode},
        {"NoAccessAtAll", casebook, 99999, 0, -1, kNoWriteAccessCode},
        {"AnotherUnitThanTheSession", casebook, m_received, otherUnit, -1, kNotUnitMemberCode},
        {"Malformed", casebook.left(casebook.size() / 2), m_received, 0, -1, kCasebookMalformedCode},
        {"UnknownVersion", QString(casebook).replace(QStringLiteral("version=\"1\""), QStringLiteral("version=\"7\"")),
         m_received, 0, -1, kCasebookVersionUnknownCode},
        {"UnknownModule", changed([](CasebookDocument& d) { d.rows.last().module = QStringLiteral("Horoscope"); }), m_received, 0,
         -1, kCasebookModuleUnknownCode},
        {"UnknownField", changed([](CasebookDocument& d) {
             d.rows.last().fields.append({QStringLiteral("Mood"), QStringLiteral("1")});
         }),
         m_received, 0, -1, kCasebookFieldInvalidCode},
        {"ValueOfAnotherType", changed([](CasebookDocument& d) {
             // The existing field has to go first, because a field named twice is already refused
             // as malformed on reading and would never reach the check of its value.
             d.rows.last().fields.removeIf([](const auto& field) { return field.first == QLatin1String("UseTime"); });
             d.rows.last().fields.append({QStringLiteral("UseTime"), QStringLiteral("yes")});
         }),
         m_received, 0, -1, kCasebookFieldInvalidCode},
        {"NoPatientOfTheCodeNumber", changed([](CasebookDocument& d) { d.codeNumber = QStringLiteral("000000000000"); }),
         m_received, 0, -1, kCasebookPatientUnmatchedCode},
        {"UnknownPatient", casebook, m_received, 0, 99999, kExportPatientUnknownCode},
    };
    const int dataRows = DataRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Import(c.casebook, c.journalTypeId, c.unitId, c.patientId); }), c.code);
        // Checked inside the loop, so rows left behind are reported under the case that left them.
        EXPECT_EQ(DataRows(), dataRows);
        EXPECT_EQ(CoreRows(Db()).Count(QStringLiteral("casebook_imports")), 0);
    }

    // The same casebook goes in once only, whichever casebook it is filed in.
    Import(casebook, m_received);
    const int filed = DataRows();
    EXPECT_EQ(filed, dataRows + sent.rows.size());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Import(casebook, m_received); }), kCasebookImportedAlreadyCode);
    // Another journal type does not make it a new casebook: what was filed once is refused for the
    // whole server.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Import(casebook, m_primaryCare); }), kCasebookImportedAlreadyCode);
    EXPECT_EQ(DataRows(), filed);
    // Each filed row has one row of origin, and the two refused repeats added none.
    EXPECT_EQ(Imported(), sent.rows.size());
}

INSTANTIATE_TEST_SUITE_P(Backends, CasebookTransferTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
