/*
 * Lists referrals by agreement and period and runs commands, deletion and printing on its rows.
 * SelectedReferrals turns the selection fields into a query; FillList, DeleteReferrals and Print
 * each call it anew, so deletion and printing work on a fresh result and not on the one that
 * filled the rows. Rows are tied back to their referrals by the id text in kReferralIdColumn.
 * Creating, editing and viewing go out as module commands, and the module's notifications come
 * back through DoModuleNotify.
 */
#include "EconomyDk_Referrals_MyWork.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DialogService.h"
#include "EDkBillPrint.h"
#include "EDkPreviewImages.h"
#include "EDkReferralColumns.h"
#include "EDkReferralPreview.h"
#include "EconomyDk.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QFormLayout>
#include <QToolBar>
#include <QToolButton>

namespace qor::economydk {

namespace {

enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagDelete = 5 };
// The two notification values DoModuleNotify acts on; other values leave the list as it is.
constexpr int kDefaultAgreementChanged = 0;
constexpr int kReferralsChanged = 3;
constexpr int kMonthsBack = 2;

// An empty date stays an empty time and so leaves that end of the period open; 2 November 2026
// becomes that day at 00:00.
QDateTime DayStart(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

// Any result but mrOk declines, and Cancel is the default button, so a hasty Enter deletes
// nothing.
bool Confirmed(const QString& question)
{
    return Dialogs().ShowMessage({.caption = QString(),
                                  .text = question,
                                  .type = MsgDlgType::mtConfirmation,
                                  .buttons = mbOKCancel,
                                  .defaultButton = mbCancel}) == mrOk;
}

} // namespace

TfrmEconomyDkMyWorkReferrals::TfrmEconomyDkMyWorkReferrals(TZVEconomyDkData& module, QWidget* owner)
    : TfrmEconomyDkOverview(module, owner, tr("Referrals (DK)"), kHelpContext, kReferralIdColumn)
{
    SetCanPrint(true);
    btnNew = AddCommandButton("btnNew", tr("&New"), tagNew, [this] { NewReferral(); });
    btnEdit = AddCommandButton("btnEdit", tr("&Edit"), tagEdit, [this] { EditReferral(); });
    btnView = AddCommandButton("btnView", tr("&View"), tagView, [this] { ViewReferral(); });
    btnDelete = AddCommandButton("btnDelete", tr("&Delete"), tagDelete, [this] { DeleteReferrals(); });
    ToolBar()->addSeparator();
    AddSettingsButton(tr("Se&ttings..."));

    AddAgreementSelection();
    edtDateFrom = Named(new TZVDropDownMonthCalendar(&Selection()), QStringLiteral("edtDateFrom"));
    edtDateTo = Named(new TZVDropDownMonthCalendar(&Selection()), QStringLiteral("edtDateTo"));
    for (TZVDropDownMonthCalendar* edit : {edtDateFrom, edtDateTo})
        edit->SetAllowEmpty(true);
    SelectionForm().addRow(tr("From"), edtDateFrom);
    SelectionForm().addRow(tr("To"), edtDateTo);
    FinishOverview();
    SetupReferralColumns(List());
    // The check boxes are what CheckedRows() reads when several referrals are deleted or printed
    // at once.
    List().SetOptions(tgoChecked);
    List().GetGrid().SetKeyColumn(kReferralIdColumn);
}

TfrmEconomyDkMyWorkReferrals::~TfrmEconomyDkMyWorkReferrals() = default;

// The agreements come before the first fill, because FillList does nothing while no agreement is
// selected. The start date is set before it too, so the first query is already limited: opened on
// 15 March, it asks from 15 January on.
void TfrmEconomyDkMyWorkReferrals::InitializeFrame()
{
    TfrmEconomyDkOverview::InitializeFrame();
    List().ApplyWorkspaceColors();
    LoadAgreements(true);
    edtDateFrom->SetDate(Today().addMonths(-kMonthsBack));
    FillList();
    List().SelectFirstRow();
    UpdateButtons();
    // Fitted after the fill, when there are rows to measure.
    for (const int column : {kReferralReceived, kReferralDateColumn, kReferralPatientCode})
        List().FitColumnToContent(column);
    List().FitColumns();
}

// With 0 in the place of a patient id the query covers every patient. The caller owns the result.
std::unique_ptr<TReferralList> TfrmEconomyDkMyWorkReferrals::SelectedReferrals() const
{
    return GetEconomyDk().GetReferralList(0, SelectedAgreementID(), DayStart(edtDateFrom->GetDate()),
                                          DayStart(edtDateTo->GetDate()));
}

void TfrmEconomyDkMyWorkReferrals::FillList()
{
    // Leaves the present rows and the preview untouched, as nothing has been cleared yet.
    if (SelectedAgreementID() == 0)
        return;
    const TZVFrameBusyScope busy(*this);
    // Has to be remembered before Clear() drops the rows; it is restored once the new rows are in.
    const TFocus focus = RememberFocus();
    {
        const TZVTreeListUpdate update(List());
        List().Clear();
        FillReferralRows(List(), *SelectedReferrals());
        RestoreFocus(focus);
    }
    // Outside the inner block, so the list update has ended and the focus is restored before the
    // preview reads the focused id.
    ShowPreview();
}

void TfrmEconomyDkMyWorkReferrals::UpdateButtons()
{
    ApplyPartyButtonRules({btnNew, btnEdit, btnView, btnDelete}, true);
}

void TfrmEconomyDkMyWorkReferrals::RunCommand(TModuleCommand kind, TViewState viewState, int referralId)
{
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, kind, viewState, referralId,
                                           {{QStringLiteral("Module"), QStringLiteral("Referrals")}}));
}

void TfrmEconomyDkMyWorkReferrals::NewReferral()
{
    // A negative id stands for no stored referral, as in the checks of FocusedId() below.
    RunCommand(TModuleCommand::mcNew, TViewState::vsNew, -1);
}

void TfrmEconomyDkMyWorkReferrals::EditReferral()
{
    if (FocusedRow())
        RunCommand(TModuleCommand::mcEdit, TViewState::vsEdit, FocusedId());
}

void TfrmEconomyDkMyWorkReferrals::ViewReferral()
{
    if (FocusedRow())
        RunCommand(TModuleCommand::mcView, TViewState::vsView, FocusedId());
}

// Checked rows go first; the focused row counts only when none is checked. The two ways differ
// when a bill uses a referral: a refused batch leaves this method as an exception from
// SaveReferrals, before any deletion is posted, while a refused single deletion comes back as
// false and is shown to the user.
void TfrmEconomyDkMyWorkReferrals::DeleteReferrals()
{
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (!checked.isEmpty()) {
        if (!Confirmed(tr("Do you want to delete %1 registrations?").arg(checked.size())))
            return;
        std::unique_ptr<TReferralList> referrals = SelectedReferrals();
        QList<int> deleted;
        for (const TZVTreeListRow* row : checked) {
            const int referralId = row->GetCell(kReferralIdColumn)->GetText().toInt();
            // The fresh result may lack a row still on screen, for instance when the dates were
            // changed since the last fill. Such a row is skipped and not announced. Locate also
            // makes the found row the current one, which Delete() then removes.
            if (!referrals->Rows().Locate(QStringLiteral("ReferralID"), referralId))
                continue;
            referrals->Rows().Delete();
            deleted << referralId;
        }
        // Stored whole or refused whole (bills use one): the deletions are told once stored.
        GetEconomyDk().SaveReferrals(*referrals);
        for (const int referralId : deleted)
            PostDataRowDeleted(referralId);
        RefreshList();
        return;
    }
    const int referralId = FocusedId();
    // Without a focused row the id is negative and the question is not asked.
    if (referralId < 0 || !Confirmed(tr("Do you want to delete selected registration?")))
        return;
    if (!GetEconomyDk().DeleteReferral(referralId)) {
        ShowMessageDlg(tr("Can not delete referral because it is referenced by one or more bills"), MsgDlgType::mtError, mbOK);
        return;
    }
    PostDataRowDeleted(referralId);
    RefreshList();
}

void TfrmEconomyDkMyWorkReferrals::Print()
{
    std::unique_ptr<TReferralList> referrals = SelectedReferrals();
    if (const QList<TZVTreeListRow*> checked = CheckedRows(); !checked.isEmpty()) {
        QStringList ids;
        for (const TZVTreeListRow* row : checked)
            ids << row->GetCell(kReferralIdColumn)->GetText();
        // The ids go in as one text: checked rows 12 and 15 give "12,15".
        referrals->FilterByKeys(ids.join(QLatin1Char(',')));
    }
    PrintReferrals({Party(), GetEconomyDk(), UsersOfFrame(), m_reportRunner}, QStringLiteral("EconomyDk_Referral_List_MyWork"),
                   *referrals);
}

void TfrmEconomyDkMyWorkReferrals::ShowPreview()
{
    const int referralId = FocusedId();
    // Cleared rather than left alone, so the preview does not go on showing a referral that is no
    // longer focused.
    if (PreViewSlide()->IsMiniMized() || referralId < 0) {
        Preview().Clear();
        return;
    }
    TZVFrameData* frameData = FrameData();
    RenderReferralPreview(
        GetEconomyDk(), [frameData](int patientId) { return frameData ? frameData->GetPatientPerson(patientId) : TZVPerson(); },
        EconomyDkImages(), Preview(), QString::number(referralId), TReferralPreviewKind::Compact);
}

// A changed default agreement needs both steps in this order: the agreements are loaded again,
// then the list is filled for the one now selected. Changed referrals only refill the list and
// keep the user's agreement.
void TfrmEconomyDkMyWorkReferrals::DoModuleNotify(int value)
{
    if (value == kDefaultAgreementChanged)
        LoadAgreements(true);
    if (value == kDefaultAgreementChanged || value == kReferralsChanged)
        RefreshList();
}

} // namespace qor::economydk
