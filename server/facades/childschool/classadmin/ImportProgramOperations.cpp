#include "AdminSchoolImportPluginFacade.h"
#include "CallContext.h"
#include "ClassAdminOperationGroups.h"
#include "ClassAdminRows.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminSchoolImportPluginFacade;
using namespace FieldDefBuilders;

// The length of an Ed25519 signature.
constexpr int kSignatureBytes = 64;

FacadeDataSet ImportPlugins(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT program_id AS SchoolImportPluginID, description AS Description, exe AS Exe, "
                                     "signature AS Signature FROM school_import_programs ORDER BY description, program_id"),
                      {Integer(QStringLiteral("SchoolImportPluginID")), Text(QStringLiteral("Description"), 100),
                       Bytes(QStringLiteral("Exe")), Bytes(QStringLiteral("Signature"))});
}

void AddProgram(CallContext& context, const DeltaReader& rows, const DeltaRow& row)
{
    const QString description = rows.Value(row, QStringLiteral("Description")).toString();
    const QByteArray program = rows.Value(row, QStringLiteral("Exe")).toByteArray();
    const QByteArray signature = rows.Value(row, QStringLiteral("Signature")).toByteArray();
    if (description.trimmed().isEmpty())
        throw FacadeError(facade::kProgramDescriptionMissingCode);
    if (description.size() > 100)
        throw FacadeProtocolError(QStringLiteral("A program's description takes at most 100 characters"));
    if (program.isEmpty())
        throw FacadeError(facade::kProgramMissingCode);
    if (program.size() > facade::kMaxImportProgramBytes)
        throw FacadeError(facade::kProgramTooLargeCode);
    if (signature.size() != kSignatureBytes)
        throw FacadeError(facade::kProgramSignatureInvalidCode);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO school_import_programs (description, exe, signature) "
                                          "VALUES (:description, :exe, :signature)"))
        .Bind(QStringLiteral("description"), description)
        .Bind(QStringLiteral("exe"), program)
        .Bind(QStringLiteral("signature"), signature)
        .Exec();
}

int SaveImportPlugins(CallContext& context, const DataSet& delta)
{
    const DeltaReader rows(delta);
    for (const DeltaRow& row : rows.Rows()) {
        if (row.status == RowStatus::New)
            AddProgram(context, rows, row);
        else if (row.status == RowStatus::Deleted)
            SqlQuery(context.Db(), QStringLiteral("DELETE FROM school_import_programs WHERE program_id = :id"))
                .Bind(QStringLiteral("id"), rows.Original(row, QStringLiteral("SchoolImportPluginID")))
                .Exec();
        else
            throw FacadeProtocolError(QStringLiteral("An import program is replaced, not changed"));
    }
    return int(rows.Rows().size());
}

} // namespace

void RegisterImportProgramOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetImportPlugins, FacadeCaller::Administrator, ImportPlugins);
    dispatcher.Register(facade::SaveImportPlugins, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& delta) { return SaveImportPlugins(context, *delta); });
}

} // namespace qor
