#pragma once

#include "DataSet.h"

#include <QDate>
#include <QStringList>

#include <memory>

namespace qor {
class TZVPrescriptionDkBase;
}

namespace qor::test {

// The day the line tests prescribe on.
inline const QDate kToday(2026, 3, 10);

// A data set of these fields without rows.
std::unique_ptr<DataSet> DkRows(const QList<FieldDef>& fields);
// Empty rows of a prescription row, a form's drug records and package lines, and print rows.
std::unique_ptr<DataSet> DkPrescriptionRows();
std::unique_ptr<DataSet> DkDrugRecords();
std::unique_ptr<DataSet> DkPackageLines();
std::unique_ptr<DataSet> DkPrintRows();

// The messages Validate shows, each answered with OK, in order; passed is its result.
QStringList MessagesOfValidate(TZVPrescriptionDkBase& line, bool& passed);

// The rows a line writes as the given drug record of a form (1 for the first).
struct TDkWrittenForm {
    std::unique_ptr<DataSet> drugs;
    std::unique_ptr<DataSet> packages;
};
TDkWrittenForm WriteAsFormDrug(TZVPrescriptionDkBase& line, int recordNumber = 1);

} // namespace qor::test
