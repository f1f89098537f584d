/*
 * Defines the contract of the ClassAdmin co-class: field names and sizes, numbered refusals,
 * record layouts and typed operations. A caller reads a data set, or takes an empty one from a New
 * operation, edits it and hands the resulting delta to a Save operation; most deletions travel as
 * deltas too. The field constants feed the layout functions, so one spelling serves each record
 * that carries the field. The operations carry the co-class, their name and the access they need,
 * and kOperations gathers them in one table. The header keeps no changing state, and the layout
 * functions build a new list on each call.
 */
#pragma once

#include "FacadeOp.h"
#include "FieldDefBuilders.h"

#include <QDateTime>

// School health's classes administration: schools, school years, classes, the pupils'
// attendances, contact persons, pupil mentors, class notes and school activities
// (docs/protocol.md, ClassAdmin).
namespace qor::ClassAdminFacade {

// Each operation below is built with this constant, so the co-class name is written once. The text
// is plain data to the compiler: a misspelling here still compiles and would send all the
// operations to another name.
inline constexpr FacadeCoClass kCoClass{"ClassAdmin"};
using enum FacadeAccess;

namespace Fields {
// Names of record fields. The constant and its text are separate things: renaming the constant is
// a local matter, while changing the text changes the layout that both ends of a call must agree
// on. Being inline, each name is one object however many sources include the header.
inline const QString kAddressId = QStringLiteral("AddressId");
// Shared by several records with different meanings and sizes. In a class or an attendance it is
// the class's name, in a class's pupil list the pupil's, and in the contact and mentor lists the
// person's, so check the record before reading it.
inline const QString kName = QStringLiteral("Name");
inline const QString kSchoolActive = QStringLiteral("SchoolActive");
inline const QString kSchoolYearId = QStringLiteral("SchoolYearId");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kClassId = QStringLiteral("ClassId");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kSchoolYearName = QStringLiteral("SchoolYearName");
inline const QString kSchoolName = QStringLiteral("SchoolName");
// Identifies one attendance. GetPupilAttendance and GetAttendanceSummary take the same number as
// their argument said.
inline const QString kSAID = QStringLiteral("SAID");
inline const QString kPatientId = QStringLiteral("PatientId");
inline const QString kGrade = QStringLiteral("Grade");
inline const QString kAddressName = QStringLiteral("AddressName");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kSex = QStringLiteral("Sex");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kClassName = QStringLiteral("ClassName");
inline const QString kClass = QStringLiteral("Class");
inline const QString kSchool = QStringLiteral("School");
inline const QString kDistrict = QStringLiteral("District");
inline const QString kAddress1 = QStringLiteral("Address1");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kCity = QStringLiteral("City");
inline const QString kPersonId = QStringLiteral("PersonId");
inline const QString kTitle = QStringLiteral("Title");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kSchoolPupilMentorId = QStringLiteral("SchoolPupilMentorId");
inline const QString kNoteId = QStringLiteral("NoteId");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kNote = QStringLiteral("Note");
inline const QString kCreated = QStringLiteral("Created");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kInitial = QStringLiteral("Initial");
// The activity and school note records spell their keys with "ID", the other records with "Id".
// "SchoolYearID" and "SchoolYearId" are different texts to a case-sensitive comparison, as are
// "PatientID" and "PatientId", and using one constant for the other still compiles.
inline const QString kSchoolNoteHeadingID = QStringLiteral("SchoolNoteHeadingID");
inline const QString kSchoolID = QStringLiteral("SchoolID");
inline const QString kSchoolYearID = QStringLiteral("SchoolYearID");
inline const QString kHeading = QStringLiteral("Heading");
inline const QString kHeadingType = QStringLiteral("HeadingType");
inline const QString kFinished = QStringLiteral("Finished");
inline const QString kSchoolNoteID = QStringLiteral("SchoolNoteID");
inline const QString kCreatedDate = QStringLiteral("CreatedDate");
inline const QString kHours = QStringLiteral("Hours");
inline const QString kMinutes = QStringLiteral("Minutes");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kNumberOfPupils = QStringLiteral("NumberOfPupils");
} // namespace Fields

// Also sizes the class and school year names that are copied read-only into other records, so a
// change here reaches the class, school year and attendance layouts together.
inline constexpr int kNameSize = 50;        // school years and classes as stored
// One below kNameSize, so whatever a dialog accepts fits the stored field: a name of 49 characters
// passes both limits, one of 50 only the stored one. Keep it no larger than kNameSize when either
// changes.
inline constexpr int kNameInputLength = 49; // what the dialogs take
inline constexpr int kClassDescriptionSize = 200;
// Used by both the attendance and the class pupil layouts, which therefore stay equal in this
// field.
inline constexpr int kGradeSize = 2;
// Contacts and classes both have a field called Description, but a contact's holds 50 and a
// class's 200, so the two size constants must not be swapped.
inline constexpr int kContactDescriptionSize = 50;
inline constexpr int kNoteTitleSize = 100;
// Equal to kNoteTitleSize but independent of it: this one sizes the Heading of an activity, the
// other the Title of a class note.
inline constexpr int kHeadingSize = 100;

// Server codes of the class administration.
inline constexpr int kClassExistsCode = 870;           // a class of that name in that school year and school
// Sets the order of clearing up: the pupils, contacts and notes of a class have to go before the
// class itself can be deleted.
inline constexpr int kClassInUseCode = 871;            // a deleted class has pupils, contacts or notes
// One code serves three kinds of record, so the number alone does not tell which period was wrong;
// the caller knows it from the operation it called. An end one day before the start is such a
// case.
inline constexpr int kPeriodEndsBeforeStartCode = 872; // a school year, attendance or mentor period ends first
// The same rule one level up from kClassInUseCode: classes and activities go first, then the
// school year. Emptying a year therefore starts with the contents of its classes.
inline constexpr int kSchoolYearInUseCode = 873;       // a deleted school year has classes or activities
// Covers two cases under one number, an address that is no school at all and a school that is not
// active, so it does not prove that the address is missing.
inline constexpr int kNoSuchSchoolCode = 874;          // the address is no (active) school
inline constexpr int kNoSuchSchoolYearCode = 875;
inline constexpr int kNoSuchClassCode = 876;
inline constexpr int kNoSuchPersonCode = 877;       // not a person of the address register
inline constexpr int kNameMissingCode = 878;        // a school year, class, note or activity without its name
// Pupil, mentor and start date are also the three arguments of GetPupilMentor, so a second period
// with the same three would leave that lookup without a single answer. The same mentor with
// another start date is a different period.
inline constexpr int kMentorPeriodExistsCode = 879; // the pupil has a period with that mentor and start
inline constexpr int kNoSuchPupilCode = 880;
inline constexpr int kNoSuchActivityTypeCode = 881;
inline constexpr int kNoSuchNoteCode = 882;     // a class note or activity that is not stored
// Class and person together identify a contact, as in the arguments of GetClassContact; the record
// has no id of its own.
inline constexpr int kContactExistsCode = 883;  // the person is a contact of the class already
inline constexpr int kTimeOutOfRangeCode = 884; // hours or minutes of a school note out of range
// The two unit codes lie outside the run 870 to 884 of the codes above, so a check for that range
// alone would miss them.
inline constexpr int kNoSuchUnitCode = 2060;
// The refusal that belongs to RemoveUnitSchool: the classes have to leave the unit before its
// school can.
inline constexpr int kUnitKeepsClassesCode = 2061; // a school removed from a unit that keeps classes there

// Field lists of the records. Read-only fields are answered, and left alone when saved.

// AddressId, Name, SchoolActive.
inline QList<FieldDef> SchoolFields()
{
    using namespace FieldDefBuilders;
    // A school is identified by its address id; there is no separate school key in this record.
    return {Integer(Fields::kAddressId), Text(Fields::kName, 200), Flag(Fields::kSchoolActive)};
}
// SchoolYearId, Name, StartDate, EndDate.
inline QList<FieldDef> SchoolYearFields()
{
    using namespace FieldDefBuilders;
    // The key is the id, not the name. A period whose EndDate lies before its StartDate is refused
    // with 872, and a missing Name with 878.
    return {Integer(Fields::kSchoolYearId), Text(Fields::kName, kNameSize), Moment(Fields::kStartDate), Moment(Fields::kEndDate)};
}
// ClassId, Name, Description, AddressId, SchoolYearId; read-only SchoolYearName, SchoolName.
inline QList<FieldDef> ClassFields()
{
    using namespace FieldDefBuilders;
    // Name, AddressId and SchoolYearId must be unique together (870). A class "7A" may exist at
    // two schools, or in two school years of one school, but not twice in the same school and
    // year. To move a class, change the two ids: the year and school names are read-only copies,
    // and edits to them are not saved.
    return {Integer(Fields::kClassId),     Text(Fields::kName, kNameSize), Text(Fields::kDescription, kClassDescriptionSize),
            Integer(Fields::kAddressId),   Integer(Fields::kSchoolYearId), Text(Fields::kSchoolYearName, kNameSize),
            Text(Fields::kSchoolName, 200)};
}
// SAID, PatientId, ClassId, StartDate, EndDate, Grade; read-only the class, school, school
// year and pupil: Name (class), AddressName, SchoolYearName, PatientName, CodeNumber,
// CodeNumberType, Sex, BirthDate, SchoolName, ClassName, Address1, ZipCode, City.
inline QList<FieldDef> AttendanceFields()
{
    using namespace FieldDefBuilders;
    // Only the first six fields are stored; the rest describe what the ids point at. Name is the
    // class's here and so takes kNameSize, while the pupil's name is in PatientName with size 200.
    // Changing ClassName moves no pupil to another class; changing ClassId does.
    return {Integer(Fields::kSAID),
            Integer(Fields::kPatientId),
            Integer(Fields::kClassId),
            Moment(Fields::kStartDate),
            Moment(Fields::kEndDate),
            Text(Fields::kGrade, kGradeSize),
            Text(Fields::kName, kNameSize),
            Text(Fields::kAddressName, 200),
            Text(Fields::kSchoolYearName, kNameSize),
            Text(Fields::kPatientName, 200),
            Text(Fields::kCodeNumber, 40),
            Text(Fields::kCodeNumberType, 10),
            Text(Fields::kSex, 10),
            Moment(Fields::kBirthDate),
            Text(Fields::kSchoolName, 200),
            Text(Fields::kClassName, kNameSize),
            Text(Fields::kAddress1, 200),
            Text(Fields::kZipCode, 20),
            Text(Fields::kCity, 100)};
}
// The pupils of a class: SAID, PatientId, ClassId, StartDate, EndDate, Grade, and the pupil's
// Name, Sex, CodeNumber, CodeNumberType, BirthDate.
inline QList<FieldDef> ClassPupilFields()
{
    using namespace FieldDefBuilders;
    // The first six fields equal those of AttendanceFields in name, type, size and order, so the
    // attendance part reads alike in both. Name differs: here it is the pupil's, with size 200,
    // not the class's. Code that handles both layouts must not treat the two as one value.
    return {
        Integer(Fields::kSAID),        Integer(Fields::kPatientId),       Integer(Fields::kClassId), Moment(Fields::kStartDate),
        Moment(Fields::kEndDate),      Text(Fields::kGrade, kGradeSize),  Text(Fields::kName, 200),  Text(Fields::kSex, 10),
        Text(Fields::kCodeNumber, 40), Text(Fields::kCodeNumberType, 10), Moment(Fields::kBirthDate)};
}
// ClassId, PersonId, Description, Comment; read-only Name, Title.
inline QList<FieldDef> ClassContactFields()
{
    using namespace FieldDefBuilders;
    // The read-only Name and Title stand between the keys and the stored Description and Comment,
    // so the stored fields cannot be picked by cutting off the end of the list. The person is
    // changed through PersonId, not through Name.
    return {Integer(Fields::kClassId),
            Integer(Fields::kPersonId),
            Text(Fields::kName, 200),
            Text(Fields::kTitle, 100),
            Text(Fields::kDescription, kContactDescriptionSize),
            Memo(Fields::kComment)};
}
// SchoolPupilMentorId, PatientId, PersonId, StartDate, EndDate, Comment; read-only Name.
inline QList<FieldDef> PupilMentorFields()
{
    using namespace FieldDefBuilders;
    // Unlike a class contact, a mentor period has an id of its own, since one pupil may have the
    // same person in several periods. The pupil, person and start date must still differ from
    // those of every other period (879).
    return {Integer(Fields::kSchoolPupilMentorId),
            Integer(Fields::kPatientId),
            Integer(Fields::kPersonId),
            Moment(Fields::kStartDate),
            Moment(Fields::kEndDate),
            Memo(Fields::kComment),
            Text(Fields::kName, 200)};
}
// NoteId (GUID text), Version, ClassId, Title, Note; read-only Created, CreatedBy, Initial.
inline QList<FieldDef> ClassNoteFields()
{
    using namespace FieldDefBuilders;
    // A note is identified by its GUID text and one state of it by that text plus Version. The
    // size 38 holds a GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces.
    return {Text(Fields::kNoteId, 38),   Integer(Fields::kVersion),
            Integer(Fields::kClassId),   Text(Fields::kTitle, kNoteTitleSize),
            Memo(Fields::kNote),         Moment(Fields::kCreated),
            Integer(Fields::kCreatedBy), Text(Fields::kInitial, 20)};
}
// SchoolNoteHeadingID, SchoolID, SchoolYearID, Heading, HeadingType, Finished (null while open).
inline QList<FieldDef> ActivityFields()
{
    using namespace FieldDefBuilders;
    // Finished doubles as the state of the activity: null means open, a moment means closed at
    // that time. Code that reads it must test for null before using it as a date.
    return {Integer(Fields::kSchoolNoteHeadingID), Integer(Fields::kSchoolID),    Integer(Fields::kSchoolYearID),
            Text(Fields::kHeading, kHeadingSize),  Integer(Fields::kHeadingType), Moment(Fields::kFinished)};
}
// SchoolNoteID, SchoolNoteHeadingID, Note, CreatedDate, Hours, Minutes; read-only CreatedBy.
inline QList<FieldDef> SchoolNoteFields()
{
    using namespace FieldDefBuilders;
    // SchoolNoteHeadingID ties the note to its activity. The time spent is split over two
    // integers, so a total needs both: Hours 1 and Minutes 30 make 1 * 60 + 30 = 90 minutes.
    // Values out of range are refused with 884. CreatedDate is saved with the note here, whereas
    // Created of a class note is read-only.
    return {Integer(Fields::kSchoolNoteID),
            Integer(Fields::kSchoolNoteHeadingID),
            Memo(Fields::kNote),
            Moment(Fields::kCreatedDate),
            Integer(Fields::kHours),
            Integer(Fields::kMinutes),
            Integer(Fields::kCreatedBy)};
}

// Attendances.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int schoolYearId)> GetPupilAttendances{kCoClass, "GetPupilAttendances",
                                                                                              Read};
// The changedOnly flag goes with the change marks that ResetChanges deals with; GetClasses and
// CountPupils take the same flag.
inline constexpr FacadeOp<FacadeDataSet(int classId, QDateTime date, bool changedOnly)> GetClassPupils{kCoClass, "GetClassPupils",
                                                                                                       Read};
// Classes.
inline constexpr FacadeOp<FacadeDataSet(int classId)> GetClass{kCoClass, "GetClass", Read};
// The school year comes before the school here, while GetActivities, ResetChanges and CountPupils
// take the school first. Both are plain integers, so swapped arguments compile and ask for the
// wrong classes.
inline constexpr FacadeOp<FacadeDataSet(int schoolYearId, int schoolId, bool changedOnly)> GetClasses{kCoClass, "GetClasses",
                                                                                                      Read};
// The New operations take no arguments and need only Read access, since a new record is not stored
// until the matching Save operation, which needs Write.
inline constexpr FacadeOp<FacadeDataSet()> NewClass{kCoClass, "NewClass", Read};
// Schools and school years.
inline constexpr FacadeOp<FacadeDataSet()> GetSchools{kCoClass, "GetSchools", Read};
// Reads one school year by id; GetSchoolYears takes no argument and so cannot be narrowed to one.
inline constexpr FacadeOp<FacadeDataSet(int schoolYearId)> GetSchoolYear{kCoClass, "GetSchoolYear", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewSchoolYear{kCoClass, "NewSchoolYear", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetSchoolYears{kCoClass, "GetSchoolYears", Read};
// The saved class's id.
inline constexpr FacadeOp<int(FacadeDelta classRow)> SaveClass{kCoClass, "SaveClass", Write};
inline constexpr FacadeOp<int(FacadeDelta schoolYear)> SaveSchoolYear{kCoClass, "SaveSchoolYear", Write};
// Takes a delta, so several changed attendances can travel in one call, while the answer is a
// single integer and cannot name each of them.
inline constexpr FacadeOp<int(FacadeDelta attendances)> SavePupilAttendances{kCoClass, "SavePupilAttendances", Write};
// The class to delete travels as a delta, not as an id, so the caller reads the record first and
// deletes it there. A class with pupils, contacts or notes is refused (871).
inline constexpr FacadeOp<void(FacadeDelta deletedClass)> DeleteClass{kCoClass, "DeleteClass", Write};
inline constexpr FacadeOp<void(FacadeDelta deletedSchoolYear)> DeleteSchoolYear{kCoClass, "DeleteSchoolYear", Write};
inline constexpr FacadeOp<void(FacadeDelta deletedAttendance)> DeletePupilAttendance{kCoClass, "DeletePupilAttendance", Write};
// Finds one attendance by its SAID, whereas GetPupilAttendances searches by pupil and school year.
inline constexpr FacadeOp<FacadeDataSet(int said)> GetPupilAttendance{kCoClass, "GetPupilAttendance", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewPupilAttendance{kCoClass, "NewPupilAttendance", Read};
// The number of classes added to the target school year.
inline constexpr FacadeOp<int(int fromSchoolYearId, int toSchoolYearId, int flags)> CopyClassStructure{kCoClass,
                                                                                                       "CopyClassStructure",
                                                                                                       Write};
// Contact persons.
inline constexpr FacadeOp<FacadeDataSet(int classId, int personId)> GetClassContact{kCoClass, "GetClassContact", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewClassContact{kCoClass, "NewClassContact", Read};
inline constexpr FacadeOp<FacadeDataSet(int classId)> GetClassContacts{kCoClass, "GetClassContacts", Read};
inline constexpr FacadeOp<int(FacadeDelta contact)> SaveClassContact{kCoClass, "SaveClassContact", Write};
// Answers nothing, as the other Delete operations do, so a refusal code is the only sign that the
// record was kept.
inline constexpr FacadeOp<void(FacadeDelta deletedContact)> DeleteClassContact{kCoClass, "DeleteClassContact", Write};
// Pupil mentors.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int personId, QDateTime startDate)> GetPupilMentor{kCoClass,
                                                                                                          "GetPupilMentor", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewPupilMentor{kCoClass, "NewPupilMentor", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPupilMentors{kCoClass, "GetPupilMentors", Read};
// A period ending before it starts is refused with 872, and a repeated pupil, mentor and start
// with 879.
inline constexpr FacadeOp<int(FacadeDelta mentor)> SavePupilMentor{kCoClass, "SavePupilMentor", Write};
inline constexpr FacadeOp<void(FacadeDelta deletedMentor)> DeletePupilMentor{kCoClass, "DeletePupilMentor", Write};
// Takes the address id and the wanted state, not a toggle, so repeating a call asks for the same
// state again.
inline constexpr FacadeOp<void(int addressId, bool active)> SetSchoolActive{kCoClass, "SetSchoolActive", Write};
// Class notes, by the note's GUID text.
inline constexpr FacadeOp<FacadeDataSet()> NewClassNote{kCoClass, "NewClassNote", Read};
// Takes only the GUID text, for the versions of one note; GetClassNote adds the version number to
// pick one of them.
inline constexpr FacadeOp<FacadeDataSet(QString noteId)> GetClassNoteVersions{kCoClass, "GetClassNoteVersions", Read};
inline constexpr FacadeOp<FacadeDataSet(QString noteId, int version)> GetClassNote{kCoClass, "GetClassNote", Read};
inline constexpr FacadeOp<FacadeDataSet(int classId)> GetClassNotes{kCoClass, "GetClassNotes", Read};
// The stored version.
inline constexpr FacadeOp<int(FacadeDelta note)> SaveClassNote{kCoClass, "SaveClassNote", Write};
// Differs from the other Delete operations in taking the key itself instead of a delta, and it
// names the note as a whole, without a version.
inline constexpr FacadeOp<void(QString noteId)> DeleteClassNote{kCoClass, "DeleteClassNote", Write};
// Schools' persons and pupils.
inline constexpr FacadeOp<FacadeDataSet(int addressId)> GetSchool{kCoClass, "GetSchool", Read};
inline constexpr FacadeOp<FacadeDataSet(int addressId)> GetSchoolPersons{kCoClass, "GetSchoolPersons", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPupilDetails{kCoClass, "GetPupilDetails", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitSchools{kCoClass, "GetUnitSchools", Read};
inline constexpr FacadeOp<void(int unitId, int addressId)> AddUnitSchool{kCoClass, "AddUnitSchool", Write};
// Refused with 2061 while the unit still keeps classes at that school. Both arguments are integers
// in the order unit, address, the same as for AddUnitSchool.
inline constexpr FacadeOp<void(int unitId, int addressId)> RemoveUnitSchool{kCoClass, "RemoveUnitSchool", Write};
// The person comes first here and the class second, the reverse of GetClassContact; the compiler
// cannot tell the two integers apart.
inline constexpr FacadeOp<FacadeDataSet(int personId, int classId)> GetContactPupils{kCoClass, "GetContactPupils", Read};
// School activities and their notes.
inline constexpr FacadeOp<FacadeDataSet(int schoolNoteHeadingId)> GetActivity{kCoClass, "GetActivity", Read};
// The school comes first, the reverse of GetClasses, so arguments cannot be carried over from one
// call to the other unchanged.
inline constexpr FacadeOp<FacadeDataSet(int schoolId, int schoolYearId)> GetActivities{kCoClass, "GetActivities", Read};
// Takes the activity's key and answers its notes; GetSchoolNote takes the key of a single note.
// Both keys are integers and easily confused.
inline constexpr FacadeOp<FacadeDataSet(int schoolNoteHeadingId)> GetSchoolNotes{kCoClass, "GetSchoolNotes", Read};
inline constexpr FacadeOp<FacadeDataSet(int schoolNoteId)> GetSchoolNote{kCoClass, "GetSchoolNote", Read};
inline constexpr FacadeOp<int(FacadeDelta activities)> SaveActivity{kCoClass, "SaveActivity", Write};
inline constexpr FacadeOp<int(FacadeDelta notes)> SaveSchoolNote{kCoClass, "SaveSchoolNote", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewActivity{kCoClass, "NewActivity", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewSchoolNote{kCoClass, "NewSchoolNote", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetActivityTypes{kCoClass, "GetActivityTypes", Read};
// Summaries and change marks.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPupilAttendanceHistory{kCoClass, "GetPupilAttendanceHistory", Read};
inline constexpr FacadeOp<FacadeDataSet(int said)> GetAttendanceSummary{kCoClass, "GetAttendanceSummary", Read};
// Needs Write access although it answers nothing and takes no delta, because it alters the stored
// change marks.
inline constexpr FacadeOp<void(int classId, int schoolId, int schoolYearId)> ResetChanges{kCoClass, "ResetChanges", Write};
// The first three arguments have the order of ResetChanges, so the same class, school and school
// year can be given to both.
inline constexpr FacadeOp<FacadeDataSet(int classId, int schoolId, int schoolYearId, QDateTime date, bool changedOnly)>
    CountPupils{kCoClass, "CountPupils", Read};
// Goes by unit, whereas GetActivities goes by school and school year.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetActivitySummary{kCoClass, "GetActivitySummary", Read};

// The operations have different template types, one per signature; converting each to
// FacadeOperationInfo lets one array hold them all. The list is kept by hand: an operation
// declared above but left out here still compiles and is merely absent from the table. The order
// is not quite that of the declarations, as AddUnitSchool and RemoveUnitSchool stand last, so look
// an entry up by its name, not by its position.
inline constexpr FacadeOperationInfo kOperations[] = {GetPupilAttendances,
                                                      GetClassPupils,
                                                      GetClass,
                                                      GetClasses,
                                                      NewClass,
                                                      GetSchools,
                                                      GetSchoolYear,
                                                      NewSchoolYear,
                                                      GetSchoolYears,
                                                      SaveClass,
                                                      SaveSchoolYear,
                                                      SavePupilAttendances,
                                                      DeleteClass,
                                                      DeleteSchoolYear,
                                                      DeletePupilAttendance,
                                                      GetPupilAttendance,
                                                      NewPupilAttendance,
                                                      CopyClassStructure,
                                                      GetClassContact,
                                                      NewClassContact,
                                                      GetClassContacts,
                                                      SaveClassContact,
                                                      DeleteClassContact,
                                                      GetPupilMentor,
                                                      NewPupilMentor,
                                                      GetPupilMentors,
                                                      SavePupilMentor,
                                                      DeletePupilMentor,
                                                      SetSchoolActive,
                                                      NewClassNote,
                                                      GetClassNoteVersions,
                                                      GetClassNote,
                                                      GetClassNotes,
                                                      SaveClassNote,
                                                      DeleteClassNote,
                                                      GetSchool,
                                                      GetSchoolPersons,
                                                      GetPupilDetails,
                                                      GetUnitSchools,
                                                      GetContactPupils,
                                                      GetActivity,
                                                      GetActivities,
                                                      GetSchoolNotes,
                                                      GetSchoolNote,
                                                      SaveActivity,
                                                      SaveSchoolNote,
                                                      NewActivity,
                                                      NewSchoolNote,
                                                      GetActivityTypes,
                                                      GetPupilAttendanceHistory,
                                                      GetAttendanceSummary,
                                                      ResetChanges,
                                                      CountPupils,
                                                      GetActivitySummary,
                                                      AddUnitSchool,
                                                      RemoveUnitSchool};

} // namespace qor::ClassAdminFacade
