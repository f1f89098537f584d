/*
 * Registers the administration operations for validation libraries and for the settings that pick
 * address code systems, then adds the catalogue and list operations. The handlers defined here
 * first require a system administrator, and the two saves validate the incoming delta before
 * ApplyEditedRows writes it. The settings save also checks after writing, because only then is the
 * resulting number of rows known. One query defines the address code systems, so the choices
 * offered to the client and the values accepted from it follow the same rule.
 */
#include "EDkStore.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EDkAdminFacade.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SignedLibrary.h"
#include "SqlQuery.h"

#include <algorithm>

namespace qor {

namespace {

namespace facade = EDkAdminFacade;

FacadeDataSet ValidationLibraries(CallContext& context)
{
    RequireSystemAdmin(context);
    const EditableTable& table = EDkTables::ValidationLibraries();
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM edk_validation_libraries ORDER BY libraryid").arg(table.SelectList()));
    return ExecToDataSet(query, table.Fields());
}

// A library the client can load: some content and a whole detached signature.
void RequireComplete(const DataSet& libraries)
{
    const int library = libraries.FieldByName(facade::Fields::kDLL).Index();
    const int signature = libraries.FieldByName(facade::Fields::kSignature).Index();
    for (const DeltaRow& row : libraries.DeltaRows()) {
        // A row to be deleted needs no content, so an incomplete library can still be removed.
        if (row.status == RowStatus::Deleted)
            continue;
        // A missing value converts to an empty array and so fails here too. The signature must
        // have exactly kPluginSignatureBytes bytes; shorter and longer ones are both refused.
        if (row.values.value(library).toByteArray().isEmpty() ||
            row.values.value(signature).toByteArray().size() != kPluginSignatureBytes)
            throw FacadeError(facade::kValidationLibraryIncompleteCode);
    }
}

int SaveValidationLibraries(CallContext& context, const DataSet& libraries)
{
    RequireSystemAdmin(context);
    RequireComplete(libraries);
    ApplyEditedRows(context.Db(), EDkTables::ValidationLibraries(), libraries);
    return static_cast<int>(libraries.DeltaRows().size());
}

// The terms of the address codes' code systems (the report area's scope "address").
const QString kAddressCodeSystems = QStringLiteral("SELECT c.term_id AS TermID, t.term_name AS TermName FROM "
                                                   "report_code_terms c JOIN terms t ON t.term_id = c.term_id WHERE "
                                                   "c.scope = 'address'");

FacadeDataSet AddressCodeSystems(CallContext& context)
{
    RequireSystemAdmin(context);
    // The shared query ends inside its WHERE clause, which lets this function append an ORDER BY
    // and IsAddressCodeSystem a further AND condition.
    SqlQuery query(context.Db(), kAddressCodeSystems + QStringLiteral(" ORDER BY t.term_name, c.term_id"));
    return ExecToDataSet(query, {IntegerField(facade::Fields::kTermID), TextField(facade::Fields::kTermName, 200)});
}

FacadeDataSet AddressCodeSysSettings(CallContext& context)
{
    RequireSystemAdmin(context);
    const EditableTable& table = EDkTables::AddressCodeSysSettings();
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM edk_address_codesys_settings ORDER BY "
                                                "addresscodesyssettingsid")
                                     .arg(table.SelectList()));
    return ExecToDataSet(query, table.Fields());
}

bool IsAddressCodeSystem(Database& database, const QVariant& termId)
{
    SqlQuery query(database, kAddressCodeSystems + QStringLiteral(" AND c.term_id = :term"));
    query.Bind(QStringLiteral("term"), termId).Exec();
    return query.Next();
}

// Each setting an address code system or none.
void RequireSettings(Database& database, const DataSet& settings)
{
    const QStringList kinds{facade::Fields::kOrganizationTypeAddressCodeSys, facade::Fields::kOrganizationNrAddressCodeSys};
    for (const DeltaRow& row : settings.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            continue;
        for (const QString& kind : kinds) {
            const QVariant termId = row.values.value(settings.FieldByName(kind).Index());
            // Null means that no code system is chosen, so it is accepted without a lookup.
            if (!termId.isNull() && !IsAddressCodeSystem(database, termId))
                throw FacadeError(facade::kAddressCodeSysSettingsCode);
        }
    }
}

// A new row only where none is kept.
void SaveAddressCodeSysSettings(CallContext& context, const DataSet& settings)
{
    RequireSystemAdmin(context);
    RequireSettings(context.Db(), settings);
    const bool adds = std::ranges::any_of(settings.DeltaRows(), [](const DeltaRow& row) { return row.status == RowStatus::New; });
    ApplyEditedRows(context.Db(), EDkTables::AddressCodeSysSettings(), settings);
    SqlQuery count(context.Db(), QStringLiteral("SELECT COUNT(*) FROM edk_address_codesys_settings"));
    // The count runs after the save, so it sees additions and deletions of the same delta:
    // replacing the one kept row gives 1 - 1 + 1 = 1 and passes, while adding a second gives 2 and
    // throws. A delta without new rows skips the count, so it cannot be refused here.
    if (adds && count.ExecScalar().toInt() > 1)
        throw FacadeError(facade::kAddressCodeSysSettingsCode);
}

} // namespace

// The reading functions already have the form of a handler and are registered directly; the saves
// take a DataSet, so a lambda dereferences the FacadeDataSet first.
void RegisterEDkAdminFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetValidationDlls, FacadeCaller::SystemAdministrator, ValidationLibraries);
    dispatcher.Register(facade::SaveValidationDlls, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& libraries) {
                            return SaveValidationLibraries(context, *libraries);
                        });
    dispatcher.Register(facade::GetAddressCodeSysSettings, FacadeCaller::SystemAdministrator, AddressCodeSysSettings);
    dispatcher.Register(facade::SaveAddressCodeSysSettings, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& settings) {
                            SaveAddressCodeSysSettings(context, *settings);
                        });
    dispatcher.Register(facade::GetCodeSystems, FacadeCaller::SystemAdministrator, AddressCodeSystems);
    RegisterEDkAdminCatalogue(dispatcher);
    RegisterEDkAdminLists(dispatcher);
}

} // namespace qor
