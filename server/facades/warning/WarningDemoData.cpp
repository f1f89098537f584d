/*
 * Gives demo patients a few sample warnings, one of them already discontinued. The rows are
 * written straight through DataRowTable instead of the engine's SaveRecordset, so this code fills
 * in the discontinuation columns itself. A discontinued warning takes two rows that name each
 * other: the discontinuation goes in first with the warning's id, and its own id is then stored in
 * the warning.
 */
#include "WarningDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "SqlQuery.h"
#include "DataSetValue.h"
#include "WarningFacade.h"
#include "WarningRows.h"

namespace qor {

namespace {

struct DemoWarning {
    // Must stay larger than discontinuedDaysAgo, or a warning would end before it began: the
    // metoprolol one starts 200 days ago and ends 30 days ago.
    int daysAgo;
    const char* text;
    const char* atcCode;
    const char* atcDescription;
    const char* comment;
    // Days ago it was discontinued; 0 while current.
    int discontinuedDaysAgo;
};

const DemoWarning kDemoWarnings[] = {
    {400, "Penicillin allergy: rash and swelling", "J01CE02", "Phenoxymethylpenicillin",
     "Reaction in 2019, confirmed by the allergy clinic.", 0},
    {90, "Do not prescribe benzodiazepine related hypnotics", "N05CF", "Benzodiazepine related drugs",
     "Earlier dependence.", 0},
    {200, "Metoprolol: bradycardia", "C07AB02", "Metoprolol", "", 30},
};

constexpr int kDemoPatients = 3;

QDateTime DaysAgo(int days)
{
    // The hour is fixed, so only the day depends on when the data is loaded.
    return QDateTime(Now().date().addDays(-days), QTime(10, 0));
}

// The discontinuation row; its id.
int AddDiscontinuation(Database& database, const DemoRowAuthor& casebook, int patientId, const QVariant& warningId,
                       const QDateTime& date)
{
    const DataRowTable table(WarningDiscontinuationEngine().Module());
    // The id is already among these values before the insert, which is why it can be read back
    // from them below.
    const DataRowValues values = SignedDemoVersion(database, table, casebook, patientId, date, {warningId, QString()});
    table.InsertVersion(database, values);
    return values[int(DataRowColumn::DataRowID)].toInt();
}

void AddWarning(Database& database, const DataRowTable& table, const DemoRowAuthor& casebook, int patientId,
                const DemoWarning& warning)
{
    // These four values fill the warning's own columns by position, so their order must follow the
    // module's columns.
    const QList<QVariant> own = {QString::fromUtf8(warning.text), QString::fromUtf8(warning.atcCode),
                                 QString::fromUtf8(warning.atcDescription), QString::fromUtf8(warning.comment)};
    DataRowValues values = SignedDemoVersion(database, table, casebook, patientId, DaysAgo(warning.daysAgo), own);
    if (warning.discontinuedDaysAgo > 0) {
        const QDateTime discontinued = DaysAgo(warning.discontinuedDaysAgo);
        // The warning's own columns follow the common ones. With four values in own, the
        // discontinuation's id goes to kDataRowColumnCount + 4, who canceled to the next place and
        // the date to the one after.
        const int cancel = kDataRowColumnCount + int(own.size());
        values[cancel] = AddDiscontinuation(database, casebook, patientId, values[int(DataRowColumn::DataRowID)], discontinued);
        values[cancel + 1] = casebook.userDataId;
        values[cancel + 2] = WallClockMs(discontinued);
    }
    table.InsertVersion(database, values);
}

} // namespace

void AddWarningDemoData(Database& database)
{
    const DemoRowAuthor casebook = DemoRowAuthor::Find(database, QStringLiteral("Primary care"),
                                                       QString::fromUtf8("Vårdcentralen Norrby"), QStringLiteral("anna"));
    if (!casebook.IsComplete())
        return;
    // One row of any origin is enough to stop here, so a second run adds nothing and a database
    // with warnings of its own gets no samples.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM warning_rows")).ExecScalar().toInt() > 0)
        return;
    const DataRowTable table(WarningEngine().Module());
    // The first living patient keeps none, so that casebook opens without the pop-up.
    for (int patientId : LivingDemoPatients(database, 1, kDemoPatients))
        for (const DemoWarning& warning : kDemoWarnings)
            AddWarning(database, table, casebook, patientId, warning);
}

} // namespace qor
