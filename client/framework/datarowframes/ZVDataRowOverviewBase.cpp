/*
 * Builds the tool bar shared by overviews of journal rows and sends its clicks on. New, Edit and
 * View become module commands, while Sign and Delete call the derived frame through Act, which
 * decides whether a failure is shown or passed out. Messages about changed, signed or added rows
 * end in the derived Reload. UpdateButtons has to run after each change of selection or rights,
 * because the button states are computed from both at that moment.
 */
#include "ZVDataRowOverviewBase.h"

#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "ZVParty.h"

#include <QToolBar>
#include <QToolButton>

namespace qor {

TZVDataRowOverviewBase::TZVDataRowOverviewBase(QWidget* owner, TModuleID moduleId, const QString& caption,
                                               const QString& closeButtonName, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus)
{
    StartOverview(caption, closeButtonName);
    SetModuleId(moduleId);
    SetCanPrint(true);
    // The order of this table matters: the made[] indexes below follow it, so made[3] is Sign and
    // made[4] is Delete. A button added in the middle shifts them.
    const struct {
        const char* name;
        QString caption;
        int tag;
    } buttons[] = {{"btnNew", tr("&New"), 1},
                   {"btnEdit", tr("&Edit"), 2},
                   {"btnView", tr("&View"), 3},
                   {"btnSign", tr("Si&gn"), 4},
                   {"btnDelete", tr("&Delete"), 5}};
    QList<QToolButton*> made;
    for (const auto& button : buttons) {
        made << AddTextToolButton(*ToolBar(), QString::fromLatin1(button.name), button.caption);
        SetToolButtonTag(*made.last(), button.tag);
    }
    m_btnNew = made[0];
    m_btnEdit = made[1];
    m_btnView = made[2];
    m_btnDelete = made[4];
    connect(made[0], &QToolButton::clicked, this, [this] { Module().RunCommand(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(made[1], &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcEdit, TViewState::vsEdit); });
    connect(made[2], &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcView, TViewState::vsView); });
    connect(made[3], &QToolButton::clicked, this, [this] { Act([this] { btnSignClick(); }); });
    connect(made[4], &QToolButton::clicked, this, [this] { Act([this] { btnDeleteClick(); }); });
}

IDataRowFrameModule& TZVDataRowOverviewBase::Module() const
{
    return DataRowFrameModuleOf(*this);
}

QToolButton* TZVDataRowOverviewBase::InsertButton(TPlaceBefore before, const QString& name, const QString& caption, int tag)
{
    QToolButton* button = NewTextToolButton(ToolBar(), name, caption);
    SetToolButtonTag(*button, tag);
    const QToolButton* anchor = before == TPlaceBefore::Edit ? m_btnEdit : m_btnDelete;
    // A tool bar inserts before an action, not before a widget, so the action standing for the
    // anchor button is looked up first.
    for (QAction* entry : ToolBar()->actions())
        if (ToolBar()->widgetForAction(entry) == anchor) {
            ToolBar()->insertWidget(entry, button);
            break;
        }
    return button;
}

void TZVDataRowOverviewBase::UpdateButtons()
{
    // Without a party there are no rights to compute from, so the buttons keep the state they had.
    if (!Party())
        return;
    const int id = SelectedRowID();
    ApplyToolButtonStates(*ToolBar(),
                          UpdateOverviewToolBar(
                              {.party = Party()->Rights(), .canEdit = CanEditSelected(), .rowId = id, .moduleId = ModuleId()}));
    // Runs after the computed states are applied, so what a derived frame narrows here is not
    // overwritten.
    AdjustButtons();
    SetCanCopyLink(id >= 0);
}

bool TZVDataRowOverviewBase::OpenSelected(TModuleCommand command, TViewState viewState)
{
    const int id = SelectedRowID();
    // Negative ids mean no selected row. The false result tells the list's open handler that
    // nothing was opened.
    if (id < 0)
        return false;
    Module().RunCommand(command, viewState, id);
    return true;
}

void TZVDataRowOverviewBase::Act(const std::function<void()>& action)
{
    if (ReportsFailures())
        ReportingFailures(action);
    else
        action();
}

// Sender and row id are ignored here and in the two handlers below: a message from whichever
// module reloads the whole list.
void TZVDataRowOverviewBase::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TZVDataRowOverviewBase::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TZVDataRowOverviewBase::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TZVDataRowOverviewBase::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The buttons depend on the party's rights, so they are computed again once the base has
    // handled the change.
    UpdateButtons();
}

} // namespace qor
