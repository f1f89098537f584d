/*
 * Shows a patient's referrals under one agreement in a dialog and copies a chosen one to a bill.
 * The list is fetched when the dialog is shown, so an id to preselect must be set before that.
 * After the dialog is accepted, the caller gets the chosen referral from GetChosenReferral and can
 * hand it to TakeReferral.
 */
#include "EconomyDk_Bill_Referrals.h"

#include "Clock.h"
#include "DataSet.h"
#include "DialogButtons.h"
#include "EDkReferralColumns.h"
#include "EconomyDk.h"
#include "FrameDataWaitScope.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

// How far ahead the list reaches.
constexpr int kYearsAhead = 20;

} // namespace

TfrmEconomyDkBillReferrals::TfrmEconomyDkBillReferrals(const TEconomyDk& economy, int agreementId, int patientId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDkBillReferrals")), m_economy(economy), m_agreementId(agreementId),
      m_patientId(patientId), m_treeList(new TZVTreeList(this))
{
    setWindowTitle(tr("Referrals (DK)"));
    m_treeList->setObjectName(QStringLiteral("TreeList"));
    // A double click on a row accepts the dialog just as OK does; the choice is read from the
    // selected row afterwards.
    m_treeList->SetOnRowDblClick([this](TZVTreeListRow&) { accept(); });
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_treeList, 1);
    layout->addWidget(buttons.box);
    resize(640, 300);
}

TfrmEconomyDkBillReferrals::~TfrmEconomyDkBillReferrals() = default;

void TfrmEconomyDkBillReferrals::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    LoadReferrals();
}

// Runs at each show and replaces m_referrals, so a pointer obtained from GetChosenReferral doesn't
// outlive the next show.
void TfrmEconomyDkBillReferrals::LoadReferrals()
{
    m_treeList->ApplyWorkspaceColors();
    SetupReferralColumns(*m_treeList);
    // The rows all concern the one patient, so these columns would repeat the same values. They
    // are hidden after the setup, which defines the columns anew.
    for (const int column : {kReferralPatientCode, kReferralPatientName})
        m_treeList->GetColumn(column)->SetVisible(false);
    {
        const TZVTreeListUpdate update(*m_treeList);
        m_treeList->Clear();
        {
            const TFrameDataWaitScope wait;
            m_referrals = m_economy.GetReferralList(m_patientId, m_agreementId, QDateTime(), Now().addYears(kYearsAhead));
        }
        FillReferralRows(*m_treeList, *m_referrals);
    }
    // Without a match the first row is selected. With ids 5, 8 and 9 and 8 preselected, focused
    // becomes 1. An empty list gets no selection.
    int focused = 0;
    for (int row = 0; row < m_treeList->GetRowCount(); ++row)
        if (m_treeList->GetRow(row)->GetData().toInt() == m_preselected)
            focused = row;
    if (m_treeList->GetRowCount() > 0)
        m_treeList->SetSelectedIndex(focused);
}

int TfrmEconomyDkBillReferrals::FocusedReferralId() const
{
    const int index = m_treeList->GetSelectedIndex();
    const TZVTreeListRow* row = index >= 0 ? m_treeList->GetRow(index) : nullptr;
    // 0 stands for no referral, and GetChosenReferral returns null for it.
    return row ? row->GetData().toInt() : 0;
}

TReferralList* TfrmEconomyDkBillReferrals::GetChosenReferral()
{
    // Filling the rows left the set past its end, so it is moved to the row with the focused id
    // before it is returned. The dialog keeps ownership of the set.
    const int referralId = FocusedReferralId();
    if (!m_referrals || referralId == 0 || !m_referrals->LocateByKey(referralId))
        return nullptr;
    return m_referrals.get();
}

void TakeReferral(TBillSet& bill, const TReferrals& referral)
{
    // A bill row that is already being edited or inserted is left in that state. The row isn't
    // posted here; that is up to the caller.
    if (bill.Rows().State() == DataSetState::Browse)
        bill.Rows().Edit();
    bill.Set(TBillSet::ReferralID, referral.Get(TReferrals::ReferralID));
    bill.Set(TBillSet::ReferralDate, referral.Get(TReferrals::ReferralDate));
    bill.Set(TBillSet::ReferralAgreementNr, referral.Get(TReferrals::AgreementNr));
    bill.Set(TBillSet::ReferralType, QString::number(referral.Get(TReferrals::ReferralType)).front());
}

} // namespace qor::economydk
