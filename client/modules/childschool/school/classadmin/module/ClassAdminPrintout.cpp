/*
 * Fills an in-memory dataset with class list rows and runs a report on it. PrintClassList gets an
 * empty dataset from NewClassListRows and adds rows through AppendPupil, either from the pupils of
 * the chosen classes or from the attendances of the party's patient. It then rewinds the rows and
 * passes them to a report manager, which runs with the module's report runner. Both sources end in
 * the same columns, so a column added to the layout must also be filled in AppendPupil.
 */
#include "ClassAdmin_Data.h"

#include "Clock.h"
#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "JournalRowFields.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// Both the width of the text fields and the length AppendPupil cuts their texts to, so a
// 60-character school name prints its first 50 characters.
constexpr int kPrintedTextSize = 50;

// The class list's dataset: the journal-row fields, then the pupil's and the class's.
std::unique_ptr<DataSet> NewClassListRows()
{
    auto rows = std::make_unique<DataSet>();
    AddJournalRowFields(*rows);
    for (const QString& name : {kPatientName, QStringLiteral("PatientId")})
        rows->AddFieldDef({name, FieldType::String, kPrintedTextSize});
    rows->AddFieldDef({kSex, FieldType::String, 1});
    for (const QString& name : {kSchoolYearName, kSchoolName, kClassName})
        rows->AddFieldDef({name, FieldType::String, kPrintedTextSize});
    rows->AddFieldDef({kStartDate, FieldType::DateTime});
    rows->AddFieldDef({kEndDate, FieldType::DateTime});
    rows->AddFieldDef({kGrade, FieldType::String, 3});
    return rows;
}

// One printed row: the pupil's name and code number from the fields named, the period, sex and
// grade, and the school year, school and class texts.
void AppendPupil(DataSet& rows, const DataSet& pupil, const QString& nameField, const QString& schoolYear, const QString& school,
                 const QString& className)
{
    rows.Append();
    // The name field differs by source: class pupils carry it in kName, while in attendances kName
    // is the class and kPatientName the pupil.
    rows.FieldByName(kPatientName).SetAsString(pupil.FieldByName(nameField).AsString().left(kPrintedTextSize));
    rows.FieldByName(QStringLiteral("PatientId")).SetAsString(pupil.FieldByName(kCodeNumber).AsString().left(kPrintedTextSize));
    rows.FieldByName(kSex).SetAsString(pupil.FieldByName(kSex).AsString().left(1));
    rows.FieldByName(kStartDate).SetValue(pupil.FieldByName(kStartDate).Value());
    rows.FieldByName(kEndDate).SetValue(pupil.FieldByName(kEndDate).Value());
    rows.FieldByName(kGrade).SetAsString(pupil.FieldByName(kGrade).AsString());
    rows.FieldByName(kSchoolYearName).SetAsString(schoolYear.left(kPrintedTextSize));
    rows.FieldByName(kSchoolName).SetAsString(school.left(kPrintedTextSize));
    rows.FieldByName(kClassName).SetAsString(className.left(kPrintedTextSize));
    rows.Post();
}

} // namespace

bool TZVClassAdminData::PrintClassList(const QString& reportName, int classId, int schoolYearId, int schoolId)
{
    const FacadeSession session = Session();
    auto rows = NewClassListRows();
    if (reportName == kClassListReport) {
        auto classes = FacadeProxy::Call(session, GetClasses, schoolYearId, schoolId, false);
        for (classes->First(); !classes->Eof(); classes->Next()) {
            const int id = classes->FieldByName(kClassId).AsInteger();
            // Skipped before the pupils are fetched, so choosing class 7 costs one pupil call
            // however many classes the school has. With classId 0 no class is skipped.
            if (classId != 0 && id != classId)
                continue;
            auto pupils = FacadeProxy::Call(session, GetClassPupils, id, Today().startOfDay(), false);
            for (pupils->First(); !pupils->Eof(); pupils->Next())
                AppendPupil(*rows, *pupils, kName, classes->FieldByName(kSchoolYearName).AsString(),
                            classes->FieldByName(kSchoolName).AsString(), classes->FieldByName(kName).AsString());
        }
    } else {
        auto attendances = FacadeProxy::Call(session, GetPupilAttendances, PartyPatientID(), 0);
        for (attendances->First(); !attendances->Eof(); attendances->Next())
            AppendPupil(*rows, *attendances, kPatientName, attendances->FieldByName(kSchoolYearName).AsString(),
                        attendances->FieldByName(kAddressName).AsString(), attendances->FieldByName(kName).AsString());
    }
    // Appending leaves the cursor on the last row, so it goes back to the first before the report
    // gets the rows.
    rows->First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(*rows, QStringLiteral("ClassAdmin"));
    RunReport(m_reportRunner, report, false);
    return true;
}

} // namespace qor
