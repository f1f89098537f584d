/*
 * Gives the talon overviews shared helpers for cell texts, tool bar state, preview and the view
 * command. An overview reads its focused row through TalonCellText and can pass the result on as
 * the talon ID; an empty ID means that no talon is in focus.
 */
#include "TalonOverviewRows.h"

#include "NoteToolBar.h"
#include "PreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "Talon_Data.h"
#include "ZVParty.h"
#include "ZVSlideFrame.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QToolBar>
#include <QToolButton>

namespace qor {

QString TalonDayText(const Field& field)
{
    return field.IsNull() ? QString() : DateToShortStr(false, field.AsDateTime());
}

QString TalonCellText(const TZVTreeListRow* row, int column)
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

void UpdateTalonToolBar(TZVSlideFrame& overview, bool canEdit, bool hasTalon)
{
    // Without a party there are no rights to work from, so the buttons keep their state.
    if (!overview.Party())
        return;
    OverviewToolBarInput input;
    input.party = overview.Party()->Rights();
    input.moduleId = TModuleID::miTalon;
    input.canEdit = canEdit;
    // The rules get no real row number here: 1 merely says that a talon is in focus, -1 that none
    // is.
    input.rowId = hasTalon ? 1 : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    ApplyToolButtonStates(*overview.ToolBar(), state);
}

void ShowTalonPreview(TZVSlideFrame& overview, TfrmPreViewRich& preview, const QString& talonId)
{
    // Clearing also removes the talon shown before, and a minimised slide is spared the rendering.
    if (overview.PreViewSlide()->IsMiniMized() || talonId.isEmpty()) {
        preview.Clear();
        return;
    }
    TalonModuleOf(overview).RenderTalonPreview(preview, talonId);
}

QString TalonViewCommand(const QString& talonId)
{
    // The talon is identified by the TALONGUID parameter.
    return ModuleCommandText(TModuleID::miTalon, TModuleCommand::mcView, TViewState::vsView, -1,
                             {{QStringLiteral("TALONGUID"), talonId}});
}

} // namespace qor
