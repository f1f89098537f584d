/*
 * Lists what is left of today for the party's care-liable user, one grid row per plan item. The
 * items belong to a source shared with other planner frames, so Fill() requests the day, filters
 * what the source holds and copies the display values into the grid. RefreshData() has the source
 * refresh the day first, and a settings notification takes that same path.
 */
#include "Planner_MiniMyWork.h"

#include "Clock.h"
#include "DateUtils.h"
#include "ImageModules.h"
#include "OpenModuleCommand.h"
#include "PlannerMiniRules.h"
#include "PlannerOverviewHost.h"
#include "PlannerTime.h"
#include "SPPlanItem.h"
#include "ZVColorGrid.h"
#include "ZVParty.h"
#include "ZVPlanners.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kNotifySettingsChanged = -3;
// The order must match the widths in resizeEvent(), which are indexed by column number.
enum Column { colColor, colTime, colPicture, colTitle, colCount };

} // namespace

TfrmPlannerMiniMyWork::TfrmPlannerMiniMyWork(IPlannerOverviewHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TPlannerMiniFrame(owner, bus), m_host(host), m_grid(new TZVMiniColorGrid(this))
{
    setObjectName(QStringLiteral("frmPlannerMiniMyWork"));
    SetCaption(tr("Todays appointments"));
    m_grid->setObjectName(QStringLiteral("grdAppointments"));
    m_grid->SetColCount(colCount);
    m_grid->SetImages(ImageModule2().Common_Images16().Icons());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

// Without a party the result is -1, and the source is still asked with that number.
int TfrmPlannerMiniMyWork::UserID() const
{
    return Party() ? Party()->CareLiable().ID() : -1;
}

void TfrmPlannerMiniMyWork::resizeEvent(QResizeEvent* event)
{
    TPlannerMiniFrame::resizeEvent(event);
    const int widths[] = {20, 70, 20, std::max(0, event->size().width() - 100)};
    for (int column = 0; column < colCount; ++column)
        m_grid->SetColWidth(column, widths[column]);
}

void TfrmPlannerMiniMyWork::RefreshData()
{
    TPlannerMiniFrame::RefreshData();
    const double today = DateTimeToOleDate(Now().date().startOfDay());
    // The day is the range from one midnight to the next, in day numbers. The refresh comes before
    // Fill(), which shows whatever the source holds at that moment.
    m_host.Source().RefreshRange(UserID(), today, today + 1);
    Fill();
}

void TfrmPlannerMiniMyWork::Fill()
{
    const int userId = UserID();
    // Read once, so that the requested day and the check of each item agree even when midnight
    // passes during the fill.
    const QDateTime now = Now();
    const double today = DateTimeToOleDate(now.date().startOfDay());
    TZVPlannerSource& source = m_host.Source();
    source.RequestItems(userId, today, today + 1);
    m_grid->ClearGrid();
    const int fits = m_grid->CalcVisibleRows();
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    int row = 0;
    for (const TSPPlanItem* item : source.Items()) {
        // Tested before a row is written, so one row beyond the visible ones can be filled: with 5
        // visible, rows 0 to 5.
        if (row > fits)
            break;
        // The shared source may hold other users' or other days' items, so each one is checked
        // here.
        if (!IsRestOfToday(*item, userId, now))
            continue;
        m_grid->SetRowCount(row + 1);
        m_grid->GetCell(colColor, row).SetColor(item->Color());
        m_grid->GetCell(colColor, row).SetText(QStringLiteral(" "));
        m_grid->GetCell(colTime, row)
            .SetText(item->AllDay() ? QStringLiteral(" ") + tr("All Day")
                                    : QStringLiteral("  ") + TimeToShortStr(OleDateToDateTime(item->StartTime()).time()));
        if (const int picture = MiniItemPicture(*item); picture >= 0)
            m_grid->GetCell(colPicture, row).SetImageIndex(picture);
        TZVCell& title = m_grid->GetCell(colTitle, row);
        title.SetText(item->InfoText);
        QFont font = m_grid->font();
        font.setStrikeOut(item->Cancelled());
        title.SetFont(font);
        // Appointments of a unit other than the session's stay in the list but have a grey title.
        if (item->UnitID() != m_host.SessionUnitID())
            title.SetFontColor(grey);
        // Counts accepted items only, so skipped ones leave no empty rows. The rows keep the
        // source's order.
        ++row;
    }
}

void TfrmPlannerMiniMyWork::OpenOverview()
{
    TPlannerMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(TModuleCommand::mcOverView);
    // Unlike a bare overview command, this one carries parameters that name the stored view and
    // the view type to open.
    command.ParamCommand().SetViewState(TViewState::vsView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("StoredViewIndex"), QStringLiteral("-5"));
    command.ParamCommand().ParamList().AddParam(QStringLiteral("ViewType"), QStringLiteral("vPlannerItem"));
    ExecuteCommand(this, command.ToString());
}

void TfrmPlannerMiniMyWork::DoModuleNotify(int value)
{
    TPlannerMiniFrame::DoModuleNotify(value);
    if (value == kNotifySettingsChanged)
        RefreshData();
}

} // namespace qor
