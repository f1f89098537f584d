/*
 * Builds the in-memory datasets of the economy printouts and hands them to the report manager.
 * PaymentArticles turns each article line into a row, with the line's items spread over columns
 * named after their types, and lets an optional TLineSpan gather dates and owner on the same pass.
 * LiableForPayment makes the single payer row, and both start from NewDataSet. PrintUndoing takes
 * finished datasets and prints them under the names the report knows them by.
 */
#include "PrintData.h"

#include "ArticleArray.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FieldDefBuilders.h"
#include "PayingParty.h"
#include "Receipt.h"
#include "UserCache.h"
#include "ZVReportManager.h"

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;
using namespace EconomyPrintData;

namespace {

// One item of a line as printed: its type, name and function details.
struct PrintedItem {
    int itemTypeId;
    QString name;
    QString details;
};

// A line with StoredItems is printed from those rows alone; otherwise the items in MainItems are
// used. Both ways get their details from GetItemFuncText, so a receipt reads the same when new and
// when reprinted. Walking StoredItems moves that dataset's cursor, although the line is const.
QList<PrintedItem> PrintedItemsOf(const TTrArticle& line)
{
    QList<PrintedItem> printed;
    if (line.StoredItems) {
        DataSet& items = *line.StoredItems;
        DataSet* funcs = line.StoredItemFuncs.get();
        for (items.First(); !items.Eof(); items.Next()) {
            const int itemId = items.FieldByName(kEcItemID).AsInteger();
            // Locate does two jobs: it tells whether the item has a function and leaves funcs on
            // the row whose id and value are read just below. An item without such a row gets
            // empty details.
            const bool hasFunc = funcs && funcs->Locate(kEcItemID, itemId);
            printed.append(
                {items.FieldByName(kEcItemTypeID).AsInteger(), items.FieldByName(kName).AsString(),
                 hasFunc ? GetItemFuncText(funcs->FieldByName(kFuncID).AsInteger(), funcs->FieldByName(kFuncValue).AsString())
                         : QString()});
        }
        return printed;
    }
    for (int i = 0; i < line.MainItems.size(); ++i) {
        const TSelectedItem& item = line.MainItems.at(i);
        printed.append({item.ItemTypeID, TTrArticle::ItemCaption(line.MainItems, i),
                        item.PrimaryFunction > 0 ? GetItemFuncText(item.PrimaryFunction, item.FuncData) : QString()});
    }
    return printed;
}

} // namespace

// Folds one more line into the summary, so the order of lines matters only for visitDate.
void TLineSpan::Add(const TTrArticle& line)
{
    // Lines without an owner are passed over. Owners 7 and 7 give 7; 7 and 9 give 0, and 0 then
    // stays, because no owner above 0 can equal it.
    if (line.OwnedBy > 0)
        commonOwner = commonOwner == -1 || commonOwner == line.OwnedBy ? line.OwnedBy : 0;
    // The far-off start value lets the first line's date win the minimum. lastDate starts invalid
    // instead, so the first line has to replace it without a comparison.
    firstDate = std::min(firstDate, line.ArticleDate);
    lastDate = lastDate.isValid() ? std::max(lastDate, line.ArticleDate) : line.ArticleDate;
    // visitDate keeps the first line's date even after another date turns up; only
    // visitDatesDiffer tells of it, so test the flag before using the date.
    if (!visitDate)
        visitDate = line.ArticleDate;
    else if (*visitDate != line.ArticleDate)
        visitDatesDiffer = true;
}

std::unique_ptr<DataSet> EconomyPrintData::PaymentArticles(const TArticleArray& articles, const TEcItemTypeNameArr& types,
                                                           UserCache& users, TLineSpan* span)
{
    QList<FieldDef> fields = {Integer(kEcArticleID), Text(kEcArticleCode, 15), Text(kEcUnitName, 50),  Text(kArticleName, 50),
                              Money(kPrintedSubfee), Money(kSubComp),          Money(kSubTax),         Decimal(kUnits),
                              Text(kAccount, 10),    Text(kOwnerName, 50),     Text(kPatientInfo, 50), Text(kStatusType, 50),
                              Text(kStatus, 50),     Moment(kVisitDate)};
    // A type named X adds the columns X and XDetails. The loop over the items below finds its
    // columns by the same names, so both places must build them alike.
    for (const TEcItemTypeName& type : types)
        fields << Text(type.Name, 50) << Text(type.Name + QStringLiteral("Details"), 50);
    auto rows = NewDataSet(fields);
    for (int i = 0; i < articles.Count(); ++i) {
        const TTrArticle& line = articles.Line(i);
        if (span)
            span->Add(line);
        rows->Append();
        rows->FieldByName(kArticleName).SetAsString(line.ArticleName);
        rows->FieldByName(kEcArticleID).SetValue(line.EcArticleID);
        rows->FieldByName(kEcArticleCode).SetAsString(line.EcArticleCode);
        rows->FieldByName(kEcUnitName).SetAsString(line.EcUnitName);
        rows->FieldByName(kPrintedSubfee).SetAsCurrencyRaw(line.Fee);
        rows->FieldByName(kSubComp).SetAsCurrencyRaw(line.Compensation);
        rows->FieldByName(kSubTax).SetAsCurrencyRaw(line.Tax);
        rows->FieldByName(kUnits).SetAsFloat(line.Units);
        rows->FieldByName(kAccount).SetAsString(line.Account);
        rows->FieldByName(kPatientInfo).SetAsString(line.PatientInfo);
        rows->FieldByName(kOwnerName).SetAsString(users.ByDataID(line.OwnedBy).Name());
        rows->FieldByName(kVisitDate).SetAsDateTime(line.ArticleDate.startOfDay());
        rows->FieldByName(kStatus).SetAsString(line.StatusName);
        rows->FieldByName(kStatusType).SetAsString(line.StatusTypeName);
        for (const PrintedItem& item : PrintedItemsOf(line)) {
            // An item whose type is not in types has no column to go to and is left out. With two
            // items of one type on a line, the later name replaces the earlier.
            const auto type = std::find_if(types.begin(), types.end(),
                                           [&item](const auto& t) { return t.EcItemTypeID == item.itemTypeId; });
            if (type == types.end())
                continue;
            rows->FieldByName(type->Name).SetAsString(item.name);
            if (!item.details.isEmpty())
                rows->FieldByName(type->Name + QStringLiteral("Details")).SetAsString(item.details);
        }
        rows->Post();
    }
    return rows;
}

// The result has columns but no rows; callers append, fill and post.
std::unique_ptr<DataSet> EconomyPrintData::NewDataSet(const QList<FieldDef>& fields)
{
    auto data = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        data->AddFieldDef(def);
    return data;
}

FieldDef EconomyPrintData::Money(const QString& name)
{
    return {name, FieldType::Currency};
}

std::unique_ptr<DataSet> EconomyPrintData::LiableForPayment(const TPayingParty& payer, TCareOf careOf)
{
    auto row = NewDataSet({Text(QStringLiteral("PartyType"), 50), Text(kName, 50), Text(kAddress1, 50), Text(kAddress2, 50),
                           Text(kCareOf, 50), Text(kZipCode, 10), Text(kCity, 50), Text(kState, 50), Text(kCountry, 50)});
    row->Append();
    row->FieldByName(QStringLiteral("PartyType")).SetAsString(payer.PartyType);
    row->FieldByName(kName).SetAsString(payer.Name);
    row->FieldByName(kAddress1).SetAsString(payer.Address1);
    row->FieldByName(kAddress2).SetAsString(payer.Address2);
    // Trimming only decides whether there is a care-of text; the text itself is printed untrimmed.
    // "Berg" becomes "C/O Berg", and spaces alone become one blank.
    if (careOf == TCareOf::AsStored)
        row->FieldByName(kCareOf).SetAsString(payer.CareOf);
    else
        row->FieldByName(kCareOf).SetAsString(payer.CareOf.trimmed().isEmpty() ? QStringLiteral(" ")
                                                                               : QStringLiteral("C/O ") + payer.CareOf);
    row->FieldByName(kZipCode).SetAsString(payer.ZipCode);
    row->FieldByName(kCity).SetAsString(payer.City);
    row->FieldByName(kState).SetAsString(payer.State);
    row->FieldByName(kCountry).SetAsString(payer.Country);
    row->Post();
    return row;
}

// The caller keeps ownership of the datasets, which must live until the call returns. A negative
// printOption also ends in the user's choice here, so a caller that takes it as no printout has to
// skip the call itself.
void EconomyPrintData::PrintUndoing(const TUndoPrintout& printout, DataSet& paymentMain, DataSet* liable, DataSet* articles)
{
    TZVReportManager manager;
    manager.ReportName = printout.reportItem;
    manager.Party = printout.party;
    manager.SetPatientID(printout.patientId);
    manager.UnitID = printout.unitId;
    manager.AddXDataset(paymentMain, QStringLiteral("Payment_Main"));
    if (liable)
        manager.AddXDataset(*liable, QStringLiteral("Liable_for_payment"));
    if (articles)
        manager.AddMainDataSet(*articles, QStringLiteral("Payment_Articles"));
    // Direct printing goes with a known definition: option 12 prints definition 12 at once, while
    // 0 leaves it off and lets the user select.
    manager.SetDirectPrint(printout.printOption >= 1);
    if (printout.printOption < 1)
        manager.SelectAndPrint();
    else
        manager.PrintReportDefinition(printout.printOption, printout.reportItem);
}

} // namespace qor
