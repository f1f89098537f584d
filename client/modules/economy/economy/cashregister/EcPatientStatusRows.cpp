/*
 * Builds the rows in one pass over each source: the age filter text first, then the rebates joined
 * to the module's items, then the codes. The rows gathered so far also serve as the record of
 * which items are already listed. The data sets are walked with their own cursors, which are left
 * moved afterwards.
 */
#include "EcPatientStatusRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

bool Listed(const QList<TPatientStatusRow>& rows, int ecItemId)
{
    return std::any_of(rows.begin(), rows.end(), [ecItemId](const TPatientStatusRow& row) { return row.EcItemID == ecItemId; });
}

QString ToText()
{
    return QCoreApplication::translate("TfrmeconomyOverView", "To");
}

} // namespace

QString AgeStatusFilter(quint8 ageStatus, const QString& childFilter, const QString& elderlyFilter)
{
    // Any status other than 1 or 2 gives an empty text, and so does a filter of blanks only, so
    // neither makes a row.
    const QString text = ageStatus == 1 ? childFilter : ageStatus == 2 ? elderlyFilter : QString();
    return text.trimmed();
}

QList<TPatientStatusRow> PatientStatusRows(const TPatientStatusSources& sources)
{
    QList<TPatientStatusRow> rows;
    const QString ageFilter = AgeStatusFilter(sources.AgeStatus, sources.ChildFilter, sources.ElderlyFilter);
    if (!ageFilter.isEmpty()) {
        TPatientStatusRow row;
        row.Alert = true;
        row.Name = ageFilter;
        rows << row;
    }
    // Rebates and Items must be set; only Codes may be null.
    DataSet& rebates = *sources.Rebates;
    DataSet& items = *sources.Items;
    for (rebates.First(); !rebates.Eof(); rebates.Next()) {
        const int ecItemId = rebates.FieldByName(kEcItemID).AsInteger();
        const Field& validTo = rebates.FieldByName(kValidTo);
        // Expired rebates are not added, so a later valid one for the same item still gets its
        // row. ValidTo counts through its whole day: 10 May 14:00 is kept on 10 May and dropped on
        // 11 May. Locate also positions items for the reads below.
        if (Listed(rows, ecItemId) || (!validTo.IsNull() && validTo.AsDateTime().date() < sources.Today) ||
            !items.Locate(kEcItemID, ecItemId))
            continue;
        TPatientStatusRow row;
        row.EcItemID = ecItemId;
        row.Name = items.FieldByName(kEcItemName).AsString();
        const Field& data = rebates.FieldByName(kData);
        if (!data.IsNull())
            row.PrimFuncPara = data.AsString();
        if (!validTo.IsNull())
            row.Info = ToText() + QStringLiteral(": ") + DateToShortStr(false, validTo.AsDateTime());
        // The flags come from the item's parameters, while PrimFuncPara holds the rebate's own
        // Data.
        const QString itemParameters = items.FieldByName(kItemPrimFuncPara).AsString();
        row.Alert = itemParameters.contains(QLatin1StringView("AlertLevel|1"), Qt::CaseInsensitive);
        row.FilterArtList = itemParameters.contains(QLatin1StringView("Filter|Y"), Qt::CaseInsensitive);
        rows << row;
    }
    if (DataSet* codes = sources.Codes)
        for (codes->First(); !codes->Eof(); codes->Next()) {
            if (codes->FieldByName(kCode).IsNull())
                continue;
            TPatientStatusRow row;
            row.Alert = codes->FieldByName(kAlert).AsBoolean();
            row.Name = codes->FieldByName(kTermName).AsString();
            row.Info = codes->FieldByName(kCode).AsString();
            rows << row;
        }
    return rows;
}

} // namespace qor
