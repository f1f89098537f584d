#pragma once

#include <QList>

namespace qor {

class DataSet;
class TZVPrescriptionDkBase;

// The print rows of a prescription form, three drugs a printed form: the lines on the form, the
// narcotic ones first, then after empty rows up to a multiple of three the dose-dispensed ones,
// then after empty rows again all others.
void AppendFormPrintRows(const QList<TZVPrescriptionDkBase*>& lines, DataSet& rows);

} // namespace qor
