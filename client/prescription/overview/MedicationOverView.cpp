/*
 * Common part of the medication overviews: a list with a preview beside it, refilled as data rows
 * change. Reports of changed, signed and added rows all lead to Refill, whichever module or row
 * they concern. Opening something from the list goes through Run, which turns the request into
 * command text.
 */
#include "MedicationOverView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "OpenModuleCommand.h"
#include "PrescriptionOverviewCells.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"

namespace qor {

TfrmMedicationOverView::TfrmMedicationOverView(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId,
                                               int idColumn, int journalTypeColumn)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this)), m_moduleId(moduleId), m_idColumn(idColumn),
      m_journalTypeColumn(journalTypeColumn)
{
}

void TfrmMedicationOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Refill();
}

void TfrmMedicationOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    // Without a party the links are made with patient ID 0.
    AddRowLinks(links, *m_list, m_idColumn, m_journalTypeColumn, Party() ? Party()->Patient().ID() : 0);
}

void TfrmMedicationOverView::DoDataRowChanged(TModuleID, int)
{
    Refill();
}

void TfrmMedicationOverView::DoDataRowSigned(TModuleID, int)
{
    Refill();
}

void TfrmMedicationOverView::DoDataRowAdded(TModuleID, int)
{
    Refill();
}

void TfrmMedicationOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // A change of work updates the buttons and leaves the rows as they are.
    UpdateButtons();
}

void TfrmMedicationOverView::Run(TModuleCommand command, TViewState viewState, int dataRowId, const QString& params)
{
    TZVOpenModuleCommand text;
    text.SetModuleID(ModuleIDToInt(m_moduleId));
    text.SetCommand(command);
    text.ParamCommand().SetViewState(viewState);
    text.ParamCommand().SetDataRowID(dataRowId);
    text.ParamCommand().SetParamsText(params);
    ExecuteCommand(this, text.ToString());
}

// Restores the selection, first by row ID and then by position. If the ID is negative or gone, the
// old index is capped at the last row: index 7 in a list of 5 rows selects row 4. With a negative
// index or an empty list the selection is left alone.
void TfrmMedicationOverView::ReselectRow(int dataRowId, int index)
{
    const int found = dataRowId >= 0 ? m_list->FindRow(m_idColumn, QString::number(dataRowId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (index >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(index, m_list->GetRowCount() - 1));
}

} // namespace qor
