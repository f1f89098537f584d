/*
 * Writes demo attention signals straight to the tables, without a facade call.
 * AddAttentionDemoData first checks that the demo casebook is complete and that there are no
 * signals yet, then writes one signal per entry of kDemoAttentions for each chosen patient, and
 * last the rows of the other editions. AddAttention joins the common data-row columns with the
 * signal's own and inserts them as one version.
 */
#include "AttentionDemoData.h"

#include "AttentionFacade.h"
#include "AttentionEngines.h"
#include "Clock.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoDataRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

struct DemoAttention {
    int daysAgo;
    const char* category;
    const char* text;
    const char* atcCode;
    const char* atcDescription;
    const char* comment;
    // Days ago it was discontinued; 0 while current.
    int discontinuedDaysAgo;
};

const DemoAttention kDemoAttentions[] = {
    {500, "A", "Hypersensitivity to penicillins", "J01CE", "Beta-lactamase sensitive penicillins",
     "Anaphylactic reaction in 2018.", 0},
    {300, "B", "Hepatitis C carrier", "", "", "Handle blood samples with care.", 0},
    {120, "N", "Pacemaker", "", "", "", 0},
    {240, "I", "MRSA colonisation", "", "", "Negative cultures since.", 60},
};

constexpr int kDemoPatients = 3;

// Søren's and Līga's attention signals in their own casebooks, in their edition's language.
QList<DemoEditionRow> EditionAttentions()
{
    // The values stand in the same order as the signal's own values in AddAttention: category,
    // text, ATC code, ATC description, comment.
    return {{DemoEdition::Danish,
             700,
             {QStringLiteral("A"), QStringLiteral("Overfølsomhed over for penicilliner"), QStringLiteral("J01CE"),
              QStringLiteral("Beta-lactamasefølsomme penicilliner"), QStringLiteral("Udslæt og hævede læber i 2016.")}},
            {DemoEdition::Latvian,
             400,
             {QStringLiteral("A"), QStringLiteral("Paaugstināta jutība pret lateksu"), QString(), QString(),
              QStringLiteral("Kontaktdermatīts pēc lateksa cimdiem 2019. gadā; lietot nitrila cimdus.")}}};
}

// Only the date comes from the clock; the time is fixed at 9:30. With 0 days and a run at 8:00 the
// result would still lie ahead.
QDateTime DaysAgo(int days)
{
    return QDateTime(Now().date().addDays(-days), QTime(9, 30));
}

void AddAttention(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                  const DemoAttention& attention)
{
    DataRowValues values = DemoFirstVersion(database, table, casebook, patientId, DaysAgo(attention.daysAgo));
    const QList<QVariant> own = {QString::fromUtf8(attention.category), QString::fromUtf8(attention.text),
                                 QString::fromUtf8(attention.atcCode), QString::fromUtf8(attention.atcDescription),
                                 QString::fromUtf8(attention.comment)};
    // The signal's own columns follow the common ones by position, so this list must keep the
    // order of the table's fields: the category lands at kDataRowColumnCount, the comment at
    // kDataRowColumnCount + 4.
    for (int i = 0; i < own.size(); ++i)
        values[kDataRowColumnCount + i] = own[i];
    if (attention.discontinuedDaysAgo > 0) {
        const QDateTime discontinued = DaysAgo(attention.discontinuedDaysAgo);
        // The five own values take offsets 0 to 4 after the common columns, so who discontinued it
        // goes to offset 5, when to 6 and the discontinuation's row id to 7.
        const int canceledBy = kDataRowColumnCount + int(own.size());
        const DataRowTable discontinuations(AttentionDiscontinuationEngine().Module());
        values[canceledBy] = casebook.userDataId;
        values[canceledBy + 1] = WallClockMs(discontinued);
        // The discontinuation is made before the signal is inserted, because the signal's row
        // stores its id. It can already point back, as the signal's DataRowID is in the values.
        values[canceledBy + 2] = AddDemoDiscontinuation(database, discontinuations, casebook, patientId,
                                                        values[int(DataRowColumn::DataRowID)], discontinued, QString());
    }
    table.InsertVersion(database, values);
}

} // namespace

void AddAttentionDemoData(Database& database)
{
    const DemoCasebook casebook = FindDemoCasebook(database);
    if (!casebook.IsComplete())
        return;
    // One signal of whichever patient is enough to stop here, so a second run adds nothing, not
    // even the edition rows.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM attention_rows")).ExecScalar().toInt() > 0)
        return;
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT :count"));
    patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    const DataRowTable table(AttentionEngine().Module());
    // Three patients with four signals each make twelve rows; with fewer living patients there are
    // fewer.
    for (int patientId : patientIds)
        for (const DemoAttention& attention : kDemoAttentions)
            AddAttention(database, table, casebook, patientId, attention);
    AddEditionDemoRows(database, table, EditionAttentions());
}

} // namespace qor
