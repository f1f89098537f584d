/*
 * Builds the certificate row, its print columns and the sent-message columns. The period columns
 * are generated by looping over kDegrees, with names made by StartDateField and EndDateField, so
 * the order of that array decides the order of the columns.
 */
#include "SickListFacade.h"

#include "FieldDefBuilders.h"

namespace qor::SickListFacade {

using namespace Fields;
using namespace FieldDefBuilders;

// Degree 25 gives "StartDate25", which must stay equal to Fields::kStartDate25. The degree is not
// checked against kDegrees.
QString StartDateField(int degree)
{
    return QStringLiteral("StartDate%1").arg(degree);
}

QString EndDateField(int degree)
{
    return QStringLiteral("EndDate%1").arg(degree);
}

DataRowModule SickListModule()
{
    QList<FieldDef> fields{Memo(kXMLData), Text(kType, kTypeSize), Text(kCertificateVersion, kCertificateVersionSize),
                           Memo(kDiagnosis), Text(kDiagnosisCode, kDiagnosisCodeSize)};
    // Two loops rather than one, because all four start dates come before the first end date.
    for (const int degree : kDegrees)
        fields << Moment(StartDateField(degree));
    for (const int degree : kDegrees)
        fields << Moment(EndDateField(degree));
    fields << Memo(kComment);
    return {.coClass = kCoClass, .table = QStringLiteral("sicklist_rows"), .fields = fields, .moduleId = kSickListModuleID};
}

QList<FieldDef> CertificatePrintFields()
{
    QList<FieldDef> fields;
    for (const int degree : kDegrees)
        fields << Moment(StartDateField(degree));
    for (const int degree : kDegrees)
        fields << Moment(EndDateField(degree));
    return fields << Memo(kDiagnosis) << Text(kDiagnosisCode, kDiagnosisCodeSize);
}

QList<FieldDef> SentMessageFields()
{
    return {Integer(kVersion), Moment(kMsgCreated)};
}

} // namespace qor::SickListFacade
