#include "GroupTexts.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "GroupFacade.h"
#include "ZVPatient.h"

namespace qor {

using namespace GroupFacade::Fields;

int MinutesOf(const QDateTime& start, const QDateTime& stop)
{
    return int(qRound64(double(start.msecsTo(stop)) / 60000.0));
}

QString AppointmentLine(const DataSet& appointment)
{
    const QDateTime start = appointment.FieldByName(kAppStart).AsDateTime();
    const QDateTime stop = appointment.FieldByName(kAppStop).AsDateTime();
    return DateToShortStr(false, start) + QLatin1Char(' ') + TimeToShortStr(start) + QStringLiteral(" - ") +
           QString::number(MinutesOf(start, stop));
}

QString PatientRowName(const DataSet& patient)
{
    return FormatCodeNumber(patient.FieldByName(kCodeNumber).AsString(), patient.FieldByName(kCodeNumberType).AsString(),
                            patient.FieldByName(kBirthDate).AsDateTime()) +
           QStringLiteral(", ") + patient.FieldByName(kName).AsString();
}

} // namespace qor

namespace qor {

QString PatientRowName(const TZVPatient& patient)
{
    return FormatCodeNumber(patient.CodeNumber(), patient.CodeNumberType(), patient.BirthDate()) + QStringLiteral(", ") +
           patient.Name();
}

} // namespace qor
