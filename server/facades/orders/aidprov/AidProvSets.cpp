/*
 * Reads, checks, saves and signs aid and provision sets. The header goes through
 * AidProvisionEngine, while the article rows are kept per version in a child table, so each save
 * writes a full set of article rows under the version number the engine answers. Reads go the
 * other way: the header is fetched first, and its DataRowID and Version select the article rows.
 * The two list operations flatten sets into one line per article.
 */
#include "AidProvSets.h"

#include "AidProvisions.h"
#include "AidRegisters.h"
#include "CallContext.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "NoteChildRows.h"
#include "PrescriptionRows.h"
#include "Rights.h"

#include <QSet>

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;
using PrescriptionRows::DeltaRowValues;
using PrescriptionRows::FieldIndex;

// The column names pair by position with the fields left after DataRowID and Version are cut off,
// so both lists must change together. The table is built once, on first use, and shared after
// that.
const NoteChildTable& ItemTable()
{
    static const QList<FieldDef> fields = AidItemFields().mid(2);
    static const NoteChildTable table(
        QStringLiteral("aid_articles"), fields,
        {QStringLiteral("sortorder"), QStringLiteral("articleno"), QStringLiteral("name"), QStringLiteral("characteristic"),
         QStringLiteral("size"), QStringLiteral("dd"), QStringLiteral("benefit"), QStringLiteral("quantity"),
         QStringLiteral("dispenses"), QStringLiteral("dispense_interval"), QStringLiteral("intervalperiod"),
         QStringLiteral("substitute"), QStringLiteral("dispensebefore"), QStringLiteral("validperiod"),
         QStringLiteral("groupcode"), QStringLiteral("comment"), QStringLiteral("strengthtext"), QStringLiteral("quantitytext")},
        1, QStringLiteral("sortorder"));
    return table;
}

// Positions count from the shortened item layout, so they are not valid for rows that still start
// with DataRowID and Version, nor for header rows.
int ItemIndex(const QString& field)
{
    return FieldIndex(ItemTable().Fields(), field);
}

int HeaderIndex(const QString& field)
{
    return FieldIndex(AidProvisionTable().FieldDefs(), field);
}

// The article rows of the version (AidItemFields).
FacadeDataSet ItemsOf(Database& database, int dataRowId, int version)
{
    QList<LayoutValues> items;
    // Puts the two key values back in front, since stored items lack them and AidItemFields begins
    // with them.
    for (const LayoutValues& item : AidProvSets::Items(database, dataRowId, version))
        items << (LayoutValues{dataRowId, version} + item);
    return LayoutRowsToDataSet(AidItemFields(), items);
}

// The set's header (newest version, or the version asked for) with its article rows.
AidProvisionRecordsets WithItems(Database& database, FacadeDataSet header)
{
    // No header means no key to read articles by, so the answer is an empty item recordset with
    // its layout intact.
    if (header->IsEmpty())
        return {std::move(header), LayoutRowsToDataSet(AidItemFields(), {})};
    header->First();
    // The items must be read before the header is moved into the result, because the keys come
    // from it.
    FacadeDataSet items = ItemsOf(database, header->FieldByName(kDataRowID).AsInteger(),
                                  header->FieldByName(kVersion).AsInteger());
    return {std::move(header), std::move(items)};
}

// Stops at the first row that breaks a rule, in the order given. A name of blanks counts as
// missing.
void CheckItems(const QList<LayoutValues>& items)
{
    if (items.isEmpty())
        throw FacadeError(kAidNoArticleCode, QStringLiteral("No article found"));
    QSet<int> sortOrders;
    for (const LayoutValues& item : items) {
        if (item[ItemIndex(kName)].toString().trimmed().isEmpty())
            throw FacadeError(kAidArticleNameCode, QStringLiteral("Name missing"));
        const QVariant sortOrder = item[ItemIndex(kSortOrder)];
        // A null or non-numeric sort order is refused like 0. With the orders 1, 2, 2 the third
        // row fails, as 2 is already in the set; gaps such as 1, 5 are allowed.
        if (sortOrder.isNull() || sortOrder.toInt() < 1 || sortOrders.contains(sortOrder.toInt()))
            throw FacadeError(kAidSortOrderCode, QStringLiteral("Every article of a set needs a sort order of its own"));
        sortOrders.insert(sortOrder.toInt());
    }
}

void CheckKind(Database& database, const DeltaRowValues& row)
{
    // Only a modified row has earlier values to compare with; a new set goes straight to the
    // checks below.
    if (row.status == RowStatus::Modified)
        for (const QString& field : {kRegType, kAidProvRegID, kSIL}) {
            const int index = HeaderIndex(field);
            if (row.values[index] != row.originals[index])
                throw FacadeError(kAidKindChangedCode, QStringLiteral("The register kind of a stored set can not be changed"));
        }
    const QString regType = row.values[HeaderIndex(kRegType)].toString();
    if (regType != kAidRegType && regType != kProvisionRegType)
        throw FacadeError(kAidRegTypeCode, QStringLiteral("A set is an aid (A) or provision (P) set"));
    const int registerId = row.values[HeaderIndex(kAidProvRegID)].toInt();
    // An id of 0 or below, or a null one, means a set without a register and skips the lookup.
    if (registerId > 0 && !AidRegisters::IsRegisterOf(database, registerId, regType))
        throw FacadeError(kAidRegisterCode, QStringLiteral("Article-register not present anymore."));
}

int IntOf(const DataRowValues& values, DataRowColumn column)
{
    return values[int(column)].toInt();
}

// The article rows are copied, not taken from the caller: if the deletion was based on version 3
// and the save answers version 4, the rows of 3 are stored again under 4. Without the copy the
// newest version would have no articles.
int SaveDeleted(CallContext& context, const DataSet& header, const DeltaRowValues& row)
{
    // Key and version come from the original values, which describe the row as it was before the
    // deletion.
    const int dataRowId = IntOf(row.originals, DataRowColumn::DataRowID);
    const int basedOn = IntOf(row.originals, DataRowColumn::Version);
    const FacadeDataSet saved = AidProvisionEngine().SaveRecordset(context, header);
    Database& database = context.Db();
    AidProvSets::StoreItems(database, dataRowId, saved->FieldByName(kVersion).AsInteger(),
                            AidProvSets::Items(database, dataRowId, basedOn));
    return dataRowId;
}

// One line per article row of the sets in the layout given: the article's fields where the
// article rows have them, the header's elsewhere.
FacadeDataSet ArticleLines(Database& database, DataSet& headers, const QList<FieldDef>& layout, int maxRows = -1)
{
    FacadeDataSet lines = LayoutRowsToDataSet(layout, {});
    for (headers.First(); !headers.Eof(); headers.Next()) {
        const int dataRowId = headers.FieldByName(kDataRowID).AsInteger();
        const int version = headers.FieldByName(kVersion).AsInteger();
        const FacadeDataSet items = ItemsOf(database, dataRowId, version);
        // The limit counts article lines over all sets together, not per set. With maxRows 3 and
        // two sets of two articles, the second set gives one line. The default of -1 only moves
        // further from 0 and so never stops the loop; 0 gives no lines.
        for (items->First(); !items->Eof() && maxRows != 0; items->Next(), --maxRows) {
            lines->Append();
            for (const FieldDef& field : layout) {
                // Where both have a field of the same name, the article's value wins.
                const DataSet& source = items->FindField(field.name) ? *items : headers;
                lines->FieldByName(field.name).SetValue(source.FieldByName(field.name).Value());
            }
            lines->Post();
        }
    }
    // Appending leaves the cursor at the end, so it is put back for the reader.
    lines->First();
    return lines;
}

// The newest first, then by DataRowID; a set's lines stay in SortOrder.
void SortNewestFirst(DataSet& headers)
{
    // The sort must be set before ArticleLines walks the headers, since lines are appended in that
    // order. DataRowID settles the order of sets with the same date.
    headers.SetSort(QStringLiteral("DataDate DESC, DataRowID DESC"));
}

} // namespace

namespace AidProvSets {

AidProvisionRecordsets New()
{
    return {AidProvisionEngine().NewRecordset(), LayoutRowsToDataSet(AidItemFields(), {})};
}

AidProvisionRecordsets Get(CallContext& context, int dataRowId)
{
    return WithItems(context.Db(), AidProvisionEngine().GetDataRow(context, dataRowId));
}

AidProvisionRecordsets GetVersion(CallContext& context, int dataRowId, int version)
{
    return WithItems(context.Db(), AidProvisionEngine().GetDataRowVersion(context, dataRowId, version));
}

int Save(CallContext& context, const DataSet& header, DataSet& items)
{
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(header, AidProvisionTable().FieldDefs(), kAidSetRowsCode);
    // A deletion leaves before the item checks, so the article rows passed with it are not looked
    // at and may be empty.
    if (row.status == RowStatus::Deleted)
        return SaveDeleted(context, header, row);
    const QList<LayoutValues> itemRows = PrescriptionRows::AllRows(items, ItemTable().Fields());
    // Both checks run before SaveRecordset, so a refused set is turned away before its header is
    // written.
    CheckItems(itemRows);
    Database& database = context.Db();
    CheckKind(database, row);
    const FacadeDataSet saved = AidProvisionEngine().SaveRecordset(context, header);
    // Id and version are taken from the saved recordset: a new set has no id until then, and a
    // changed one gets its version from the save.
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    StoreItems(database, dataRowId, version, itemRows);
    // Signing comes last so that the version signed already has its article rows.
    PrescriptionRows::SignWhenAsked(context, AidProvisionEngine(), row, dataRowId, version);
    return dataRowId;
}

void Sign(CallContext& context, int dataRowId, int version)
{
    AidProvisionEngine().SignDataRow(context, dataRowId, version);
}

FacadeDataSet List(CallContext& context, int patientId, int journalTypeId)
{
    // Access is checked before anything is read. The journal type serves only this check and does
    // not narrow the rows.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    const FacadeDataSet headers = AidProvisionEngine().GetPatientDataRows(context, patientId);
    SortNewestFirst(*headers);
    return ArticleLines(context.Db(), *headers, AidListFields());
}

FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    // A negative limit would mean no limit in ArticleLines, so it is stopped here.
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("maxRows must not be negative"));
    const FacadeDataSet headers = AidProvisionEngine().GetDataRows(context, patientId, journalTypeId);
    SortNewestFirst(*headers);
    return ArticleLines(context.Db(), *headers, AidLatestFields(), maxRows);
}

QList<LayoutValues> Items(Database& database, int dataRowId, int version)
{
    return ItemTable().Read(database, dataRowId, version);
}

// Stores the rows as given, without the checks that Save makes; the caller must have made sure of
// names and sort orders.
void StoreItems(Database& database, int dataRowId, int version, const QList<LayoutValues>& items)
{
    ItemTable().Insert(database, dataRowId, version, items);
}

} // namespace AidProvSets

} // namespace qor
