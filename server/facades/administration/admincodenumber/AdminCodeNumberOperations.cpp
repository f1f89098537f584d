/*
 * Serves the administration of code number types: listing them, changing order and flags, reading
 * a definition and importing one. RegisterAdminCodeNumberFacade binds the handlers for system
 * administrators, and their shared state is the table code_number_types, keyed by name. The order
 * and active columns they use come from AdminCodeNumberMigrations, so that migration must have run
 * first. Saving can only change existing rows; a new type enters through ImportType alone.
 */
#include "AdminCodeNumberOperations.h"

#include "AdminCodeNumbertypeFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "XmlDocument.h"
#include "XmlError.h"

namespace qor {

namespace {

QCborArray TypeRows(CallContext& context, const QString& condition, const QString& name = {})
{
    // The condition is pasted into the statement as text, so it must be fixed SQL; a value goes in
    // through the bound name. Types of equal sort order, such as fresh ones at 0, fall back to
    // name order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name, sort_order AS SortOrder, active AS Active, "
                                                "search_only AS SearchOnly FROM code_number_types %1 "
                                                "ORDER BY sort_order, name")
                                     .arg(condition));
    // Only a null name means that the condition has no placeholder; an empty but non-null name is
    // still bound.
    if (!name.isNull())
        query.Bind(QStringLiteral("name"), name);
    return RowsResult(query,
                      {TextField(QString(kCodeNumberTypeNameField), 10), IntegerField(QString(kCodeNumberTypeSortOrderField)),
                       BooleanField(QString(kCodeNumberTypeActiveField)), BooleanField(QString(kCodeNumberTypeSearchOnlyField))});
}

QCborArray AllTypes(CallContext& context)
{
    return TypeRows(context, {});
}

QCborArray OneType(CallContext& context, const QString& name)
{
    // An unknown name gives an empty data set, not an error, unlike Definition.
    return TypeRows(context, QStringLiteral("WHERE name = :name"), name);
}

// Each changed row rewrites the three values of the type it was read as.
void SaveTypes(CallContext& context, const FacadeDataSet& types)
{
    // Delta rows hold their cells by position, so field names are turned into indexes first.
    const auto index = [&](QLatin1StringView field) { return types->FieldByName(QString(field)).Index(); };
    for (const DeltaRow& row : types->DeltaRows()) {
        // An added or deleted row is refused here, because types come only from an import.
        if (row.status != RowStatus::Modified)
            throw FacadeError(kCodeNumberTypeRowsFixedCode);
        SqlQuery update(context.Db(), QStringLiteral("UPDATE code_number_types SET sort_order = :sortOrder, active = :active, "
                                                     "search_only = :searchOnly WHERE name = :name"));
        // The new values come from the edited row, but the name comes from the originals: a
        // changed name in the delta neither renames a type nor hits another one.
        update.Bind(QStringLiteral("sortOrder"), row.values[index(kCodeNumberTypeSortOrderField)].toInt())
            .Bind(QStringLiteral("active"), row.values[index(kCodeNumberTypeActiveField)].toBool())
            .Bind(QStringLiteral("searchOnly"), row.values[index(kCodeNumberTypeSearchOnlyField)].toBool())
            .Bind(QStringLiteral("name"), row.originals[index(kCodeNumberTypeNameField)])
            .Exec();
        // The type was deleted after the client read it.
        if (update.RowsAffected() == 0)
            throw FacadeError(kCodeNumberTypeNotFoundCode);
    }
}

QString Definition(CallContext& context, const QString& name)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT definition FROM code_number_types WHERE name = :name"));
    const QVariant definition = query.Bind(QStringLiteral("name"), name).ExecScalar();
    // No row gives an invalid variant, which is told apart from a stored empty definition.
    if (!definition.isValid())
        throw FacadeError(kCodeNumberTypeNotFoundCode);
    return definition.toString();
}

void RequireCodeNumberElement(const QString& definition)
{
    // Text that does not parse and a well-formed document with another root element end in the
    // same error, so the parse error is swallowed on purpose.
    try {
        if (XmlDocument::ParseText(definition).Root().Name() == QLatin1String("CodeNumber"))
            return;
    } catch (const XmlError&) {
    }
    throw FacadeError(kCodeNumberTypeDefinitionInvalidCode);
}

// A new type is listed last and active; an existing one keeps its order and flags.
void ImportType(CallContext& context, const QString& name, const QString& definition)
{
    // The length is that of the untrimmed name, which is also what gets stored; 10 matches the
    // size of the name field in TypeRows.
    if (name.trimmed().isEmpty() || name.size() > 10)
        throw FacadeError(kCodeNumberTypeNameInvalidCode);
    RequireCodeNumberElement(definition);
    // Update first, insert only when no row was hit: this is what keeps the order and flags of an
    // existing type.
    SqlQuery update(context.Db(), QStringLiteral("UPDATE code_number_types SET definition = :definition WHERE name = :name"));
    update.Bind(QStringLiteral("definition"), definition).Bind(QStringLiteral("name"), name).Exec();
    if (update.RowsAffected() > 0)
        return;
    // The aggregate yields one row even for an empty table, where the first type gets 0 + 1 = 1;
    // with a highest order of 4 the new type gets 5. The active flag is left to its column
    // default, TRUE.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO code_number_types (name, definition, sort_order) "
                                          "SELECT :name, :definition, COALESCE(MAX(sort_order), 0) + 1 FROM code_number_types"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("definition"), definition)
        .Exec();
}

} // namespace

QList<Migration> AdminCodeNumberMigrations()
{
    // Both columns are NOT NULL with a default, so types stored before the migration become active
    // with order 0.
    return {{QString(kAdminCodeNumberSchemaArea),
             1,
             QStringLiteral("sort order and active flag of the code number types"),
             {QStringLiteral("ALTER TABLE code_number_types ADD COLUMN sort_order INTEGER NOT NULL DEFAULT 0"),
              QStringLiteral("ALTER TABLE code_number_types ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE")},
             {}}};
}

void RegisterAdminCodeNumberFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(AdminCodeNumbertypeFacade::GetCodeNumberTypes, FacadeCaller::SystemAdministrator, AllTypes);
    dispatcher.Register(AdminCodeNumbertypeFacade::GetCodeNumberType, FacadeCaller::SystemAdministrator, OneType);
    dispatcher.Register(AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeCaller::SystemAdministrator, SaveTypes);
    dispatcher.Register(AdminCodeNumbertypeFacade::GetCodeNumberTypeDefinition, FacadeCaller::SystemAdministrator, Definition);
    dispatcher.Register(AdminCodeNumbertypeFacade::ImportCodeNumberType, FacadeCaller::SystemAdministrator, ImportType);
}

} // namespace qor
