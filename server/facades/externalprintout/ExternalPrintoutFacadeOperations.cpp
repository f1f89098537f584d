/*
 * Serves the stored casebook printout libraries in two ways. GetPrintouts hands them out with
 * their signatures to those who print, while the other three handlers demand administrator rights
 * and serve the console. Changes arrive as a delta of a data set, in which deleted rows are the
 * one kind accepted. The handlers are reached through the dispatcher, where the last function
 * registers them.
 */
#include "ExternalPrintoutFacadeOperations.h"

#include "AdminEvents.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace fields = ExternalPrintoutFacade::Fields;

// Several printouts may share a type; within a type they come in the order of their ids.
QCborArray GetPrintouts(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT type_of_printout AS TypeOfPrintout, description AS Description, "
                                                "library AS EXE, signature AS Signature FROM external_printouts "
                                                "ORDER BY type_of_printout, printout_id"));
    return RowsResult(query, {IntegerField(fields::kTypeOfPrintout), TextField(fields::kDescription, 100),
                              BlobField(fields::kExe), BlobField(fields::kSignature)});
}

namespace facade = ExternalPrintoutFacade;

const QString kPrintoutColumns = QStringLiteral(
    "printout_id AS ExternalPrintoutID, name AS Name, description AS Description, ver AS Ver, "
    "type_of_printout AS TypeOfPrintout, guid AS Guid");

QList<FieldDef> PrintoutFields()
{
    return {IntegerField(fields::kExternalPrintoutId), TextField(fields::kName, 100),
            TextField(fields::kDescription, 100),      TextField(fields::kVer, 20),
            IntegerField(fields::kTypeOfPrintout),     TextField(fields::kGuid, 38)};
}

QCborArray GetExternalPrintout(CallContext& context, int externalPrintoutId)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1, library AS Exe FROM external_printouts "
                                                "WHERE printout_id = :id").arg(kPrintoutColumns));
    query.Bind(QStringLiteral("id"), externalPrintoutId);
    return RowsResult(query, PrintoutFields() << BlobField(fields::kAdminExe));
}

QCborArray GetExternalPrintouts(CallContext& context)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM external_printouts ORDER BY name, printout_id").arg(kPrintoutColumns));
    return RowsResult(query, PrintoutFields());
}

// A library comes with its signature, installed at the server; the console only removes them.
QCborArray UpdateExternalPrintouts(CallContext& context, std::unique_ptr<DataSet> printouts)
{
    // The right is checked before the delta is looked at, so a caller without it learns nothing
    // about the rows.
    RequireAdminRights(context);
    // An inserted or edited row ends the call with an error as soon as the loop reaches it. An
    // empty delta passes through and changes nothing.
    for (const DeltaRow& row : printouts->DeltaRows()) {
        if (row.status != RowStatus::Deleted)
            throw FacadeError(facade::kPrintoutChangeRefusedCode);
        const QVariant id = DeltaCell(*printouts, row, fields::kExternalPrintoutId, true);
        // The name for the event is taken from the delta, not from the table, so it needs no query
        // of its own. The event is recorded before the row is deleted.
        RecordAdminEvent(context, QStringLiteral("ExPr"), AdminEventAction::Delete,
                         DeltaCell(*printouts, row, fields::kName, true).toString(), QString());
        // The printout is found by its id alone; its name plays no part, as nothing in the table
        // keeps names or types unique.
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM external_printouts WHERE printout_id = :id"))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    }
    return {};
}

} // namespace

// Ties each operation to the handler of the same name; the facade prefix tells the two apart.
void RegisterExternalPrintoutFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetPrintouts, GetPrintouts);
    dispatcher.Register(facade::GetExternalPrintout, GetExternalPrintout);
    dispatcher.Register(facade::GetExternalPrintouts, GetExternalPrintouts);
    dispatcher.Register(facade::UpdateExternalPrintouts, UpdateExternalPrintouts);
}

} // namespace qor
