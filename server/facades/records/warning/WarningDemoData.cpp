/*
 * Seeds demo warnings by writing first versions of data rows straight into the tables, without
 * going through the facade. The run first finds the demo casebook and stops when it is incomplete
 * or when warning_rows already holds a row. It then gives each chosen patient the shared list of
 * warnings, and the patient of each edition one warning in that edition's own casebook. A
 * discontinued warning has its discontinuation row written first, because the warning row stores
 * that row's id.
 */
#include "WarningDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "SqlQuery.h"
#include "DataSetValue.h"
#include "WarningFacade.h"
#include "WarningEngines.h"

namespace qor {

namespace {

struct DemoWarning {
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
    {90, "Do not prescribe benzodiazepine related hypnotics", "N05CF", "Benzodiazepine related drugs", "Earlier dependence.", 0},
    {200, "Metoprolol: bradycardia", "C07AB02", "Metoprolol", "", 30},
};

// With the query's OFFSET 1 this means the second to fourth living patient by id; 3 patients times
// 3 shared warnings make 9 rows.
constexpr int kDemoPatients = 3;

// Søren's and Līga's warnings in their own casebooks, in their edition's language: discontinued
// ones, so that the only patient of each edition opens without the pop-up.
struct DemoEditionWarning {
    DemoEdition edition;
    DemoWarning warning;
};

const DemoEditionWarning kEditionWarnings[] = {
    {DemoEdition::Danish,
     {700, "Metoprolol: langsom puls og svimmelhed", "C07AB02", "Metoprolol", "Skiftet til ACE-hæmmer i 2018.", 650}},
    {DemoEdition::Latvian,
     {250, "Ibuprofēns: nātrene un sejas tūska", "M01AE01", "Ibuprofēns",
      "Reakcija 2023. gadā; alergologs alerģiju neapstiprināja.", 60}},
};

QDateTime DaysAgo(int days)
{
    return QDateTime(Now().date().addDays(-days), QTime(10, 0));
}

void AddWarning(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                const DemoWarning& warning)
{
    DataRowValues values = DemoFirstVersion(database, table, casebook, patientId, DaysAgo(warning.daysAgo));
    // In the order of the warning module's own fields, which follow the shared data-row columns.
    // The values are placed by position, so a field inserted or moved in the module has to be
    // matched here.
    const QList<QVariant> own = {QString::fromUtf8(warning.text), QString::fromUtf8(warning.atcCode),
                                 QString::fromUtf8(warning.atcDescription), QString::fromUtf8(warning.comment)};
    for (int i = 0; i < own.size(); ++i)
        values[kDataRowColumnCount + i] = own[i];
    if (warning.discontinuedDaysAgo > 0) {
        const QDateTime discontinued = DaysAgo(warning.discontinuedDaysAgo);
        // The cancel columns follow the four own values, so cancel is kDataRowColumnCount + 4: the
        // discontinuation's row id, then who discontinued it, then when.
        const int cancel = kDataRowColumnCount + int(own.size());
        const DataRowTable discontinuations(WarningDiscontinuationEngine().Module());
        values[cancel] = AddDemoDiscontinuation(database, discontinuations, casebook, patientId,
                                                values[int(DataRowColumn::DataRowID)], discontinued, QString());
        values[cancel + 1] = casebook.userDataId;
        values[cancel + 2] = WallClockMs(discontinued);
    }
    table.InsertVersion(database, values);
}

} // namespace

void AddWarningDemoData(Database& database)
{
    const DemoCasebook casebook = FindDemoCasebook(database);
    if (!casebook.IsComplete())
        return;
    // Counts every row and not just demo ones, so a database with a single warning of its own gets
    // none of these.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM warning_rows")).ExecScalar().toInt() > 0)
        return;
    // The first living patient keeps none, so that casebook opens without the pop-up.
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT :count OFFSET 1"));
    patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    const DataRowTable table(WarningEngine().Module());
    for (int patientId : patientIds)
        for (const DemoWarning& warning : kDemoWarnings)
            AddWarning(database, table, casebook, patientId, warning);
    // An edition with an incomplete casebook is skipped by itself; the other still gets its
    // warning.
    for (const DemoEditionWarning& edition : kEditionWarnings)
        if (const DemoEditionCasebook author = FindEditionCasebook(database, edition.edition); author.IsComplete())
            AddWarning(database, table, author.casebook, author.patientId.toInt(), edition.warning);
}

} // namespace qor
