/*
 * Renders the previews of a pupil, a school attendance, a contact person and a class note for the
 * class administration module. Each render method fetches its rows through FacadeProxy, calls
 * BeginPreview to open the load and set up the head, fills text rows by number and closes with
 * EndLoad. The helpers at the top turn fields into texts and whole days and decide which mentors
 * belong to an attendance. The caller becomes the owner of the returned data set, which is null
 * for an attendance id of 0.
 */
#include "ClassAdmin_Data.h"

#include "ClassAdminFacade.h"
#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "ImageModules.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "UPatientPreview.h"
#include "ZVFrameData.h"

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// The two gender values are positions in the Common_Images16 icon list, so they have to follow any
// change in the order of that list.
constexpr int kMaleImage = 32;
constexpr int kFemaleImage = 33;
// The pupil preview fills rows 0 to 8, which makes 9 the first free row, used for the photo. A row
// added there has to raise this number too.
constexpr int kPupilPreviewRows = 9;

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// Drops the time of day, so that periods which differ only in their times count as equal.
QDate Day(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsDateTime().date();
}

QString DayText(const DataSet& rows, const QString& field)
{
    return DateToShortStr(false, rows.FieldByName(field).AsDateTime());
}

QString PeriodText(const DataSet& rows)
{
    return DayText(rows, kStartDate) + QStringLiteral("  ") + DayText(rows, kEndDate);
}

// "Name", or "Name (detail)" with a detail.
QString WithDetail(const QString& name, const QString& detail)
{
    return detail.isEmpty() ? name : name + QStringLiteral(" (") + detail + u')';
}

// The mentors whose period is the attendance's, by day.
QString MentorsOfThePeriod(DataSet& mentors, const DataSet& attendance)
{
    QStringList names;
    // Both days have to match exactly: for an attendance that ends on 12 June, a mentor whose
    // period ends on 11 June is left out. The loop leaves the data set at its end, so whoever
    // reads it next has to call First.
    for (mentors.First(); !mentors.Eof(); mentors.Next())
        if (Day(mentors, kStartDate) == Day(attendance, kStartDate) && Day(mentors, kEndDate) == Day(attendance, kEndDate))
            names << Text(mentors, kName);
    return names.join(u',');
}

// A mentor period overlaps the attendance [starts, ends] when it starts or ends within it or
// spans it; days are compared.
bool Overlaps(const QDate& mentorStarts, const QDate& mentorEnds, const QDate& starts, const QDate& ends)
{
    // For an attendance from 1 September to 31 December, a mentor from 1 August to 1 October
    // passes because the end lies within. One from 1 August with no valid end has neither day
    // within and passes by the last condition, where an open end counts as reaching past the
    // attendance.
    const auto within = [&](const QDate& day) { return day.isValid() && day >= starts && day <= ends; };
    return within(mentorStarts) || within(mentorEnds) ||
           (mentorStarts.isValid() && mentorStarts <= starts && (!mentorEnds.isValid() || mentorEnds >= ends));
}

// Gives a null image for any other text than M or F, and also when the icon list is too short for
// the index; the caller tests for that. Blanks around the letter are ignored.
QImage GenderImage(const QString& sex)
{
    const QString trimmed = sex.trimmed();
    const int index = trimmed == u"M" ? kMaleImage : trimmed == u"F" ? kFemaleImage : -1;
    const QList<QIcon>& icons = ImageModule2().Common_Images16().Icons();
    return index >= 0 && index < icons.size() ? icons[index].pixmap(16, 16).toImage() : QImage();
}

} // namespace

// Opens a load that the calling render method has to close with EndLoad on each way out, early
// returns included.
void TZVClassAdminData::BeginPreview(TfrmPreViewRich& preview, const QString& title) const
{
    preview.BeginLoad();
    TZVPanelHead* head = preview.Head();
    head->SetCols(3);
    head->SetModuleImage(OrgImageIndex());
    head->GetColumn(0)->SetText(title);
    head->update();
}

// Fetches the attendance first, since its patient id is what the mentors are looked up by. The
// mentors, not the attendance, are returned.
std::unique_ptr<DataSet> TZVClassAdminData::RenderPupilPreview(TfrmPreViewRich& preview, int said) const
{
    const TFrameDataWaitScope wait;
    const FacadeSession session = Session();
    auto attendance = FacadeProxy::Call(session, GetPupilAttendance, said);
    BeginPreview(preview, tr("Pupil"));
    const int patientId = attendance->FieldByName(kPatientId).AsInteger();
    auto mentors = FacadeProxy::Call(session, GetPupilMentors, patientId);
    preview.SetTextRow(0, tr("Mentor"), MentorsOfThePeriod(*mentors, *attendance));
    preview.SetTextRow(1, tr("Patient ID:"),
                       FormatCodeNumber(Text(*attendance, kCodeNumber), Text(*attendance, kCodeNumberType),
                                        attendance->FieldByName(kBirthDate).AsDateTime()));
    preview.SetTextRow(2, tr("Name:"), Text(*attendance, kPatientName));
    // A null image means the sex is unknown or has no icon; the row is then written with an empty
    // text, so the label stays and the rows below keep their numbers.
    if (const QImage gender = GenderImage(Text(*attendance, kSex)); !gender.isNull())
        preview.SetPictureRow(3, tr("Gender:"), gender);
    else
        preview.SetTextRow(3, tr("Gender:"), QString());
    preview.SetTextRow(4, tr("Birthdate:"), DayText(*attendance, kBirthDate));
    preview.SetTextRow(5, tr("Period:"), PeriodText(*attendance));
    preview.SetTextRow(6, tr("School:"), Text(*attendance, kSchoolName));
    preview.SetTextRow(7, tr("School year:"), Text(*attendance, kSchoolYearName));
    preview.SetTextRow(8, tr("Class:"), Text(*attendance, kClassName));
    // Only a positive patient id is used to look for a photo.
    if (patientId > 0)
        AddPatientPhotoToPreview(preview, patientId, kPupilPreviewRows);
    preview.EndLoad();
    return mentors;
}

std::unique_ptr<DataSet> TZVClassAdminData::RenderAttendancePreview(TfrmPreViewRich& preview, int said) const
{
    const TFrameDataWaitScope wait;
    BeginPreview(preview, tr("School attendance"));
    // An id of 0 marks an attendance that came from another system. Nothing is fetched for it, and
    // the caller gets a null pointer, which it has to expect.
    if (said == 0) {
        preview.SetTextRow(0, QString(),
                           tr("This schoolattendance is imported from another system and can not be displayed in the "
                              "preview"));
        preview.EndLoad();
        return nullptr;
    }
    const FacadeSession session = Session();
    auto summary = FacadeProxy::Call(session, GetAttendanceSummary, said);
    preview.SetTextRow(0, tr("Period:"), PeriodText(*summary));
    preview.SetTextRow(1, tr("Class/School:"), Text(*summary, kClass) + u' ' + Text(*summary, kSchool));
    const QString district = Text(*summary, kDistrict);
    if (!district.isEmpty())
        preview.SetTextRow(2, QStringLiteral(" "), district);
    auto attendance = FacadeProxy::Call(session, GetPupilAttendance, said);
    // Rows 2 and 3 hold the postal address only when there is no district, as the district takes
    // row 2 itself. Empty parts are left out, and the zip code shows only together with a city.
    if (district.isEmpty()) {
        if (const QString address = Text(*attendance, kAddress1); !address.isEmpty())
            preview.SetTextRow(2, QStringLiteral(" "), address);
        if (const QString city = Text(*attendance, kCity); !city.isEmpty())
            preview.SetTextRow(3, QStringLiteral(" "), Text(*attendance, kZipCode) + u' ' + city);
    }
    // Without an attendance there is no class or patient id to look up contacts and mentors with,
    // so the load is closed here and the empty data set is returned.
    if (attendance->IsEmpty()) {
        preview.EndLoad();
        return attendance;
    }
    const QDate starts = Day(*attendance, kStartDate);
    const QDate ends = Day(*attendance, kEndDate);
    // Contacts start at row 4 even if rows 2 and 3 stayed unused. The counter then runs on into
    // the mentors: after two contacts in rows 4 and 5, the first mentor stands in row 6.
    int row = 4;
    auto contacts = FacadeProxy::Call(session, GetClassContacts, attendance->FieldByName(kClassId).AsInteger());
    for (contacts->First(); !contacts->Eof(); contacts->Next(), ++row)
        preview.SetTextRow(row, row == 4 ? tr("Contact persons:") : QStringLiteral(" "),
                           WithDetail(Text(*contacts, kName), Text(*contacts, kDescription)));
    auto mentors = FacadeProxy::Call(session, GetPupilMentors, attendance->FieldByName(kPatientId).AsInteger());
    // The mentors' first row depends on the number of contacts, so a flag, not a fixed row number,
    // decides which line gets the label.
    bool first = true;
    for (mentors->First(); !mentors->Eof(); mentors->Next()) {
        // Wider than the pupil preview, which wants equal periods: here a mentor who shares part
        // of the attendance is listed, with the mentor's own dates.
        if (!Overlaps(Day(*mentors, kStartDate), Day(*mentors, kEndDate), starts, ends))
            continue;
        preview.SetTextRow(row++, first ? tr("Mentors:") : QStringLiteral(" "),
                           Text(*mentors, kName) + QStringLiteral("  (") + DayText(*mentors, kStartDate) +
                               QStringLiteral("  -  ") + DayText(*mentors, kEndDate) + u')');
        first = false;
    }
    preview.EndLoad();
    return mentors;
}

std::unique_ptr<DataSet> TZVClassAdminData::RenderContactPreview(TfrmPreViewRich& preview, const QString& personId,
                                                                 int classId) const
{
    const TFrameDataWaitScope wait;
    // The person id arrives as text; toInt turns a text that isn't a number into 0, and the
    // look-up is then made with 0.
    auto contact = FacadeProxy::Call(Session(), GetClassContact, classId, personId.toInt());
    BeginPreview(preview, tr("Contact person"));
    preview.SetTextRow(0, tr("Name:"), WithDetail(Text(*contact, kName), Text(*contact, kTitle)));
    preview.SetTextRow(1, tr("Description:"), Text(*contact, kDescription));
    preview.SetTextRow(2, tr("Comment:"), Text(*contact, kComment));
    preview.EndLoad();
    return contact;
}

std::unique_ptr<DataSet> TZVClassAdminData::RenderClassNotePreview(TfrmPreViewRich& preview, const QString& noteId,
                                                                   int version) const
{
    const TFrameDataWaitScope wait;
    // The note is fetched by id and version together, so the preview shows the version asked for.
    auto note = FacadeProxy::Call(Session(), GetClassNote, noteId, version);
    BeginPreview(preview, tr("Class note"));
    preview.SetTextRow(0, tr("Header:"), Text(*note, kTitle));
    preview.SetTextRow(1, tr("Note:"), Text(*note, kNote));
    preview.EndLoad();
    return note;
}

} // namespace qor
