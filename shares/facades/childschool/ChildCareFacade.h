/*
 * Declares the operations, server codes and field names for child care records and their
 * registers. Centre registrations, admissions and care periods share one pattern: a New operation,
 * a Get by key, a Get by key and version, a list of versions, a Save and a Delete. The register
 * operations work on integer address ids instead of GUID texts. SetResponsible is the one
 * operation that takes an array of keys, which is why QCborArray is included.
 */
#pragma once

#include "FacadeOp.h"

#include <QCborArray>
#include <QDateTime>
#include <QString>

// The child care records of a child and the registers they point to (docs/protocol.md,
// ChildCare): centre registrations, admissions to child health care and care periods, each a
// versioned row keyed by a GUID in its braced text form; the child care centres with their
// responsibles, the schools and the care places, which are addresses of the address register.
namespace qor::ChildCareFacade {

// Every operation below names this co-class, so changing its text changes the address of them all.
inline constexpr FacadeCoClass kCoClass{"ChildCare"};
using enum FacadeAccess;
// The alias only shortens the declarations: Op<void(int)> and FacadeOp<void(int)> are the same
// type.
template <typename Signature>
using Op = FacadeOp<Signature>;

inline constexpr int kChildCareModuleID = 123;

// Server errors of the saves.
inline constexpr int kOverlappingRegistrationCode = 151;
inline constexpr int kStartAfterEndCode = 152;
// The three saves take FacadeRows but answer a single int, so several records mean several calls.
inline constexpr int kOneRecordCode = 850;
inline constexpr int kPatientMissingCode = 851;
inline constexpr int kRecordMissingCode = 852;
inline constexpr int kAddressMissingCode = 853;

namespace Fields {
inline const QString kCCItemID = QStringLiteral("CCItemID");
inline const QString kCCAdmittedID = QStringLiteral("CCAdmittedID");
inline const QString kCCChildCareID = QStringLiteral("CCChildCareID");
// Together with the key this picks one stored state of a record: GetCareVersion(itemId, 2) asks
// for version 2, while GetCare(itemId) names no version.
inline const QString kVersion = QStringLiteral("Version");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kChildCareCentralID = QStringLiteral("ChildCareCentralID");
inline const QString kChildCareCentralName = QStringLiteral("ChildCareCentralName");
inline const QString kPersonID = QStringLiteral("PersonID");
inline const QString kUserStr = QStringLiteral("UserStr");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kCreated = QStringLiteral("Created");
inline const QString kDeleted = QStringLiteral("Deleted");
// The child's fields of the centre lists.
inline const QString kName = QStringLiteral("Name");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kSex = QStringLiteral("Sex");
inline const QString kDoubleReg = QStringLiteral("DoubleReg");
// Admissions.
inline const QString kSchoolAddressID = QStringLiteral("SchoolAddressID");
inline const QString kNeonatalPerionUA = QStringLiteral("NeonatalPerionUA");
inline const QString kNeonatalWard = QStringLiteral("NeonatalWard");
inline const QString kOAERightEarUA = QStringLiteral("OAERightEarUA");
inline const QString kOAELeftEarUA = QStringLiteral("OAELeftEarUA");
inline const QString kFosterChild = QStringLiteral("FosterChild");
inline const QString kAdoptedChild = QStringLiteral("AdoptedChild");
inline const QString kChildInOrder = QStringLiteral("ChildInOrder");
inline const QString kPKUDate = QStringLiteral("PKUDate");
inline const QString kAdmitComment = QStringLiteral("AdmitComment");
// Care periods: the care place and its address from the register, or another place typed in.
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kChildCareName = QStringLiteral("ChildCareName");
inline const QString kChildCareNameAddress1 = QStringLiteral("ChildCareNameAddress1");
inline const QString kChildCareNameAddress2 = QStringLiteral("ChildCareNameAddress2");
inline const QString kChildCareNameZipCode = QStringLiteral("ChildCareNameZipCode");
inline const QString kChildCareNameCity = QStringLiteral("ChildCareNameCity");
// The plain address names and the ones starting with ChildCareName are separate columns, so
// Address1 can not stand in for ChildCareNameAddress1.
inline const QString kAddress1 = QStringLiteral("Address1");
inline const QString kAddress2 = QStringLiteral("Address2");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kCity = QStringLiteral("City");
inline const QString kPhoneNumber = QStringLiteral("PhoneNumber");
// Registers.
inline const QString kAddressId = QStringLiteral("AddressId");
// The constants kAddressId and kAddressID hold "AddressId" and "AddressID"; a case-sensitive
// comparison treats them as two different names.
inline const QString kActive = QStringLiteral("Active");
inline const QString kSchoolActive = QStringLiteral("SchoolActive");
// Patient details.
inline const QString kCountry = QStringLiteral("Country");
inline const QString kFDUserID = QStringLiteral("FDUserID");
inline const QString kFDUnitID = QStringLiteral("FDUnitID");
inline const QString kFDStatus = QStringLiteral("FDStatus");
inline const QString kHomePhone = QStringLiteral("HomePhone");
} // namespace Fields

// Centre registrations.
inline constexpr Op<FacadeDataSet()> NewCentreRegistration{kCoClass, "NewCentreRegistration", Read};
// Registrations, admissions and care periods all take their key as a QString named itemId. The
// compiler therefore accepts an admission's key here; the caller must keep the three kinds apart.
inline constexpr Op<FacadeDataSet(QString itemId)> GetCentreRegistration{kCoClass, "GetCentreRegistration", Read};
inline constexpr Op<void(QString itemId)> DeleteCentreRegistration{kCoClass, "DeleteCentreRegistration", Write};
// The date is a QDateTime, not the QDate of the absence operations, so the caller also decides on
// a time of day.
inline constexpr Op<FacadeDataSet(int centreId, QDateTime date)> GetCentreChildren{kCoClass, "GetCentreChildren", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientCentreRegistrations{kCoClass, "GetPatientCentreRegistrations", Read};
inline constexpr Op<FacadeDataSet(QString itemId, int version)> GetCentreRegistrationVersion{kCoClass,
                                                                                             "GetCentreRegistrationVersion",
                                                                                             Read};
inline constexpr Op<FacadeDataSet(QString itemId)> GetCentreRegistrationVersions{kCoClass, "GetCentreRegistrationVersions", Read};
// The version the save made.
inline constexpr Op<int(FacadeRows row)> SaveCentreRegistration{kCoClass, "SaveCentreRegistration", Write};
// The responsible comes before the centre and both are int, so swapped arguments compile without a
// complaint.
inline constexpr Op<FacadeDataSet(int responsibleId, int centreId, QDateTime date)> GetResponsibleChildren{
    kCoClass, "GetResponsibleChildren", Read};
inline constexpr Op<FacadeDataSet(int centreId)> GetCentreResponsibles{kCoClass, "GetCentreResponsibles", Read};
// One operation switches both ways: true makes the centre active and false makes it inactive.
inline constexpr Op<void(int addressId, bool active)> SetCentreActive{kCoClass, "SetCentreActive", Write};
// Admissions to child health care.
inline constexpr Op<FacadeDataSet()> NewAdmission{kCoClass, "NewAdmission", Read};
// From here the admissions repeat the pattern of the centre registrations; a change to the
// signature of one kind usually has a counterpart in the other two.
inline constexpr Op<FacadeDataSet(QString itemId)> GetAdmission{kCoClass, "GetAdmission", Read};
inline constexpr Op<FacadeDataSet(QString itemId, int version)> GetAdmissionVersion{kCoClass, "GetAdmissionVersion", Read};
inline constexpr Op<FacadeDataSet(QString itemId)> GetAdmissionVersions{kCoClass, "GetAdmissionVersions", Read};
inline constexpr Op<int(FacadeRows row)> SaveAdmission{kCoClass, "SaveAdmission", Write};
// Only the key is passed, so a caller can not say which version it had read when it asked for the
// deletion.
inline constexpr Op<void(QString itemId)> DeleteAdmission{kCoClass, "DeleteAdmission", Write};
// Care periods.
inline constexpr Op<FacadeDataSet()> NewCare{kCoClass, "NewCare", Read};
inline constexpr Op<FacadeDataSet(QString itemId)> GetCare{kCoClass, "GetCare", Read};
inline constexpr Op<FacadeDataSet(QString itemId, int version)> GetCareVersion{kCoClass, "GetCareVersion", Read};
inline constexpr Op<FacadeDataSet(QString itemId)> GetCareVersions{kCoClass, "GetCareVersions", Read};
// Unlike DeleteCare, a save hands over the row itself, so the record's key and version travel as
// columns of that row, not as arguments.
inline constexpr Op<int(FacadeRows row)> SaveCare{kCoClass, "SaveCare", Write};
inline constexpr Op<void(QString itemId)> DeleteCare{kCoClass, "DeleteCare", Write};
// Registers.
inline constexpr Op<void(int addressId, bool active)> SetCarePlaceActive{kCoClass, "SetCarePlaceActive", Write};
inline constexpr Op<FacadeDataSet()> GetCentres{kCoClass, "GetCentres", Read};
inline constexpr Op<FacadeDataSet()> GetCarePlaces{kCoClass, "GetCarePlaces", Read};
// SetCentreActive, SetCarePlaceActive and SetSchoolActive have the same signature and all take an
// id of the address register. Nothing in the arguments tells a school from a centre, so the choice
// of operation alone decides which register is meant.
inline constexpr Op<void(int addressId, bool active)> SetSchoolActive{kCoClass, "SetSchoolActive", Write};
inline constexpr Op<FacadeDataSet()> GetSchools{kCoClass, "GetSchools", Read};
// With GetPatientCares and GetPatientCentreRegistrations this covers the three record kinds of one
// patient; no single operation here returns them together.
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientAdmissions{kCoClass, "GetPatientAdmissions", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientCares{kCoClass, "GetPatientCares", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientDetails{kCoClass, "GetPatientDetails", Read};
// Narrows the centres to one unit, where GetCentres takes no argument. The links between units and
// centres are changed by AddUnitChildCareCentre and RemoveUnitChildCareCentre.
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitCentres{kCoClass, "GetUnitCentres", Read};
inline constexpr Op<FacadeDataSet(int addressId)> GetSchool{kCoClass, "GetSchool", Read};
// The console links a centre of the register to a unit (nothing when linked already) or removes
// the link; an admin level (197), 853 for an address that is no centre, 1846 for an unknown unit.
inline constexpr Op<void(int unitId, int addressId)> AddUnitChildCareCentre{kCoClass, "AddUnitChildCareCentre", Write};
// The unit comes first and the address second, as in AddUnitChildCareCentre; both are int, so a
// swapped pair compiles and names a different link.
inline constexpr Op<void(int unitId, int addressId)> RemoveUnitChildCareCentre{kCoClass, "RemoveUnitChildCareCentre", Write};
// Belongs to the two link operations above and so stands apart from the codes of the saves near
// the top.
inline constexpr int kUnitMissingCode = 1846;
// ItemIDs: the CCItemID texts of the registrations; responsibleId 0 leaves them without one.
inline constexpr Op<void(int responsibleId, QCborArray itemIds)> SetResponsible{kCoClass, "SetResponsible", Write};

// Lists all 36 operations declared above. The array has to follow them, since a constant must be
// declared before it is used here. An operation that is declared but not entered still compiles,
// so the two places must be kept in step by hand. The order differs slightly from the
// declarations: SetResponsible is declared last but stands before the two unit link operations.
inline constexpr FacadeOperationInfo kOperations[] = {
    NewCentreRegistration,
    GetCentreRegistration,
    DeleteCentreRegistration,
    GetCentreChildren,
    GetPatientCentreRegistrations,
    GetCentreRegistrationVersion,
    GetCentreRegistrationVersions,
    SaveCentreRegistration,
    GetResponsibleChildren,
    GetCentreResponsibles,
    SetCentreActive,
    NewAdmission,
    GetAdmission,
    GetAdmissionVersion,
    GetAdmissionVersions,
    SaveAdmission,
    DeleteAdmission,
    NewCare,
    GetCare,
    GetCareVersion,
    GetCareVersions,
    SaveCare,
    DeleteCare,
    SetCarePlaceActive,
    GetCentres,
    GetCarePlaces,
    SetSchoolActive,
    GetSchools,
    GetPatientAdmissions,
    GetPatientCares,
    GetPatientDetails,
    GetUnitCentres,
    GetSchool,
    SetResponsible,
    AddUnitChildCareCentre,
    RemoveUnitChildCareCentre,
};

} // namespace qor::ChildCareFacade
