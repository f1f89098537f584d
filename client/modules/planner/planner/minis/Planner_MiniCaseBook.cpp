/*
 * Shows a patient's appointments and waiting list places in two grids, one above the other.
 * Loading, refreshing and planner messages all lead to Fill(), which empties the grids, fetches
 * both record sets, has the height divided by their counts and then writes the rows in sorted
 * order. The number of visible rows is measured before the fetch, because it goes into the
 * appointment query, the division of the height and the row loops. No records are kept between
 * fills.
 */
#include "Planner_MiniCaseBook.h"

#include "Clock.h"
#include "ColorMath.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "OpenModuleCommand.h"
#include "PlannerIds.h"
#include "PlannerMiniRules.h"
#include "PlannerPatientOverView.h"
#include "TmClientFacade.h"
#include "TmWaitListFacade.h"
#include "ZVApplicationEvents.h"
#include "ZVColorGrid.h"
#include "ZVParty.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kBorder = 5;
// Equals the top and bottom margins of kBorder, which the panel needs on top of its rows' height.
constexpr int kPanelExtra = 10;
constexpr int kHighPriorityPicture = 2;
constexpr int kLowPriorityPicture = 3;
// Messages of a party that is not the active one come through too.
constexpr TBusFlags kInactivePartyMessages = 0x40;

// The values are grid column numbers, and colStart and colPlace also index the texts in
// AddAppointmentRow().
enum AppointmentColumn { colCode, colStart, colPlace, apColCount };
enum WaitingColumn { colPriority, colList, wtColCount };

QFrame* NewPanel(QWidget* owner, const char* name)
{
    auto* panel = new QFrame(owner);
    panel->setObjectName(QString::fromLatin1(name));
    // Without automatic filling the Base role would not be painted behind the grid.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    return panel;
}

TZVMiniColorGrid* NewGrid(QWidget* owner, const char* name, int columns)
{
    auto* grid = new TZVMiniColorGrid(owner);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetColCount(columns);
    grid->SetImages(ImageModule2().Common_Images16().Icons());
    return grid;
}

} // namespace

// The class declares the panels before the label and the grids, and members are initialised in
// that order. Keep it so: the label and the grids take the panels as their parents.
TfrmPlannerMiniCaseBook::TfrmPlannerMiniCaseBook(IPlannerPatientOverViewHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TPlannerMiniFrame(owner, bus), m_host(host), m_appointmentPanel(NewPanel(this, "pnlAppointments")),
      m_waitingPanel(NewPanel(this, "pnlWaitings")), m_waitingCaption(new QLabel(tr("Waitinglist:"), m_waitingPanel)),
      m_appointments(NewGrid(m_appointmentPanel, "grdAppointments", apColCount)),
      m_waitings(NewGrid(m_waitingPanel, "grdWaitings", wtColCount))
{
    setObjectName(QStringLiteral("frmPlannerMiniCaseBook"));
    SetCaption(tr("Current appointments"));
    resize(399, height());
    QFont bold = m_waitingCaption->font();
    bold.setBold(true);
    m_waitingCaption->setFont(bold);
    (new QVBoxLayout(m_appointmentPanel))->addWidget(m_appointments);
    auto* waiting = new QVBoxLayout(m_waitingPanel);
    waiting->addWidget(m_waitingCaption);
    waiting->addWidget(m_waitings, 1);
    for (QFrame* panel : {m_appointmentPanel, m_waitingPanel})
        panel->layout()->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appointmentPanel);
    // The stretch gives the waiting panel whatever height the appointment panel, fixed in
    // ArrangePanels(), leaves over.
    layout->addWidget(m_waitingPanel, 1);
    SetMessageFlags(kInactivePartyMessages);
}

// Gives the last column of each grid what its fixed columns leave. At a width of 399 the margins
// leave 389, so the place gets 279 and the list name 369; a very narrow panel gives 0 instead of a
// negative width.
void TfrmPlannerMiniCaseBook::resizeEvent(QResizeEvent* event)
{
    TPlannerMiniFrame::resizeEvent(event);
    const int width = event->size().width() - 2 * kBorder;
    m_appointments->SetColWidth(colCode, 10);
    m_appointments->SetColWidth(colStart, 100);
    m_appointments->SetColWidth(colPlace, std::max(0, width - 110));
    m_waitings->SetColWidth(colPriority, 20);
    m_waitings->SetColWidth(colList, std::max(0, width - 20));
}

void TfrmPlannerMiniCaseBook::CreateEvents()
{
    TPlannerMiniFrame::CreateEvents();
    Events().SetOnReceiveString([this](TModuleID, const QString& text) {
        // Both words must occur, in either order and with this capitalisation; other texts leave
        // the grids alone.
        if (text.contains(QStringLiteral("New")) && text.contains(QStringLiteral("Waiting"))) {
            Fill();
            ClearMessageQueue();
        }
    });
}

void TfrmPlannerMiniCaseBook::RefreshData()
{
    TPlannerMiniFrame::RefreshData();
    Fill();
}

// Divides the height between the panels and hides the one without records. With both counts at 0
// it returns early and the previous arrangement stays.
void TfrmPlannerMiniCaseBook::ArrangePanels(int appointments, int waitings, int capacity)
{
    if (appointments == 0 && waitings == 0)
        return;
    m_waitingPanel->setVisible(waitings > 0);
    m_appointmentPanel->setVisible(appointments > 0);
    // Both lists have records, so the upper panel is fixed to its share. With 7 appointments, 5
    // waiting places and a capacity of 7 that is 4 rows plus the margins.
    if (appointments > 0 && waitings > 0) {
        m_appointmentPanel->setFixedHeight(
            TZVCustomMiniColorGrid::kMiniRowHeight * AppointmentGridRows(appointments, waitings, capacity) + kPanelExtra);
    } else {
        // setFixedHeight() sets the minimum and the maximum, so both are released here. Otherwise
        // a panel left alone would keep the height from an earlier fill.
        m_appointmentPanel->setMinimumHeight(0);
        m_appointmentPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_waitingCaption->setVisible(waitings > 0);
}

void TfrmPlannerMiniCaseBook::Fill()
{
    // The patient comes from the party, so without one neither grid is cleared or queried.
    if (!Party())
        return;
    m_appointments->ClearGrid();
    m_waitings->ClearGrid();
    const int capacity = m_appointments->CalcVisibleRows() + m_waitings->CalcVisibleRows() + 1;
    // Both queries use this one session, and its unit also goes into the waiting list query.
    const FacadeSession session = m_host.Session();
    const int patientId = PartyPatientID();
    std::unique_ptr<DataSet> appointments = FacadeProxy::Call(session, TmClientFacade::GetPatientAppointments, patientId, false,
                                                              capacity, false);
    std::unique_ptr<DataSet> waitings = FacadeProxy::Call(session, TmWaitListFacade::GetPatientWaitings, patientId,
                                                          session.unitId, false, false);
    ArrangePanels(appointments->RecordCount(), waitings->RecordCount(), capacity);
    // The sort has to precede the loop, which writes the records in their current order; the
    // earliest appointment thus lands in row 0.
    appointments->SetSort(QStringLiteral("AppStart ASC"));
    waitings->SetSort(QStringLiteral("TmWaitListName ASC"));
    int row = 0;
    for (appointments->First(); !appointments->Eof() && row <= capacity; appointments->Next())
        AddAppointmentRow(row++, *appointments);
    row = 0;
    for (waitings->First(); !waitings->Eof() && row <= capacity; waitings->Next())
        AddWaitingRow(row++, *waitings);
}

// Writes one appointment: the time type's colour, the start and the place. Today's start and place
// get the highlight colour, and a record with any cancel type is struck through.
void TfrmPlannerMiniCaseBook::AddAppointmentRow(int row, const DataSet& record)
{
    m_appointments->SetRowCount(row + 1);
    const QDateTime start = record.FieldByName("AppStart").AsDateTime();
    const bool today = start.date() == Now().date();
    const bool cancelled = !record.FieldByName("CancelType").IsNull();
    // A null code, or one the host does not know, leaves the cell without a colour.
    if (const Field& code = record.FieldByName("TmCodeID"); !code.IsNull())
        if (const TzvSlotCode* timeType = m_host.FindCode(code.AsInteger()))
            m_appointments->GetCell(colCode, row).SetColor(ColorFromTColor(timeType->Color));
    const int unitId = record.FieldByName("UnitID").AsInteger();
    QString place = m_host.UnitName(unitId) + QStringLiteral(", ");
    // User and resource are optional: a null field, or a resource missing from the units cache,
    // adds nothing to the unit name.
    if (const Field& user = record.FieldByName("UserID"); !user.IsNull())
        place += m_host.UserName(user.AsInteger());
    if (const Field& resource = record.FieldByName("TmResourceID"); !resource.IsNull())
        if (const TzvPlannerResource* found = m_host.UnitsCache().FindResource(unitId, PlannerIdOfResource(resource.AsInteger())))
            place += found->GetName();
    // The empty first entry stands in for colCode, so that a column number picks its own text. The
    // star or the blank takes one place either way.
    const QString texts[] = {QString(), (today ? QStringLiteral("*") : QStringLiteral(" ")) + DateToShortStr(true, start), place};
    QFont font = m_appointments->font();
    font.setStrikeOut(cancelled);
    for (int column : {colStart, colPlace}) {
        TZVCell& cell = m_appointments->GetCell(column, row);
        cell.SetText(texts[column]);
        cell.SetFont(font);
        if (today)
            cell.SetFontColor(palette().color(QPalette::Highlight));
    }
}

void TfrmPlannerMiniCaseBook::AddWaitingRow(int row, const DataSet& record)
{
    m_waitings->SetRowCount(row + 1);
    // H and L get a picture; any other priority leaves the cell without one.
    const QString priority = record.FieldByName("Priority").AsString();
    if (priority == QLatin1String("H"))
        m_waitings->GetCell(colPriority, row).SetImageIndex(kHighPriorityPicture);
    else if (priority == QLatin1String("L"))
        m_waitings->GetCell(colPriority, row).SetImageIndex(kLowPriorityPicture);
    // The text grows by what is set: list A with category B that has been called reads "A (B)  -
    // Called". For Called only null or not null counts, not its value.
    QString text = record.FieldByName("TmWaitListName").AsString();
    if (const Field& category = record.FieldByName("CategoryID"); !category.IsNull())
        text += QStringLiteral(" (") + m_host.TermText(category.AsInteger()) + QStringLiteral(") ");
    if (!record.FieldByName("Called").IsNull())
        text += QStringLiteral(" - ") + tr("Called");
    m_waitings->GetCell(colList, row).SetText(text);
}

// Asks for the planner's overview without naming a view; the command is passed on as text.
void TfrmPlannerMiniCaseBook::OpenOverview()
{
    TPlannerMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

} // namespace qor
