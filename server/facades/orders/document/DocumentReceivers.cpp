/*
 * Keeps each document version's own copy of its receivers in document_receivers, an address under
 * kind 'A' and a person under 'P'. FromRecordsets turns the caller's recordsets into value lists,
 * Store writes them for one version, Copy carries them to another, and the reads give them back in
 * the same layouts. Values travel by position, so the layouts, FirstRow and Store's column lists
 * must agree. An empty list means no receiver of that kind; an id of 0 means a receiver without a
 * register id.
 */
#include "DocumentReceivers.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "FacadeErrors.h"
#include "LayoutRows.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "SqlValues.h"

namespace qor {

namespace {

using namespace DocumentFacade;

constexpr auto kAddressKind = "A";
constexpr auto kPersonKind = "P";

// The first row's values in the layout; empty without a row.
QList<QVariant> FirstRow(const DataSet& rows, const QList<FieldDef>& layout)
{
    // The set isn't moved here, so it must arrive standing on its first row. An empty list differs
    // from one full of nulls: Store writes no row for the former but does for the latter.
    QList<QVariant> values;
    if (rows.IsEmpty())
        return values;
    for (const FieldDef& def : layout) {
        // The EID is not stored with the receiver; ReadAddress joins it in. Skipping it before the
        // lookup also means a recordset without that field is accepted.
        if (def.name == Fields::kEID)
            continue; // the register's
        // A missing field has to stop the save: leaving it out would shift the later values into
        // the wrong columns.
        const Field* field = rows.FindField(def.name);
        if (!field)
            throw FacadeProtocolError(QStringLiteral("The receiver recordset has no %1").arg(def.name));
        values << field->Value();
    }
    return values;
}

// Relies on the id being the first value. An empty list, null, text that is no number and negative
// values all become 0: 12 stays 12, -5 gives 0.
int IdOf(const QList<QVariant>& values)
{
    return values.isEmpty() || values[0].isNull() ? 0 : std::max(0, values[0].toInt());
}

// Each column takes the value at its own index, so values needs at least as many entries as
// columns, in the same order. Column names become part of the SQL text and must stay fixed names,
// as in Store.
void Insert(Database& database, int dataRowId, int version, const char* kind, const QList<QVariant>& values,
            const QStringList& columns)
{
    // Three marks for document, version and kind, then one per column: the person's 3 columns make
    // 6 marks, the address's 6 make 9.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size() + 3; ++i)
        marks << QStringLiteral("?");
    SqlQuery query(database, QStringLiteral("INSERT INTO document_receivers (data_row_id, version, kind, %1) VALUES (%2)")
                                 .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    query.Bind(0, dataRowId).Bind(1, version).Bind(2, QString::fromLatin1(kind));
    // Column values start at position 3, after the fixed ones. An id of 0 is written as null, so
    // the row points at no register entry.
    for (int i = 0; i < int(columns.size()); ++i)
        query.Bind(i + 3, i == 0 && IdOf(values) == 0 ? QVariant() : SqlParameter(values[i]));
    query.Exec();
}

FacadeDataSet ReadRows(Database& database, const QString& select, int dataRowId, int version, const QList<FieldDef>& fields)
{
    SqlQuery query(database, select);
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("version"), version).Exec();
    return QueryToDataSet(query, fields);
}

} // namespace

namespace DocumentReceivers {

// Gives 0 both when there is no address and when the address has no id; only address.isEmpty()
// tells the two apart.
int Receiver::AddressId() const
{
    return IdOf(address);
}

int Receiver::PersonId() const
{
    return IdOf(person);
}

Receiver FromRecordsets(const DataSet& address, const DataSet& person)
{
    return {FirstRow(address, AddressFields()), FirstRow(person, PersonFields())};
}

// Only adds rows. Receivers the version already has are not cleared first.
void Store(Database& database, int dataRowId, int version, const Receiver& receiver)
{
    if (!receiver.address.isEmpty())
        Insert(database, dataRowId, version, kAddressKind, receiver.address,
               {QStringLiteral("receiver_id"), QStringLiteral("name"), QStringLiteral("address1"), QStringLiteral("address2"),
                QStringLiteral("zip_code"), QStringLiteral("city")});
    if (!receiver.person.isEmpty())
        Insert(database, dataRowId, version, kPersonKind, receiver.person,
               {QStringLiteral("receiver_id"), QStringLiteral("name"), QStringLiteral("title")});
}

// Copies the stored values, not the register's present ones, so the new version starts with the
// same receivers. A source version without receivers adds nothing.
void Copy(Database& database, int dataRowId, int fromVersion, int toVersion)
{
    SqlQuery(database, QStringLiteral("INSERT INTO document_receivers (data_row_id, version, kind, receiver_id, name, "
                                      "address1, address2, zip_code, city, title) SELECT data_row_id, :to, kind, "
                                      "receiver_id, name, address1, address2, zip_code, city, title "
                                      "FROM document_receivers WHERE data_row_id = :id AND version = :from"))
        .Bind(QStringLiteral("to"), toVersion)
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("from"), fromVersion)
        .Exec();
}

// Clears both kinds for all versions of the document, not just the latest.
void RemoveAll(Database& database, int dataRowId)
{
    SqlQuery(database, QStringLiteral("DELETE FROM document_receivers WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Exec();
}

// Name and address lines are those stored with the version, while the EID is the register's
// current one. The outer join keeps receivers whose id is null or no longer in the register; their
// EID is null.
FacadeDataSet ReadAddress(Database& database, int dataRowId, int version)
{
    return ReadRows(database,
                    QStringLiteral("SELECT r.receiver_id AS AddressId, r.name AS Name, r.address1 AS Address1, "
                                   "r.address2 AS Address2, r.zip_code AS ZipCode, r.city AS City, a.eid AS EID "
                                   "FROM document_receivers r LEFT JOIN addresses a ON a.address_id = r.receiver_id "
                                   "WHERE r.data_row_id = :id AND r.version = :version AND r.kind = 'A'"),
                    dataRowId, version, AddressFields());
}

// Needs no join, as all the fields read here are stored with the version.
FacadeDataSet ReadPerson(Database& database, int dataRowId, int version)
{
    return ReadRows(database,
                    QStringLiteral("SELECT receiver_id AS PersonId, name AS Name, title AS Title FROM document_receivers "
                                   "WHERE data_row_id = :id AND version = :version AND kind = 'P'"),
                    dataRowId, version, PersonFields());
}

} // namespace DocumentReceivers

} // namespace qor
