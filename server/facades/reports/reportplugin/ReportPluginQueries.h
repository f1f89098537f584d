#pragma once

#include "DataSetTypes.h"

#include <QCborArray>
#include <QList>
#include <QString>

namespace qor {

class CallContext;

// The patient rows the queries and the test patients answer: PatientID, Name, Sex,
// CodeNumberType, CodeNumber, BirthDate, selected from the table patients as p.
const QList<FieldDef>& PatientRowFields();
QString PatientRowColumns();

// Runs the catalogued query catalogName for the plug-in with parameters given as name=value lines,
// leaving the test patients out; a summation's queries check that the caller uses its module.
// Throws FacadeError 591 for a name the catalogue lacks and 590 when a parameter is missing or
// invalid. No SQL comes from outside: each query's text is fixed here and takes the parameters
// as bound values.
QCborArray RunCatalogQuery(CallContext& context, const QString& pluginReportId, const QString& catalogName,
                           const QString& parameters);
// The catalogue has a query of that name.
bool IsCatalogQuery(const QString& catalogName);

} // namespace qor
