/*
 * Writes demo certificates straight into the data-row table, without going through the facade's
 * save. The casebook and patient are looked up first, and nothing is written if either is missing
 * or certificates exist already. One counter numbers all the rows, and the user's sequence is
 * stored last so that later saves continue from it.
 */
#include "SickLeaveLvDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoData.h"
#include "DemoDataRows.h"
#include "SickLeavesLv.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Each certificate's period: it starts where the one before ended.
struct DemoPeriod {
    int startDaysAgo;
    // Counts the first day too, so the last day is start + days - 1.
    int days;
    int workStatus;
};

// Seven days from 20 days ago end 14 days ago, so the next period starts at 13, and the one after
// it at 6.
const DemoPeriod kChain[] = {{20, 7, 2}, {13, 7, 2}, {6, 5, 1}};
// A certificate of its own, still open ("Cannot decide").
const DemoPeriod kOpen = {1, 5, 3};

const auto kDemoUnit = QStringLiteral("Rīgas ģimenes ārstu prakse");
const auto kDemoPatient = QStringLiteral("11089012757");

// The values carry no names, so their order and number must match the module's own fields, empty
// ones included.
QList<QVariant> OwnFields(const QDate& firstDay, const DemoPeriod& period, int sequence, const QVariant& origin, bool extension)
{
    const QDate start = Now().date().addDays(-period.startDaysAgo);
    return {QStringLiteral("A"),
            extension,
            origin,
            sequence,
            start.year(),
            period.workStatus,
            8, // "Other"
            firstDay.startOfDay(),
            start.startOfDay(),
            start.addDays(period.days - 1).startOfDay(),
            QVariant(),
            QVariant(),
            QVariant(),
            QVariant(),
            QVariant(),
            QVariant(),
            QStringLiteral("J06"),
            QStringLiteral("Acute upper respiratory infection"),
            period.workStatus == 1 ? QVariant(QStringLiteral("J06.9")) : QVariant(),
            period.workStatus == 1 ? QVariant(QStringLiteral("Acute upper respiratory infection, unspecified")) : QVariant(),
            QVariant(),
            QVariant(),
            QVariant()};
}

} // namespace

void AddSickLeaveLvDemoData(Database& database)
{
    const DataRowTable table(SickLeaveLvEngine().Module());
    const DemoCasebook author = FindDemoCasebook(database, QString::fromUtf8(kLatvianGeneralCasebook), kDemoUnit);
    const QVariant patient = DemoPatientByCode(database, kDemoPatient);
    if (!author.IsComplete() || patient.isNull())
        return;
    // Makes a repeated run harmless: neither rows nor the sequence are written twice.
    if (HasRows(database, table))
        return;
    int sequence = 0;
    // Adds the certificate of the period, continuing the one of origin when extension is set; its id.
    const auto add = [&](const QDate& firstDay, const DemoPeriod& period, QVariant origin, bool extension) {
        const QDateTime written(Now().date().addDays(-period.startDaysAgo), QTime(9, 30));
        DataRowValues values = DemoFirstVersion(database, table, author, patient.toInt(), written);
        // The id is known before the insert, so a first certificate can name itself as its origin
        // in the same write.
        const QVariant id = values[int(DataRowColumn::DataRowID)];
        if (origin.isNull())
            origin = id;
        table.InsertVersion(database, WithOwnFields(values, OwnFields(firstDay, period, ++sequence, origin, extension)));
        return id;
    };
    const QDate chainStart = Now().date().addDays(-kChain[0].startDaysAgo);
    QVariant origin;
    for (const DemoPeriod& period : kChain) {
        // The origin is null only on the first pass, which makes the later two extensions.
        const QVariant id = add(chainStart, period, origin, !origin.isNull());
        if (origin.isNull())
            origin = id;
    }
    add(Now().date().addDays(-kOpen.startDaysAgo), kOpen, QVariant(), false);
    // The counter stands at 4 after the open certificate, so the next number stored is 5.
    SqlQuery(database, QStringLiteral("INSERT INTO sickleavelv_sequences (user_data_id, next_number) VALUES (:user, :next)"))
        .Bind(QStringLiteral("user"), author.userDataId)
        .Bind(QStringLiteral("next"), sequence + 1)
        .Exec();
}

} // namespace qor
