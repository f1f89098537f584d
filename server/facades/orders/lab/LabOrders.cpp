/*
 * Creates, reads, saves, lists and signs lab orders. The order row itself goes through
 * LabOrderEngine, and LabRows joins it with its lines into one set or stores the parts together.
 * Save adds what is particular to orders: it checks and numbers the analysis lines beforehand, and
 * fills in the Tag once the row has its id and version. The two list queries read the tables
 * directly, so they apply the rules on newest version, deletion and privacy in their own SQL.
 */
#include "LabOrders.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "LabRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QUuid>

namespace qor::LabOrders {

namespace {

using namespace LabFacade;
using namespace LabFacade::Fields;
using PrescriptionRows::FieldIndex;

// Analysis lines name their analysis and are numbered in the order they came.
QList<LayoutValues> NumberedItems(DataSet& items)
{
    // Positions are looked up in the same layout that RowsOf fills, so the indexes stay right if
    // fields are added or moved.
    const QList<FieldDef>& layout = LabRows::OrderItems().Layout();
    const int analysis = FieldIndex(layout, kAnalysis);
    const int sortOrder = FieldIndex(layout, kSortOrder);
    QList<LayoutValues> rows = LabRows::OrderItems().RowsOf(items);
    for (int i = 0; i < int(rows.size()); ++i) {
        // A missing name and one made of blanks are both refused, and one such line refuses the
        // whole order. An order without lines passes this loop.
        if (rows[i][analysis].toString().trimmed().isEmpty())
            throw FacadeError(kLineRefusedCode, QStringLiteral("An analysis line needs its analysis"));
        // Overwrites whatever SortOrder the caller sent: three lines that came as 5, 5 and 9 are
        // stored as 1, 2 and 3.
        rows[i][sortOrder] = i + 1;
    }
    return rows;
}

// Sets the order's Tag on the version just saved, whatever Tag the caller's recordset held. A new
// row gets a fresh identifier; any other status takes the Tag of the version before.
void StoreTag(Database& database, int dataRowId, int version, RowStatus status)
{
    // Versions must follow one another without a gap, and the earlier one must exist: saving
    // version 3 reads the Tag of version 2. A new row has no earlier version, hence the test on
    // the status first.
    const QString tag = status == RowStatus::New ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
                                                 : LabOrderTable()
                                                       .Version(database, dataRowId, version - 1)
                                                       ->value(FieldIndex(LabOrderTable().FieldDefs(), kTag))
                                                       .toString();
    PrescriptionRows::SetVersionColumn(database, LabOrderTable(), dataRowId, version, kTag, tag);
}

} // namespace

OrderSet New()
{
    return LabRows::NewSet(LabOrderEngine(), LabRows::OrderItems(), LabRows::OrderAddInfo());
}

OrderSet Get(CallContext& context, int dataRowId)
{
    // The engine fetches the order row with the caller's context; SetWithLines gets just the
    // database and adds the lines to the row it is handed.
    return LabRows::SetWithLines(context.Db(), LabOrderEngine().GetDataRow(context, dataRowId), LabRows::OrderItems(),
                                 LabRows::OrderAddInfo());
}

OrderSet GetVersion(CallContext& context, int dataRowId, int version)
{
    return LabRows::SetWithLines(context.Db(), LabOrderEngine().GetDataRowVersion(context, dataRowId, version),
                                 LabRows::OrderItems(), LabRows::OrderAddInfo());
}

int Save(CallContext& context, const DataSet& order, DataSet& items, DataSet& addInfo, DataSet& labAddress, DataSet& medication,
         DataSet& copyTo)
{
    // The check is empty because the rule on analysis lines is applied in NumberedItems. The tag
    // has to wait for the completed step, as the id and version are known only then.
    const LabRows::SetSave save{.engine = LabOrderEngine(),
                                .check = [](const PrescriptionRows::DeltaRowValues&) {},
                                .completed = StoreTag};
    // The line lists are built as arguments, so a refused analysis line throws before SaveSet
    // starts and the order row is not touched.
    return LabRows::SaveSet(context, save, order, labAddress,
                            {{&LabRows::OrderItems(), NumberedItems(items)},
                             {&LabRows::OrderAddInfo(), LabRows::OrderAddInfo().RowsOf(addInfo)},
                             {&LabRows::Medications(), LabRows::Medications().RowsOf(medication)},
                             {&LabRows::CopyTo(), LabRows::CopyTo().RowsOf(copyTo)}});
}

FacadeDataSet List(CallContext& context, int patientId, int journalTypeId)
{
    // Needed before the query, since the SQL tests the private flag but not the caller's right to
    // the journal type.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Joining on newest_version leaves one version per order. The count looks at the newest
    // version of each result too, so a result moved to another order counts there and no longer
    // here. An order without a laboratory stays in the list with a null AddressName. A private
    // order of unit 7 shows up just for sessions of unit 7.
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT %1, a.name AS AddressName, "
                       "(SELECT COUNT(*) FROM data_rows rd JOIN lab_results r ON r.data_row_id = rd.data_row_id "
                       "AND r.version = rd.newest_version WHERE r.m_orderdatarowid = v.data_row_id AND NOT r.deleted) "
                       "AS ResultCount "
                       "FROM data_rows d JOIN lab_orders v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
                       "LEFT JOIN lab_addresses a ON a.data_row_id = v.data_row_id "
                       "WHERE v.patient_id = :patient AND v.journal_type_id = :type AND NOT v.deleted "
                       "AND (NOT v.is_private OR v.unit_id = :viewer) ORDER BY v.data_date DESC, v.data_row_id DESC")
                       .arg(LabOrderTable().NamedSelectList()));
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
    return ExecToDataSet(query, LabOrderTable().FieldDefs() + QList<FieldDef>{{kAddressName, FieldType::String, kNameSize},
                                                                              {kResultCount, FieldType::Integer}});
}

FacadeDataSet Results(CallContext& context, int orderDataRowId)
{
    // The returned row is not used; the call is there to refuse an order the caller may not read.
    LabRows::ReadableOrder(context, orderDataRowId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT r.data_row_id AS DataRowID FROM data_rows d JOIN lab_results r "
                                                "ON r.data_row_id = d.data_row_id AND r.version = d.newest_version "
                                                "WHERE r.m_orderdatarowid = :order AND NOT r.deleted "
                                                "AND (NOT r.is_private OR r.unit_id = :viewer) ORDER BY r.data_row_id"));
    query.Bind(QStringLiteral("order"), orderDataRowId).Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
    return ExecToDataSet(query, {{kDataRowID, FieldType::Integer}});
}

void Sign(CallContext& context, int dataRowId, int version)
{
    // Any row that is not a result goes to the order engine, including an id that belongs to
    // neither.
    if (LabRows::IsResultRow(context, dataRowId))
        LabResultEngine().SignDataRow(context, dataRowId, version);
    else
        LabOrderEngine().SignDataRow(context, dataRowId, version);
}

} // namespace qor::LabOrders
