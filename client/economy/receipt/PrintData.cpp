/*
 * Builds the in-memory datasets that printouts read as their pipelines. NewDataSet lays out the
 * fields and returns an empty set, and LiableForPayment fills one with a single row for the payer.
 * The caller owns each returned set.
 */
#include "PrintData.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FieldDefBuilders.h"
#include "PayingParty.h"

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;

std::unique_ptr<DataSet> EconomyPrintData::NewDataSet(const QList<FieldDef>& fields)
{
    auto data = std::make_unique<DataSet>();
    // The definitions are added in list order and before any row exists.
    for (const FieldDef& def : fields)
        data->AddFieldDef(def);
    return data;
}

FieldDef EconomyPrintData::Money(const QString& name)
{
    return {name, FieldType::Currency};
}

std::unique_ptr<DataSet> EconomyPrintData::LiableForPayment(const TPayingParty& payer)
{
    auto row = NewDataSet({Text(QStringLiteral("PartyType"), 50), Text(kName, 50), Text(kAddress1, 50),
                           Text(kAddress2, 50), Text(kCareOf, 50), Text(kZipCode, 10), Text(kCity, 50),
                           Text(kState, 50), Text(kCountry, 50)});
    row->Append();
    row->FieldByName(QStringLiteral("PartyType")).SetAsString(payer.PartyType);
    row->FieldByName(kName).SetAsString(payer.Name);
    row->FieldByName(kAddress1).SetAsString(payer.Address1);
    row->FieldByName(kAddress2).SetAsString(payer.Address2);
    // Trimming only decides whether there is a care-of text; the text itself is used as it stands.
    // "   " becomes one blank, while " Berg" becomes "C/O  Berg" with both spaces.
    row->FieldByName(kCareOf).SetAsString(payer.CareOf.trimmed().isEmpty() ? QStringLiteral(" ")
                                                                            : QStringLiteral("C/O ") + payer.CareOf);
    row->FieldByName(kZipCode).SetAsString(payer.ZipCode);
    row->FieldByName(kCity).SetAsString(payer.City);
    row->FieldByName(kState).SetAsString(payer.State);
    row->FieldByName(kCountry).SetAsString(payer.Country);
    // Completes the appended row, so the set is returned with one finished record and no edit
    // pending.
    row->Post();
    return row;
}

} // namespace qor
