#pragma once

#include "DataSet.h"

#include <QCborArray>
#include <QCborValue>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QCborValue& value, std::ostream* os)
{
    *os << value.toDiagnosticNotation().toStdString();
}
QT_END_NAMESPACE

namespace qor::test {

// The rows of a dataset as its wire form carries them: [status, stored values...], every row
// that is not deleted. The stored forms are exact (DateTime as wall-clock ms, Currency raw).
inline QCborArray WireRows(DataSet& dataSet)
{
    return QCborValue::fromCbor(dataSet.ToCbor(MarshalOptions::AllRecords)).toArray()[3].toArray();
}

} // namespace qor::test
