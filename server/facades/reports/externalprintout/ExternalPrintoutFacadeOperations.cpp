/*
 * Serves the stored casebook printouts to users who print and to the console that maintains them.
 * Reads turn a query into rows with a matching field list; writes arrive as a DataSet whose delta
 * rows carry a status. Installing accepts new rows only and updating accepts deletions only, so
 * replacing a library takes a deletion and a new installation. Installations and deletions are
 * also recorded as admin events. The registration at the end decides which caller level reaches
 * which operation.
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
#include "SqlQuery.h"

namespace qor {

namespace {

namespace fields = ExternalPrintoutFacade::Fields;

// A detached signature of the libraries' kind.
constexpr int kSignatureSize = 64;

QCborArray GetPrintouts(CallContext& context)
{
    // The library is named EXE here but Exe in GetExternalPrintout, which is why there are two
    // field constants, kExe and kAdminExe. Several printouts of one type come in the order of
    // their ids.
    SqlQuery query(context.Db(), QStringLiteral("SELECT type_of_printout AS TypeOfPrintout, description AS Description, "
                                                "library AS EXE, signature AS Signature FROM external_printouts "
                                                "ORDER BY type_of_printout, printout_id"));
    return RowsResult(query, {IntegerField(fields::kTypeOfPrintout), TextField(fields::kDescription, 100),
                              BlobField(fields::kExe), BlobField(fields::kSignature)});
}

namespace facade = ExternalPrintoutFacade;

// Shared by the list and the single read. PrintoutFields describes the same six columns in the
// same order, so a column added here needs its field there.
const QString kPrintoutColumns = QStringLiteral(
    "printout_id AS ExternalPrintoutID, name AS Name, description AS Description, ver AS Ver, "
    "type_of_printout AS TypeOfPrintout, guid AS Guid");

QList<FieldDef> PrintoutFields()
{
    return {IntegerField(fields::kExternalPrintoutId), TextField(fields::kName, 100),
            TextField(fields::kDescription, 100),      TextField(fields::kVer, 20),
            IntegerField(fields::kTypeOfPrintout),     TextField(fields::kGuid, 38)};
}

// An id that matches no row gives an empty result, not an error; GetNewExternalPrintout builds on
// this. The library and signature are added only here, which keeps their bytes out of the
// console's list.
QCborArray GetExternalPrintout(CallContext& context, int externalPrintoutId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1, library AS Exe, signature AS Signature FROM external_printouts "
                                                "WHERE printout_id = :id")
                                     .arg(kPrintoutColumns));
    query.Bind(QStringLiteral("id"), externalPrintoutId);
    return RowsResult(query, PrintoutFields() << BlobField(fields::kAdminExe) << BlobField(fields::kSignature));
}

QCborArray GetNewExternalPrintout(CallContext& context)
{
    // No stored printout is expected under id 0, so the caller gets the fields without a row and
    // can append its new printout to them.
    return GetExternalPrintout(context, 0);
}

// Each new row installed whole with its library and signature.
QCborArray SaveExternalPrintout(CallContext& context, std::unique_ptr<DataSet> printouts)
{
    // All rows are checked before the first insert, so one refused row keeps the whole set from
    // being installed.
    QList<const DeltaRow*> added;
    for (const DeltaRow& row : printouts->DeltaRows()) {
        if (row.status != RowStatus::New)
            throw FacadeError(facade::kPrintoutChangeRefusedCode);
        // A missing library and a signature of the wrong length share one error code. The length
        // has to be exactly 64 bytes: 63 are refused just like none.
        if (DeltaCell(*printouts, row, fields::kAdminExe).toByteArray().isEmpty() ||
            DeltaCell(*printouts, row, fields::kSignature).toByteArray().size() != kSignatureSize)
            throw FacadeError(facade::kPrintoutUnsignedCode);
        // The limit itself is still accepted; one byte more is refused.
        if (DeltaCell(*printouts, row, fields::kAdminExe).toByteArray().size() > facade::kMaxPrintoutLibraryBytes)
            throw FacadeError(facade::kPrintoutTooLargeCode);
        added.append(&row);
    }
    // Ends as the id of the last row inserted, so a call with several rows reports only that one,
    // and a call without rows returns 0.
    int id = 0;
    for (const DeltaRow* row : added) {
        const auto cell = [&](QLatin1StringView field) { return DeltaCell(*printouts, *row, field); };
        const QString name = cell(fields::kName).toString();
        id = SqlQuery(context.Db(),
                      QStringLiteral("INSERT INTO external_printouts (type_of_printout, description, library, signature, "
                                     "name, ver, guid) VALUES (:type, :description, :library, :signature, :name, :ver, "
                                     ":guid) RETURNING printout_id"))
                 .Bind(QStringLiteral("type"), cell(fields::kTypeOfPrintout).toInt())
                 .Bind(QStringLiteral("description"), cell(fields::kDescription).toString())
                 .Bind(QStringLiteral("library"), cell(fields::kAdminExe).toByteArray())
                 .Bind(QStringLiteral("signature"), cell(fields::kSignature).toByteArray())
                 .Bind(QStringLiteral("name"), name)
                 .Bind(QStringLiteral("ver"), cell(fields::kVer).toString())
                 .Bind(QStringLiteral("guid"), cell(fields::kGuid).toString())
                 .ExecScalar()
                 .toInt();
        // Recorded once per printout, after its insert has succeeded.
        RecordAdminEvent(context, QStringLiteral("ExPr"), AdminEventAction::Insert, name, QString());
    }
    return {id};
}

QCborArray GetExternalPrintouts(CallContext& context)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM external_printouts ORDER BY name, printout_id").arg(kPrintoutColumns));
    return RowsResult(query, PrintoutFields());
}

// A library comes with its signature, installed at the server; the console only removes them.
QCborArray UpdateExternalPrintouts(CallContext& context, std::unique_ptr<DataSet> printouts)
{
    // Checking and deleting share one loop, so a refused row may follow a deletion that has
    // already run. Leaving nothing written then depends on the exception undoing the whole call,
    // which the upkeep tests expect.
    for (const DeltaRow& row : printouts->DeltaRows()) {
        if (row.status != RowStatus::Deleted)
            throw FacadeError(facade::kPrintoutChangeRefusedCode);
        // The id and name of a deleted row are read with DeltaCell's last argument set to true,
        // unlike the cells of new rows in SaveExternalPrintout.
        const QVariant id = DeltaCell(*printouts, row, fields::kExternalPrintoutId, true);
        RecordAdminEvent(context, QStringLiteral("ExPr"), AdminEventAction::Delete,
                         DeltaCell(*printouts, row, fields::kName, true).toString(), QString());
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM external_printouts WHERE printout_id = :id"))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    }
    return {};
}

} // namespace

void RegisterExternalPrintoutFacade(Dispatcher& dispatcher)
{
    // The printouts are every unit's: any user prints with them, their upkeep is the system's.
    dispatcher.Register(facade::GetPrintouts, FacadeCaller::AnyUser, GetPrintouts);
    // Any administrator may read for upkeep, a unit's included, but the two operations that write
    // need the system's administrator because a printout is shared by all units.
    dispatcher.Register(facade::GetExternalPrintout, FacadeCaller::Administrator, GetExternalPrintout);
    dispatcher.Register(facade::GetExternalPrintouts, FacadeCaller::Administrator, GetExternalPrintouts);
    dispatcher.Register(facade::UpdateExternalPrintouts, FacadeCaller::SystemAdministrator, UpdateExternalPrintouts);
    dispatcher.Register(facade::GetNewExternalPrintout, FacadeCaller::Administrator, GetNewExternalPrintout);
    dispatcher.Register(facade::SaveExternalPrintout, FacadeCaller::SystemAdministrator, SaveExternalPrintout);
}

} // namespace qor
