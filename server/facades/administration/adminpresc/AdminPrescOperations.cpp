/*
 * Keeps the prescription settings of two national editions, Swedish and Danish, each in a table of
 * at most one row. An edition is described once as data: its columns, the fields that name code
 * systems and its operation ids. The migrations, the reads and the saves all work from that
 * description, so the same functions serve both. A save is checked first, then written, then the
 * number of rows is counted.
 */
#include "AdminPrescOperations.h"

#include "AdminPrescFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QRegularExpression>

#include <algorithm>

namespace qor {

namespace {

namespace facade = AdminPrescFacade;
namespace fields = AdminPrescFacade::Fields;

// The migration versions of the area; the lead may renumber them in this one place.
constexpr int kSVSettingsMigration = 1;
constexpr int kDKSettingsMigration = 2;

// The column refers to the terms table only. Whether the term is also a code system is not
// something that reference can tell, so RequireSettings looks it up.
EditableColumn CodeSystemColumn(const QString& column, const QString& field)
{
    return {column, IntegerField(field), {}, false, QStringLiteral("terms (term_id)")};
}

// Shared by both editions, which lets RequireSettings check the two lists without asking which
// edition it has.
const QList<EditableColumn> kPharmacyListColumns{
    {QStringLiteral("central_pharmacy_list"), MemoField(fields::kCentralPharmacyList)},
    {QStringLiteral("delegate_pharmacy_list"), MemoField(fields::kDelegatePharmacyList)}};

// One edition: its table, the fields that name code systems and its operations.
struct TEdition {
    EditableTable table;
    // Each name must be a field of the table above, because RequireSettings looks it up there in
    // the record set.
    QStringList codeSystemFields;
    facade::TPrescSettingsOps ops;
};

// The static local is built on first use and lives until the program ends. The registered handlers
// hold references to it, so it must not become a temporary.
const TEdition& Swedish()
{
    static const TEdition edition{
        {QStringLiteral("presc_sv_settings"),
         QList<EditableColumn>{{QStringLiteral("settings_id"), IntegerField(fields::kSettingsID)},
                               CodeSystemColumn(QStringLiteral("workplace_code_sys"), fields::kWorkPlaceCodeSys),
                               CodeSystemColumn(QStringLiteral("prescriber_code_sys"), fields::kPrescriberCodeCodeSys),
                               CodeSystemColumn(QStringLiteral("plusgiro_code_sys"), fields::kPlusGiroCodeSys),
                               CodeSystemColumn(QStringLiteral("bankgiro_code_sys"), fields::kBankGiroCodeSys)} +
             kPharmacyListColumns +
             QList<EditableColumn>{{QStringLiteral("password_required"), BooleanField(fields::kPasswordRequired)}}},
        {fields::kWorkPlaceCodeSys, fields::kPrescriberCodeCodeSys, fields::kPlusGiroCodeSys, fields::kBankGiroCodeSys},
        facade::kSVOps};
    return edition;
}

// Has two code system fields and no password column; otherwise it is handled as the Swedish
// edition is.
const TEdition& Danish()
{
    static const TEdition edition{
        {QStringLiteral("presc_dk_settings"),
         QList<EditableColumn>{{QStringLiteral("settings_id"), IntegerField(fields::kSettingsID)},
                               CodeSystemColumn(QStringLiteral("workplace_code_sys"), fields::kWorkplaceCodeSys),
                               CodeSystemColumn(QStringLiteral("authorization_id_sys"), fields::kAuthorizationIDSys)} +
             kPharmacyListColumns},
        {fields::kWorkplaceCodeSys, fields::kAuthorizationIDSys},
        facade::kDKOps};
    return edition;
}

FacadeDataSet Settings(CallContext& context, const TEdition& edition)
{
    // The result has no row until settings are first saved.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM %2 ORDER BY settings_id").arg(edition.table.SelectList(), edition.table.table));
    return ExecToDataSet(query, edition.table.Fields());
}

// The code systems of a code scope: "person" for the users' codes, "unit" for the units'.
const QString kCodeSystems = QStringLiteral("SELECT c.term_id AS TermID, t.term_name AS TermName FROM report_code_terms c "
                                            "JOIN terms t ON t.term_id = c.term_id WHERE c.scope = :scope");

// The scope picks the list; the term id settles the order of equal names.
FacadeDataSet CodeSystems(CallContext& context, const QString& scope)
{
    SqlQuery query(context.Db(), kCodeSystems + QStringLiteral(" ORDER BY t.term_name, c.term_id"));
    query.Bind(QStringLiteral("scope"), scope);
    return ExecToDataSet(query, {IntegerField(fields::kTermID), TextField(fields::kTermName, 200)});
}

// Membership in either scope is enough, whichever field the term is meant for.
bool IsUserOrUnitCodeSystem(Database& database, const QVariant& termId)
{
    SqlQuery query(database, QStringLiteral("SELECT 1 FROM report_code_terms WHERE scope IN ('person', 'unit') "
                                            "AND term_id = :term"));
    query.Bind(QStringLiteral("term"), termId).Exec();
    return query.Next();
}

// Every line of a list a decimal address id; empty lines are no entries.
bool IsPharmacyList(const QString& list)
{
    // Nine digits at most keep an id within a 32-bit integer, as 999999999 is below 2147483647.
    // "12\r\n\r\n7" passes, "12, 7" does not, and an empty list passes because it has no lines to
    // fail.
    static const QRegularExpression id(QStringLiteral("^[0-9]{1,9}$"));
    const QStringList lines = list.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    return std::ranges::all_of(lines, [](const QString& line) { return id.match(line).hasMatch(); });
}

// Throws on the first bad value and writes nothing, so it has to run before ApplyEditedRows.
void RequireSettings(Database& database, const TEdition& edition, const DataSet& settings)
{
    for (const DeltaRow& row : settings.DeltaRows()) {
        // A row that is going away is not checked, so settings with outdated values can still be
        // deleted.
        if (row.status == RowStatus::Deleted)
            continue;
        for (const QString& field : edition.codeSystemFields) {
            const int index = settings.FieldByName(field).Index();
            const QVariant termId = row.values.value(index);
            // A stored setting may name a term since taken out of the code systems.
            const bool kept = row.status == RowStatus::Modified && termId == row.originals.value(index);
            // Null means that no code system is chosen. If term 40 has left the code systems, a
            // stored row that already has 40 can still be saved with other changes, but a new row
            // or a switch to 40 is refused.
            if (!termId.isNull() && !kept && !IsUserOrUnitCodeSystem(database, termId))
                throw FacadeError(facade::kPrescCodeSystemUnknownCode);
        }
        // A null list reads as empty text and passes.
        for (const QString& field : {fields::kCentralPharmacyList, fields::kDelegatePharmacyList})
            if (!IsPharmacyList(row.values.value(settings.FieldByName(field).Index()).toString()))
                throw FacadeError(facade::kPharmacyListLineCode);
    }
}

// A new row only where none is kept.
void UpdateSettings(CallContext& context, const TEdition& edition, const DataSet& settings)
{
    RequireSettings(context.Db(), edition, settings);
    ApplyEditedRows(context.Db(), edition.table, settings);
    // Counted after the write, because one delta may delete the old row and add another: that ends
    // at 1 and is accepted. A second row beside a kept one gives 2 and throws, and the throw must
    // then undo the insert.
    SqlQuery count(context.Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(edition.table.table));
    if (count.ExecScalar().toInt() > 1)
        throw FacadeError(facade::kPrescSettingsOneRowCode);
}

// An unknown address gives an empty record set, not an error.
FacadeDataSet Pharmacy(CallContext& context, int addressId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name FROM addresses WHERE address_id = :address"));
    query.Bind(QStringLiteral("address"), addressId);
    return ExecToDataSet(query, {TextField(fields::kName, 100)});
}

// The handlers run long after this function returns and capture the edition by reference, so pass
// only an edition that outlives the dispatcher.
void RegisterEdition(Dispatcher& dispatcher, const TEdition& edition)
{
    dispatcher.Register(edition.ops.getSettings, FacadeCaller::Administrator,
                        [&edition](CallContext& context) { return Settings(context, edition); });
    dispatcher.Register(edition.ops.updateSettings, FacadeCaller::SystemAdministrator,
                        [&edition](CallContext& context, const FacadeDataSet& settings) {
                            UpdateSettings(context, edition, *settings);
                        });
    // The user and unit lists do not depend on the edition; only the operation ids they are
    // registered under differ.
    dispatcher.Register(edition.ops.getUserCodeSystems, FacadeCaller::Administrator,
                        [](CallContext& context) { return CodeSystems(context, QStringLiteral("person")); });
    dispatcher.Register(edition.ops.getUnitCodeSystems, FacadeCaller::Administrator,
                        [](CallContext& context) { return CodeSystems(context, QStringLiteral("unit")); });
}

} // namespace

// The create statements come from the same column lists that reads and saves use, so altering an
// edition's columns also alters the text of its migration.
QList<Migration> AdminPrescMigrations()
{
    return {{QStringLiteral("adminpresc"),
             kSVSettingsMigration,
             QStringLiteral("the Swedish prescription settings"),
             {Swedish().table.CreateTableStatement()},
             {}},
            {QStringLiteral("adminpresc"),
             kDKSettingsMigration,
             QStringLiteral("the Danish prescription settings"),
             {Danish().table.CreateTableStatement()},
             {}}};
}

void RegisterAdminPrescFacades(Dispatcher& dispatcher)
{
    RegisterEdition(dispatcher, Swedish());
    RegisterEdition(dispatcher, Danish());
    // The pharmacy lookup belongs to neither edition and is registered once.
    dispatcher.Register(facade::GetPharmacy, FacadeCaller::Administrator, Pharmacy);
}

} // namespace qor
