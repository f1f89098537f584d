/*
 * Writes received addresses into the register one entry at a time. For each entry, AddressToWrite
 * loads the stored address or starts a new one, CopyCarriedFields lays the entry's values over it,
 * and SaveAddresses checks and stores the result. AcceptNewTypes comes last because it needs the
 * address id, which a new address gets only by being saved.
 */
#include "AddressImport.h"

#include "AddressDetails.h"
#include "AddressFacade.h"
#include "AddressRecords.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditableTable.h"
#include "FacadeErrors.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

#include <QCborArray>

#include <memory>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

// The stored address of the id in edit, or a new appended one for a null id.
std::unique_ptr<DataSet> AddressToWrite(CallContext& context, const QVariant& addressId)
{
    // An unknown id has to be refused before the select, since First and Edit below count on a row
    // being there.
    if (!addressId.isNull())
        RequireAddress(context, addressId.toInt());
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM addresses WHERE address_id = :id").arg(AddressesTable().SelectList()));
    // For a new address the select is run for its fields only: -1 is meant to match no row, and
    // Append then adds the one row to fill.
    query.Bind(QStringLiteral("id"), addressId.isNull() ? -1 : addressId.toInt());
    std::unique_ptr<DataSet> address = ExecToDataSet(query, AddressesTable().Fields());
    if (addressId.isNull()) {
        address->Append();
    } else {
        address->First();
        address->Edit();
    }
    return address;
}

// The entry's fields but its AddressID, each of them an address field.
void CopyCarriedFields(DataSet& entries, DataSet& address)
{
    for (const FieldDef& def : entries.FieldDefs()) {
        // The id decides which address is written and is not itself data to copy.
        if (def.name == kAddressID)
            continue;
        // The loop goes over the entry's fields, not the address's, so a stored value the entry
        // does not carry stays as it was.
        Field* field = address.FindField(def.name);
        if (!field)
            throw FacadeProtocolError(QStringLiteral("An imported address has no field %1").arg(def.name));
        field->SetValue(entries.FieldByName(def.name).Value());
    }
}

bool InCatalogue(CallContext& context, const QString& msgType)
{
    return !SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM msg_types WHERE msg_type = :type"))
                .Bind(QStringLiteral("type"), msgType)
                .ExecScalar()
                .isNull();
}

bool Accepts(CallContext& context, int addressId, const QString& msgType)
{
    return !SqlQuery(context.Db(),
                     QStringLiteral("SELECT 1 FROM address_message_types WHERE address_id = :address AND msg_type = :type"))
                .Bind(QStringLiteral("address"), addressId)
                .Bind(QStringLiteral("type"), msgType)
                .ExecScalar()
                .isNull();
}

void AcceptNewTypes(CallContext& context, int addressId, const QCborArray& types)
{
    for (const QCborValue& type : types) {
        const QString msgType = type.toString();
        // Names the catalogue lacks are skipped without an error, and types already accepted are
        // left alone, so their receipt setting survives the import.
        if (InCatalogue(context, msgType) && !Accepts(context, addressId, msgType))
            AcceptMessageType(context, addressId, msgType, false);
    }
}

} // namespace

void ImportAddresses(CallContext& context, DataSet& entries, const QCborArray& addedTypes)
{
    // Types are matched to entries by position alone, so the counts must agree before the first
    // address is written.
    if (addedTypes.size() != entries.RecordCount())
        throw FacadeProtocolError(QStringLiteral("An address import names the added types of each address"));
    qsizetype index = 0;
    for (entries.First(); !entries.Eof(); entries.Next(), ++index) {
        const QVariant storedId = entries.FieldByName(kAddressID).Value();
        const std::unique_ptr<DataSet> address = AddressToWrite(context, storedId);
        CopyCarriedFields(entries, *address);
        address->Post();
        // A stored address the entry leaves as it is has no row in the delta.
        const int written = SaveAddresses(context, *address);
        // SaveAddresses returns 0 for an empty delta, so a stored address goes by its own id; only
        // a new one needs the returned id.
        AcceptNewTypes(context, storedId.isNull() ? written : storedId.toInt(), addedTypes.at(index).toArray());
    }
}

} // namespace qor
