/*
 * Draws a child care record into the rich preview and fills the data sets behind the printed list
 * and cards. The rows come from LoadRecord or a facade call; the print methods copy them into a
 * set of their own, rewind it and hand it to RunReport. The helpers at the top decide which
 * preview rows appear, which of two fields a care value is read from and how the period fields are
 * carried over. A record that isn't found still gives a preview with its heading, or a card with
 * no rows.
 */
#include "ChildCareFacade.h"
#include "ChildCareTexts.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

// Text widths of the print sets. The writers cut with left() to the same constants, so a value
// fits its field: a name of 60 characters is printed as its first 50.
constexpr int kNameSize = 50;
constexpr int kCentreNameSize = 100;
// These two fields exist in the print sets. The centre list fills them from kName and kUserStr,
// while the registration card takes the patient's name from the session's person.
const QString kPatientName = QStringLiteral("PatientName");
const QString kResponsibleName = QStringLiteral("ResponsibleName");

// Rows written one after another, a row only for a line whose condition holds.
class TPreviewLines {
public:
    // Holds the preview by reference, so it must not outlive it.
    explicit TPreviewLines(TfrmPreViewRich& preview) : m_preview(preview) {}
    void Add(const QString& caption, const QString& value, bool shown = true)
    {
        // The row number moves on only when a row is written, so a skipped line leaves no gap:
        // with "From" in row 0 and "To" skipped, the next line gets row 1.
        if (shown)
            m_preview.SetTextRow(m_row++, caption, value);
    }

private:
    TfrmPreViewRich& m_preview;
    int m_row = 0;
};

// Shares its name with the field builder Text. The arguments choose: a data set and a field read a
// value, a name and a size define a field.
QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// The care period's own value when it has no care place, else the care place's.
QString CareValue(const DataSet& row, const QString& own, const QString& place)
{
    // A null kChildCareName is what counts as no care place. The city, for example, is then read
    // from kCity, and otherwise from kChildCareNameCity, even where that one is empty.
    return row.FieldByName(kChildCareName).IsNull() ? Text(row, own) : Text(row, place);
}

// Makes the same choice as CareValue, so the test and the text concern the same field. A change to
// the choice belongs in both.
bool CareValueShown(const DataSet& row, const QString& own, const QString& place)
{
    return !row.FieldByName(row.FieldByName(kChildCareName).IsNull() ? own : place).IsNull();
}

// Both sets must have the field under this one name.
void CopyDate(DataSet& print, const DataSet& row, const QString& field)
{
    print.FieldByName(field).SetValue(row.FieldByName(field).Value());
}

// Puts the caller's fields first and then the three that WritePeriod fills, so a print set built
// without it can't be passed to WritePeriod.
QList<FieldDef> PeriodFields(const QList<FieldDef>& leading)
{
    using namespace FieldDefBuilders;
    return leading + QList<FieldDef>{Moment(kStartDate), Moment(kEndDate), Memo(kComment)};
}

// Defines the fields only; the set has no rows until the caller appends and posts them.
std::unique_ptr<DataSet> PrintSet(const QList<FieldDef>& fields)
{
    auto print = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        print->AddFieldDef(field);
    return print;
}

// Call it between Append and Post. The comment argument names the source field only; the target is
// kComment in every print set, which lets admissions bring theirs from kAdmitComment. The text is
// not cut here, as the memo field is defined without a size.
void WritePeriod(DataSet& print, const DataSet& row, const QString& comment = kComment)
{
    CopyDate(print, row, kStartDate);
    CopyDate(print, row, kEndDate);
    print.FieldByName(kComment).SetAsString(Text(row, comment));
}

} // namespace

// Returns the rows it loaded, so the caller can use the same record without a second load; the
// view hands them on to its version strip. The result is empty when there is no such record.
std::unique_ptr<DataSet> TZVChildCareData::RenderPreview(TChildCareKind kind, TfrmPreViewRich& preview, const QString& itemId,
                                                         TPreviewMode mode, int version)
{
    const TFrameDataWaitScope wait;
    // Loaded before BeginLoad, so an exception here leaves the preview untouched and no load open.
    std::unique_ptr<DataSet> rows = LoadRecord(kind, itemId, version);
    rows->First();
    const DataSet& row = *rows;
    // Fields are read only behind this flag, since an empty set has no current row.
    const bool found = !rows->IsEmpty();
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(1);
    head.SetModuleImage(m_careImage);
    // Indexed by the number of the kind, so the texts must stand in the order of the
    // TChildCareKind values.
    const QString titles[] = {tr("Child care centre"), tr("Child health care"), tr("Child care")};
    head.GetColumn(0)->SetText(titles[int(kind)]);
    head.update();
    // The flag is set in both directions, so a preview that last showed a deleted row loses its
    // mark when the next one is not deleted or not found.
    preview.SetDeleted(found && row.FieldByName(kDeleted).AsBoolean());
    TPreviewLines lines(preview);
    if (found) {
        // Worked out once for all three kinds; each drops its "To" row when this text is empty.
        const QString to = DateText(row.FieldByName(kEndDate));
        switch (kind) {
        case TChildCareKind::ckCentreRegistration: {
            // The child is named only when viewing from a user's container. In other cases the row
            // is left out and "From" becomes row 0.
            if (mode == TPreviewMode::pmView && PartyContainer() == ContainerType::ctUser) {
                const TZVPerson child = SessionFrameData().GetPatientPerson(row.FieldByName(kPatientID).AsInteger());
                lines.Add(tr("Child"), child.GetDisplayCodeNumber() + QLatin1Char(' ') + child.Name());
            }
            lines.Add(tr("From"), DateText(row.FieldByName(kStartDate)));
            lines.Add(tr("To"), to, !to.isEmpty());
            lines.Add(tr("Child care centre"), Text(row, kChildCareCentralName), !Text(row, kChildCareCentralName).isEmpty());
            lines.Add(tr("Comment"), Text(row, kComment), !Text(row, kComment).isEmpty());
            break;
        }
        case TChildCareKind::ckAdmission: {
            lines.Add(tr("From"), DateText(row.FieldByName(kStartDate)));
            lines.Add(tr("To"), to, !to.isEmpty());
            const std::pair<QString, QString> facts[] = {
                {tr("Neonatalperiod u.a:"), kNeonatalPerionUA},
                {tr("Neonatal ward:"), kNeonatalWard},
                {tr("OAE-test right ear:"), kOAERightEarUA},
                {tr("OAE-test left ear:"), kOAELeftEarUA},
                {tr("Foster child:"), kFosterChild},
                {tr("Adopted child:"), kAdoptedChild},
            };
            for (const auto& [caption, field] : facts) {
                const Field& value = row.FieldByName(field);
                // Three outcomes: true gives "Yes", false gives "No", and null gives no row, so an
                // unanswered question is not shown as a "No".
                lines.Add(caption, !value.IsNull() && value.AsBoolean() ? tr("Yes") : tr("No"), !value.IsNull());
            }
            const QString pku = DateText(row.FieldByName(kPKUDate));
            lines.Add(tr("PKU date:"), pku, !pku.isEmpty());
            const Field& order = row.FieldByName(kChildInOrder);
            // Zero counts as a value: 0 is shown as "0", and only null drops the row.
            lines.Add(tr("Child in order:"), order.IsNull() ? QString() : QString::number(order.AsInteger()), !order.IsNull());
            lines.Add(tr("Comment"), Text(row, kAdmitComment), !Text(row, kAdmitComment).isEmpty());
            break;
        }
        case TChildCareKind::ckCare: {
            lines.Add(tr("From"), DateText(row.FieldByName(kStartDate)));
            lines.Add(tr("To"), to, !to.isEmpty());
            lines.Add(tr("Cared at:"), CarePlaceName(row));
            const std::tuple<QString, QString, QString> address[] = {
                {tr("Address 1:"), kAddress1, kChildCareNameAddress1},
                {tr("Address 2:"), kAddress2, kChildCareNameAddress2},
                {tr("ZipCode:"), kZipCode, kChildCareNameZipCode},
                {tr("City:"), kCity, kChildCareNameCity},
            };
            // The condition tests for null and not for empty text, unlike the comment below, so an
            // empty but stored address line still gets its row.
            for (const auto& [caption, own, place] : address)
                lines.Add(caption, CareValue(row, own, place), CareValueShown(row, own, place));
            lines.Add(tr("Comment"), Text(row, kComment), !Text(row, kComment).isEmpty());
            break;
        }
        }
    }
    // Outside the found block, so that BeginLoad is matched for a missing record too.
    preview.EndLoad();
    return rows;
}

// Any report name but the list's own returns true with nothing loaded or printed, so true does not
// tell that a report was run.
bool TZVChildCareData::PrintCentreList(const QString& reportName, int responsibleId, int centreId)
{
    if (reportName != kChildCareListMyWorkReport)
        return true;
    using namespace FieldDefBuilders;
    const QDateTime today = Now();
    // A responsible of 0 means no filter: the whole centre is listed, with and without a
    // responsible.
    const std::unique_ptr<DataSet> rows = responsibleId != 0
                                              ? FacadeProxy::Call(Session(), facade::GetResponsibleChildren, responsibleId,
                                                                  centreId, today)
                                              : FacadeProxy::Call(Session(), facade::GetCentreChildren, centreId, today);
    const std::unique_ptr<DataSet> print = PrintSet(
        PeriodFields({Text(kPatientName, kNameSize), Text(kCodeNumber, kNameSize), Text(kChildCareCentralName, kCentreNameSize),
                      Text(kResponsibleName, kNameSize)}));
    for (rows->First(); !rows->Eof(); rows->Next()) {
        print->Append();
        print->FieldByName(kPatientName).SetAsString(Text(*rows, kName).left(kNameSize));
        print->FieldByName(kCodeNumber).SetAsString(Text(*rows, kCodeNumber).left(kNameSize));
        print->FieldByName(kChildCareCentralName).SetAsString(Text(*rows, kChildCareCentralName).left(kCentreNameSize));
        print->FieldByName(kResponsibleName).SetAsString(Text(*rows, kUserStr).left(kNameSize));
        WritePeriod(*print, *rows);
        print->Post();
    }
    // Appending has moved the cursor away from the first row, so the set is rewound before the
    // report gets it.
    print->First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    // Passed by reference; the print set is declared before the report and lives until after
    // RunReport.
    report.AddMainDataSet(*print, QStringLiteral("ChildCare"));
    RunReport(m_reportRunner, report, false);
    return true;
}

// Prints the version asked for, as one row. As in the list, a different report name returns true
// without printing.
bool TZVChildCareData::PrintCentreRegistrationCard(const QString& reportName, int version, const QString& itemId)
{
    if (reportName != kChildCareCardMyWorkReport)
        return true;
    using namespace FieldDefBuilders;
    const std::unique_ptr<DataSet> rows = LoadRecord(TChildCareKind::ckCentreRegistration, itemId, version);
    const std::unique_ptr<DataSet> print = PrintSet(PeriodFields(
        {Text(kPatientName, kNameSize), Text(kCodeNumber, kNameSize), Text(kChildCareCentralName, kCentreNameSize)}));
    rows->First();
    // Without a record the set stays empty and the report still runs.
    if (!rows->IsEmpty()) {
        // The record is used only for the patient's id here; name and code number come from the
        // session's person.
        const TZVPerson child = SessionFrameData().GetPatientPerson(rows->FieldByName(kPatientID).AsInteger());
        print->Append();
        print->FieldByName(kPatientName).SetAsString(child.Name().left(kNameSize));
        print->FieldByName(kCodeNumber).SetAsString(child.GetDisplayCodeNumber().left(kNameSize));
        print->FieldByName(kChildCareCentralName).SetAsString(Text(*rows, kChildCareCentralName).left(kCentreNameSize));
        WritePeriod(*print, *rows);
        print->Post();
    }
    print->First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(*print, QStringLiteral("ChildCare"));
    RunReport(m_reportRunner, report, false);
    return true;
}

// Prints the patient's registrations, cares and admissions as three separate sets in one report.
// The report name is passed on without a check, unlike in the two methods above.
bool TZVChildCareData::PrintCasebookCard(const QString& reportName, int patientId)
{
    using namespace FieldDefBuilders;
    const FacadeSession session = Session();
    const std::unique_ptr<DataSet> registrations = FacadeProxy::Call(session, facade::GetPatientCentreRegistrations, patientId);
    const std::unique_ptr<DataSet> cares = FacadeProxy::Call(session, facade::GetPatientCares, patientId);
    const std::unique_ptr<DataSet> admissions = FacadeProxy::Call(session, facade::GetPatientAdmissions, patientId);

    const std::unique_ptr<DataSet> centrePrint = PrintSet(PeriodFields({Text(kChildCareCentralName, kCentreNameSize)}));
    for (registrations->First(); !registrations->Eof(); registrations->Next()) {
        centrePrint->Append();
        centrePrint->FieldByName(kChildCareCentralName)
            .SetAsString(Text(*registrations, kChildCareCentralName).left(kCentreNameSize));
        WritePeriod(*centrePrint, *registrations);
        centrePrint->Post();
    }
    const std::unique_ptr<DataSet> carePrint = PrintSet(PeriodFields({Text(kChildCareName, kCentreNameSize)}));
    for (cares->First(); !cares->Eof(); cares->Next()) {
        carePrint->Append();
        // The place name is worked out by CarePlaceName, as in the preview, and not read straight
        // from kChildCareName.
        carePrint->FieldByName(kChildCareName).SetAsString(CarePlaceName(*cares).left(kCentreNameSize));
        WritePeriod(*carePrint, *cares);
        carePrint->Post();
    }
    // No leading fields: an admission is printed as its dates and comment alone.
    const std::unique_ptr<DataSet> admissionPrint = PrintSet(PeriodFields({}));
    for (admissions->First(); !admissions->Eof(); admissions->Next()) {
        admissionPrint->Append();
        WritePeriod(*admissionPrint, *admissions, kAdmitComment);
        admissionPrint->Post();
    }
    // The pointers are borrowed for the rewind; the unique_ptrs keep the sets until the method
    // ends.
    for (DataSet* print : {centrePrint.get(), carePrint.get(), admissionPrint.get()})
        print->First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    // The names tell the three sets apart in the report. "ChildCare" holds the cares here, but the
    // registrations in the list and the card.
    report.AddXDataset(*centrePrint, QStringLiteral("ChildCareCentre"));
    report.AddXDataset(*carePrint, QStringLiteral("ChildCare"));
    report.AddXDataset(*admissionPrint, QStringLiteral("ChildHealthCare"));
    RunReport(m_reportRunner, report, false);
    return true;
}

} // namespace qor
