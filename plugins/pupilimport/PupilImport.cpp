/*
 * Puts a checked pupil list into a class through facade calls. Each pupil is looked up by code
 * number, registered as a patient if unknown, and given an attendance row spanning the class's
 * school year. New patients are saved one at a time, because their ids are needed for the rows;
 * the attendance rows gather in one data set and are saved together at the end.
 */
#include "PupilImport.h"

#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"

namespace qor {

namespace {

namespace classes = ClassAdminFacade;
namespace patients = EditPatientFacade::Fields;

const auto kClassifiedCodeNumber = QStringLiteral("C");

struct TSchoolYear {
    int Id = 0;
    QDateTime Start;
    QDateTime End;
};

// Goes from the class to its school year in two calls. An empty result from either one throws,
// since without the year there are no dates for the attendances.
TSchoolYear SchoolYearOf(const FacadeSession& session, int classId)
{
    const FacadeDataSet schoolClass = FacadeProxy::Call(session, classes::GetClass, classId);
    if (schoolClass->IsEmpty())
        throw Exception(QStringLiteral("The class does not exist."));
    const int schoolYearId = schoolClass->FieldByName(classes::Fields::kSchoolYearId).AsInteger();
    const FacadeDataSet year = FacadeProxy::Call(session, classes::GetSchoolYear, schoolYearId);
    if (year->IsEmpty())
        throw Exception(QStringLiteral("The class's school year does not exist."));
    return {schoolYearId, year->FieldByName(classes::Fields::kStartDate).AsDateTime(),
            year->FieldByName(classes::Fields::kEndDate).AsDateTime()};
}

// The patient with the code number; 0 when there is none.
int FindPatient(const FacadeSession& session, const QString& codeNumber)
{
    const FacadeDataSet found = FacadeProxy::Call(session, GetPatientFacade::FindByCodeNumber, codeNumber);
    return found->IsEmpty() ? 0 : found->FieldByName(QStringLiteral("PatientID")).AsInteger();
}

// Asks for patient 0 to get a data set with the right fields, appends one row and saves it. The
// returned number is used as the new patient's id.
int RegisterPatient(const FacadeSession& session, const TImportedPupil& pupil)
{
    const FacadeDataSet patient = FacadeProxy::Call(session, EditPatientFacade::GetPatientData, 0);
    patient->Append();
    patient->FieldByName(patients::kCodeNumberType).SetValue(kClassifiedCodeNumber);
    patient->FieldByName(patients::kCodeNumber).SetValue(pupil.CodeNumber);
    patient->FieldByName(patients::kName).SetValue(pupil.Name);
    patient->FieldByName(patients::kSex).SetValue(pupil.Sex);
    // The date is passed as a date and time, at the start of that day.
    patient->FieldByName(patients::kBirthDate).SetValue(pupil.BirthDate.startOfDay());
    patient->Post();
    return FacadeProxy::Call(session, EditPatientFacade::SavePatientData, *patient);
}

// Looks only at the given school year and compares the class itself, so a pupil who attends
// another class that year still counts as not attending this one.
bool AttendsClass(const FacadeSession& session, int patientId, const TSchoolYear& year, int classId)
{
    const FacadeDataSet attendances = FacadeProxy::Call(session, classes::GetPupilAttendances, patientId, year.Id);
    for (attendances->First(); !attendances->Eof(); attendances->Next())
        if (attendances->FieldByName(classes::Fields::kClassId).AsInteger() == classId)
            return true;
    return false;
}

} // namespace

TPupilImportResult ImportPupils(const FacadeSession& session, int classId, const QList<TImportedPupil>& pupils)
{
    // Done before the loop, so a missing class or year stops the import before any patient is
    // registered.
    const TSchoolYear year = SchoolYearOf(session, classId);
    TPupilImportResult result;
    const FacadeDataSet attendances = FacadeProxy::Call(session, classes::NewPupilAttendance);
    for (const TImportedPupil& pupil : pupils) {
        int patientId = FindPatient(session, pupil.CodeNumber);
        if (patientId == 0) {
            patientId = RegisterPatient(session, pupil);
            ++result.PatientsAdded;
        } else if (AttendsClass(session, patientId, year, classId)) {
            ++result.AlreadyInClass;
            // Skips the whole row: the grade in the file does not change an existing attendance.
            continue;
        }
        attendances->Append();
        attendances->FieldByName(classes::Fields::kPatientId).SetValue(patientId);
        attendances->FieldByName(classes::Fields::kClassId).SetValue(classId);
        attendances->FieldByName(classes::Fields::kStartDate).SetValue(year.Start);
        attendances->FieldByName(classes::Fields::kEndDate).SetValue(year.End);
        attendances->FieldByName(classes::Fields::kGrade).SetValue(pupil.Grade);
        attendances->Post();
        ++result.PupilsAdded;
    }
    // When every pupil attends already, the data set has no rows and nothing is saved.
    if (result.PupilsAdded > 0)
        FacadeProxy::Call(session, classes::SavePupilAttendances, *attendances);
    return result;
}

} // namespace qor
