/*
 * Lists the referrals of one agreement within a date range and lets the user create, edit, view,
 * delete and print them. SelectedReferrals turns the agreement and date boxes into a dataset;
 * filling the list, deleting checked rows and printing each run that query afresh rather than
 * share a result. A row is tied to its record by the id text in kReferralIdColumn. New, Edit and
 * View are passed on as module commands, while deletion is done here and is followed by a refresh
 * when it succeeds.
 */
#include "EconomyDk_Referrals_MyWork.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DialogService.h"
#include "EDkBillPrint.h"
#include "EDkDataSetCombo.h"
#include "EDkReferralColumns.h"
#include "EDkReferralPreview.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "EDkPreviewImages.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using Referrals = TfrmEconomyDkMyWorkReferrals;

// Stored in the button's Tag property, from which UpdateButtons asks the tool bar state about that
// button. The values must therefore fit those that UpdateOverviewToolBar answers for.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagDelete = 5 };
constexpr int kDefaultAgreementChanged = 0;
constexpr int kReferralsChanged = 3;
constexpr int kMonthsBack = 2;

QString ReferralIdOf(const TZVTreeListRow* row)
{
    return row && row->GetCell(kReferralIdColumn) ? row->GetCell(kReferralIdColumn)->GetText() : QString();
}

// An empty date box gives an invalid date, which is passed on as an invalid QDateTime; 5 March
// gives 5 March 00:00.
QDateTime DayStart(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

// Cancel is the default button, so a plain Enter doesn't confirm, and a result other than mrOk
// counts as no.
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
    : TZVSlideFrame(owner), m_module(module), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("PreViewRich"))), m_selection(new QWidget(this))
{
    SetModuleId(TModuleID::miEconomyDk);
    SetHelpContext(this, kHelpContext);
    StartOverview(tr("Referrals (DK)"), QStringLiteral("btnCancel"));
    SetCanPrint(true);
    SetCanRefresh(true);
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& link, int) { ExecuteCommand(this, link); });
    BuildToolBar();
    BuildSelection();
    PlaceOverviewList(*m_list, m_selection, m_preview);
    SetupReferralColumns(*m_list);
    m_list->SetOptions(tgoChecked);
    // The referral id is the key of a row, the same column that ReferralIdOf reads and FillList
    // searches.
    m_list->GetGrid().SetKeyColumn(kReferralIdColumn);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          if (FocusedReferralID() < 0)
                                              return false;
                                          ViewReferral();
                                          return true;
                                      },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
}

TfrmEconomyDkMyWorkReferrals::~TfrmEconomyDkMyWorkReferrals() = default;

TEconomyDk& TfrmEconomyDkMyWorkReferrals::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

void TfrmEconomyDkMyWorkReferrals::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    // Creates a button, gives it its tag and ties it to a member function. The click handler
    // copies this and action because it outlives this local lambda; bar is captured by reference
    // and used just during the build.
    const auto add = [this, &bar](const char* name, const QString& caption, int tag, void (Referrals::*action)()) {
        QToolButton* button = AddTextToolButton(bar, QString::fromLatin1(name), caption);
        button->setProperty("Tag", tag);
        connect(button, &QToolButton::clicked, this,
                [this, action] { ReportingFailures([this, action] { (this->*action)(); }); });
        return button;
    };
    btnNew = add("btnNew", tr("&New"), tagNew, &Referrals::NewReferral);
    btnEdit = add("btnEdit", tr("&Edit"), tagEdit, &Referrals::EditReferral);
    btnView = add("btnView", tr("&View"), tagView, &Referrals::ViewReferral);
    btnDelete = add("btnDelete", tr("&Delete"), tagDelete, &Referrals::DeleteReferrals);
    bar.addSeparator();
    AddSettingsButton(tr("Se&ttings..."));
}

void TfrmEconomyDkMyWorkReferrals::BuildSelection()
{
    auto* column = new QVBoxLayout(m_selection);
    auto* form = new QFormLayout;
    cbxAgreement = Named(new TDataSetCombo(m_selection), QStringLiteral("cbxAgreement"));
    edtSpeciality = Named(new QLineEdit(m_selection), QStringLiteral("edtSpeciality"));
    edtSpeciality->setReadOnly(true);
    edtDateFrom = Named(new TZVDropDownMonthCalendar(m_selection), QStringLiteral("edtDateFrom"));
    edtDateTo = Named(new TZVDropDownMonthCalendar(m_selection), QStringLiteral("edtDateTo"));
    // An empty box is a permitted choice, which DayStart turns into an invalid time.
    for (TZVDropDownMonthCalendar* edit : {edtDateFrom, edtDateTo})
        edit->SetAllowEmpty(true);
    form->addRow(tr("Agreement"), cbxAgreement);
    form->addRow(tr("Speciality"), edtSpeciality);
    form->addRow(tr("From"), edtDateFrom);
    form->addRow(tr("To"), edtDateTo);
    column->addLayout(form);
    auto* update = Named(new QPushButton(tr("Update"), m_selection), QStringLiteral("btnUpdate"));
    column->addWidget(update);
    column->addStretch();
    // The date boxes have no handler here, so a new date takes effect with this button or another
    // refresh.
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshList(); }); });
    // activated fires for the user's choice and not for setCurrentIndex, so LoadAgreements starts
    // no refresh.
    connect(cbxAgreement, qOverload<int>(&QComboBox::activated), this,
            [this] { ReportingFailures([this] { AgreementChanged(true); }); });
}

void TfrmEconomyDkMyWorkReferrals::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    LoadAgreements();
    // Set before FillList because the query reads it. addMonths keeps to valid dates: 30 April
    // less two months gives the last day of February.
    edtDateFrom->SetDate(QDate::currentDate().addMonths(-kMonthsBack));
    FillList();
    m_list->SelectFirstRow();
    UpdateButtons();
}

// When the module's fill leaves nothing selected, the first agreement is taken, however many there
// are. The rows aren't reloaded here; the callers do that afterwards.
void TfrmEconomyDkMyWorkReferrals::LoadAgreements()
{
    m_module.FillDefaultAgreementBox(*cbxAgreement);
    if (cbxAgreement->currentIndex() < 0 && cbxAgreement->count() > 0)
        cbxAgreement->setCurrentIndex(0);
    AgreementChanged(false);
}

// refresh is true for a choice by the user and false from LoadAgreements, whose callers fill the
// list themselves.
void TfrmEconomyDkMyWorkReferrals::AgreementChanged(bool refresh)
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    edtSpeciality->setText(agreement ? GetEconomyDk().AgreementSpecialityText(agreement->Get(TAgreements::AgreementID))
                                     : QString());
    if (refresh)
        RefreshList();
}

// Reads the boxes as they stand at the call, which may differ from what the rows were filled with
// if a date has been changed since. Without an agreement, 0 is passed as its id.
std::unique_ptr<TReferralList> TfrmEconomyDkMyWorkReferrals::SelectedReferrals() const
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    return GetEconomyDk().GetReferralList(0, agreement ? agreement->Get(TAgreements::AgreementID) : 0,
                                          DayStart(edtDateFrom->GetDate()), DayStart(edtDateTo->GetDate()));
}

void TfrmEconomyDkMyWorkReferrals::FillList()
{
    // Without an agreement the rows stay as they are.
    if (!SelectedAgreement(*cbxAgreement))
        return;
    const TZVFrameBusyScope busy(*this);
    // Id and index are taken before Clear removes the row they come from.
    const QString focusedId = ReferralIdOf(m_list->GetRow(m_list->GetSelectedIndex()));
    const int focusedIndex = m_list->GetSelectedIndex();
    m_list->BeginUpdate();
    m_list->Clear();
    // The dataset is a temporary that lives until FillReferralRows has returned, so later steps
    // work from the ids in the rows or query again.
    FillReferralRows(*m_list, *SelectedReferrals());
    // The focus follows the referral if it is still listed, else the position. If the last of
    // three rows, index 2, was deleted, two rows remain and min(max(2, 0), 1) selects index 1.
    const int found = focusedId.isEmpty() ? -1 : m_list->FindRow(kReferralIdColumn, focusedId);
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(std::max(focusedIndex, 0), m_list->GetRowCount() - 1));
    m_list->EndUpdate();
    ShowPreview();
}

void TfrmEconomyDkMyWorkReferrals::RefreshList()
{
    // A call made while the frame isn't idle does nothing and isn't queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    FillList();
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateButtons();
}

// -1 stands for no focused row or a row without an id.
int TfrmEconomyDkMyWorkReferrals::FocusedReferralID() const
{
    const QString text = ReferralIdOf(m_list->GetRow(m_list->GetSelectedIndex()));
    return text.isEmpty() ? -1 : text.toInt();
}

// Rows without an id are left out, so callers can use the id text directly. Don't keep the
// pointers past FillList, which clears the list.
QList<TZVTreeListRow*> TfrmEconomyDkMyWorkReferrals::CheckedRows() const
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (TZVTreeListRow* row = m_list->GetRow(index); row->GetChecked() && !ReferralIdOf(row).isEmpty())
            rows << row;
    return rows;
}

void TfrmEconomyDkMyWorkReferrals::UpdateButtons()
{
    // The rights come from the party, so without one the buttons keep their present state.
    if (!Party())
        return;
    const TZVTreeListRow* focused = m_list->GetRow(m_list->GetSelectedIndex());
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miEconomyDk;
    input.canEdit = focused && focused->GetEnabled();
    input.rowId = FocusedReferralID();
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    // Where the state has no answer for a tag, value_or(true) leaves the button enabled.
    for (QToolButton* button : {btnNew, btnEdit, btnView, btnDelete})
        button->setEnabled(state.Enabled(button->property("Tag").toInt()).value_or(true));
}

// The Module parameter tells the referral commands from others with the same module id; the
// payments overview sends "Payments" there.
void TfrmEconomyDkMyWorkReferrals::RunCommand(TModuleCommand kind, TViewState viewState, int referralId)
{
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, kind, viewState, referralId,
                                           {{QStringLiteral("Module"), QStringLiteral("Referrals")}}));
}

void TfrmEconomyDkMyWorkReferrals::NewReferral()
{
    // -1 is passed because there is no referral to refer to yet.
    RunCommand(TModuleCommand::mcNew, TViewState::vsNew, -1);
}

void TfrmEconomyDkMyWorkReferrals::EditReferral()
{
    if (m_list->GetSelectedIndex() >= 0)
        RunCommand(TModuleCommand::mcEdit, TViewState::vsEdit, FocusedReferralID());
}

void TfrmEconomyDkMyWorkReferrals::ViewReferral()
{
    if (m_list->GetSelectedIndex() >= 0)
        RunCommand(TModuleCommand::mcView, TViewState::vsView, FocusedReferralID());
}

// Checked rows take precedence over the focused one. They are removed from a fresh dataset that is
// written back with a single SaveReferrals call, while a lone focused referral goes through
// DeleteReferral, which can refuse.
void TfrmEconomyDkMyWorkReferrals::DeleteReferrals()
{
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (!checked.isEmpty()) {
        if (!Confirmed(tr("Do you want to delete %1 registrations?").arg(checked.size())))
            return;
        std::unique_ptr<TReferralList> referrals = SelectedReferrals();
        for (const TZVTreeListRow* row : checked) {
            const int referralId = ReferralIdOf(row).toInt();
            // Delete acts on the current record, so the id must be located first. A row that the
            // new query doesn't return is skipped.
            if (!referrals->Rows().Locate(QStringLiteral("ReferralID"), referralId))
                continue;
            referrals->Rows().Delete();
            PostDataRowDeleted(referralId);
        }
        GetEconomyDk().SaveReferrals(*referrals);
        RefreshList();
        return;
    }
    const int referralId = FocusedReferralID();
    if (referralId < 0 || !Confirmed(tr("Do you want to delete selected registration?")))
        return;
    // A refusal leaves the list as it is and posts no deletion.
    if (!GetEconomyDk().DeleteReferral(referralId)) {
        ShowMessageDlg(tr("Can not delete referral because it is referenced by one or more bills"), MsgDlgType::mtError,
                       mbOK);
        return;
    }
    PostDataRowDeleted(referralId);
    RefreshList();
}

// Prints the checked rows, or the whole query result when none is checked. Checked ids 12 and 15
// become the key filter "12,15".
void TfrmEconomyDkMyWorkReferrals::Print()
{
    std::unique_ptr<TReferralList> referrals = SelectedReferrals();
    if (const QList<TZVTreeListRow*> checked = CheckedRows(); !checked.isEmpty()) {
        QStringList ids;
        for (const TZVTreeListRow* row : checked)
            ids << ReferralIdOf(row);
        referrals->FilterByKeys(ids.join(QLatin1Char(',')));
    }
    TZVFrameData* frameData = FrameData();
    // Without frame data the user lookup gives an empty person instead of using a null pointer.
    const TEDkPrinting printing{
        Party(), GetEconomyDk(),
        [frameData](int dataId) { return frameData ? frameData->GetUserByDataID(dataId) : TZVPerson(); },
        m_reportRunner};
    PrintReferrals(printing, QStringLiteral("EconomyDk_Referral_List_MyWork"), *referrals);
}

void TfrmEconomyDkMyWorkReferrals::ShowPreview()
{
    const int referralId = FocusedReferralID();
    // With the preview panel minimised or no referral focused, nothing is rendered and old content
    // is removed.
    if (PreViewSlide()->IsMiniMized() || referralId < 0) {
        m_preview->Clear();
        return;
    }
    TZVFrameData* frameData = FrameData();
    RenderReferralPreview(
        GetEconomyDk(), [frameData](int patientId) { return frameData ? frameData->GetPatientPerson(patientId) : TZVPerson(); },
        EconomyDkImages(), *m_preview, QString::number(referralId), TReferralPreviewKind::Compact);
}

void TfrmEconomyDkMyWorkReferrals::RefreshData()
{
    TZVSlideFrame::RefreshData();
    RefreshList();
}

// A changed default agreement refills the box before the rows are reloaded, because the query uses
// the selected agreement. Changed referrals just reload the rows.
void TfrmEconomyDkMyWorkReferrals::DoModuleNotify(int value)
{
    if (value == kDefaultAgreementChanged)
        LoadAgreements();
    if (value == kDefaultAgreementChanged || value == kReferralsChanged)
        RefreshList();
}

void TfrmEconomyDkMyWorkReferrals::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // Another party can have other rights, so the buttons are worked out again.
    UpdateButtons();
}

void TfrmEconomyDkMyWorkReferrals::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor::economydk
