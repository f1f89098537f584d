#include "CasebookExportRecords.h"

#include "ChildCareFacade.h"
#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor {

namespace {

bool Ended(const DataSet& row, const QString& endField, const QDate& today)
{
    const Field& end = row.FieldByName(endField);
    return !end.IsNull() && end.AsDateTime().date() <= today;
}

void SetEndDate(DataSet& row, const QString& endField, const QDate& today)
{
    row.Edit();
    row.FieldByName(endField).SetAsDateTime(today.startOfDay());
    row.Post();
}

} // namespace

std::optional<TEndedAttendance> EndSchoolAttendance(const FacadeSession& session, int said, const QDate& today)
{
    using namespace ClassAdminFacade;
    const FacadeDataSet attendance = FacadeProxy::Call(session, GetPupilAttendance, said);
    if (attendance->IsEmpty() || Ended(*attendance, Fields::kEndDate, today))
        return std::nullopt;
    const Field& end = attendance->FieldByName(Fields::kEndDate);
    const TEndedAttendance ended{said, end.IsNull() ? QDateTime() : end.AsDateTime()};
    SetEndDate(*attendance, Fields::kEndDate, today);
    FacadeProxy::Call(session, SavePupilAttendances, *attendance);
    return ended;
}

void RestoreSchoolAttendance(const FacadeSession& session, const TEndedAttendance& ended, const QDate& today)
{
    using namespace ClassAdminFacade;
    const FacadeDataSet attendance = FacadeProxy::Call(session, GetPupilAttendance, ended.SAID);
    if (attendance->IsEmpty())
        return;
    Field& end = attendance->FieldByName(Fields::kEndDate);
    if (end.IsNull() || end.AsDateTime().date() != today)
        return;
    attendance->Edit();
    if (ended.PreviousEnd.isValid())
        end.SetAsDateTime(ended.PreviousEnd);
    else
        end.Clear();
    attendance->Post();
    FacadeProxy::Call(session, SavePupilAttendances, *attendance);
}

bool EndCentreRegistration(const FacadeSession& session, const QUuid& itemId, const QDate& today)
{
    using namespace ChildCareFacade;
    const FacadeDataSet registration =
        FacadeProxy::Call(session, GetCentreRegistration, itemId.toString(QUuid::WithBraces).toUpper());
    if (registration->IsEmpty() || !registration->FieldByName(Fields::kEndDate).IsNull())
        return false;
    SetEndDate(*registration, Fields::kEndDate, today);
    FacadeProxy::Call(session, SaveCentreRegistration, *registration);
    return true;
}

void EndChildHealthCare(const FacadeSession& session, int patientId, int schoolAddressId, const QDate& today)
{
    using namespace ChildCareFacade;
    const FacadeDataSet admissions = FacadeProxy::Call(session, GetPatientAdmissions, patientId);
    QString open;
    for (admissions->First(); !admissions->Eof() && open.isEmpty(); admissions->Next())
        if (admissions->FieldByName(Fields::kEndDate).IsNull() && !admissions->FieldByName(Fields::kDeleted).AsBoolean())
            open = admissions->FieldByName(Fields::kCCAdmittedID).AsString();
    if (open.isEmpty())
        return;
    const FacadeDataSet admission = FacadeProxy::Call(session, GetAdmission, open);
    if (admission->IsEmpty())
        return;
    admission->Edit();
    admission->FieldByName(Fields::kEndDate).SetAsDateTime(today.startOfDay());
    if (schoolAddressId > 0)
        admission->FieldByName(Fields::kSchoolAddressID).SetAsInteger(schoolAddressId);
    admission->Post();
    FacadeProxy::Call(session, SaveAdmission, *admission);
}

} // namespace qor
