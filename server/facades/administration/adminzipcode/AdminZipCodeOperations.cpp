/*
 * Serves the zip-code register as an editable data set and writes the edited rows back. One column
 * description, kZipCodes, drives the table creation, the select list, the fields sent to the
 * client and the saving, so they cannot drift apart. The migration rebuilds the register with a
 * numeric key, on which the saving of single rows depends.
 */
#include "AdminZipCodeOperations.h"

#include "AdminZipCodeFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminZipCodeFacade;

EditableColumn Optional(const char* column, const char* field, int size)
{
    return {QLatin1String(column), TextField(field, size), QString()};
}

// Named after the table the migration builds beside the old zip_codes; once that is renamed,
// Register() supplies the lasting name.
const EditableTable kZipCodes = {QStringLiteral("zip_codes_numbered"),
                                 {
                                     {QStringLiteral("zip_code_id"), IntegerField("ZipCodeID")},
                                     {QStringLiteral("zip_code"), TextField("ZipCode", 10), {}, true},
                                     Optional("city", "City", 50),
                                     Optional("district", "District", 50),
                                     Optional("state", "State", 50),
                                     Optional("city_code", "CityCode", 10),
                                     Optional("district_code", "DistrictCode", 10),
                                     Optional("state_code", "StateCode", 10),
                                 }};

// The register under its own name, for the statements that read and write it.
EditableTable Register()
{
    EditableTable zipCodes = kZipCodes;
    zipCodes.table = QStringLiteral("zip_codes");
    return zipCodes;
}

std::unique_ptr<DataSet> ZipCodes(CallContext& context)
{
    // Zip codes are text and sort as text, so 11122 comes before 8000. The id comes last to keep
    // the order fixed between rows of equal zip code and city.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM zip_codes ORDER BY zip_code, city, zip_code_id").arg(kZipCodes.SelectList()));
    return ExecToDataSet(query, kZipCodes.Fields());
}

void RequireZipCodes(const DataSet& zipCodes)
{
    const int zipCode = zipCodes.FieldByName(QStringLiteral("ZipCode")).Index();
    // Deleted rows are exempt, since they store nothing. Spaces alone count as missing.
    for (const DeltaRow& row : zipCodes.DeltaRows())
        if (row.status != RowStatus::Deleted && row.values.value(zipCode).toString().trimmed().isEmpty())
            throw FacadeError(facade::kZipCodeMissingCode);
}

// A place is its zip code, city and district; the register holds each once.
void RequireDistinctPlaces(Database& database)
{
    // Looks at the whole table rather than the edited rows, so a clash with an untouched row is
    // found too.
    SqlQuery twice(database, QStringLiteral("SELECT 1 FROM zip_codes GROUP BY zip_code, city, district "
                                            "HAVING COUNT(*) > 1"));
    if (twice.ExecScalar().isValid())
        throw FacadeError(facade::kZipPlaceTakenCode);
}

int SaveZipCodes(CallContext& context, const DataSet& zipCodes)
{
    // Blank zip codes are caught before anything is written, but duplicates only show in the
    // finished table. That last check throws after the write, so it relies on the failed call's
    // changes being rolled back.
    RequireZipCodes(zipCodes);
    ApplyEditedRows(context.Db(), Register(), zipCodes);
    RequireDistinctPlaces(context.Db());
    // Counts deletions as well: one changed, one deleted and one new row give 3.
    return static_cast<int>(zipCodes.DeltaRows().size());
}

} // namespace

QList<Migration> AdminZipCodeMigrations()
{
    // Leaves out zip_code_id, so the new table assigns the numbers while the rows are copied.
    const QString copied = QStringLiteral("zip_code, city, district, state, city_code, district_code, state_code");
    // The order matters: the rows are copied before the old table is dropped, the drop frees the
    // name for the rename, and the index is made on the table under its final name.
    return {{QString(kAdminZipCodeSchemaArea),
             1,
             QStringLiteral("numbered rows of the zip-code register"),
             {kZipCodes.CreateTableStatement(),
              QStringLiteral("INSERT INTO zip_codes_numbered (%1) SELECT %1 FROM zip_codes ORDER BY zip_code, city, "
                             "district")
                  .arg(copied),
              QStringLiteral("DROP TABLE zip_codes"), QStringLiteral("ALTER TABLE zip_codes_numbered RENAME TO zip_codes"),
              QStringLiteral("CREATE INDEX zip_codes_by_zip_code ON zip_codes (zip_code)")},
             {}}};
}

void RegisterAdminZipCodeFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetZipCodes, FacadeCaller::Administrator, ZipCodes);
    // The handler unwraps the shared data set and returns the row count to the client.
    dispatcher.Register(facade::SaveZipCodes, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveZipCodes(context, *rows); });
}

} // namespace qor
