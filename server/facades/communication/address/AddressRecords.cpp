/*
 * Keeps the address register: the column tables for addresses and persons, the selects that return
 * them as datasets, and the checked saving of edited rows. Most reads go through TableRows to
 * QueryRows, which binds the values and hands the query to RowsResult. SaveAddresses and
 * SavePersons look at every row of a delta before ApplyEditedRows writes it, and a failed check
 * leaves as a FacadeError. Deleting an address also clears the rows that hang on it, which must
 * happen before the address itself goes.
 */
#include "AddressRecords.h"

#include "AddressFacade.h"
#include "AddressSchema.h"
#include "AddressSimilarity.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

// Unlike the other optional text columns, eid is listed without a third value, so an address
// without an EID keeps a null there. That matters because the unique index on eid lets nulls
// repeat but no other value, and RequireEidFree takes null to mean no EID.
const EditableTable kAddresses = {
    QStringLiteral("addresses"),
    {
        {QStringLiteral("address_id"), IntegerField(kAddressID)},
        {QStringLiteral("name"), TextField(kName, 200), {}, true},
        {QStringLiteral("address1"), TextField(kAddress1, 200), QString()},
        {QStringLiteral("address2"), TextField(kAddress2, 200), QString()},
        {QStringLiteral("zip_code"), TextField(kZipCode, 20), QString()},
        {QStringLiteral("city"), TextField(kCity, 100), QString()},
        {QStringLiteral("state"), TextField(kState, 100), QString()},
        {QStringLiteral("district"), TextField(kDistrict, 100), QString()},
        {QStringLiteral("country"), TextField(kCountry, 100), QString()},
        {QStringLiteral("phone_number"), TextField(kPhoneNumber, 40), QString()},
        {QStringLiteral("fax_number"), TextField(kFaxNumber, 40), QString()},
        {QStringLiteral("email"), TextField(kEmail, 100), QString()},
        {QStringLiteral("home_page"), TextField(kHomePage, 200), QString()},
        {QStringLiteral("eid"), TextField(kEID, 40)},
        {QStringLiteral("comment"), MemoField(kComment), QString()},
        {QStringLiteral("active"), BooleanField(kActive), true},
        {QStringLiteral("user_code_sys_id"), IntegerField(kUserCodeSysID), {}, false, QStringLiteral("terms (term_id)")},
    }};

// The two closing arguments tie address_id to addresses (address_id), which is why an address's
// persons are deleted before the address.
const EditableTable kPersons = {QStringLiteral("address_persons"),
                                {
                                    {QStringLiteral("person_id"), IntegerField(kPersonID)},
                                    {QStringLiteral("address_id"), IntegerField(kAddressID)},
                                    {QStringLiteral("name"), TextField(kName, 200), {}, true},
                                    {QStringLiteral("title"), TextField(kTitle, 100), QString()},
                                    {QStringLiteral("phone_number"), TextField(kPhoneNumber, 40), QString()},
                                    {QStringLiteral("mobile_phone"), TextField(kMobilePhone, 40), QString()},
                                    {QStringLiteral("email"), TextField(kEmail, 100), QString()},
                                    {QStringLiteral("pager"), TextField(kPager, 40), QString()},
                                    {QStringLiteral("eid"), TextField(kEID, 40)},
                                    {QStringLiteral("comment"), MemoField(kComment), QString()},
                                    {QStringLiteral("active"), BooleanField(kActive), true},
                                },
                                QStringLiteral("address_id"),
                                QStringLiteral("addresses (address_id)")};

} // namespace

const EditableTable& AddressesTable()
{
    return kAddresses;
}

const EditableTable& AddressPersonsTable()
{
    return kPersons;
}

namespace {

QCborArray TableRows(CallContext& context, const EditableTable& table, const QString& where, const QVariantHash& bindings)
{
    // The condition ends the statement, so callers may add an ORDER BY to it. All three parts go
    // into one arg call, which leaves any percent sign inside a part untouched.
    return QueryRows(context, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(table.SelectList(), table.table, where),
                     table.Fields(), bindings);
}

// The values a delta row holds for the named fields.
class DeltaFields {
public:
    // Keeps a reference, not a copy: the delta must outlive this object.
    explicit DeltaFields(const DataSet& delta) : m_delta(delta) {}
    QVariant Of(const DeltaRow& row, QLatin1StringView field) const { return row.values[Index(field)]; }
    QVariant OriginalOf(const DeltaRow& row, QLatin1StringView field) const
    {
        // A row without originals, such as a new one, gives null instead of an index out of range.
        return row.originals.isEmpty() ? QVariant() : row.originals[Index(field)];
    }

private:
    int Index(QLatin1StringView field) const { return m_delta.FieldByName(field).Index(); }
    const DataSet& m_delta;
};

bool IsBlank(const QVariant& value)
{
    // A null converts to an empty string, so it counts as blank just as a run of spaces does.
    return value.toString().trimmed().isEmpty();
}

bool ChangesField(const DeltaFields& fields, const DeltaRow& row, QLatin1StringView field)
{
    const QVariant value = fields.Of(row, field);
    // A new row has nothing to compare with, so whatever is set in it counts as a change.
    if (row.status == RowStatus::New)
        return !value.isNull();
    const QVariant original = fields.OriginalOf(row, field);
    // Null and an empty text both convert to an empty string, so nullness is compared on its own:
    // going from null to an empty text is a change. Comparing as text makes 5 equal to 5 even when
    // the two variants hold different integer types.
    return value.isNull() != original.isNull() || value.toString() != original.toString();
}

void RequireEidFree(CallContext& context, const QVariant& eid, const QVariant& addressId)
{
    // No EID is allowed for any number of addresses; a blank one is refused below, since it would
    // take up a value in the unique index.
    if (eid.isNull())
        return;
    if (IsBlank(eid))
        throw FacadeError(kInvalidEidCode);
    // The address's own row is left out, or saving it unchanged would collide with itself. A new
    // address has no id yet and binds -1: with a null, the comparison would be true for no row and
    // a taken EID would go unnoticed. Only stored rows are seen, so two rows of one delta with the
    // same EID are left to the unique index.
    const QVariant owner = SqlQuery(context.Db(), QStringLiteral("SELECT address_id FROM addresses WHERE eid = :eid "
                                                                 "AND address_id <> :id"))
                               .Bind(QStringLiteral("eid"), eid.toString())
                               .Bind(QStringLiteral("id"), addressId.isNull() ? -1 : addressId.toInt())
                               .ExecScalar();
    if (!owner.isNull())
        throw FacadeError(kEidExistsCode);
}

void RequireCodeSystem(CallContext& context, const QVariant& termId)
{
    if (termId.isNull())
        return;
    // The reference to terms proves only that the term exists; this select also demands that it is
    // listed under the scope for address code systems.
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT term_id FROM report_code_terms "
                                                                 "WHERE scope = :scope AND term_id = :term"))
                               .Bind(QStringLiteral("scope"), QString(kAddressCodeSystemScope))
                               .Bind(QStringLiteral("term"), termId.toInt())
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Term %1 is no user code system").arg(termId.toInt()));
}

void RequireValidAddressRow(CallContext& context, const DeltaFields& fields, const DeltaRow& row)
{
    if (IsBlank(fields.Of(row, kName)))
        throw FacadeError(kAddressNameMissingCode);
    const bool administrator = context.CurrentSession().adminLevel >= kUnitAdminLevel;
    // Only a change needs the rights: other callers may still save an address that has an EID, as
    // long as they send it back as it was.
    if (!administrator && (ChangesField(fields, row, kEID) || ChangesField(fields, row, kUserCodeSysID)))
        throw FacadeError(kAdminRightsRequiredCode);
    // Both checks run for every saved row, whether or not these two fields were changed.
    RequireEidFree(context, fields.Of(row, kEID), fields.Of(row, kAddressID));
    RequireCodeSystem(context, fields.Of(row, kUserCodeSysID));
}

// These tables refer to the address by its id, so their rows must be gone before ApplyEditedRows
// deletes the address row.
void DeleteAddressDependents(CallContext& context, int addressId)
{
    static const QStringList statements = {
        QStringLiteral("DELETE FROM address_persons WHERE address_id = :id"),
        QStringLiteral("DELETE FROM address_message_types WHERE address_id = :id"),
        QStringLiteral("DELETE FROM address_usages WHERE address_id = :id"),
        QStringLiteral("DELETE FROM address_group_members WHERE address_id = :id"),
    };
    for (const QString& statement : statements)
        SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), addressId).Exec();
    // Kept apart from the list because report_code_values is shared between scopes: by owner_id
    // alone, address 12 would take the values of an owner 12 in another scope with it.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM report_code_values WHERE scope = :scope AND owner_id = :id"))
        .Bind(QStringLiteral("scope"), QString(kAddressCodeScope))
        .Bind(QStringLiteral("id"), addressId)
        .Exec();
}

} // namespace

QCborArray QueryRows(CallContext& context, const QString& statement, const QList<FieldDef>& fields, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), statement);
    // The keys are placeholder names without the colon and must match those in the statement.
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return RowsResult(query, fields);
}

void RequireAddress(CallContext& context, int addressId)
{
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT address_id FROM addresses WHERE address_id = :id"))
                               .Bind(QStringLiteral("id"), addressId)
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Address %1 not found").arg(addressId));
}

QCborArray NewAddressResult(CallContext& context)
{
    return TableRows(context, kAddresses, QStringLiteral("1 = 0"), {});
}

QCborArray AddressResult(CallContext& context, int addressId)
{
    return TableRows(context, kAddresses, QStringLiteral("address_id = :id"), {{QStringLiteral("id"), addressId}});
}

QCborArray AddressesByEidResult(CallContext& context, const QString& eid)
{
    return TableRows(context, kAddresses, QStringLiteral("eid = :eid ORDER BY address_id"), {{QStringLiteral("eid"), eid}});
}

QCborArray AddressListResult(CallContext& context, int groupId, bool includeInactive)
{
    // Both starts are complete conditions, so the group filter can be added with AND in either
    // case. For group 7 without inactive addresses the result is a.active = :active AND
    // a.address_id IN (...), with 7 bound to :group.
    QString where = includeInactive ? QStringLiteral("1 = 1") : QStringLiteral("a.active = :active");
    if (groupId > 0)
        where += QStringLiteral(" AND a.address_id IN (SELECT address_id FROM address_group_members WHERE group_id = :group)");
    QString columns;
    // Each column is renamed to its field's name, and the trailing comma leads on to the
    // PersonCount subselect.
    for (const EditableColumn& column : kAddresses.columns)
        columns += QStringLiteral("a.%1 AS %2, ").arg(column.column, column.field.name);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1(SELECT COUNT(*) FROM address_persons p WHERE p.address_id = a.address_id "
                                  "AND p.active = :active) AS PersonCount FROM addresses a WHERE %2 "
                                  "ORDER BY a.name, a.address_id")
                       .arg(columns, where));
    // Bound even when inactive addresses are asked for, because the person count uses the same
    // placeholder; :group is bound only when the condition contains it.
    query.Bind(QStringLiteral("active"), true);
    if (groupId > 0)
        query.Bind(QStringLiteral("group"), groupId);
    QList<FieldDef> fields = kAddresses.Fields();
    // PersonCount is no column of the table, so its field is added here, last as in the select.
    fields.append(IntegerField(kPersonCount));
    return RowsResult(query, fields);
}

QCborArray SimilarAddressesResult(CallContext& context, const AddressLikeness& values)
{
    // Likeness is decided in code, not in SQL, so every address is read, inactive ones too, and
    // the cost grows with the register. The values are then taken by position: 1 is the name, 4
    // the phone number.
    SqlQuery all(context.Db(), QStringLiteral("SELECT address_id, name, address1, address2, phone_number FROM addresses"));
    all.Exec();
    QStringList similarIds;
    while (all.Next()) {
        const AddressLikeness stored{all.Value(1).toString(), all.Value(2).toString(), all.Value(3).toString(),
                                     all.Value(4).toString()};
        if (IsSimilarAddress(values, stored))
            similarIds << QString::number(all.Value(0).toLongLong());
    }
    // The ids are the database's own integers, never the caller's text.
    const QString where =
        similarIds.isEmpty()
            ? QStringLiteral("1 = 0 ORDER BY name")
            : QStringLiteral("address_id IN (%1) ORDER BY name, address_id").arg(similarIds.join(QLatin1Char(',')));
    return TableRows(context, kAddresses, where, {});
}

int SaveAddresses(CallContext& context, const DataSet& delta)
{
    const DeltaFields fields(delta);
    const QList<DeltaRow> rows = delta.DeltaRows();
    // First pass, before the address rows are written: deleted addresses lose their dependents,
    // and all other rows are validated.
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::Deleted)
            DeleteAddressDependents(context, fields.OriginalOf(row, kAddressID).toInt());
        else
            RequireValidAddressRow(context, fields, row);
    }
    // Returns the ids of the new rows only, in the order of those rows, which the loop below
    // relies on.
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), kAddresses, delta);
    int written = 0;
    qsizetype nextNew = 0;
    for (const DeltaRow& row : rows) {
        // nextNew moves on for new rows alone. With an edit of address 12 followed by two new rows
        // and newIds 40 and 41, written goes 12, 40, 41, and 41 is returned.
        if (row.status == RowStatus::New)
            written = int(newIds.value(nextNew++));
        else if (row.status == RowStatus::Deleted)
            written = fields.OriginalOf(row, kAddressID).toInt();
        else
            written = fields.Of(row, kAddressID).toInt();
    }
    // Still 0 when the delta has no rows, so callers must not take the result for an id without
    // knowing that something changed.
    return written;
}

QCborArray NewPersonResult(CallContext& context)
{
    return TableRows(context, kPersons, QStringLiteral("1 = 0"), {});
}

QCborArray PersonResult(CallContext& context, int personId)
{
    return TableRows(context, kPersons, QStringLiteral("person_id = :id"), {{QStringLiteral("id"), personId}});
}

QCborArray AddressPersonsResult(CallContext& context, int addressId)
{
    // Inactive persons are listed too, although PersonCount in the address list leaves them out.
    return TableRows(context, kPersons, QStringLiteral("address_id = :id ORDER BY name, person_id"),
                     {{QStringLiteral("id"), addressId}});
}

int SavePersons(CallContext& context, const DataSet& delta)
{
    const DeltaFields fields(delta);
    const QList<DeltaRow> rows = delta.DeltaRows();
    for (const DeltaRow& row : rows) {
        // A deleted person needs neither a name nor an address check.
        if (row.status == RowStatus::Deleted)
            continue;
        if (IsBlank(fields.Of(row, kName)))
            throw FacadeError(kPersonNameMissingCode);
        // Checked for edited rows as well, since an edit may move a person to another address.
        RequireAddress(context, fields.Of(row, kAddressID).toInt());
    }
    ApplyEditedRows(context.Db(), kPersons, delta);
    // Counts every row of the delta, deletions included.
    return int(rows.size());
}

} // namespace qor
