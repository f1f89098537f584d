#pragma once

#include "DataSet.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <vector>

namespace qor {

// Datasets kept as one blob (a stored version of a record with its rows): every row of each, in
// order.
QByteArray SnapshotOf(const QList<DataSet*>& dataSets);
// The datasets of a snapshot, as many as were kept.
std::vector<std::unique_ptr<DataSet>> DataSetsOfSnapshot(const QByteArray& snapshot);

} // namespace qor
