/*
 * Lets system administrators read and save the table of validation libraries through the
 * dispatcher. Reading turns a query into a data set; saving checks the edited rows first and then
 * applies them through the same table description.
 */
#include "EDkStore.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EDkAdminFacade.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SignedLibrary.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = EDkAdminFacade;

FacadeDataSet ValidationLibraries(CallContext& context)
{
    RequireSystemAdmin(context);
    const EditableTable& table = EDkTables::ValidationLibraries();
    // The select list and the fields come from one description, so columns and fields stay in
    // step.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM edk_validation_libraries ORDER BY libraryid").arg(table.SelectList()));
    return ExecToDataSet(query, table.Fields());
}

// A library the client can load: some content and a whole detached signature.
void RequireComplete(const DataSet& libraries)
{
    const int library = libraries.FieldByName(facade::Fields::kDLL).Index();
    const int signature = libraries.FieldByName(facade::Fields::kSignature).Index();
    // One incomplete row refuses the whole save, because this runs before anything is written.
    // Deleted rows need no content.
    for (const DeltaRow& row : libraries.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            continue;
        // A missing value converts to an empty array and is refused as well.
        if (row.values.value(library).toByteArray().isEmpty()
            || row.values.value(signature).toByteArray().size() != kPluginSignatureBytes)
            throw FacadeError(facade::kValidationLibraryIncompleteCode);
    }
}

int SaveValidationLibraries(CallContext& context, const DataSet& libraries)
{
    RequireSystemAdmin(context);
    RequireComplete(libraries);
    ApplyEditedRows(context.Db(), EDkTables::ValidationLibraries(), libraries);
    // Deletions count too: one new and one deleted row give 2.
    return static_cast<int>(libraries.DeltaRows().size());
}

} // namespace

void RegisterEDkAdminFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetValidationDlls, ValidationLibraries);
    dispatcher.Register(facade::SaveValidationDlls, [](CallContext& context, const FacadeDataSet& libraries) {
        return SaveValidationLibraries(context, *libraries);
    });
}

} // namespace qor
