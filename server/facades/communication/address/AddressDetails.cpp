/*
 * Reads and stores what hangs on an address: its codes, the message types it accepts and its
 * usages. The readers turn one query each into rows for the client, and the savers go through a
 * delta row by row, check the address and the term or type, and then write. A value is replaced by
 * deleting its key and inserting it again, so the same path serves new and changed rows and no key
 * is stored twice. A FacadeError ends the call at the first row that is refused. The administrator
 * rule for message types and usages is set where the operations are registered, not in these
 * functions.
 */
#include "AddressDetails.h"

#include "AddressFacade.h"
#include "AddressRecords.h"
#include "AddressSchema.h"
#include "CallContext.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

using namespace AddressFacade::Fields;

namespace {

// Used both as the field length sent to the client and as the limit in SaveAddressCodes, so the
// two cannot drift apart.
constexpr int kMaxCodeLength = 50;

// Lists the terms of one scope by name, with the id as tie-breaker so that equal names keep a
// fixed order. extraColumns is pasted into the SQL text, so it must be fixed text that begins with
// a comma, and each column it adds needs its entry in fields.
QCborArray ScopeTerms(CallContext& context, QLatin1StringView scope, QList<FieldDef> fields, const QString& extraColumns)
{
    return QueryRows(context,
                     QStringLiteral(
                         "SELECT c.term_id AS TermID, t.term_name AS TermName%1 FROM report_code_terms c "
                         "JOIN terms t ON t.term_id = c.term_id WHERE c.scope = :scope ORDER BY t.term_name, c.term_id")
                         .arg(extraColumns),
                     fields, {{QStringLiteral("scope"), QString(scope)}});
}

// A delta row's value, or its original for a deleted row.
QVariant ValueOf(const DataSet& delta, const DeltaRow& row, QLatin1StringView field)
{
    // One index serves both lists, because originals and values follow the same field order.
    const int index = delta.FieldByName(field).Index();
    return row.status == RowStatus::Deleted ? row.originals[index] : row.values[index];
}

// Accepts terms of the address code scope only; a term that is linked just to the code system
// scope is refused.
void RequireScopeTerm(CallContext& context, int termId)
{
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT term_id FROM report_code_terms "
                                                                 "WHERE scope = :scope AND term_id = :term"))
                               .Bind(QStringLiteral("scope"), QString(kAddressCodeScope))
                               .Bind(QStringLiteral("term"), termId)
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Term %1 is no address code").arg(termId));
}

// Deleting a code that is not there changes nothing and raises no error, which the savers count on
// when they call this before each insert.
void RemoveCode(CallContext& context, int addressId, int termId)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM report_code_values WHERE scope = :scope AND owner_id = :address "
                                          "AND term_id = :term"))
        .Bind(QStringLiteral("scope"), QString(kAddressCodeScope))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
}

// The delete first makes this work both for a first value and for a replacement.
void StoreCode(CallContext& context, int addressId, int termId, const QString& code)
{
    RemoveCode(context, addressId, termId);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) "
                                          "VALUES (:scope, :address, :term, :code)"))
        .Bind(QStringLiteral("scope"), QString(kAddressCodeScope))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("code"), code)
        .Exec();
}

// A type that is in the catalogue but inactive is refused just like an unknown one.
void RequireActiveMessageType(CallContext& context, const QString& msgType)
{
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT msg_type FROM msg_types "
                                                                 "WHERE msg_type = :type AND active = :active"))
                               .Bind(QStringLiteral("type"), msgType)
                               .Bind(QStringLiteral("active"), true)
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Unknown message type %1").arg(msgType));
}

void RemoveMessageType(CallContext& context, int addressId, const QString& msgType)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM address_message_types WHERE address_id = :address AND msg_type = :type"))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("type"), msgType)
        .Exec();
}

} // namespace

QCborArray CodeSystemsResult(CallContext& context)
{
    return ScopeTerms(context, kAddressCodeSystemScope, {IntegerField(kTermID), TextField(kTermName, 200)}, QString());
}

QCborArray AddressCodeTermsResult(CallContext& context)
{
    return ScopeTerms(context, kAddressCodeScope, {IntegerField(kTermID), TextField(kTermName, 200), MemoField(kDescription)},
                      QStringLiteral(", t.description AS Description"));
}

// The table holds codes of several scopes, so owner_id means an address only together with the
// scope.
QCborArray AddressCodesResult(CallContext& context, int addressId)
{
    return QueryRows(context,
                     QStringLiteral("SELECT owner_id AS AddressID, term_id AS TermID, code AS Code FROM report_code_values "
                                    "WHERE scope = :scope AND owner_id = :address ORDER BY term_id"),
                     {IntegerField(kAddressID), IntegerField(kTermID), TextField(kCode, kMaxCodeLength)},
                     {{QStringLiteral("scope"), QString(kAddressCodeScope)}, {QStringLiteral("address"), addressId}});
}

// Handles each row by its status: a deleted row only removes, and other rows are checked, freed
// from their old key if they were modified, and then stored or removed by their text.
void SaveAddressCodes(CallContext& context, const DataSet& delta)
{
    for (const DeltaRow& row : delta.DeltaRows()) {
        const int addressId = ValueOf(delta, row, kAddressID).toInt();
        const int termId = ValueOf(delta, row, kTermID).toInt();
        // Deleted rows skip the checks below, so a code can still be removed after its term has
        // left the scope.
        if (row.status == RowStatus::Deleted) {
            RemoveCode(context, addressId, termId);
            continue;
        }
        RequireAddress(context, addressId);
        RequireScopeTerm(context, termId);
        // A modified row may have changed its key. If it went from address 7, term 3 to address 7,
        // term 4, the code under term 3 is removed here and the new one is stored under term 4;
        // otherwise both would remain.
        if (row.status == RowStatus::Modified)
            RemoveCode(context, row.originals[delta.FieldByName(kAddressID).Index()].toInt(),
                       row.originals[delta.FieldByName(kTermID).Index()].toInt());
        const QString code = ValueOf(delta, row, kCode).toString();
        // The length counts surrounding blanks too: 50 characters pass, 51 are refused.
        if (code.size() > kMaxCodeLength)
            throw FacadeError(kNoReadAccessCode, QStringLiteral("A code takes at most %1 characters").arg(kMaxCodeLength));
        // Trimming serves this test only. A code of two blanks removes the value, while " 12 " is
        // stored with its blanks.
        if (code.trimmed().isEmpty())
            RemoveCode(context, addressId, termId);
        else
            StoreCode(context, addressId, termId, code);
    }
}

QCborArray MessageTypesResult(CallContext& context)
{
    return QueryRows(context, QStringLiteral("SELECT msg_type AS MsgType, active AS Active FROM msg_types ORDER BY msg_type"),
                     {TextField(kMsgType, 60), BooleanField(kActive)}, {});
}

QCborArray AddressMessageTypesResult(CallContext& context, int addressId)
{
    return QueryRows(context,
                     QStringLiteral("SELECT msg_type AS MsgType, address_id AS AddressID, receipt_wanted AS ReceiptWanted "
                                    "FROM address_message_types WHERE address_id = :address ORDER BY msg_type"),
                     {TextField(kMsgType, 60), IntegerField(kAddressID), BooleanField(kReceiptWanted)},
                     {{QStringLiteral("address"), addressId}});
}

// The type is part of the key, so changed and deleted rows first remove the row named by their
// original values, and new and changed rows are then added through AcceptMessageType.
void SaveAddressMessageTypes(CallContext& context, const DataSet& delta)
{
    for (const DeltaRow& row : delta.DeltaRows()) {
        const int addressId = ValueOf(delta, row, kAddressID).toInt();
        const QString msgType = ValueOf(delta, row, kMsgType).toString();
        // New rows have no stored row to remove. For a modified row the original address and type
        // are used, since the current values may name another row.
        if (row.status != RowStatus::New) {
            const int index = delta.FieldByName(kMsgType).Index();
            const int addressIndex = delta.FieldByName(kAddressID).Index();
            RemoveMessageType(context, row.originals[addressIndex].toInt(), row.originals[index].toString());
        }
        if (row.status == RowStatus::Deleted)
            continue;
        RequireAddress(context, addressId);
        // The type must be active even when only ReceiptWanted was changed, because the row is
        // inserted afresh.
        AcceptMessageType(context, addressId, msgType, ValueOf(delta, row, kReceiptWanted).toBool());
    }
}

// Replaces the address's row for this type, so a repeated call just sets the receipt choice. The
// address is not checked here; SaveAddressMessageTypes does that before the call.
void AcceptMessageType(CallContext& context, int addressId, const QString& msgType, bool receiptWanted)
{
    // Comes before the delete, so a refused type leaves the stored row as it was.
    RequireActiveMessageType(context, msgType);
    RemoveMessageType(context, addressId, msgType);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type, receipt_wanted) "
                                          "VALUES (:address, :type, :receipt)"))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("type"), msgType)
        .Bind(QStringLiteral("receipt"), receiptWanted)
        .Exec();
}

QCborArray AddressUsagesResult(CallContext& context, int addressId)
{
    return QueryRows(context,
                     QStringLiteral("SELECT usage_id AS AddressUsageID FROM address_usages WHERE address_id = :address "
                                    "ORDER BY usage_id"),
                     {IntegerField(kAddressUsageID)}, {{QStringLiteral("address"), addressId}});
}

// Serves both adding and removing: has says whether the address shall have the usage afterwards.
void SetAddressUsage(CallContext& context, int addressId, int usageId, bool has)
{
    RequireAddress(context, addressId);
    // Ids start at 0, so the count itself is already outside: with ids 0 to 7, 7 passes while 8
    // and -1 are refused.
    if (usageId < 0 || usageId >= kAddressUsageCount)
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Unknown address usage %1").arg(usageId));
    // Runs in both cases. Adding a usage twice still leaves one row, and removing one the address
    // lacks does nothing.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM address_usages WHERE address_id = :address AND usage_id = :usage"))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("usage"), usageId)
        .Exec();
    if (has)
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO address_usages (address_id, usage_id) VALUES (:address, :usage)"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("usage"), usageId)
            .Exec();
}

} // namespace qor
