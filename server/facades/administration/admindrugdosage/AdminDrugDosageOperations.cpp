/*
 * Serves and edits the short dosage expressions in presc_dosage_codes. Reads go through one SELECT
 * whose condition alone differs, so the full list, the empty set for new rows and the lookup by
 * short dosage have the same fields and order. An update arrives as a delta: it is checked as a
 * whole for missing and duplicate short dosages, then recorded row by row as admin events, and
 * applied last. Administrators may read, but only system administrators may update.
 */
#include "AdminDrugDosageOperations.h"

#include "AdminDrugDosageFacade.h"
#include "AdminEvents.h"
#include "AdminOperations.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

namespace {

namespace facade = AdminDrugDosageFacade;

// The select list, the field definitions and the update are all taken from this one table, so a
// column added here reaches each of them.
const EditableTable kDosages = {QStringLiteral("presc_dosage_codes"),
                                {{QStringLiteral("code_id"), IntegerField("DosageCodeID")},
                                 {QStringLiteral("short_dosage"), TextField("ShortDosage", facade::kShortDosageSize), QString()},
                                 {QStringLiteral("mask_text"), TextField("MaskText", facade::kMaskTextSize), QString()}}};

// The condition is pasted into the SQL as it stands, so it must be fixed text; values from the
// caller belong in bindings.
FacadeDataSet Dosages(CallContext& context, const QString& condition, const QVariantHash& bindings)
{
    return SelectRows(context,
                      QStringLiteral("SELECT %1 FROM presc_dosage_codes WHERE %2 ORDER BY short_dosage, code_id")
                          .arg(kDosages.SelectList(), condition),
                      kDosages.Fields(), bindings);
}

// After the delta no two expressions share a short dosage (trimmed, case as typed): the ones it
// writes are checked against each other and against the stored ones it leaves.
void RequireUniqueShortDosages(CallContext& context, const DataSet& dosages)
{
    // Ids of the stored rows that the delta changes or deletes. Their stored short dosage no
    // longer counts, which lets two expressions swap: with "1x3" and "1+1+1" both in the delta,
    // neither stored row is compared.
    QSet<qint64> written;
    QSet<QString> shortDosages;
    for (const DeltaRow& row : dosages.DeltaRows()) {
        if (row.status != RowStatus::New)
            written.insert(DeltaCell(dosages, row, QStringLiteral("DosageCodeID"), true).toLongLong());
        // A deleted row has given its id above but claims no short dosage, so a new row in the
        // same delta may take it over.
        if (row.status == RowStatus::Deleted)
            continue;
        // Trimming comes before both checks: "  " counts as missing, and " 1x3 " collides with
        // "1x3".
        const QString shortDosage = DeltaCell(dosages, row, QStringLiteral("ShortDosage")).toString().trimmed();
        if (shortDosage.isEmpty())
            throw FacadeError(facade::kShortDosageMissingCode);
        if (shortDosages.contains(shortDosage))
            throw FacadeError(facade::kShortDosageTakenCode);
        shortDosages.insert(shortDosage);
    }
    // Reads the whole table, since the stored values must be trimmed in the same way before they
    // are compared.
    const FacadeDataSet stored = Dosages(context, QStringLiteral("1 = 1"), {});
    for (stored->First(); !stored->Eof(); stored->Next())
        if (!written.contains(stored->FieldByName(QStringLiteral("DosageCodeID")).AsInteger()) &&
            shortDosages.contains(stored->FieldByName(QStringLiteral("ShortDosage")).AsString().trimmed()))
            throw FacadeError(facade::kShortDosageTakenCode);
}

// The check must come first: it throws on the first conflict, before an event is recorded or a row
// written.
void UpdateDosages(CallContext& context, const DataSet& dosages)
{
    RequireUniqueShortDosages(context, dosages);
    // A deleted row is named in its event by the short dosage it had, the others by the one they
    // get.
    for (const DeltaRow& row : dosages.DeltaRows())
        RecordAdminRowEvent(context, QStringLiteral("DDos"), row,
                            DeltaCell(dosages, row, QStringLiteral("ShortDosage"), row.status == RowStatus::Deleted).toString(),
                            QString());
    ApplyEditedRows(context.Db(), kDosages, dosages);
}

} // namespace

void RegisterAdminDrugDosageFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetDosages, FacadeCaller::Administrator,
                        [](CallContext& context) { return Dosages(context, QStringLiteral("1 = 1"), {}); });
    // A condition that is never true gives an empty set with its fields in place, ready for rows
    // to be appended.
    dispatcher.Register(facade::NewDosage, FacadeCaller::Administrator,
                        [](CallContext& context) { return Dosages(context, QStringLiteral("1 = 0"), {}); });
    dispatcher.Register(facade::GetDosage, FacadeCaller::Administrator, [](CallContext& context, const QString& shortDosage) {
        return Dosages(context, QStringLiteral("short_dosage = :short"), {{QStringLiteral("short"), shortDosage}});
    });
    dispatcher.Register(facade::UpdateDosages, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& dosages) { UpdateDosages(context, *dosages); });
}

} // namespace qor
