#include "DocumentList.h"

#include "CallContext.h"
#include "DataRowEngine.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "DocumentFacade.h"
#include "FieldDefBuilders.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace DocumentFacade::Fields;
using namespace FieldDefBuilders;

const QString kAddressName = QStringLiteral("AddressName");
const QString kPersonName = QStringLiteral("PersonName");
constexpr int kReceiverNameSize = 100;

QList<FieldDef> ExtraFields()
{
    return {Text(kAddressName, kReceiverNameSize), Text(kPersonName, kReceiverNameSize), Moment(kWatchFrom),
            Moment(kDoneBefore)};
}

// The receiver names of every version and the follow-up of every document of the casebook.
std::unique_ptr<DataSet> ReadExtras(Database& database, int patientId, int journalTypeId)
{
    SqlQuery query(database, QStringLiteral("SELECT v.data_row_id AS DataRowID, v.version AS Version, a.name AS AddressName, "
                                            "p.name AS PersonName, w.watch_from AS WatchFrom, w.done_before AS DoneBefore "
                                            "FROM document_rows v JOIN data_rows d ON d.data_row_id = v.data_row_id "
                                            "LEFT JOIN document_receivers a ON a.data_row_id = v.data_row_id "
                                            "AND a.version = v.version AND a.kind = 'A' "
                                            "LEFT JOIN document_receivers p ON p.data_row_id = v.data_row_id "
                                            "AND p.version = v.version AND p.kind = 'P' "
                                            "LEFT JOIN document_watch w ON w.data_row_id = v.data_row_id "
                                            "WHERE d.patient_id = :patient AND d.journal_type_id = :type"));
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, QList<FieldDef>{Integer(kDataRowId), Integer(kVersion)} + ExtraFields());
}

} // namespace

FacadeDataSet DocumentList(CallContext& context, const DataRowEngine& documents, int patientId, int journalTypeId)
{
    const std::unique_ptr<DataSet> rows = documents.GetDataRows(context, patientId, journalTypeId);
    const std::unique_ptr<DataSet> extras = ReadExtras(context.Db(), patientId, journalTypeId);
    auto list = std::make_unique<DataSet>();
    for (const FieldDef& def : rows->FieldDefs())
        list->AddFieldDef(def);
    for (const FieldDef& def : ExtraFields())
        list->AddFieldDef(def);
    QStringList rowFields;
    for (const FieldDef& def : rows->FieldDefs())
        rowFields << def.name;
    QStringList extraFields;
    for (const FieldDef& def : ExtraFields())
        extraFields << def.name;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        list->Append();
        CopyFieldValues(*list, *rows, rowFields);
        if (extras->Locate({kDataRowId, kVersion},
                           {rows->FieldByName(kDataRowId).Value(), rows->FieldByName(kVersion).Value()}))
            CopyFieldValues(*list, *extras, extraFields);
        list->Post();
    }
    list->First();
    return list;
}

} // namespace qor
