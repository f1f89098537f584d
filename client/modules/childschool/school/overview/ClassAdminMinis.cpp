/*
 * Fills three school mini panels from facade data sets, row by row, until the panel is full. The
 * shared base builds the grid and reloads it on load and on string notifications from its own
 * module; a subclass supplies Reload, which begins with StartFill and then hands its rows to
 * AddRow. That order matters, because StartFill clears the grid and sets the limit that AddRow
 * tests. Two panels read the pupil's attendances and pick out those covering today, while the
 * activity panel reads a summary for the session's unit and also reloads on data row messages.
 */
#include "ClassAdminMinis.h"

#include "ClassAdminFacade.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "ZVApplicationEvents.h"
#include "ZVColorGrid.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

namespace {

namespace classes = ClassAdminFacade;
namespace fields = ClassAdminFacade::Fields;

constexpr uint kDataRowChanged = 1038;
constexpr uint kDataRowAdded = 1042;
constexpr uint kDataRowDeleted = 1043;

// Drops the time of day so that periods compare by whole days. A null field gives an invalid
// QDate, which Within rejects.
QDate DayOf(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QDate() : value.AsDateTime().date();
}

QString DateText(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QString() : DateToShortStr(false, value.AsDateTime());
}

// Both bounds count. The validity tests are needed because an invalid QDate sorts before valid
// ones, so a missing start would otherwise pass as an early one.
bool Within(const QDate& day, const QDate& start, const QDate& end)
{
    return day.isValid() && start.isValid() && end.isValid() && start <= day && day <= end;
}

} // namespace

// For a period of 1 to 31 March, 31 March is still current and 1 April is not. A missing start or
// end gives false.
bool IsCurrentAttendance(const QDate& start, const QDate& end, const QDate& today)
{
    return Within(today, start, end);
}

// Take an attendance of 10 to 20 March. A mentor from 15 to 25 March matches by start, one from 5
// to 12 March by end, and one from 1 to 31 March by the covering test alone, since neither of its
// bounds lies inside.
bool MentorOverlaps(const QDate& mentorStart, const QDate& mentorEnd, const QDate& start, const QDate& end)
{
    return Within(mentorStart, start, end) || Within(mentorEnd, start, end) ||
           (mentorStart.isValid() && mentorEnd.isValid() && mentorStart <= start && end <= mentorEnd);
}

// The cast gives both branches of the conditional one pointer type. The grid gets the panel as its
// parent, so Qt deletes it with the panel. The number of widths sets the number of columns.
TClassAdminMiniFrame::TClassAdminMiniFrame(const QString& caption, const QList<int>& columnWidths, TGridKind gridKind,
                                           QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus),
      m_grdData(gridKind == TGridKind::StringGrid ? static_cast<TZVCustomMiniColorGrid*>(new TZVMiniStringGrid(this))
                                                  : new TZVMiniColorGrid(this))
{
    SetModuleId(TModuleID::miClassAdmin);
    SetCaption(caption);
    m_grdData->setObjectName(QStringLiteral("grdData"));
    m_grdData->SetColCount(int(columnWidths.size()));
    for (int column = 0; column < columnWidths.size(); ++column)
        m_grdData->SetColWidth(column, columnWidths.at(column));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grdData);
    SetMessageFlags(kBusDeliverWhilePartyInactive);
    // Strings sent by other modules are ignored. The text itself is not used, since Reload reads
    // its data afresh.
    Events().SetOnReceiveString([this](TModuleID sender, const QString&) {
        if (sender != TModuleID::miClassAdmin)
            return;
        Reload();
        ClearMessageQueue();
    });
}

void TClassAdminMiniFrame::LoadData()
{
    Reload();
}

void TClassAdminMiniFrame::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    ExecuteCommand(this, ModuleCommandText(TModuleID::miClassAdmin, TModuleCommand::mcOverView));
}

int TClassAdminMiniFrame::StartFill()
{
    m_grdData->ClearGrid();
    // With 10 visible rows the limit is 11, so AddRow refuses once the grid holds 11 rows.
    m_capacity = m_grdData->CalcVisibleRows() + 1;
    return m_capacity;
}

// The new row's index is the old row count. Fewer texts than columns leave the remaining cells
// unset, and an empty list adds a blank row, which the mentor list uses as a spacer.
bool TClassAdminMiniFrame::AddRow(const QStringList& texts, const QColor& fontColor)
{
    const int row = m_grdData->RowCount();
    if (row >= m_capacity)
        return false;
    m_grdData->SetRowCount(row + 1);
    for (int column = 0; column < texts.size(); ++column) {
        TZVCell& cell = m_grdData->GetCell(column, row);
        cell.SetText(texts.at(column));
        // The default QColor() is invalid, so such rows keep the grid's own font colour.
        if (fontColor.isValid())
            cell.SetFontColor(fontColor);
    }
    return true;
}

TfrmClassAdminMiniAtt::TfrmClassAdminMiniAtt(QWidget* owner, TZVBusDispatcher& bus)
    : TClassAdminMiniFrame(tr("School attendance"), {150, 70, 150}, TGridKind::ColorGrid, owner, bus)
{
}

void TfrmClassAdminMiniAtt::RefreshData()
{
    TClassAdminMiniFrame::RefreshData();
    Reload();
}

void TfrmClassAdminMiniAtt::Reload()
{
    StartFill();
    const FacadeDataSet rows = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetPupilAttendances, PartyPatientID(), 0);
    const QDate today = Today();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const bool current = IsCurrentAttendance(DayOf(*rows, fields::kStartDate), DayOf(*rows, fields::kEndDate), today);
        const QString period = DateText(*rows, fields::kStartDate) + QStringLiteral("  -  ") + DateText(*rows, fields::kEndDate);
        // A full panel ends the loop, as later rows would be refused too. The invalid colour
        // leaves past and future attendances unmarked.
        if (!AddRow({current ? QLatin1Char('*') + period : period, rows->FieldByName(fields::kName).AsString(),
                     rows->FieldByName(fields::kAddressName).AsString()},
                    current ? MarkingColor() : QColor()))
            break;
    }
}

TfrmClassAdminMiniCurrAtt::TfrmClassAdminMiniCurrAtt(QWidget* owner, TZVBusDispatcher& bus)
    : TClassAdminMiniFrame(tr("Current school attendance"), {150, 200}, TGridKind::StringGrid, owner, bus)
{
}

// Works in three stages: current attendances, then contacts of the class, then mentors. A full
// panel returns at once, which also spares the facade calls of the later stages.
void TfrmClassAdminMiniCurrAtt::Reload()
{
    StartFill();
    const FacadeSession session = SessionFrameData().Facade();
    const FacadeDataSet rows = FacadeProxy::Call(session, classes::GetPupilAttendances, PartyPatientID(), 0);
    const QDate today = Today();
    int classId = 0;
    int patientId = 0;
    QDate start;
    QDate end;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QDate rowStart = DayOf(*rows, fields::kStartDate);
        const QDate rowEnd = DayOf(*rows, fields::kEndDate);
        if (!IsCurrentAttendance(rowStart, rowEnd, today))
            continue;
        if (!AddRow({rows->FieldByName(fields::kName).AsString() + QLatin1Char(' ') +
                     rows->FieldByName(fields::kAddressName).AsString()}))
            return;
        // Kept for the lookups below. With two current attendances both get a row, but the
        // contacts and mentors follow the last one read.
        classId = rows->FieldByName(fields::kClassId).AsInteger();
        patientId = rows->FieldByName(fields::kPatientId).AsInteger();
        start = rowStart;
        end = rowEnd;
    }
    // Still 0 when no attendance is current, in which case there is no class or period to look up.
    if (classId <= 0)
        return;
    const FacadeDataSet contacts = FacadeProxy::Call(session, classes::GetClassContacts, classId);
    bool first = true;
    // The label goes on the first contact's row; the loop step clears the flag, so later rows have
    // an empty first column.
    for (contacts->First(); !contacts->Eof(); contacts->Next(), first = false)
        if (!AddRow({first ? tr("Contact persons:") : QString(), contacts->FieldByName(fields::kName).AsString()}))
            return;
    const FacadeDataSet mentors = FacadeProxy::Call(session, classes::GetPupilMentors, patientId);
    first = true;
    for (mentors->First(); !mentors->Eof(); mentors->Next()) {
        if (!MentorOverlaps(DayOf(*mentors, fields::kStartDate), DayOf(*mentors, fields::kEndDate), start, end))
            continue;
        // A blank row goes before each mentor. If it takes the last free row, the name is refused
        // and filling stops.
        if (!AddRow({}) || !AddRow({first ? tr("Mentors:") : QString(), mentors->FieldByName(fields::kName).AsString()}))
            return;
        // Cleared here and not in the loop step, so that a mentor skipped by the period test does
        // not use up the label.
        first = false;
    }
}

TfrmClassAdminMiniActivity::TfrmClassAdminMiniActivity(QWidget* owner, TZVBusDispatcher& bus)
    : TClassAdminMiniFrame(tr("Number of school notes per current schoolyear\\school\\heading"), {180, 300, 20, 130, 130},
                           TGridKind::ColorGrid, owner, bus)
{
}

void TfrmClassAdminMiniActivity::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    // The base handles the message first; the three data row messages then cause a reload on top
    // of that.
    TClassAdminMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == kDataRowChanged || msgNumber == kDataRowAdded || msgNumber == kDataRowDeleted) {
        Reload();
        ClearMessageQueue();
    }
}

void TfrmClassAdminMiniActivity::Reload()
{
    StartFill();
    const FacadeSession session = SessionFrameData().Facade();
    // The summary is asked for by the session's unit, not by the pupil as in the attendance
    // panels.
    const FacadeDataSet rows = FacadeProxy::Call(session, classes::GetActivitySummary, session.unitId);
    const QColor marking = MarkingColor();
    // Reads from the row the data set stands on, so it must be called inside the loop.
    const auto text = [&rows](const char* field) { return rows->FieldByName(QString::fromLatin1(field)).AsString(); };
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const bool red = rows->FieldByName(QStringLiteral("Red")).AsInteger() > 0;
        const QString hours = tr(" Hours ");
        const QString minutes = tr(" Minutes)");
        // Hours 3 and minutes 15 give "(3 Hours 15 Minutes)". The last column stays empty unless
        // the row is red.
        if (!AddRow({text("School"), text("Heading"), text("NrOfNotes"),
                     QLatin1Char('(') + text("NrOfHours") + hours + text("NrOfMinutes") + minutes,
                     red ? QLatin1Char('(') + text("NrOfHoursByMe") + hours + text("NrOfMinutesByMe") + minutes : QString()}))
            break;
        // AddRow would colour the whole row, so the heading (column 1) and the own time (column 4)
        // are coloured afterwards. The row just added is the last one, hence the count less 1.
        if (red) {
            const int row = Grid().RowCount() - 1;
            Grid().GetCell(1, row).SetFontColor(marking);
            Grid().GetCell(4, row).SetFontColor(marking);
        }
    }
}

} // namespace qor
