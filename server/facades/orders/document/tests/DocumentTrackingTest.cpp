/*
 * Checks the document facade's watch, sign and status lists and their counts on each backend. The
 * fixture's SetUp writes units, access, users, sessions and a patient straight to the database;
 * Save and SaveWatched then create documents through facade calls under a chosen session. The
 * tests read the lists back through the same proxy and compare document names or count maps. Days
 * are given as offsets from kToday, the day the fixture's clock is set to, so expected order and
 * counts do not depend on the real date.
 */
#include "DataRowTable.h"
#include "DataSet.h"
#include "DocWatchFacade.h"
#include "DocumentFacade.h"
#include "DocumentServerTest.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace qor {
namespace {

namespace watch = DocWatchFacade;
using namespace DocWatchFacade::Fields;
using test::CallError;
using test::CoreRows;

const QDate kToday(2026, 5, 12);

// What a document of the tests carries.
struct Doc {
    // The tests fill these fields both by position, as in {"Own", watch::kOutgoing}, and by
    // designated initializers, which must follow declaration order; moving a field breaks or
    // silently changes them.
    QString name;
    QString direction = watch::kIncoming;
    int journalType = 0; // 0: the readable type
    bool isPrivate = false;
    bool draft = false;
    bool tbValidated = false;
    QString validated = QStringLiteral("U");
    bool tbConfirmed = false;
    bool confirmed = false;
    bool tbAnswered = false;
    bool answered = false;
};

// Filled by position: {-5, 3, m_boDataId} is tracking from 7 May, due 15 May, by Bo, when today is
// 12 May.
struct Watch {
    int watchFromDays = 0; // from today
    // Zero is a real due date, today; only an absent value leaves the follow-up without one.
    std::optional<int> dueDays;
    int tracker = 0; // user data id, 0 none
};

// Starts at the first row wherever the cursor stood, and leaves it past the last one, so a caller
// that reads fields afterwards must position the dataset again.
QStringList NamesOf(DataSet& list)
{
    QStringList names;
    for (list.First(); !list.Eof(); list.Next())
        names << list.FieldByName(kDocName).AsString();
    return names;
}

// (key, counts) rows of a count dataset.
std::map<QString, QList<int>> CountsOf(DataSet& counts, const QString& key, const QStringList& values)
{
    std::map<QString, QList<int>> read;
    for (counts.First(); !counts.Eof(); counts.Next()) {
        QList<int> row;
        for (const QString& value : values)
            row << counts.FieldByName(value).AsInteger();
        // Counts keep the order of the requested value fields. A key without a row stays out of
        // the map, so comparing whole maps also shows that no unexpected row, such as one of
        // zeros, came back.
        read[counts.FieldByName(key).AsString()] = row;
    }
    return read;
}

// Anna and Bo work at Norrby, which writes "Primary care" and "Psychiatry"; Cai works at
// Söderby, which reads only "Primary care", and is a member of Norrby too. The clock stands on a
// fixed day.
class DocumentTrackingTest : public test::DocumentServerTest {
protected:
    // The patient tables come last, added to the base list; SetUp needs them for the test patient.
    QList<Migration> Migrations() const override { return DocumentServerTest::Migrations() + PatientMigrations(); }

    void SetUp() override
    {
        DocumentServerTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the rows
        // below would still be written.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        m_soderby = rows.AddUnit("Söderby");
        m_primary = rows.AddJournalType("Primary care");
        m_psychiatry = rows.AddJournalType("Psychiatry");
        // Söderby gets no access entry for "Psychiatry"; the visibility test relies on that gap.
        rows.SetAccess(m_norrby, m_primary, 3);
        rows.SetAccess(m_norrby, m_psychiatry, 3);
        rows.SetAccess(m_soderby, m_primary, 3);
        // AddUser gives the login's id and AddUserData the id of its named user data row. Sessions
        // take both, while trackers and document owners are compared by the user data id.
        const int anna = rows.AddUser({"anna", "pw"});
        const int bo = rows.AddUser({"bo", "pw"});
        const int cai = rows.AddUser({"cai", "pw"});
        rows.AddMembership(anna, m_norrby);
        rows.AddMembership(bo, m_norrby);
        rows.AddMembership(cai, m_soderby);
        rows.AddMembership(cai, m_norrby);
        m_annaDataId = rows.AddUserData(anna, "Anna Berg");
        m_boDataId = rows.AddUserData(bo, "Bo Ek");
        m_caiDataId = rows.AddUserData(cai, "Cai Lind");
        m_anna = {kEmbeddedServerName, OpenSession(anna, m_norrby, kNoAdminLevel, m_annaDataId)};
        m_bo = {kEmbeddedServerName, OpenSession(bo, m_norrby, kNoAdminLevel, m_boDataId)};
        // The session stands at Söderby although Cai also belongs to Norrby: he may ask for
        // Norrby's lists, but reads them with Söderby's rights.
        m_cai = {kEmbeddedServerName, OpenSession(cai, m_soderby, kNoAdminLevel, m_caiDataId)};
        m_patient = test::AddTestPatient(Db(),
                                         {.name = QStringLiteral("Öberg, Märta"), .codeNumber = QStringLiteral("194803122383")});
    }

    // Creates a document as a client does: fetches the empty datasets, appends one document row
    // and sends all four back. Anna writes unless another session is given, and journal type 0
    // becomes "Primary care". The returned id is the data row id, which the watch calls and the
    // owner update use.
    int Save(const Doc& doc, const FacadeSession* session = nullptr)
    {
        const FacadeSession& writer = session ? *session : m_anna;
        auto [document, atts, address, person] = FacadeProxy::Call(writer, DocumentFacade::GetNewDocument);
        document->Append();
        document->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patient);
        document->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(doc.journalType ? doc.journalType : m_primary);
        document->FieldByName(QStringLiteral("Private")).SetAsBoolean(doc.isPrivate);
        document->FieldByName(QStringLiteral("Draft")).SetAsBoolean(doc.draft);
        document->FieldByName(kDocName).SetAsString(doc.name);
        document->FieldByName(kDirection).SetAsString(doc.direction);
        document->FieldByName(kTBValidated).SetAsBoolean(doc.tbValidated);
        document->FieldByName(kValidated).SetAsString(doc.validated);
        document->FieldByName(kTBConfirmed).SetAsBoolean(doc.tbConfirmed);
        document->FieldByName(kConfirmed).SetAsBoolean(doc.confirmed);
        document->FieldByName(kTBAnswered).SetAsBoolean(doc.tbAnswered);
        document->FieldByName(QStringLiteral("Answered")).SetAsBoolean(doc.answered);
        document->Post();
        return FacadeProxy::Call(writer, DocumentFacade::SaveDocument, *document, *atts, *address, *person);
    }

    // Saves the document first, because the watch row needs its id, then adds the watch under the
    // same session, so both belong to the same writer and unit.
    int SaveWatched(const Doc& doc, const Watch& follow, const FacadeSession* session = nullptr)
    {
        const int id = Save(doc, session);
        const FacadeSession& writer = session ? *session : m_anna;
        auto rows = FacadeProxy::Call(writer, DocumentFacade::GetDocWatch, id);
        rows->Append();
        rows->FieldByName(kDataRowID).SetAsInteger(id);
        // Tracker 0 is not written, so the field stays null, which is how an untracked watch is
        // read back.
        if (follow.tracker)
            rows->FieldByName(kUserId).SetAsInteger(follow.tracker);
        rows->FieldByName(kWatchFrom).SetAsDateTime(QDateTime(kToday.addDays(follow.watchFromDays), QTime(8, 0)));
        // The invalid time makes Qt use midnight: due offset 0 is 00:00 today, already passed on a
        // clock at 14:00.
        if (follow.dueDays)
            rows->FieldByName(kDoneBefore).SetAsDateTime(QDateTime(kToday.addDays(*follow.dueDays), QTime()));
        rows->FieldByName(kComment).SetAsString(QStringLiteral("Call back"));
        rows->Post();
        FacadeProxy::Call(writer, DocumentFacade::SaveDocWatch, *rows);
        return id;
    }

    // 14:00 is later than the 08:00 at which watches start, so a watch with offset 0 has begun.
    // The member is constructed with the fixture, before SetUp runs.
    test::ManualClock m_clock{QDateTime(kToday, QTime(14, 0))};
    int m_norrby = 0;
    int m_soderby = 0;
    int m_primary = 0;
    int m_psychiatry = 0;
    int m_annaDataId = 0;
    int m_boDataId = 0;
    int m_caiDataId = 0;
    int m_patient = 0;
    FacadeSession m_anna;
    FacadeSession m_bo;
    FacadeSession m_cai;
};

// Due dates decide the order: Urgent (-2), Annas (+1), Late (+3), and Open last as it has none.
// Annas is listed although its tracking starts only in two days. Unwatched has no watch row, and
// Elsewhere was written from Söderby.
TEST_P(DocumentTrackingTest, TheWatchListsChooseByTrackerKeepToTheUnitAndPutDueDocumentsFirst)
{
    SaveWatched({"Late"}, {-5, 3, m_boDataId});
    SaveWatched({"Open"}, {-1, std::nullopt, 0});
    SaveWatched({"Urgent"}, {0, -2, m_boDataId});
    SaveWatched({"Annas"}, {2, 1, m_annaDataId});
    Save({"Unwatched"});
    SaveWatched({"Elsewhere"}, {0, 0, 0}, &m_cai);

    auto all = FacadeProxy::Call(m_anna, watch::GetUnitWatchList, m_norrby, 300);
    EXPECT_EQ(NamesOf(*all), QStringList({"Urgent", "Annas", "Late", "Open"}));
    auto bos = FacadeProxy::Call(m_anna, watch::GetTrackerWatchList, m_norrby, 300, m_boDataId);
    EXPECT_EQ(NamesOf(*bos), QStringList({"Urgent", "Late"}));
    auto untracked = FacadeProxy::Call(m_anna, watch::GetUntrackedWatchList, m_norrby, 300);
    EXPECT_EQ(NamesOf(*untracked), QStringList({"Open"}));
    // The limit must cut after sorting: the two rows left are the earliest due, not the first
    // saved.
    auto limited = FacadeProxy::Call(m_anna, watch::GetUnitWatchList, m_norrby, 2);
    EXPECT_EQ(NamesOf(*limited), QStringList({"Urgent", "Annas"}));

    // NamesOf left the cursor at the end, so it has to go back before the fields are read.
    untracked->First();
    EXPECT_EQ(untracked->FieldByName(kComment).AsString(), QStringLiteral("Call back"));
    EXPECT_EQ(untracked->FieldByName(kPatientName).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(untracked->FieldByName(kDirection).AsString(), watch::kIncoming);
    EXPECT_TRUE(untracked->FieldByName(kUserId).IsNull());
    EXPECT_TRUE(untracked->FieldByName(kDoneBefore).IsNull());
}

// Two rules are kept apart here: membership decides whether a unit may be asked for at all, and
// the session's own unit decides which rows come back.
TEST_P(DocumentTrackingTest, ListsShowOnlyWhatTheCallersUnitMayReadAndRefuseOtherUnits)
{
    SaveWatched({"Shared"}, {0, std::nullopt, 0});
    SaveWatched({.name = "Locked", .journalType = m_psychiatry}, {0, std::nullopt, 0});
    SaveWatched({.name = "Hidden", .isPrivate = true}, {0, std::nullopt, 0});

    EXPECT_EQ(NamesOf(*FacadeProxy::Call(m_anna, watch::GetUnitWatchList, m_norrby, 300)),
              QStringList({"Shared", "Locked", "Hidden"}));
    EXPECT_EQ(NamesOf(*FacadeProxy::Call(m_cai, watch::GetUnitWatchList, m_norrby, 300)), QStringList({"Shared"}))
        << "from Söderby: neither the journal type it cannot read nor Norrby's private document";
    // Anna is no member of Söderby, so each list and count call must fail with the same error code
    // instead of returning an empty result.
    for (const auto& call :
         std::initializer_list<std::function<void()>>{[&] { FacadeProxy::Call(m_anna, watch::GetUnitWatchList, m_soderby, 300); },
                                                      [&] { FacadeProxy::Call(m_anna, watch::GetStatusList, m_soderby, 0, 0); },
                                                      [&] { FacadeProxy::Call(m_anna, watch::GetWatchCounts, m_soderby); },
                                                      [&] { FacadeProxy::Call(m_anna, watch::GetStatusCounts, m_soderby); },
                                                      [&] { FacadeProxy::Call(m_anna, watch::GetTrackers, m_soderby); }})
        EXPECT_EQ(CallError(call).ErrorCode(), kFacadeErrorBase + kNotUnitMemberCode);
    // Bad arguments are refused even for the caller's own unit, with a protocol error and not the
    // membership one.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_anna, watch::GetUnitWatchList, m_norrby, -1); }).ErrorCode(),
              kFacadeProtocolViolation);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_anna, watch::GetStatusList, m_norrby, 1, 0); }).ErrorCode(),
              kFacadeProtocolViolation);
}

// Own is written and owned by Anna, Written for Anna is owned by her but written by Bo, and Bos is
// both written and owned by Bo. Each must land in exactly one of the three lists, and the draft in
// none.
TEST_P(DocumentTrackingTest, SignListsSplitByOwnerAndWriterAndSigningEmptiesThem)
{
    const int own = Save({"Own", watch::kOutgoing});
    Save({.name = "Draft", .draft = true});
    const int forAnna = Save({"Written for Anna"}, &m_bo);
    // Save has no owner argument, so the owner is changed directly in the table to get a document
    // whose owner and writer differ.
    SqlQuery(Db(), QStringLiteral("UPDATE document_rows SET owned_by = :anna WHERE data_row_id = :id"))
        .Bind(QStringLiteral("anna"), m_annaDataId)
        .Bind(QStringLiteral("id"), forAnna)
        .Exec();
    Save({"Bos"}, &m_bo);

    EXPECT_EQ(NamesOf(*FacadeProxy::Call(m_anna, watch::GetSignList)), QStringList({"Own"}));
    EXPECT_EQ(NamesOf(*FacadeProxy::Call(m_anna, watch::GetCountersignList)), QStringList({"Written for Anna"}));
    EXPECT_EQ(NamesOf(*FacadeProxy::Call(m_anna, watch::GetSignForOthersList)), QStringList({"Bos"}));
    // Only the outgoing Own is counted; the incoming document awaiting Anna's countersignature
    // would otherwise add a row for its direction.
    auto counts = FacadeProxy::Call(m_anna, watch::GetSignCounts);
    EXPECT_EQ(CountsOf(*counts, kDirection, {kSignCount}), (std::map<QString, QList<int>>{{"O", {1}}}));

    // Signing takes the version that came with the document, so it must be read first.
    auto [document, attachments, address, person, version] = FacadeProxy::Call(m_anna, watch::GetWatchDocument, own);
    ASSERT_EQ(document->RecordCount(), 1);
    FacadeProxy::Call(m_anna, watch::SignWatchDocument, own, version);
    EXPECT_TRUE(FacadeProxy::Call(m_anna, watch::GetSignList)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(m_anna, watch::GetSignCounts)->IsEmpty());
}

// Each case is checked twice: StatusKindOf must name its kind, and the server's list must hold it
// exactly when that kind is not None. This keeps the shared function and the server's own choice
// of rows in agreement.
TEST_P(DocumentTrackingTest, TheStatusListHoldsPendingDocumentsAndTheCountsNameTheirKinds)
{
    struct Case {
        Doc doc;
        watch::TStatusKind kind;
    };
    const Case cases[] = {
        {{.name = "Evaluate", .tbValidated = true}, watch::TStatusKind::ToEvaluate},
        {{.name = "Evaluated, confirm", .tbValidated = true, .validated = "A", .tbConfirmed = true},
         watch::TStatusKind::ToConfirm},
        {{.name = "Answer", .tbAnswered = true}, watch::TStatusKind::ToAnswer},
        {{.name = "Answered", .tbAnswered = true, .answered = true}, watch::TStatusKind::None},
        {{.name = "Unconfirmed", .direction = "O", .tbConfirmed = true}, watch::TStatusKind::Unconfirmed},
        {{.name = "Unanswered", .direction = "O", .tbConfirmed = true, .confirmed = true, .tbAnswered = true},
         watch::TStatusKind::Unanswered},
        {{.name = "Other", .direction = "N", .tbConfirmed = true}, watch::TStatusKind::None},
        {{.name = "Nothing pending", .tbValidated = true, .validated = "N"}, watch::TStatusKind::None},
    };
    QStringList pending;
    for (const Case& test : cases) {
        Save(test.doc);
        const Doc& d = test.doc;
        EXPECT_EQ(watch::StatusKindOf(d.direction, d.tbValidated, d.validated, d.tbConfirmed, d.confirmed, d.tbAnswered,
                                      d.answered),
                  test.kind)
            << d.name.toStdString();
        if (test.kind != watch::TStatusKind::None)
            pending << d.name;
    }
    // Bo's document is in the same unit, so it belongs in Anna's status list and in the total
    // counts, but not in her own.
    Save({.name = "Bos evaluate", .tbValidated = true}, &m_bo);

    auto list = FacadeProxy::Call(m_anna, watch::GetStatusList, m_norrby, 0, 0);
    QStringList listed = NamesOf(*list);
    // Both sides are sorted because this test checks which documents are listed, not their order.
    listed.sort();
    pending << QStringLiteral("Bos evaluate");
    pending.sort();
    EXPECT_EQ(listed, pending);
    ASSERT_TRUE(list->Locate(kDocName, QStringLiteral("Bos evaluate")));
    EXPECT_EQ(list->FieldByName(kOwnedby).AsInteger(), m_boDataId);
    EXPECT_GT(list->FieldByName(kOwnedbyUserId).AsInteger(), 0);

    // Row type 1 has two documents, Evaluate and Bos evaluate, of which one is Anna's: {2, 1}. The
    // other four kinds have one document each, hers; kind None gets no row.
    auto counts = FacadeProxy::Call(m_anna, watch::GetStatusCounts, m_norrby);
    EXPECT_EQ(CountsOf(*counts, kRowType, {kAllCount, kMyCount}),
              (std::map<QString, QList<int>>{{"1", {2, 1}}, {"2", {1, 1}}, {"3", {1, 1}}, {"4", {1, 1}}, {"5", {1, 1}}}));
}

// Incoming: Begun and Due today have started, and only Due today is due, giving {2, 1}. Future
// starts tomorrow without a due date and adds to neither. The outgoing one is both started and
// overdue, giving {1, 1}.
TEST_P(DocumentTrackingTest, WatchCountsCountBegunTrackingAndDueFollowUpsPerDirection)
{
    SaveWatched({"Begun"}, {-3, 4, 0});
    SaveWatched({"Due today"}, {0, 0, 0});
    SaveWatched({"Future"}, {1, std::nullopt, 0});
    SaveWatched({"Out, overdue", watch::kOutgoing}, {-9, -1, 0});

    auto counts = FacadeProxy::Call(m_anna, watch::GetWatchCounts, m_norrby);
    EXPECT_EQ(CountsOf(*counts, kDirection, {kWatchFromCount, kDoneBeforeCount}),
              (std::map<QString, QList<int>>{{"I", {2, 1}}, {"O", {1, 1}}}));
}

// Cai is listed through his membership of Norrby, although his session stands at Söderby.
TEST_P(DocumentTrackingTest, TrackersAreTheUnitsUsersByTheirCurrentName)
{
    CoreRows rows(Db());
    const int annaUser = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :id"))
                             .Bind(QStringLiteral("id"), m_annaDataId)
                             .ExecScalar()
                             .toInt();
    // A second user data row for the same login acts as the rename. Anna must appear once, under
    // the new id and name, not also under m_annaDataId.
    const int renamed = rows.AddUserData(annaUser, "Anna Berg-Ek");
    auto trackers = FacadeProxy::Call(m_anna, watch::GetTrackers, m_norrby);
    QStringList read;
    for (trackers->First(); !trackers->Eof(); trackers->Next())
        read << QStringLiteral("%1:%2")
                    .arg(trackers->FieldByName(kUserId).AsInteger())
                    .arg(trackers->FieldByName(kName).AsString());
    EXPECT_EQ(read, QStringList({QStringLiteral("%1:Anna Berg-Ek").arg(renamed), QStringLiteral("%1:Bo Ek").arg(m_boDataId),
                                 QStringLiteral("%1:Cai Lind").arg(m_caiDataId)}));
}

// Runs every test above once per backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentTrackingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
