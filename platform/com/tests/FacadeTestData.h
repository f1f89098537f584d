#pragma once

#include "DataSet.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QString>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
// Readable Qt values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QCborValue& value, std::ostream* os)
{
    *os << value.toDiagnosticNotation().toStdString();
}
QT_END_NAMESPACE

namespace qor::test {

// Patients: ID Integer (required), Name String(30), Born DateTime; three rows, accepted.
std::unique_ptr<DataSet> MakePatients();
// The patients with row 2 renamed, row 3 deleted and row 4 added, not yet accepted.
std::unique_ptr<DataSet> MakeEditedPatients();
// The Name of the patient with that ID.
QString PatientName(DataSet& patients, int id);

// Arrays nested `levels` deep around 0: 1 gives [0].
QCborValue NestedArrays(int levels);

} // namespace qor::test
