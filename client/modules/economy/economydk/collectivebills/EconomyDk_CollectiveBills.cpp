/*
 * Lists the collective bills of the selected agreement and lets the user open or print them.
 * FillList fetches the sets and writes each bill's id into a hidden column, from which Print reads
 * the ids of the checked rows; with nothing checked it prints the fetched set itself. The rows
 * depend on the agreement selection, so both the first load and a change of the default agreement
 * load the agreements before the rows.
 */
#include "EconomyDk_CollectiveBills.h"

#include "DateUtils.h"
#include "EDkDataSetCombo.h"
#include "EDkTexts.h"
#include "EconomyDk.h"
#include "EconomyDk_CollectiveBill_Utils.h"
#include "EconomyDk_Data.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLocale>
#include <QToolBar>
#include <QToolButton>

namespace qor::economydk {

namespace {

using C = TCollectiveBillSet;

constexpr int kViewTag = 3;
// The two notification values that DoModuleNotify reacts to; it ignores others.
constexpr int kDefaultAgreementChanged = 0;
constexpr int kCollectiveBillMade = 4;

} // namespace

TfrmEconomyDkCollectiveBills::TfrmEconomyDkCollectiveBills(TZVEconomyDkData& module, QWidget* owner)
    : TfrmEconomyDkOverview(module, owner, tr("CollectiveBills (DK)"), kHelpContext, colId)
{
    SetCanPrint(true);
    btnView = AddCommandButton("btnView", tr("&View"), kViewTag, [this] { OpenFocused(); });
    ToolBar()->addSeparator();
    AddSettingsButton(tr("Se&ttings..."));
    AddAgreementSelection();
    FinishOverview();
    // The entries must stay in the order of TColumn, because cells are addressed by its values.
    // The seventh, colId, is hidden but still carries the id as text.
    List().SetColumns({{tr("Period"), 75},
                       {tr("FromDate"), 75},
                       {tr("ToDate"), 75},
                       {tr("Agreement"), 70},
                       {tr("Created"), 110},
                       {tr("Created by"), 70},
                       {QString(), 0, false},
                       {QString(), 0}});
    List().GetColumn(colFill)->SetAutoWidth(true);
    for (const int dates : {colFromDate, colToDate, colCreated})
        List().GetColumn(dates)->SetWidensToContent(true);
    // The check marks are what Print collects through CheckedRows.
    List().SetOptions(tgoChecked);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the complete types.
TfrmEconomyDkCollectiveBills::~TfrmEconomyDkCollectiveBills() = default;

void TfrmEconomyDkCollectiveBills::InitializeFrame()
{
    TfrmEconomyDkOverview::InitializeFrame();
    List().ApplyWorkspaceColors();
    LoadAgreements(false);
    PreViewSlide()->setVisible(false);
    FillList();
    List().SelectFirstRow();
    UpdateButtons();
}

// Agreement id 0 means none is selected; the method then returns before touching rows or sets, so
// m_collectiveBills can still be null when Print runs.
void TfrmEconomyDkCollectiveBills::FillList()
{
    const int agreementId = SelectedAgreementID();
    if (agreementId == 0)
        return;
    const TZVFrameBusyScope busy(*this);
    m_collectiveBills = GetEconomyDk().GetCollectiveBills(agreementId);
    m_agreements = GetEconomyDk().GetAgreements();
    // Taken before the rows are cleared and restored once the new ones exist, so a refresh keeps
    // the user's place.
    const TFocus focus = RememberFocus();
    const TUserOfDataID userOf = UsersOfFrame();
    const TZVTreeListUpdate update(List());
    List().Clear();
    TCollectiveBillSet& bills = *m_collectiveBills;
    bills.SortByPeriod(false);
    for (bills.Rows().First(); !bills.Rows().Eof(); bills.Rows().Next()) {
        const QDate from = bills.Get(C::FromDate).date();
        const QDate to = bills.Get(C::ToDate).date();
        TZVTreeListRow& row = *List().AddRow(0, false, PeriodText(true, false, false, from, to));
        // In column order from colFromDate to colId, so texts[0] goes to column 1 and texts[5] to
        // column 6; the period was already set by AddRow. LocateAgreement moves the set to the row
        // that DisplayName then reads, and an agreement not found leaves the cell blank.
        const QString texts[] = {
            ShortDateText(bills.Get(C::FromDate)),
            ShortDateText(bills.Get(C::ToDate)),
            m_agreements->LocateAgreement(bills.Get(C::AgreementID)) ? m_agreements->DisplayName() : QString(),
            DateTimeToShortStr(bills.Get(C::Created)),
            userOf(bills.Get(C::CreatedBy)).Initial(),
            QString::number(bills.CollectiveBillID()),
        };
        for (int column = colFromDate; column <= colId; ++column)
            row.GetCell(column)->SetText(texts[column - colFromDate]);
    }
    RestoreFocus(focus);
}

void TfrmEconomyDkCollectiveBills::UpdateButtons()
{
    ApplyPartyButtonRules({btnView}, true);
}

void TfrmEconomyDkCollectiveBills::OpenFocused()
{
    // A negative id counts as no focused row. The false opens the bill for viewing without sending
    // it.
    if (FocusedId() >= 0)
        Module().OpenCollectiveBill(FocusedId(), false);
}

void TfrmEconomyDkCollectiveBills::Print()
{
    const TEDkPrinting printing{Party(), GetEconomyDk(), UsersOfFrame(), m_reportRunner};
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (checked.isEmpty()) {
        if (m_collectiveBills)
            PrintCollectiveBillList(printing, QStringLiteral("EconomyDk_CollectiveBill_List"), *m_collectiveBills, -1);
        return;
    }
    // The first checked bill is printed with directPrint false and those after it with true, so
    // one confirmation serves them all. A bill that is not printed ends the run.
    bool directPrint = false;
    for (const TZVTreeListRow* row : checked) {
        if (!PrintCollectiveBill(printing, row->GetCell(colId)->GetText().toInt(), directPrint))
            return;
        directPrint = true;
    }
}

void TfrmEconomyDkCollectiveBills::DoModuleNotify(int value)
{
    if (value == kDefaultAgreementChanged)
        LoadAgreements(false);
    if (value == kDefaultAgreementChanged || value == kCollectiveBillMade)
        RefreshList();
}

} // namespace qor::economydk
