/*
 * Pins down how BuildReceptionRows turns appointment records into reception rows: which records it
 * takes, how linked ones merge, and what text and group a row gets. A test lists its cases as
 * Record values, which Records writes into an in-memory DataSet. Build passes that set on with two
 * fixed callbacks, one naming a user or room and one giving the patient's name. Expected strings
 * such as "User 1" or "Lund, Karin" therefore come from these helpers, so changing a helper
 * changes the expectations.
 */
#include "DataSet.h"
#include "FieldDefBuilders.h"
#include "ReceptionRows.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Serves both as the default date of a Record and as the date in the options, so a record falls on
// the requested day unless it sets its own date.
const QDate kDay(2026, 3, 2);

// The tests fill this by position, so moving or inserting a field silently shifts their values. A
// null userId stands for an entry held by a resource instead of a user, and a null cancelType for
// one that is not cancelled.
struct Record {
    QString itemId;
    QTime start;
    QTime stop;
    int patientCount = 1;
    QVariant userId = 1;
    QString linkId;
    QVariant why;
    QVariant todo;
    bool arrived = false;
    QVariant cancelType;
    QDate date = kDay;
};

std::unique_ptr<DataSet> Records(const QList<Record>& records)
{
    using namespace FieldDefBuilders;
    auto rows = std::make_unique<DataSet>();
    // TmCodeID, Notified, Private and InterpreterNeeded are declared but get no value below, so
    // they stay unset in each record.
    for (const FieldDef& def :
         {Text("TmItemID", 38), Text("TmItemLinkID", 38), Integer("TmCodeID"), Text("Description", 200), Flag("Arrived"),
          Flag("Notified"), Integer("CancelType"), Flag("Private"), Moment("AppStart"), Moment("AppStop"),
          Integer("PatientCount"), Integer("DataRowCount"), Integer("UnitID"), Integer("UserID"), Integer("TmResourceID"),
          Memo("ToDo"), Memo("Why"), Flag("InterpreterNeeded"), Text("PatientName", 200)})
        rows->AddFieldDef(def);
    for (const Record& record : records) {
        rows->Append();
        rows->FieldByName("TmItemID").SetAsString(record.itemId);
        // Without a link the field is left unassigned instead of being given an empty text.
        if (!record.linkId.isEmpty())
            rows->FieldByName("TmItemLinkID").SetAsString(record.linkId);
        rows->FieldByName("Description").SetAsString(QStringLiteral("Visit"));
        rows->FieldByName("Arrived").SetValue(record.arrived);
        rows->FieldByName("CancelType").SetValue(record.cancelType);
        rows->FieldByName("AppStart").SetValue(QDateTime(record.date, record.start));
        rows->FieldByName("AppStop").SetValue(QDateTime(record.date, record.stop));
        rows->FieldByName("PatientCount").SetValue(record.patientCount);
        rows->FieldByName("DataRowCount").SetValue(0);
        rows->FieldByName("UnitID").SetValue(5);
        rows->FieldByName("UserID").SetValue(record.userId);
        // Exactly one of UserID and TmResourceID has a value: userId 1 leaves the resource null,
        // while a null userId gives resource 3, which the callback in Build names "Room 3".
        rows->FieldByName("TmResourceID").SetValue(record.userId.isNull() ? QVariant(3) : QVariant());
        rows->FieldByName("Why").SetValue(record.why);
        rows->FieldByName("ToDo").SetValue(record.todo);
        rows->FieldByName("PatientName").SetAsString(QStringLiteral("Lund, Karin"));
        rows->Post();
    }
    return rows;
}

// The DataSet is destroyed when this returns, so the rows handed back must not depend on it.
QList<ReceptionRow> Build(const QList<Record>& records, const ReceptionOptions& options)
{
    auto rows = Records(records);
    return BuildReceptionRows(
        *rows, options,
        [](int, const QVariant& userId, int resourceId) {
            return userId.isNull() ? QStringLiteral("Room %1").arg(resourceId) : QStringLiteral("User %1").arg(userId.toInt());
        },
        [](const DataSet& record) { return record.FieldByName("PatientName").AsString(); });
}

QStringList Ids(const QList<ReceptionRow>& rows)
{
    QStringList ids;
    for (const ReceptionRow& row : rows)
        ids << row.itemId;
    return ids;
}

// An entry counts as all-day here when it runs from 0:00:00 to 0:00:16. Starting at 7 seconds or
// stopping at 17 is enough to be kept. The filter on patients is on by default, as the first call
// shows by losing "no-patient".
TEST(ReceptionRowsTest, OnlyTheDaysEntriesThatAreNotAllDayAndHavePatientsAreTaken)
{
    const QList<Record> records = {
        {"all-day", QTime(0, 0, 0), QTime(0, 0, 16)},
        {"from-7s", QTime(0, 0, 7), QTime(0, 0, 16)},
        {"to-17s", QTime(0, 0, 0), QTime(0, 0, 17)},
        {"no-patient", QTime(9, 0), QTime(9, 20), 0},
        {"next-day", QTime(9, 0), QTime(9, 20), 1, 1, {}, {}, {}, false, {}, kDay.addDays(1)},
        {"group", QTime(10, 0), QTime(10, 20), 3},
    };
    ReceptionOptions withPatients{.date = kDay};
    EXPECT_EQ(Ids(Build(records, withPatients)), QStringList({"from-7s", "to-17s", "group"}));
    ReceptionOptions all{.date = kDay, .onlyWithPatients = false};
    const QList<ReceptionRow> rows = Build(records, all);
    EXPECT_EQ(Ids(rows), QStringList({"from-7s", "to-17s", "no-patient", "group"}));
    // With one patient the description is the patient's name and not the stored "Visit"; with 0 or
    // 3 it is the count.
    EXPECT_EQ(rows[0].description, QStringLiteral("Lund, Karin"));
    EXPECT_EQ(rows[2].description, QStringLiteral("0 Patients"));
    EXPECT_EQ(rows[3].description, QStringLiteral("3 Patients"));
}

// The merged row stands where the first linked record stood and keeps its id: "b" disappears into
// "a" although "single" lies between them. Participants follow record order, user 1 and then
// resource 3. The link that merges fills all 38 characters of the field, whereas "c" and "d" share
// a five-character text and stay apart.
TEST(ReceptionRowsTest, ALinkedGroupIsOneRowNamingEveryParticipant)
{
    const QString link = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    const QList<ReceptionRow> rows = Build({{"a", QTime(9, 0), QTime(9, 30), 1, 1, link},
                                            {"single", QTime(9, 10), QTime(9, 30), 1, 4},
                                            {"b", QTime(9, 0), QTime(9, 30), 1, QVariant(), link},
                                            // A short link text is no linked group.
                                            {"c", QTime(9, 0), QTime(9, 30), 1, 2, "short"},
                                            {"d", QTime(9, 0), QTime(9, 30), 1, 3, "short"}},
                                           {.date = kDay});
    EXPECT_EQ(Ids(rows), QStringList({"a", "single", "c", "d"}));
    EXPECT_EQ(rows[0].participants, QStringLiteral("User 1, Room 3"));
    EXPECT_EQ(rows[2].participants, QStringLiteral("User 2"));
}

// The separator appears only when both texts are shown and present, and a line break inside a text
// becomes one space.
TEST(ReceptionRowsTest, ReasonFollowsTheSettingsOnOneLine)
{
    struct Case {
        QVariant why;
        QVariant todo;
        bool showWhy;
        bool showToDo;
        const char* reason;
    };
    const Case cases[] = {
        {"Cough", "X-ray", true, false, "Cough"},
        {"Cough", "X-ray", true, true, "Cough / X-ray"},
        {QVariant(), "X-ray", true, true, "X-ray"},
        {"Cough", "X-ray", false, true, "X-ray"},
        {"Cough\r\nthree weeks", QVariant(), true, false, "Cough three weeks"},
        {QVariant(), QVariant(), true, true, ""},
    };
    for (const Case& test : cases) {
        Record record{"a", QTime(9, 0), QTime(9, 20)};
        record.why = test.why;
        record.todo = test.todo;
        const QList<ReceptionRow> rows = Build({record}, {.date = kDay, .showWhy = test.showWhy, .showToDo = test.showToDo});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].reason, QString::fromLatin1(test.reason)) << test.reason;
    }
}

// The last record is both arrived and cancelled, and cancellation decides its group. Without
// statusOrder the same records all get the group None.
TEST(ReceptionRowsTest, StatusOrderGroupsCancelledBeforeArrived)
{
    const QList<Record> records = {{"waiting", QTime(8, 0), QTime(8, 20)},
                                   {"arrived", QTime(9, 0), QTime(9, 20), 1, 1, {}, {}, {}, true},
                                   {"cancelled", QTime(10, 0), QTime(10, 20), 1, 1, {}, {}, {}, true, 2}};
    const QList<ReceptionRow> byStatus = Build(records, {.date = kDay, .statusOrder = true});
    ASSERT_EQ(byStatus.size(), 3);
    EXPECT_EQ(byStatus[0].group, ReceptionGroup::NotArrived);
    EXPECT_EQ(byStatus[1].group, ReceptionGroup::Arrived);
    EXPECT_EQ(byStatus[2].group, ReceptionGroup::Cancelled);
    EXPECT_TRUE(byStatus[2].cancelled);
    for (const ReceptionRow& row : Build(records, {.date = kDay}))
        EXPECT_EQ(row.group, ReceptionGroup::None) << row.itemId.toStdString();
}

} // namespace
} // namespace qor
