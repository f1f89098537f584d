/*
 * Defines the stored advice row and the field lists of its entries, terms and health issues. The
 * entries are not fields of the advice row; they form recordsets of their own.
 */
#include "MedicalAdviceFacade.h"

#include "FieldDefBuilders.h"

namespace qor::MedicalAdviceFacade {

using namespace Fields;
using namespace FieldDefBuilders;

namespace {

// Gives both entry kinds one shape that differs only in the first two names; DataRowID and Version
// tie an entry to one version of its advice.
QList<FieldDef> EntryFieldDefs(const QString& term, const QString& text)
{
    return {Integer(term), Text(text, kEntryTextSize), Integer(QStringLiteral("DataRowID")), Integer(QStringLiteral("Version"))};
}

} // namespace

DataRowModule MedicalAdviceModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("medical_advice_rows"),
            .fields = {Integer(kHealthIssuesDataRowId), Memo(kComment)},
            .moduleId = kMedicalAdviceModuleID};
}

QList<FieldDef> GivenToFieldDefs()
{
    return EntryFieldDefs(kGivenTo, kGivenToText);
}

QList<FieldDef> GivenByFieldDefs()
{
    return EntryFieldDefs(kGivenBy, kGivenByText);
}

QList<FieldDef> TermFieldDefs()
{
    return {Integer(kTermID), Text(kTermName, 200)};
}

QList<FieldDef> HealthIssueFieldDefs()
{
    return {Integer(QStringLiteral("DataRowID")), Integer(QStringLiteral("Version")), Text(kName, 200)};
}

} // namespace qor::MedicalAdviceFacade
