/*
 * Registers the administrators' operations on small code tables, on agreements with their users
 * and specialities, and on read-only lookups. The code tables share one path: a CodeRegister entry
 * describes a table, and the field list, the select and the save are all built from it. An
 * agreement is saved one row at a time, with its references checked first, then the row written,
 * then its links replaced under the saved id. Agreement and lookup recordsets are read through
 * Rows and blank ones come from Empty, both of which check administrator rights first. Saving asks
 * for a system administrator.
 */
#include "EDkStore.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DeltaApply.h"
#include "Dispatcher.h"
#include "EDkAdminFacade.h"
#include "EDkAdminRows.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

namespace EDkAdminRows {

// The rights are checked before the query is prepared. The selected columns have to match
// fieldDefs, so the callers alias them to the recordset's field names.
FacadeDataSet Rows(CallContext& context, const QString& sql, const QList<FieldDef>& fieldDefs, const Bindings& bindings)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), sql);
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return ExecToDataSet(query, fieldDefs);
}

// Gives a recordset with fields but no rows, for the client to fill and send back. It needs no
// query, yet asks for the same rights as Rows.
FacadeDataSet Empty(CallContext& context, const QList<FieldDef>& fieldDefs)
{
    RequireAdminRights(context);
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fieldDefs)
        rows->AddFieldDef(field);
    return rows;
}

// Expects a query that returns a single count. A result without a value converts to 0 and so reads
// as not found. No rights are checked here; the callers have done that.
bool Counted(Database& database, const QString& sql, const Bindings& bindings)
{
    SqlQuery query(database, sql);
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return query.ExecScalar().toLongLong() > 0;
}

// For statements whose effect needs no look at the affected rows. Where that number matters, as
// for the specialities, the caller runs its own SqlQuery.
void Execute(Database& database, const QString& sql, const Bindings& bindings)
{
    SqlQuery query(database, sql);
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    query.Exec();
}

// Returns the named cells of the rows that are not deleted, each combination once and in the order
// of the delta. Rows for users 5, 5 and a deleted 7 give just 5.
QList<QVariantList> KeptRows(const DataSet& delta, const QStringList& fieldNames)
{
    QList<QVariantList> kept;
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            continue;
        QVariantList values;
        for (const QString& name : fieldNames)
            values.append(DeltaCell(delta, row, name));
        // Compares whole value lists, so two specialities with the same type but different numbers
        // are both kept.
        if (!kept.contains(values))
            kept.append(values);
    }
    return kept;
}

} // namespace EDkAdminRows

namespace {

using namespace EDkAdminRows;

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

// Field sizes for the descriptions of the code registers and for the two parts of a speciality
// key.
constexpr int kDescriptionSize = 200;
constexpr int kSpecialitySize = 10;

// A code register: its table, the code's column and size, whether it keeps a sort order, and the
// stored rows that use a code (a query counting them for :code).
struct CodeRegister {
    // A reference, so the operations named here must outlive the register entry.
    const facade::CodeRegisterOps& ops;
    QString table;
    QString codeField;
    int codeSize;
    bool sortOrder;
    QStringList usedBy;
};

// The list is static because the registered handlers keep references to its entries. A list built
// anew on each call would leave them dangling. A new register needs only an entry here, with a
// usedBy query for each table that stores its code.
const QList<CodeRegister>& CodeRegisters()
{
    static const QList<CodeRegister> registers{
        {facade::kArticleGroupOps,
         QStringLiteral("edk_article_groups"),
         fields::kArticleGroup,
         1,
         false,
         {QStringLiteral("SELECT COUNT(*) FROM edk_articles WHERE articlegroup = :code")}},
        {facade::kPatientGroupOps,
         QStringLiteral("edk_patient_groups"),
         fields::kPatientGroup,
         1,
         true,
         {QStringLiteral("SELECT COUNT(*) FROM edk_patient_data WHERE patientgroup = :code")}},
        {facade::kHealthInsuranceGroupOps,
         QStringLiteral("edk_health_insurance_groups"),
         fields::kHealthInsuranceGroup,
         1,
         false,
         {QStringLiteral("SELECT COUNT(*) FROM edk_patient_data WHERE healthinsurancegroup = :code")}},
        {facade::kInvoiceTypeOps,
         QStringLiteral("edk_invoice_types"),
         fields::kInvoiceType,
         2,
         false,
         {QStringLiteral("SELECT COUNT(*) FROM edk_agreements WHERE invoicetype = :code")}},
        {facade::kOrganizationTypeOps,
         QStringLiteral("edk_organization_types"),
         fields::kOrganizationType,
         8,
         false,
         {QStringLiteral("SELECT COUNT(*) FROM edk_agreements WHERE organizationtype = :code")}},
    };
    return registers;
}

// Used for reading, for blank recordsets and for the columns written, so the three stay in step.
// The sort order appears only where the register keeps one.
QList<FieldDef> FieldsOf(const CodeRegister& codes)
{
    QList<FieldDef> result{TextField(codes.codeField, codes.codeSize), TextField(fields::kDescription, kDescriptionSize)};
    if (codes.sortOrder)
        result.append(IntegerField(fields::kSortOrder));
    return result;
}

// Names the database column in lower case and gives it the field's own spelling as alias. Table
// and column names cannot be bound as parameters, so they are put into the text from the fixed
// register entries.
QString SelectOf(const CodeRegister& codes)
{
    QString select =
        QStringLiteral("SELECT %1 AS %2, description AS Description").arg(codes.codeField.toLower(), codes.codeField);
    if (codes.sortOrder)
        select += QStringLiteral(", sortorder AS SortOrder");
    return select + QStringLiteral(" FROM ") + codes.table;
}

FacadeDataSet CodeRows(CallContext& context, const CodeRegister& codes)
{
    RequireAdminRights(context);
    // The arg call applies to the ORDER BY part alone, because it follows the parentheses around
    // the choice. With a sort order, rows that share it are ordered by code.
    SqlQuery query(context.Db(), SelectOf(codes) + (codes.sortOrder ? QStringLiteral(" ORDER BY sortorder, %1")
                                                                    : QStringLiteral(" ORDER BY %1"))
                                                       .arg(codes.codeField.toLower()));
    return ExecToDataSet(query, FieldsOf(codes));
}

// An unknown code gives a recordset without rows, not an error.
FacadeDataSet CodeRow(CallContext& context, const CodeRegister& codes, const QString& code)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), SelectOf(codes) + QStringLiteral(" WHERE %1 = :code").arg(codes.codeField.toLower()));
    query.Bind(QStringLiteral("code"), code);
    return ExecToDataSet(query, FieldsOf(codes));
}

// The rows still to be written get the column's default where they carry a null.
void DefaultNulls(DataSet& rows, const QString& fieldName, const QVariant& value)
{
    // Only rows with a null are edited, so the others keep their state in the delta. The loop
    // moves the recordset's cursor to the end.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!rows.FieldByName(fieldName).IsNull())
            continue;
        rows.Edit();
        rows.FieldByName(fieldName).SetValue(value);
        rows.Post();
    }
}

// Fills in defaults, checks every row of the delta and only then writes. A refusal in the last row
// therefore comes before this method has written the first one.
void SaveCodes(CallContext& context, const CodeRegister& codes, DataSet& rows)
{
    RequireSystemAdmin(context);
    // The defaults have to be in place before the delta is read and applied, or the nulls would go
    // to the table.
    DefaultNulls(rows, fields::kDescription, QString());
    if (codes.sortOrder)
        DefaultNulls(rows, fields::kSortOrder, 0);
    const QString codeColumn = codes.codeField.toLower();
    const QString exists = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :code").arg(codes.table, codeColumn);
    for (const DeltaRow& row : rows.DeltaRows()) {
        // A deleted row's code is asked for with the last argument set, in the same way as
        // SaveAgreement reads the id of a deleted agreement.
        const QVariant code = DeltaCell(rows, row, codes.codeField, row.status == RowStatus::Deleted);
        // Compares with the stored rows, which are still unchanged at this point. A code that is
        // deleted and added again in one delta therefore counts as taken.
        if (row.status == RowStatus::New && Counted(context.Db(), exists, {{QStringLiteral("code"), code}}))
            throw FacadeError(facade::kCodeTakenCode);
        // One use is enough to refuse the deletion. Without this check, articles, patients or
        // agreements would keep a code that no longer has a description.
        if (row.status == RowStatus::Deleted)
            for (const QString& use : codes.usedBy)
                if (Counted(context.Db(), use, {{QStringLiteral("code"), code}}))
                    throw FacadeError(facade::kInUseCode);
    }
    // The register's own code column serves to find a row, as these tables have no separate
    // number. The columns are added from FieldsOf, so a sort order is written only to a table that
    // has one.
    TableSpec spec{codes.table, {codeColumn}, {}, QString(), {}};
    for (const FieldDef& field : FieldsOf(codes))
        spec.columns.append({field.name.toLower(), field.type, field.size});
    ApplyDelta(context.Db(), spec, rows);
}

// The handlers run long after this method has returned and capture the entry by reference, so
// codes must be an element of the static list and not a copy. Reading and blank rows are open to
// administrators, while saving needs a system administrator.
void RegisterCodeRegister(Dispatcher& dispatcher, const CodeRegister& codes)
{
    dispatcher.Register(codes.ops.list, FacadeCaller::Administrator,
                        [&codes](CallContext& context) { return CodeRows(context, codes); });
    dispatcher.Register(codes.ops.create, FacadeCaller::Administrator,
                        [&codes](CallContext& context) { return Empty(context, FieldsOf(codes)); });
    dispatcher.Register(codes.ops.one, FacadeCaller::Administrator,
                        [&codes](CallContext& context, const QString& code) { return CodeRow(context, codes, code); });
    dispatcher.Register(codes.ops.save, FacadeCaller::SystemAdministrator,
                        [&codes](CallContext& context, const FacadeDataSet& rows) { SaveCodes(context, codes, *rows); });
}

// Type and number together identify a speciality. The lookup adds the name to these two fields,
// while an agreement's speciality rows carry just the key.
QList<FieldDef> SpecialityKeyFields()
{
    return {TextField(fields::kSpecialityType, kSpecialitySize), TextField(fields::kSpecialityNr, kSpecialitySize)};
}

// Shared by the stored users and the blank recordset, so what a client reads and what it sends
// back have the same shape.
const QList<FieldDef> kUserFields{IntegerField(fields::kUserID)};

// The agreement's unit, codes and address exist where they are given.
void RequireAgreementReferences(Database& database, const DataSet& agreement, const DeltaRow& row)
{
    // Pairs each field with the query that counts its value in the table it refers to.
    const struct {
        QString field;
        QString sql;
    } references[] = {
        {fields::kUnitID, QStringLiteral("SELECT COUNT(*) FROM units WHERE unit_id = :value")},
        {fields::kInvoiceType, QStringLiteral("SELECT COUNT(*) FROM edk_invoice_types WHERE invoicetype = :value")},
        {fields::kOrganizationType,
         QStringLiteral("SELECT COUNT(*) FROM edk_organization_types WHERE organizationtype = :value")},
        {fields::kAddressID, QStringLiteral("SELECT COUNT(*) FROM addresses WHERE address_id = :value")},
    };
    for (const auto& reference : references) {
        const QVariant value = DeltaCell(agreement, row, reference.field);
        // The unit must be given, so a null is not skipped but goes into the query. There unit_id
        // = NULL matches no row, the count is 0 and the agreement is refused. A null invoice type,
        // organization type or address is passed over.
        const bool required = reference.field == fields::kUnitID;
        if (value.isNull() && !required)
            continue;
        if (!Counted(database, reference.sql, {{QStringLiteral("value"), value}}))
            throw FacadeError(facade::kAgreementReferenceCode);
    }
}

// The stored rows that keep an agreement: its bills, referrals, invoices, payments, collective
// bills and the patients' default agreements.
void RequireAgreementUnused(Database& database, const QVariant& agreementId)
{
    // Stops at the first table that still holds the agreement. The link tables for users and
    // specialities are left out on purpose: their rows belong to the agreement and are deleted
    // with it.
    for (const QString& table :
         {QStringLiteral("edk_bills"), QStringLiteral("edk_referrals"), QStringLiteral("edk_invoices"),
          QStringLiteral("edk_payments"), QStringLiteral("edk_collective_bills"), QStringLiteral("edk_patient_data")})
        if (Counted(database, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE agreementid = :id").arg(table),
                    {{QStringLiteral("id"), agreementId}}))
            throw FacadeError(facade::kInUseCode);
}

// The users given become the agreement's users; a user who stays keeps his options.
void ReplaceAgreementUsers(Database& database, int agreementId, const DataSet& users)
{
    // Works out the difference between the two sets instead of deleting and inserting everything,
    // because a stored row also carries the user's options. With stored users 1, 2, 3 and given
    // users 2, 3, 4, user 1 is deleted, user 4 is inserted, and the rows of 2 and 3 are not
    // touched.
    QSet<qint64> kept;
    for (const QVariantList& row : KeptRows(users, {fields::kUserID}))
        kept.insert(row.first().toLongLong());
    SqlQuery stored(database, QStringLiteral("SELECT userid FROM edk_agreement_users WHERE agreementid = :id"));
    stored.Bind(QStringLiteral("id"), agreementId).Exec();
    QSet<qint64> storedUsers;
    // The stored ids are read completely before the first change, so the deletes below do not
    // alter a result that is still being read.
    while (stored.Next())
        storedUsers.insert(stored.Value(0).toLongLong());
    const Bindings agreement{{QStringLiteral("id"), agreementId}};
    for (const qint64 userId : storedUsers - kept)
        Execute(database, QStringLiteral("DELETE FROM edk_agreement_users WHERE agreementid = :id AND userid = :user"),
                agreement + Bindings{{QStringLiteral("user"), userId}});
    for (const qint64 userId : kept - storedUsers) {
        // Only users being added are looked up. One who is already linked stays without a new
        // check.
        if (!Counted(database, QStringLiteral("SELECT COUNT(*) FROM users WHERE user_id = :user"),
                     {{QStringLiteral("user"), userId}}))
            throw FacadeError(facade::kAgreementReferenceCode);
        Execute(database, QStringLiteral("INSERT INTO edk_agreement_users (agreementid, userid) VALUES (:id, :user)"),
                agreement + Bindings{{QStringLiteral("user"), userId}});
    }
}

// The specialities given become the agreement's, each with its name.
void ReplaceAgreementSpecialities(Database& database, int agreementId, const DataSet& specialities)
{
    // Here the rows can be deleted and written anew, since the name is fetched again from
    // edk_specialities. An empty recordset leaves the agreement without specialities.
    Execute(database, QStringLiteral("DELETE FROM edk_agreement_specialities WHERE agreementid = :id"),
            {{QStringLiteral("id"), agreementId}});
    // A pair sent twice comes back once, so it is not inserted a second time.
    for (const QVariantList& row : KeptRows(specialities, {fields::kSpecialityType, fields::kSpecialityNr})) {
        // The insert takes its row from edk_specialities, which copies the name and checks the
        // pair in one statement. The client sends only type and number.
        SqlQuery insert(database, QStringLiteral("INSERT INTO edk_agreement_specialities (agreementid, specialitytype, "
                                                 "specialitynr, name) SELECT :id, specialitytype, specialitynr, name "
                                                 "FROM edk_specialities WHERE specialitytype = :type AND "
                                                 "specialitynr = :nr"));
        insert.Bind(QStringLiteral("id"), agreementId)
            .Bind(QStringLiteral("type"), row.at(0))
            .Bind(QStringLiteral("nr"), row.at(1))
            .Exec();
        // An unknown pair selects nothing and inserts 0 rows, which no database error would
        // report. More than one match is refused as well.
        if (insert.RowsAffected() != 1)
            throw FacadeError(facade::kAgreementReferenceCode);
    }
}

// Removes the rows that hang on an agreement. SaveAgreement calls it after the check for use and
// before the agreement itself is deleted.
void DeleteAgreementLinks(Database& database, const QVariant& agreementId)
{
    for (const QString& table : {QStringLiteral("edk_agreement_users"), QStringLiteral("edk_agreement_specialities")})
        Execute(database, QStringLiteral("DELETE FROM %1 WHERE agreementid = :id").arg(table),
                {{QStringLiteral("id"), agreementId}});
}

// An administrator of the stored agreement's unit (none for no such agreement: only a system
// administrator's rows, which are none).
void RequireAgreementAdministered(CallContext& context, int agreementId)
{
    // When the query gives no value, toInt turns it into 0, and that is the unit the rights are
    // checked for.
    const QVariant unit = SqlQuery(context.Db(),
                                   QStringLiteral("SELECT unitid FROM edk_agreements WHERE agreementid = :agreement"))
                              .Bind(QStringLiteral("agreement"), agreementId)
                              .ExecScalar();
    RequireUnitAdministered(context, unit.toInt());
}

// Handles a new, changed or deleted agreement and returns its id. A null users or specialities
// pointer leaves those links as stored, while a recordset without rows removes them.
int SaveAgreement(CallContext& context, DataSet& agreement, const DataSet* users, const DataSet* specialities)
{
    RequireSystemAdmin(context);
    const QList<DeltaRow> rows = agreement.DeltaRows();
    // The links are sent without an agreement id and one id is returned, so exactly one agreement
    // row must come with them. An empty delta is refused too.
    if (rows.size() != 1)
        throw FacadeError(facade::kOneRowAtATimeCode);
    const DeltaRow& row = rows.first();
    Database& database = context.Db();
    if (row.status == RowStatus::Deleted) {
        // The order matters: the id is read while the row is still in the delta, the check for use
        // comes before the first delete, and the links go before the agreement they point to.
        const QVariant agreementId = DeltaCell(agreement, row, fields::kAgreementID, true);
        RequireAgreementUnused(database, agreementId);
        DeleteAgreementLinks(database, agreementId);
        ApplyEditedRows(database, EDkTables::Agreements(), agreement);
        return agreementId.toInt();
    }
    // Checked before the write, so a wrong unit, code or address is reported with its own error
    // code and the agreement row is not written.
    RequireAgreementReferences(database, agreement, row);
    const QList<qint64> newIds = ApplyEditedRows(database, EDkTables::Agreements(), agreement);
    // The link rows need the agreement's id, and a new agreement has one only after it is written.
    // That is why users and specialities come last.
    const int agreementId = LastSavedKey(agreement, fields::kAgreementID, newIds);
    if (users)
        ReplaceAgreementUsers(database, agreementId, *users);
    if (specialities)
        ReplaceAgreementSpecialities(database, agreementId, *specialities);
    return agreementId;
}

// Unit administrators may read, blank recordsets are for administrators and saving is for system
// administrators. The reads that take an agreement id first check the unit of that agreement,
// since the caller level alone says nothing about which unit it belongs to.
void RegisterAgreements(Dispatcher& dispatcher)
{
    // Some handlers keep this reference after the method has returned, so Agreements() has to give
    // an object that lives as long as the dispatcher.
    const EditableTable& table = EDkTables::Agreements();
    dispatcher.Register(facade::GetAgreements, FacadeCaller::UnitAdministrator, [](CallContext& context) {
        // A unit administrator's are those of his unit.
        const bool allUnits = context.CurrentSession().adminLevel >= kSystemAdminLevel;
        // For a system administrator :all is true and the unit no longer matters. For others it is
        // false and only the rows of the scope's unit remain. Equal names are ordered by id, which
        // keeps the list stable.
        return Rows(context,
                    QStringLiteral("SELECT agreementid AS AgreementID, name AS Name FROM edk_agreements "
                                   "WHERE :all OR unitid = :unit ORDER BY name, agreementid"),
                    {IntegerField(fields::kAgreementID), TextField(fields::kName, 100)},
                    {{QStringLiteral("all"), allUnits}, {QStringLiteral("unit"), context.ScopeUnitId()}});
    });
    dispatcher.Register(facade::GetAgreement, FacadeCaller::UnitAdministrator, [&table](CallContext& context, int agreementId) {
        // Must come before the query: Rows checks for administrator rights in general and not for
        // this agreement's unit.
        RequireAgreementAdministered(context, agreementId);
        // The select list and the fields come from the same table description, so a column added
        // there appears in both.
        return Rows(context, QStringLiteral("SELECT %1 FROM edk_agreements WHERE agreementid = :id").arg(table.SelectList()),
                    table.Fields(), {{QStringLiteral("id"), agreementId}});
    });
    dispatcher.Register(facade::NewAgreement, FacadeCaller::Administrator,
                        [&table](CallContext& context) { return Empty(context, table.Fields()); });
    dispatcher.Register(facade::GetAgreementUsers, FacadeCaller::UnitAdministrator, [](CallContext& context, int agreementId) {
        RequireAgreementAdministered(context, agreementId);
        return Rows(context,
                    QStringLiteral("SELECT userid AS UserID FROM edk_agreement_users WHERE agreementid = :id "
                                   "ORDER BY userid"),
                    kUserFields, {{QStringLiteral("id"), agreementId}});
    });
    dispatcher.Register(facade::NewAgreementUsers, FacadeCaller::Administrator,
                        [](CallContext& context) { return Empty(context, kUserFields); });
    dispatcher.Register(
        facade::GetAgreementSpeciality, FacadeCaller::UnitAdministrator, [](CallContext& context, int agreementId) {
            // The same check as for the agreement itself, so its specialities cannot be read from
            // outside the unit.
            RequireAgreementAdministered(context, agreementId);
            return Rows(context,
                        QStringLiteral("SELECT specialitytype AS SpecialityType, specialitynr AS SpecialityNr FROM "
                                       "edk_agreement_specialities WHERE agreementid = :id ORDER BY specialitytype, "
                                       "specialitynr"),
                        SpecialityKeyFields(), {{QStringLiteral("id"), agreementId}});
        });
    dispatcher.Register(facade::NewAgreementSpeciality, FacadeCaller::Administrator,
                        [](CallContext& context) { return Empty(context, SpecialityKeyFields()); });
    dispatcher.Register(facade::SaveAgreement, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& agreement, const std::optional<FacadeDataSet>& users,
                           const std::optional<FacadeDataSet>& specialities) {
                            // An absent recordset becomes a null pointer, which keeps "not sent"
                            // apart from "sent without rows". SaveAgreement leaves the links alone
                            // in the first case and clears them in the second.
                            return SaveAgreement(context, *agreement, users ? users->get() : nullptr,
                                                 specialities ? specialities->get() : nullptr);
                        });
}

// Read-only lists for the administrator's choices. Each query ends its ordering with an id or a
// full key, so rows with equal names or numbers do not change places between calls.
void RegisterLookups(Dispatcher& dispatcher)
{
    // The operation has an int parameter that the handler leaves unnamed, so the list is the same
    // whatever number is sent.
    dispatcher.Register(facade::GetSpecialities, FacadeCaller::Administrator, [](CallContext& context, int) {
        return Rows(context,
                    QStringLiteral("SELECT specialitytype AS SpecialityType, specialitynr AS SpecialityNr, name AS "
                                   "Name FROM edk_specialities ORDER BY specialitytype, specialitynr"),
                    SpecialityKeyFields() + QList<FieldDef>{TextField(fields::kName, 100)});
    });
    dispatcher.Register(
        facade::GetAddressesByMessageType, FacadeCaller::Administrator, [](CallContext& context, const QString& messageType) {
            // The join leaves out addresses that have no row for the message type asked for, so an
            // unknown type gives an empty list.
            return Rows(context,
                        QStringLiteral("SELECT a.address_id AS AddressID, a.name AS Name FROM addresses a JOIN "
                                       "address_message_types m ON m.address_id = a.address_id WHERE m.msg_type = :type "
                                       "ORDER BY a.name, a.address_id"),
                        {IntegerField(fields::kAddressID), TextField(fields::kName)}, {{QStringLiteral("type"), messageType}});
        });
    // Lists active units only. RequireAgreementReferences does not look at that flag, so an
    // agreement of an inactive unit can still be saved. The flag is bound as a boolean, which
    // avoids writing a literal that backends spell differently.
    dispatcher.Register(facade::GetUnits, FacadeCaller::Administrator, [](CallContext& context) {
        return Rows(context,
                    QStringLiteral("SELECT unit_id AS UnitID, name AS Name FROM units WHERE active = :yes ORDER BY "
                                   "name, unit_id"),
                    {IntegerField(fields::kUnitID), TextField(fields::kName, 200)}, {{QStringLiteral("yes"), true}});
    });
    dispatcher.Register(facade::GetArticles, FacadeCaller::Administrator, [](CallContext& context) {
        // As for agreements, columns and fields are taken from one description and cannot drift
        // apart.
        const EditableTable& articles = EDkTables::Articles();
        return Rows(context,
                    QStringLiteral("SELECT %1 FROM edk_articles ORDER BY articlenr, inconveniencecode, specialitytype, "
                                   "specialitynr, edkarticleid")
                        .arg(articles.SelectList()),
                    articles.Fields());
    });
    dispatcher.Register(facade::GetArticleCodes, FacadeCaller::Administrator, [](CallContext& context) {
        const EditableTable& codes = EDkTables::ArticleCodes();
        return Rows(context,
                    QStringLiteral("SELECT %1 FROM edk_article_codes ORDER BY articlecode, articlenr, edkarticlecodeid")
                        .arg(codes.SelectList()),
                    codes.Fields());
    });
}

} // namespace

// The loop must run over references to the static entries, because the handlers keep them. Five
// registers with four operations each give 20 registrations before the agreements and lookups are
// added.
void RegisterEDkAdminCatalogue(Dispatcher& dispatcher)
{
    for (const CodeRegister& codes : CodeRegisters())
        RegisterCodeRegister(dispatcher, codes);
    RegisterAgreements(dispatcher);
    RegisterLookups(dispatcher);
}

} // namespace qor
