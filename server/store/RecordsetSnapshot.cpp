/*
 * Packs datasets into one CBOR array that holds a byte string per dataset, and builds a new
 * dataset from each of those byte strings in the same order.
 */
#include "RecordsetSnapshot.h"

#include "Error.h"

#include <QCborArray>
#include <QCborValue>

namespace qor {

QByteArray SnapshotOf(const QList<DataSet*>& dataSets)
{
    QCborArray parts;
    for (DataSet* dataSet : dataSets)
        parts.append(dataSet->ToCbor(MarshalOptions::AllRecords));
    return QCborValue(parts).toCbor();
}

std::vector<std::unique_ptr<DataSet>> DataSetsOfSnapshot(const QByteArray& snapshot)
{
    const QCborValue value = QCborValue::fromCbor(snapshot);
    // An empty array passes and gives an empty list.
    if (!value.isArray())
        throw Exception(QStringLiteral("A stored version is not readable"));
    std::vector<std::unique_ptr<DataSet>> dataSets;
    for (const QCborValue& part : value.toArray())
        dataSets.push_back(DataSet::FromCbor(part.toByteArray()));
    return dataSets;
}

} // namespace qor
