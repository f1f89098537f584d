/*
 * Checks the patient facade calls from the client side: which operation is sent, with which
 * arguments, and what becomes of the answer. ScriptedOperations sits between the client and the
 * demo server, records the requests and answers those a test has scripted, while the others go on
 * to the server. Most tests script an answer holding a marker row, make the call, then compare the
 * single recorded request and the place where the marker arrived. Others run against the demo
 * server's own data, and the last one uses a fake server with just two operations. Recorded
 * requests must be forgotten between calls, as OnlyRequest expects exactly one.
 */
#include "DataSetContent.h"
#include "PatTypes.h"

#include "Clock.h"
#include "DataError.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "FrameDataServerFixture.h"
#include "FacadeProxy.h"
#include "FakeFacadeServer.h"
#include "GetPatientFacade.h"
#include "QtPrinters.h"
#include "XmlError.h"

#include <QHash>
#include <QMap>
#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

// Answers the operations a test scripts; passes every other one to the demo server. Records
// every request.
class ScriptedOperations final : public FacadeEndpoint {
public:
    // Keeps just a reference, so the server must outlive this object.
    explicit ScriptedOperations(FacadeEndpoint& server) : m_server(server) {}

    QByteArray Handle(const QByteArray& request) override
    {
        const FacadeRequest call = DecodeRequest(request);
        // Recorded before the answer is chosen, so requests passed on to the server count as well.
        m_requests.append(call);
        const auto answer = m_answers.constFind(call.coClass + u'.' + call.operation);
        // An operation without a script goes on with the request bytes untouched; a scripted one
        // does not reach the server.
        return answer == m_answers.cend() ? m_server.Handle(request) : EncodeResult(*answer);
    }

    // operation as "CoClass.Operation".
    void Script(const QString& operation, QCborArray results) { m_answers.insert(operation, std::move(results)); }
    const QList<FacadeRequest>& Requests() const { return m_requests; }
    // Keeps the scripted answers, whereas Reset drops both.
    void ForgetRequests() { m_requests.clear(); }
    void Reset()
    {
        m_requests.clear();
        m_answers.clear();
    }

private:
    FacadeEndpoint& m_server;
    // The key is class and operation joined by a dot, such as "GetPatient.GetJournalTypes".
    // Scripting an operation again replaces its answer.
    QHash<QString, QCborArray> m_answers;
    QList<FacadeRequest> m_requests;
};

// Must differ from the 1 that the tests put into the target dataset, so that the answer can be
// told from the old content.
constexpr int kMarker = 7;

std::unique_ptr<DataSet> MarkerRows(int marker)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("Marker"), FieldType::Integer});
    rows->Append();
    rows->FieldByName("Marker").SetAsInteger(marker);
    rows->Post();
    // The row counts as loaded, so a target starts without pending changes.
    rows->AcceptChanges();
    return rows;
}

QCborValue MarkerAnswer()
{
    // The row is accepted and so not part of the delta; AllRecords sends it all the same.
    return FacadeValue::FromDataSet(*MarkerRows(kMarker), MarshalOptions::AllRecords);
}

// Lists the markers in row order and leaves the cursor at Eof.
QList<int> MarkersOf(DataSet& rows)
{
    QList<int> markers;
    for (rows.First(); !rows.Eof(); rows.Next())
        markers.append(rows.FieldByName("Marker").AsInteger());
    return markers;
}

// A date argument travels as that day at midnight.
QCborValue DateArg(int year, int month, int day)
{
    return FacadeValue::FromDateTime(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

// Builds the full argument list of a request: the ticket comes first, then the operation's own
// arguments.
QCborArray WithTicket(const QString& ticket, const QCborArray& args)
{
    QCborArray all{ticket};
    for (const QCborValue& arg : args)
        all.append(arg);
    return all;
}

// A session of "mads" on the demo server, with some operations scripted on top of it.
class PatientDataTest : public test::FrameDataServerTest {
protected:
    static void SetUpTestSuite()
    {
        // The base comes first, as Calls() gives the endpoint that the scripted one wraps.
        FrameDataServerTest::SetUpTestSuite();
        Scripted() = std::make_shared<ScriptedOperations>(Calls());
        std::shared_ptr<FacadeEndpoint> endpoint = Scripted();
        // From here on embedded connections, whatever their server name, get the scripted
        // endpoint. The factory holds its own share of it, so it stays alive while the factory
        // does.
        SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
    }
    static void TearDownTestSuite()
    {
        FrameDataServerTest::TearDownTestSuite();
        // Without this the static pointer would hold the endpoint, and its reference to the
        // server, until the program ends.
        Scripted().reset();
    }
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("mads"));
        // Comes after the session start, so requests made while signing in are not counted by the
        // test. Scripts of the previous test go as well.
        Scripted()->Reset();
    }

    // Returns a reference so that the suite's set-up can assign the pointer and its tear-down can
    // release it. The static functions and the tests share this one instance.
    static std::shared_ptr<ScriptedOperations>& Scripted()
    {
        static std::shared_ptr<ScriptedOperations> scripted;
        return scripted;
    }

    // The one request made since the last check; forgets it.
    FacadeRequest OnlyRequest(const char* label) const
    {
        // Copied before the record is cleared.
        const QList<FacadeRequest> requests = Scripted()->Requests();
        Scripted()->ForgetRequests();
        // An ASSERT cannot be used in a function that returns a value. With no request an empty
        // one is returned, and the caller's comparisons fail instead of a crash.
        EXPECT_EQ(requests.size(), 1) << label;
        return requests.isEmpty() ? FacadeRequest{} : requests.first();
    }

    const QString& Server() const { return ServerName(); }
    QString Ticket() const { return m_frameData.Ticket(); }
};

// ---- which operation each function calls, with what

enum class Answer { IntoDataSet, Returned, Nothing };

// One call and what is expected of it. The function name is just the label for failures; operation
// and args are compared with the request.
struct Delegation {
    const char* function;
    const char* operation;
    QCborArray args; // after the ticket
    // Where the marker must arrive: in the dataset passed in, in the dataset returned, or nowhere.
    Answer answer;
    // Gives back the dataset for Returned and nullptr otherwise. The into dataset is passed in
    // each case, so a call that should leave it alone can be checked too.
    std::function<std::unique_ptr<DataSet>(DataSet& into, const QString& server, const QString& ticket)> call;
};

// The table behind the test below. Each lambda builds its session from the server name and the
// ticket with {s, t}.
QList<Delegation> Delegations()
{
    using S = const QString&;
    // Captured by value below, as the lambda runs after this function has returned.
    const QDate birth(1972, 3, 5);
    return {
        {"GetPatientFacade::GetRecentPatientList",
         "GetPatient.GetRecentPatientList",
         {20, 4},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             // The constant must arrive as 20, ahead of the 4, so a change to kRecentPatientCount
             // has to be made in the expected arguments too.
             CallInto(d, {s, t}, GetPatientFacade::GetRecentPatientList, kRecentPatientCount, 4);
             return nullptr;
         }},
        {"GetPatientFacade::RegisterRecentPatient",
         "GetPatient.RegisterRecentPatient",
         {9, 4},
         Answer::Nothing,
         [](DataSet&, S s, S t) {
             // No dataset comes back, so the target must still hold its own marker 1.
             FacadeProxy::Call({s, t}, GetPatientFacade::RegisterRecentPatient, 9, 4);
             return nullptr;
         }},
        {"GetPatientFacade::FindByFormerCodeNumber",
         "GetPatient.FindByFormerCodeNumber",
         {" 1-2 "},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             // The blanks must arrive as given; the client does not trim the number.
             CallInto(d, {s, t}, GetPatientFacade::FindByFormerCodeNumber, " 1-2 ");
             return nullptr;
         }},
        {"GetPatientFacade::FindByBirthDate",
         "GetPatient.FindByBirthDate",
         {DateArg(1972, 3, 5)},
         Answer::IntoDataSet,
         [birth](DataSet& d, S s, S t) {
             // The QDate has to arrive as 5 March 1972 at midnight, the value DateArg builds.
             CallInto(d, {s, t}, GetPatientFacade::FindByBirthDate, birth);
             return nullptr;
         }},
        {"GetPatientFacade::GetJournalTypes",
         "GetPatient.GetJournalTypes",
         {4},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, GetPatientFacade::GetJournalTypes, 4);
             return nullptr;
         }},
        {"GetPatientFacade::GetCodeNumberTypes",
         "GetPatient.GetCodeNumberTypes",
         {},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             // Without arguments of its own, the request carries the ticket alone.
             CallInto(d, {s, t}, GetPatientFacade::GetCodeNumberTypes);
             return nullptr;
         }},
        {"GetPatientFacade::FindByCodeNumber",
         "GetPatient.FindByCodeNumber",
         {"050372-1961"},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             // Returned directly rather than through CallInto, so the target stays untouched.
             return FacadeProxy::Call({s, t}, GetPatientFacade::FindByCodeNumber, "050372-1961");
         }},
        {"EditPatientFacade::GetPatientData",
         "EditPatient.GetPatientData",
         {0},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             // The operation appears twice in the table: here with id 0 into a dataset, and next
             // with id 9 as a returned one.
             CallInto(d, {s, t}, EditPatientFacade::GetPatientData, 0);
             return nullptr;
         }},
        {"EditPatientFacade::GetPatientData",
         "EditPatient.GetPatientData",
         {9},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetPatientData, 9);
         }},
        {"EditPatientFacade::GetAddresses",
         "EditPatient.GetAddresses",
         {9},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, EditPatientFacade::GetAddresses, 9);
             return nullptr;
         }},
        {"EditPatientFacade::GetRelatives",
         "EditPatient.GetRelatives",
         {9},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, EditPatientFacade::GetRelatives, 9);
             return nullptr;
         }},
        {"EditPatientFacade::GetRelativeTypes",
         "EditPatient.GetRelativeTypes",
         {},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, EditPatientFacade::GetRelativeTypes);
             return nullptr;
         }},
        {"EditPatientFacade::GetEmployers",
         "EditPatient.GetEmployers",
         {9},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, EditPatientFacade::GetEmployers, 9);
             return nullptr;
         }},
        {"EditPatientFacade::GetCodeTerms",
         "EditPatient.GetCodeTerms",
         {},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetCodeTerms);
         }},
        {"EditPatientFacade::GetPatientCodes",
         "EditPatient.GetPatientCodes",
         {9},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetPatientCodes, 9);
         }},
        {"EditPatientFacade::GetCodeNumberHistory",
         "EditPatient.GetCodeNumberHistory",
         {9},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetCodeNumberHistory, 9);
         }},
        {"EditPatientFacade::GetCodeNumberTypes",
         "EditPatient.GetCodeNumberTypes",
         {},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, EditPatientFacade::GetCodeNumberTypes);
             return nullptr;
         }},
        {"EditPatientFacade::GetDoubleRegMaster",
         "EditPatient.GetDoubleRegMaster",
         {9},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetDoubleRegMaster, 9);
         }},
        {"EditPatientFacade::GetDoubleRegChildren",
         "EditPatient.GetDoubleRegChildren",
         {9},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetDoubleRegChildren, 9);
         }},
        {"EditPatientFacade::RemoveDoubleReg",
         "EditPatient.RemoveDoubleReg",
         {9},
         Answer::Nothing,
         [](DataSet&, S s, S t) {
             FacadeProxy::Call({s, t}, EditPatientFacade::RemoveDoubleReg, 9);
             return nullptr;
         }},
        {"EditPatientFacade::SetDoubleReg",
         "EditPatient.SetDoubleReg",
         {3, 9},
         Answer::Nothing,
         [](DataSet&, S s, S t) {
             // Two different ids, so exchanged arguments would be noticed.
             FacadeProxy::Call({s, t}, EditPatientFacade::SetDoubleReg, 3, 9);
             return nullptr;
         }},
        {"EditPatientFacade::GetNationalities",
         "EditPatient.GetNationalities",
         {},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, EditPatientFacade::GetNationalities);
             return nullptr;
         }},
        {"EditPatientFacade::GetLanguages",
         "EditPatient.GetLanguages",
         {},
         Answer::IntoDataSet,
         [](DataSet& d, S s, S t) {
             CallInto(d, {s, t}, EditPatientFacade::GetLanguages);
             return nullptr;
         }},
        {"EditPatientFacade::GetTitles",
         "EditPatient.GetTitles",
         {},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetTitles);
         }},
        {"EditPatientFacade::GetMaritalStatuses",
         "EditPatient.GetMaritalStatuses",
         {},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetMaritalStatuses);
         }},
        {"EditPatientFacade::GetFamilyDoctorStatuses",
         "EditPatient.GetFamilyDoctorStatuses",
         {},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetFamilyDoctorStatuses);
         }},
        {"EditPatientFacade::GetUnits",
         "EditPatient.GetUnits",
         {},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetUnits);
         }},
        {"EditPatientFacade::GetUnitUsers",
         "EditPatient.GetUnitUsers",
         {4},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetUnitUsers, 4);
         }},
        {"EditPatientFacade::GetUser",
         "EditPatient.GetUser",
         {5},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetUser, 5);
         }},
        {"EditPatientFacade::GetZipCodes",
         "EditPatient.GetZipCodes",
         {"8000"},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             // The zip code is text and must not arrive as a number.
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetZipCodes, "8000");
         }},
        {"EditPatientFacade::GetEmptyPatientList",
         "EditPatient.GetEmptyPatientList",
         {},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetEmptyPatientList);
         }},
        {"GetPatientFacade::SearchPatientList",
         "GetPatient.SearchPatientList",
         {"Berg", QCborValue(nullptr), 10},
         Answer::Returned,
         [](DataSet&, S s, S t) {
             // A null QDate travels as a CBOR null, not as some early date.
             return FacadeProxy::Call({s, t}, GetPatientFacade::SearchPatientList, "Berg", QDate(), 10);
         }},
    };
}

// For each entry the operation gets the marker answer, the call runs, and the one request and both
// datasets are compared.
TEST_F(PatientDataTest, EachFunctionCallsItsOperationWithTheTicketFirst)
{
    for (const Delegation& delegation : Delegations()) {
        const QString operation = QString::fromLatin1(delegation.operation);
        Scripted()->Script(operation, {MarkerAnswer()});
        // A fresh target for each call, so content from the entry before cannot pass for an
        // answer.
        auto into = MarkerRows(1);
        const std::unique_ptr<DataSet> returned = delegation.call(*into, Server(), Ticket());
        const FacadeRequest request = OnlyRequest(delegation.function);
        EXPECT_EQ(request.coClass + u'.' + request.operation, operation) << delegation.function;
        // The whole list is compared, so an extra, missing or reordered argument fails as well.
        EXPECT_EQ(request.args, WithTicket(Ticket(), delegation.args)) << delegation.function;
        // The target shows 7 when the answer goes into it; otherwise it must still show its old 1.
        const QList<int> expectedInto = delegation.answer == Answer::IntoDataSet ? QList<int>{kMarker} : QList<int>{1};
        EXPECT_EQ(MarkersOf(*into), expectedInto) << delegation.function;
        EXPECT_EQ(returned != nullptr, delegation.answer == Answer::Returned) << delegation.function;
        if (returned) {
            // Checked just when a dataset came back; the line above already reports one that is
            // missing or not expected.
            EXPECT_EQ(MarkersOf(*returned), QList<int>{kMarker}) << delegation.function;
        }
    }
}

// Covers the operations that answer with a single value instead of a dataset.
TEST_F(PatientDataTest, IntegerAndBooleanAnswersComeBack)
{
    const struct {
        const char* operation;
        QCborArray args;
        std::function<int(const QString& server, const QString& ticket)> call;
    } cases[] = {
        {"EditPatient.GetFamilyDoctorUser",
         {"SYS", "D-1"},
         [](const QString& s, const QString& t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetFamilyDoctorUser, "SYS", "D-1");
         }},
        {"EditPatient.GetFamilyDoctorUnit",
         {"SYS", "U-1"},
         [](const QString& s, const QString& t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::GetFamilyDoctorUnit, "SYS", "U-1");
         }},
        {"GetPatient.IsRegisterAvailable",
         {},
         [](const QString& s, const QString& t) {
             // Turned into an int so that the three cases share one signature: true becomes 1 and
             // false 0.
             return int(FacadeProxy::Call({s, t}, GetPatientFacade::IsRegisterAvailable));
         }},
    };
    for (const auto& c : cases) {
        // Both values are tried; for the two lookups 0 is the answer from which AddFamilyDoctorIds
        // adds no id.
        for (const QCborValue& answer : {QCborValue(1), QCborValue(0)}) {
            // The availability operation needs a CBOR boolean as its answer, the others an
            // integer. The ending of the name tells them apart.
            const bool isBoolean = QLatin1StringView(c.operation).endsWith(u"Available");
            Scripted()->Script(QString::fromLatin1(c.operation), {isBoolean ? QCborValue(answer.toInteger() == 1) : answer});
            EXPECT_EQ(c.call(Server(), Ticket()), answer.toInteger()) << c.operation;
            EXPECT_EQ(OnlyRequest(c.operation).args, WithTicket(Ticket(), c.args)) << c.operation;
        }
    }
}

// Covers the three ways through ReadPatientPhoto: a row with bytes, a row with a null photo, and
// no row.
TEST_F(PatientDataTest, APatientsPhotoIsItsBytesOrNothing)
{
    const QByteArray jpeg("\xff\xd8\xff\xe0 photo", 12);
    const struct {
        const char* name;
        std::function<void(DataSet& photos)> fill;
        QByteArray photo;
    } cases[] = {
        {"stored", [&](DataSet& photos) { photos.FieldByName("Photo").SetAsBytes(jpeg); }, jpeg},
        {"null", [](DataSet&) {}, QByteArray()},
    };
    for (const auto& c : cases) {
        DataSet photos;
        photos.AddFieldDef({QStringLiteral("PatientID"), FieldType::Integer});
        photos.AddFieldDef({QStringLiteral("Photo"), FieldType::Blob});
        // Both cases send a row, so an empty result in the second comes from the null field and
        // not from a missing row.
        photos.Append();
        photos.FieldByName("PatientID").SetAsInteger(9);
        // Runs between Append and Post, while the row can still be written.
        c.fill(photos);
        photos.Post();
        Scripted()->Script(QStringLiteral("EditPatient.GetPatientPhoto"),
                           {FacadeValue::FromDataSet(photos, MarshalOptions::AllRecords)});
        EXPECT_EQ(ReadPatientPhoto({Server(), Ticket()}, 9), c.photo) << c.name;
        EXPECT_EQ(OnlyRequest(c.name).args, WithTicket(Ticket(), {9})) << c.name;
    }
    // Takes the script away, so the next call reaches the demo server, which has no row for
    // patient 0.
    Scripted()->Reset();
    EXPECT_TRUE(ReadPatientPhoto({Server(), Ticket()}, 0).isEmpty()) << "the server has no photo row";
}

// ---- the search rule

TEST_F(PatientDataTest, SearchPatientsTakesTheCodeNumberThenNameAndDateThenTheEmptyList)
{
    // The code number wins over name and date and keeps its blanks. With a blank one, either a
    // name or a date is enough to search, and the blank name "  " is sent unchanged. The date
    // 0100-01-01 counts as empty: next to a name it is sent as null, and with a blank name it
    // leads to the empty list.
    const struct {
        const char* codeNumber;
        const char* name;
        QDate birthDate;
        const char* operation;
        QCborArray args;
    } cases[] = {
        {" 050372-1961 ", "Berg", QDate(1972, 3, 5), "GetPatient.FindByCodeNumber", {" 050372-1961 "}},
        {"  ", "  ", QDate(1972, 3, 5), "GetPatient.SearchPatientList", {"  ", DateArg(1972, 3, 5), 50}},
        {"", "Berg", QDate(), "GetPatient.SearchPatientList", {"Berg", QCborValue(nullptr), 50}},
        {"\t", " Berg, A", QDate(100, 1, 1), "GetPatient.SearchPatientList", {" Berg, A", QCborValue(nullptr), 50}},
        {"  ", "", QDate(), "EditPatient.GetEmptyPatientList", {}},
        {"", " ", QDate(100, 1, 1), "EditPatient.GetEmptyPatientList", {}},
    };
    for (const auto& c : cases) {
        // Shows the three inputs when a check fails; a name alone gives "[|Berg|]".
        const std::string label =
            QStringLiteral("[%1|%2|%3]").arg(c.codeNumber, c.name, c.birthDate.toString(Qt::ISODate)).toStdString();
        // Just the expected operation is scripted. If the search chose another one, the demo
        // server would answer, and the recorded request would still show the wrong choice.
        Scripted()->Script(QString::fromLatin1(c.operation), {MarkerAnswer()});
        auto into = MarkerRows(1);
        // The limit of 50 appears just in the arguments of SearchPatientList; the other two
        // operations do not take one.
        SearchPatients(*into, {Server(), Ticket()}, c.codeNumber, c.name, c.birthDate, 50);
        const FacadeRequest request = OnlyRequest(c.operation);
        EXPECT_EQ(request.coClass + u'.' + request.operation, QString::fromLatin1(c.operation)) << label;
        EXPECT_EQ(request.args, WithTicket(Ticket(), c.args)) << label;
        EXPECT_EQ(MarkersOf(*into), QList<int>{kMarker}) << label;
        // Drops the script too, so it cannot answer for the next case.
        Scripted()->Reset();
    }
}

// Nothing is scripted here: the demo server's rows go through the search and on into a list, which
// shows that their fields fit what FillPatList reads.
TEST_F(PatientDataTest, SearchResultsFromTheServerFillAPatientList)
{
    DataSet found;
    SearchPatients(found, {Server(), Ticket()}, QStringLiteral("194803122383"), QString(), QDate(), 50);
    ASSERT_EQ(found.RecordCount(), 1);
    EXPECT_EQ(found.FieldByName("PatientID").AsInteger(), Ids().obergPatientId);

    // The demo register holds this patient twice: the record and its double registration.
    CallInto(found, {Server(), Ticket()}, GetPatientFacade::FindByBirthDate, QDate(1972, 3, 5));
    TzvPatList list;
    FillPatList(found, list, TzvPatRecItemState::risNormal);
    // The second record is known by its birth date only: its caption is the date.
    ASSERT_EQ(list.items().size(), 2);
    // Looked up by name, so the test does not depend on the order in which the server returns the
    // two records.
    QMap<QString, QString> captionByName;
    for (const TzvPatRec& record : list.items())
        captionByName.insert(record.Items.value(0), record.caption);
    EXPECT_EQ(captionByName.value(QStringLiteral("Kjærgaard, Søren")), QStringLiteral("050372-1961"));
    // The expected text comes from the same function as the caption, as this fixture sets no
    // locale that would fix the date format.
    EXPECT_EQ(captionByName.value(QStringLiteral("Kjaergaard, Soren")), DateToShortStr(false, QDate(1972, 3, 5).startOfDay()));
}

// Registers an opening on the demo server and reads it back, so storing, listing and the time
// column are tested together.
TEST_F(PatientDataTest, ARecentPatientComesBackOpenedNow)
{
    FacadeProxy::Call({Server(), Ticket()}, GetPatientFacade::RegisterRecentPatient, Ids().obergPatientId, m_frameData.UnitID());
    DataSet recent;
    CallInto(recent, {Server(), Ticket()}, GetPatientFacade::GetRecentPatientList, kRecentPatientCount, m_frameData.UnitID());
    ASSERT_FALSE(recent.IsEmpty());
    // No First is needed, as CallInto leaves the dataset on its first record. FillPatList below
    // starts there too.
    EXPECT_EQ(recent.FieldByName("PatientID").AsInteger(), Ids().obergPatientId);
    TzvPatList list(TzvPatListType::pltMRU);
    FillPatList(recent, list, TzvPatRecItemState::risNormal);
    const TzvPatRec& newest = list.items().first();
    EXPECT_EQ(newest.ID, Ids().obergPatientId);
    EXPECT_EQ(newest.TimeStamp.date(), Today());
    // Compared with the record's own time stamp rather than the clock, so a minute passing during
    // the test does no harm.
    EXPECT_EQ(newest.Items.value(1), TimeToShortStr(newest.TimeStamp.time()));
}

// ---- saving

// Two stored rows, the second being edited.
std::unique_ptr<DataSet> EditedRows()
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("ID"), FieldType::Integer});
    // The last value makes the field required; clearing it is how a later test makes Post fail.
    rows->AddFieldDef({QStringLiteral("Name"), FieldType::String, 40, true});
    for (int id : {1, 2}) {
        rows->Append();
        rows->FieldByName("ID").SetAsInteger(id);
        rows->FieldByName("Name").SetAsString(QStringLiteral("stored"));
        rows->Post();
    }
    // Both rows now count as stored, so the edit that follows is the one change.
    rows->AcceptChanges();
    rows->Last();
    rows->Edit();
    // Left without a Post on purpose, as the save calls are expected to do that themselves.
    rows->FieldByName("Name").SetAsString(QStringLiteral("edited"));
    return rows;
}

// Unpacks the dataset that follows the ticket and lists its names in row order.
QStringList NamesSent(const FacadeRequest& request)
{
    QStringList names;
    // Without a second argument the result is empty, so the comparison in the test fails instead
    // of at(1) going out of range.
    if (request.args.size() < 2)
        return names;
    const std::unique_ptr<DataSet> sent = FacadeValue::ToDataSet(request.args.at(1));
    for (sent->First(); !sent->Eof(); sent->Next())
        names.append(sent->FieldByName("Name").AsString());
    return names;
}

// One save operation, the names of the rows that must be sent, and the call. An operation without
// an answer returns 0 from its lambda.
struct SaveCase {
    const char* function;
    const char* operation;
    QStringList sent;
    std::function<int(DataSet& rows, const QString& server, const QString& ticket)> call;
};

// The first four operations send just the changed row, while SavePatientCodes sends the stored one
// along with it.
QList<SaveCase> SaveCases()
{
    using S = const QString&;
    return {
        {"EditPatientFacade::SavePatientData",
         "EditPatient.SavePatientData",
         {"edited"},
         [](DataSet& r, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::SavePatientData, r);
         }},
        {"EditPatientFacade::SaveAddresses",
         "EditPatient.SaveAddresses",
         {"edited"},
         [](DataSet& r, S s, S t) {
             FacadeProxy::Call({s, t}, EditPatientFacade::SaveAddresses, r);
             return 0;
         }},
        {"EditPatientFacade::SaveRelatives",
         "EditPatient.SaveRelatives",
         {"edited"},
         [](DataSet& r, S s, S t) {
             return FacadeProxy::Call({s, t}, EditPatientFacade::SaveRelatives, r);
         }},
        {"EditPatientFacade::SaveEmployers",
         "EditPatient.SaveEmployers",
         {"edited"},
         [](DataSet& r, S s, S t) {
             FacadeProxy::Call({s, t}, EditPatientFacade::SaveEmployers, r);
             return 0;
         }},
        {"EditPatientFacade::SavePatientCodes",
         "EditPatient.SavePatientCodes",
         {"stored", "edited"},
         [](DataSet& r, S s, S t) {
             // The extra 7 follows the dataset in the arguments; the test compares the ticket and
             // the rows, not this value.
             FacadeProxy::Call({s, t}, EditPatientFacade::SavePatientCodes, r, 7);
             return 0;
         }},
    };
}

// Each save starts with an open edit, so the new name reaches the server just when the call posts
// it first.
TEST_F(PatientDataTest, SavesPostThePendingEditAndSendTheirRows)
{
    for (const SaveCase& save : SaveCases()) {
        // These two operations answer with an integer. The others are scripted with an empty
        // result list.
        const bool answersAnInteger = QLatin1StringView(save.function) == u"EditPatientFacade::SavePatientData" ||
                                      QLatin1StringView(save.function) == u"EditPatientFacade::SaveRelatives";
        Scripted()->Script(QString::fromLatin1(save.operation), answersAnInteger ? QCborArray{123} : QCborArray{});
        const auto rows = EditedRows();
        const int answer = save.call(*rows, Server(), Ticket());
        // The 123 must come through from the answer; 0 is what the lambdas without an answer
        // return.
        EXPECT_EQ(answer, answersAnInteger ? 123 : 0) << save.function;
        // The edit was posted in the caller's own dataset, not in a copy.
        EXPECT_EQ(rows->State(), DataSetState::Browse) << save.function;
        // Sending does not accept the changes: row 2 still counts as changed after the save, and a
        // second save would send it again unless the caller accepts or reloads.
        EXPECT_EQ(rows->DeltaRows().size(), 1) << save.function << ": the dataset is left as it is";
        const FacadeRequest request = OnlyRequest(save.function);
        EXPECT_EQ(request.coClass + u'.' + request.operation, QString::fromLatin1(save.operation)) << save.function;
        EXPECT_EQ(request.args.at(0).toString(), Ticket()) << save.function;
        EXPECT_EQ(NamesSent(request), save.sent) << save.function;
    }
}

TEST_F(PatientDataTest, AFailingPostRaisesBeforeTheServerIsCalled)
{
    for (const SaveCase& save : SaveCases()) {
        const auto rows = EditedRows();
        // Name is required, so the Post inside the call throws a DataError.
        rows->FieldByName("Name").Clear();
        EXPECT_THROW(save.call(*rows, Server(), Ticket()), DataError) << save.function;
        // No script is needed, as the error must come before a request is made. The rows are built
        // anew for each case.
        EXPECT_TRUE(Scripted()->Requests().isEmpty()) << save.function;
    }
}

// ---- the outside register

TEST_F(PatientDataTest, AnEmptyCodeNumberAsksNothing)
{
    EXPECT_FALSE(GetRegisterPatientDocument(QString()).has_value());
    EXPECT_TRUE(Scripted()->Requests().isEmpty());
    // The wrapper above saw no request, and neither did the demo server behind it.
    EXPECT_EQ(Calls().CallCount(), 0);
}

TEST_F(PatientDataTest, TheRegisterAnswerIsLoadedWhenNotEmpty)
{
    const QString operation = QStringLiteral("GetPatient.GetRegisterPatientAttributes");
    // The Deceased element is there but empty, which must read as no boolean at all rather than
    // false.
    Scripted()->Script(operation, {QStringLiteral("<PatientAttributes><Patient><Name>Berg, Anna</Name>"
                                                  "<Deceased></Deceased></Patient></PatientAttributes>")});
    const auto document = GetRegisterPatientDocument(QStringLiteral("0101011234"));
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->Patient().Name(), QStringLiteral("Berg, Anna"));
    EXPECT_FALSE(document->Patient().HasBoolean(QStringLiteral("Deceased")));
    // The function takes no session, so the fixture's ticket in the request shows that it came
    // from the session's frame data.
    EXPECT_EQ(OnlyRequest("register").args, (QCborArray{Ticket(), QStringLiteral("0101011234")}));

    // An empty answer means no document and must not end in an XmlError.
    Scripted()->Script(operation, {QString()});
    EXPECT_FALSE(GetRegisterPatientDocument(QStringLiteral("0101011234")).has_value());
    // The first answer is well-formed with another root element, the second has the right root but
    // is not closed. Both must throw.
    for (const char* answer : {"<Person/>", "<PatientAttributes>"}) {
        Scripted()->Script(operation, {QString::fromLatin1(answer)});
        EXPECT_THROW(GetRegisterPatientDocument(QStringLiteral("0101011234")), XmlError) << answer;
    }
}

// Nothing is scripted, so the demo server itself refuses the id -5, and its error has to pass
// through CallInto unchanged in type.
TEST_F(PatientDataTest, FacadeErrorsReachTheCaller)
{
    DataSet into;
    try {
        CallInto(into, {Server(), Ticket()}, GetPatientFacade::GetJournalTypes, -5);
        // Reached just when the call did not throw.
        ADD_FAILURE() << "no error";
    } catch (const EOleException& error) {
        EXPECT_TRUE(FacadeErrorCode(error.ErrorCode()) > 0) << error.Message().toStdString();
    }
}

// ---- implementations without the operations

TEST(PatientFacadeInterfaceTest, OperationsLeftOutAnswerAsUnknown)
{
    test::FakeFacadeServer identityAndJournalTypesOnly;
    // One operation of each facade is offered, so the calls below fail for the operation they name
    // and not because its whole facade is absent.
    identityAndJournalTypesOnly.On(EditPatientFacade::GetPatientIdentity,
                                   [](const test::FakeFacadeCall&, int) { return FacadeDataSet(); });
    identityAndJournalTypesOnly.On(GetPatientFacade::GetJournalTypes,
                                   [](const test::FakeFacadeCall&, int) { return FacadeDataSet(); });
    const FacadeSession session = identityAndJournalTypesOnly.Session();
    // The calls differ in kind: a dataset answer, a save that sends rows, an integer, a search and
    // a boolean. Each must fail in the same way.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(session, EditPatientFacade::GetPatientData, 1); },
        [&] { FacadeProxy::Call(session, EditPatientFacade::SaveEmployers, *MarkerRows(1)); },
        [&] { FacadeProxy::Call(session, EditPatientFacade::GetFamilyDoctorUnit, "s", "c"); },
        [&] { FacadeProxy::Call(session, GetPatientFacade::SearchPatientList, "n", QDate(), 1); },
        [&] { FacadeProxy::Call(session, GetPatientFacade::IsRegisterAvailable); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EOleException& error) {
            // The code is what a caller can test for; the message is checked just for its fixed
            // part, as the rest may vary with the operation.
            EXPECT_EQ(error.ErrorCode(), kUnknownOperation);
            EXPECT_TRUE(error.Message().contains(QStringLiteral(" is not offered")));
        }
    }
}

} // namespace
} // namespace qor
