/*
 * Runs the card-read facade through its client proxy against an embedded server, once per database
 * backend. The fixture sets up two units, a session in each and one patient. A test fills a client
 * data set, turns its changes into a delta and saves that under one of the two session tickets. It
 * then checks the outcome by reading back through the facade, by the error code raised or by
 * counting rows in the table.
 */
#include "CardReadDemoData.h"
#include "CardReadFacadeOperations.h"
#include "CardReadLog.h"
#include "CardReadSchema.h"
#include "CardReaderLoggDkFacade.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CardReaderLoggDkFacade;

// The code number is that of the patient SetUp adds.
const QString kCard = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CardReaderDk><CodeNumber>0503721961"
                                     "</CodeNumber><Name>Søren</Name><LastName>Kjærgaard</LastName></CardReaderDk>");

class CardReadFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // What ErrorCodeOf answers when the call raised nothing.
    static constexpr int kNoError = -1;
    // Goes into the session of m_user, so a read saved with this HandledBy is marked by the
    // caller; 42 stands for somebody else.
    static constexpr int kUserDataId = 41;

    QList<Migration> Migrations() const override
    {
        // SetUp adds units, users and a patient, so their tables are needed besides card_reads.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + CardReadMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterCardReadFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp ends just that function, so without this return the rows below
        // would be added with no backend ready.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        // The units come first because each session is opened in one of them.
        m_unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        m_otherUnitId = rows.AddUnit(QStringLiteral("Elsewhere"));
        m_user = OpenSession(rows.AddUser({"nurse", "pw"}), m_unitId, kNoAdminLevel, kUserDataId);
        m_stranger = OpenSession(rows.AddUser({"stranger", "pw"}), m_otherUnitId);
        m_patientId = test::AddTestPatient(Db(), {.name = QStringLiteral("Kjærgaard, Søren"),
                                                  .codeNumber = QStringLiteral("0503721961")});
    }

    // The ticket decides who is calling: the same operation is tried as m_user and as m_stranger
    // to test access.
    template <typename Signature, typename... Args>
    auto Call(const QString& ticket, const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, operation, std::forward<Args>(args)...);
    }

    // Turns a raised facade error into its server code for comparison. A call that succeeds gives
    // -1, so a test that expects a refusal fails; exceptions of another type pass through.
    static int ErrorCodeOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return kNoError;
    }

    // Answers a posted but unsaved read: the row is in the data set's changes, and nothing reaches
    // the server's table until the caller sends its FacadeDelta.
    std::unique_ptr<DataSet> NewRead(const QVariantHash& values)
    {
        auto read = Call(m_user, NewCardRead);
        read->Append();
        read->FieldByName(QStringLiteral("Created")).SetValue(QDateTime(QDate(2026, 12, 27), QTime(9, 30)));
        read->FieldByName(QStringLiteral("UnitID")).SetValue(m_unitId);
        read->FieldByName(QStringLiteral("XmlData")).SetValue(kCard);
        read->FieldByName(QStringLiteral("Booked")).SetValue(false);
        // The given values come after the defaults so that they win: {"Created", QVariant()}
        // clears the time set above. Their order does not matter, as a hash holds a field name
        // once.
        for (auto value = values.begin(); value != values.end(); ++value)
            read->FieldByName(value.key()).SetValue(value.value());
        read->Post();
        return read;
    }

    // Reads the table directly, across all units, so the facade's access checks cannot hide a row
    // from the count.
    int Count() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM card_reads")).ExecScalar().toInt(); }

    int m_unitId = 0;
    int m_otherUnitId = 0;
    int m_patientId = 0;
    // Session tickets: m_user works in m_unitId, m_stranger in m_otherUnitId.
    QString m_user;
    QString m_stranger;
};

TEST_P(CardReadFacadeTest, AStoredReadIsListedOnItsDayWithThePatientsCodeNumberAndName)
{
    EXPECT_EQ(Call(m_user, CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*NewRead({{"PatientID", m_patientId}}))), 1);
    // This read has a name as text and no patient id, yet must be stored and listed too.
    EXPECT_EQ(
        Call(m_user, CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*NewRead({{"PatientName", "1102851234 Holm, Ida"}}))), 1);
    auto day = Call(m_user, GetCardReads, m_unitId, QDate(2026, 12, 27));
    ASSERT_EQ(day->RecordCount(), 2);
    // Both reads have the same time, so the row is looked up by patient instead of relying on the
    // order.
    ASSERT_TRUE(day->Locate(QStringLiteral("PatientID"), m_patientId));
    EXPECT_EQ(day->FieldByName(QStringLiteral("CodeNumber")).AsString(), QStringLiteral("0503721961"));
    EXPECT_EQ(day->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Kjærgaard, Søren"));
    EXPECT_FALSE(day->FieldByName(QStringLiteral("Arrived")).AsBoolean());
    // The day before must be empty, which shows that the date limits the list.
    EXPECT_TRUE(Call(m_user, GetCardReads, m_unitId, QDate(2026, 12, 26))->IsEmpty());

    const int crid = day->FieldByName(QStringLiteral("CRID")).AsInteger();
    EXPECT_EQ(Call(m_user, GetCardRead, crid)->RecordCount(), 1);
    // Asking by id gives an outsider an empty answer, while asking for the unit's whole list
    // raises an error.
    EXPECT_TRUE(Call(m_stranger, GetCardRead, crid)->IsEmpty()) << "a read of another unit answers no row";
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_stranger, GetCardReads, m_unitId, QDate(2026, 12, 27)); }), kNotUnitMemberCode);
}

TEST_P(CardReadFacadeTest, ReadsThatBreakTheRulesAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* what;
        QVariantHash values;
        int code;
    };
    // A case changes one field of an otherwise valid read, so the code can be traced to that
    // field. In the size case the content alone has kCardReadMaxXml characters, and the 29
    // characters of the root tags take it over the limit.
    const Case cases[] = {
        {"not XML", {{"XmlData", "CodeNumber=0503721961"}}, kCardReadDocumentCode},
        {"another root", {{"XmlData", "<Patient><CodeNumber>1</CodeNumber></Patient>"}}, kCardReadDocumentCode},
        {"a document type",
         {{"XmlData", "<!DOCTYPE CardReaderDk [<!ENTITY x \"y\">]><CardReaderDk><Name>&x;</Name></CardReaderDk>"}},
         kCardReadDocumentCode},
        {"too large",
         {{"XmlData", "<CardReaderDk>" + QString(kCardReadMaxXml, u'x') + "</CardReaderDk>"}},
         kCardReadDocumentCode},
        {"no time", {{"Created", QVariant()}}, kCardReadCreatedCode},
        {"an unknown patient", {{"PatientID", 9999}}, kCardReadPatientCode},
        {"handled by someone else", {{"HandledBy", kUserDataId + 1}}, kCardReadHandlerCode},
        {"another unit", {{"UnitID", m_otherUnitId}}, kNotUnitMemberCode},
    };
    for (const Case& c : cases) {
        auto read = NewRead(c.values);
        EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*read)); }), c.code)
            << c.what;
    }
    // One count after the loop is enough, since a row written by any case would remain.
    EXPECT_EQ(Count(), 0);
}

TEST_P(CardReadFacadeTest, HandlingMarksTheCallerAndArrivedStaysTheServers)
{
    Call(m_user, CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*NewRead({{"PatientID", m_patientId}})));
    auto read = Call(m_user, GetCardReads, m_unitId, QDate(2026, 12, 27));
    read->Edit();
    read->FieldByName(QStringLiteral("HandledBy")).SetValue(kUserDataId);
    // The client claims an arrival; the save must succeed, but the stored value must stay false.
    read->FieldByName(QStringLiteral("Arrived")).SetValue(true);
    read->Post();
    Call(m_user, CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*read));
    auto stored = Call(m_user, GetCardReads, m_unitId, QDate(2026, 12, 27));
    EXPECT_EQ(stored->FieldByName(QStringLiteral("HandledBy")).AsInteger(), kUserDataId);
    EXPECT_FALSE(stored->FieldByName(QStringLiteral("Arrived")).AsBoolean());

    stored->Delete();
    // The outsider tries first, while there is still a row to protect. The same delta then works
    // for m_user, so the refusal left the row in place.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_stranger, CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*stored)); }),
              kNoReadAccessCode);
    Call(m_user, CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*stored));
    EXPECT_EQ(Count(), 0);
}

TEST_P(CardReadFacadeTest, TheDemoReadsAreAddedOnce)
{
    const int added = AddCardReadDemoData(Db());
    EXPECT_EQ(added, 5);
    EXPECT_EQ(AddCardReadDemoData(Db()), 0);
    // Three of the five have no patient, so two were matched to the one patient of the fixture.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM card_reads WHERE patient_id IS NULL")).ExecScalar().toInt(), 3)
        << "only Kjærgaard is a patient here";
}

TEST_P(CardReadFacadeTest, TheDanishPracticeReadsTheDemoCardsAsWell)
{
    test::CoreRows rows(Db());
    // The unit has to exist before the demo data is added: the total is then 5 + 5 = 10, with none
    // for m_otherUnitId.
    const int practice = rows.AddUnit(QStringLiteral("Lægehuset Østerby"));
    EXPECT_EQ(AddCardReadDemoData(Db()), 10);
    const auto readsOf = [this](int unitId) {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM card_reads WHERE unit_id = :unit"))
            .Bind(QStringLiteral("unit"), unitId)
            .ExecScalar()
            .toInt();
    };
    EXPECT_EQ(readsOf(practice), 5) << "the Danish edition's reception has reads to work through";
    EXPECT_EQ(readsOf(m_unitId), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, CardReadFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
