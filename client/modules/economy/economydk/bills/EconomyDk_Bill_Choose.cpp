/*
 * Lists the bills of a caller's bill set in a tree list and keeps the id of the one picked. The
 * constructor builds the controls and columns, and the rows are filled when the dialog is shown,
 * so the set is read and sorted then. Row 0 is the entry for a new bill and the bills start at row
 * 1, an offset that both showEvent() and done() depend on. The bill id travels as text in a hidden
 * column, from which done() reads it back.
 */
#include "EconomyDk_Bill_Choose.h"

#include "DateUtils.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "EDkBillListRules.h"
#include "EconomyDk.h"
#include "ZVPerson.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "PlannerTime.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::economydk {

using B = TBillSet;

TfrmEconomyDk_Choose_Bill::TfrmEconomyDk_Choose_Bill(const TEconomyDk& economy, TUserOfDataID userOf, int patientId,
                                                     TBillSet& bills, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDk_Choose_Bill")), m_economy(economy), m_userOf(std::move(userOf)),
      m_patientId(patientId), m_bills(bills), m_treeList(new TZVTreeList(this))
{
    setWindowTitle(tr("Choose Bill"));
    SetHelpContext(kHelpContext);
    m_treeList->setObjectName(QStringLiteral("TreeList"));
    // A double click takes the same path as OK: accept() leads to done(), which reads the selected
    // row.
    m_treeList->SetOnRowDblClick([this](TZVTreeListRow&) { accept(); });
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_treeList, 1);
    layout->addWidget(buttons.box);
    resize(404, 268);
    SetupColumns();
}

TfrmEconomyDk_Choose_Bill::~TfrmEconomyDk_Choose_Bill() = default;

void TfrmEconomyDk_Choose_Bill::SetupColumns()
{
    m_treeList->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 95},
        {colTime, tr("Time"), 50},
        {colIncCode, tr("IncCode"), 50},
        {colAgreement, tr("Agreement"), 80},
        {colCareProvider, tr("Care provider"), 55},
        {colReferral, QString(), 21},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_treeList->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
    }
    m_treeList->GetColumn(colAgreement)->SetAutoWidth(true);
    // These two columns carry ids as text; done() needs colBillID, so it must be filled although
    // it is not shown.
    for (const int hidden : {colBillID, colAgreementID})
        m_treeList->GetColumn(hidden)->SetVisible(false);
}

void TfrmEconomyDk_Choose_Bill::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    m_treeList->ApplyWorkspaceColors();
    FillBills();
    // Preselects the first bill after the "[New Bill]" row. With no bills the row count is 1 and
    // no selection is made here.
    if (m_treeList->GetRowCount() > 1)
        m_treeList->SetSelectedIndex(1);
}

void TfrmEconomyDk_Choose_Bill::FillBills()
{
    {
        // The guard lives until the end of the inner block, so it is gone before FitColumns()
        // runs.
        const TZVTreeListUpdate update(*m_treeList);
        m_treeList->Clear();
        m_treeList->AddRow(0, true, QString())->GetCell(colDate)->SetText(tr("[New Bill]"));
        // Stays null when loading fails; the bills are then still listed, with an empty agreement
        // cell.
        std::unique_ptr<TAgreements> agreements;
        try {
            agreements = m_economy.GetAgreements();
        } catch (const std::exception&) {
            Dialogs().ShowMessage({.caption = QString(),
                                   .text = tr("Error while loading Agreements!"),
                                   .type = MsgDlgType::mtError,
                                   .buttons = mbOK,
                                   .defaultButton = mbOK});
        }
        // Reorders the caller's own set, and the loop below leaves its cursor at the end.
        m_bills.SortByBillDate(false);
        for (m_bills.Rows().First(); !m_bills.Rows().Eof(); m_bills.Rows().Next()) {
            TZVTreeListRow& row = *m_treeList->AddRow(0, true, QString());
            const QDateTime date = m_bills.Get(B::BillDate);
            const int agreementId = m_bills.Get(B::AgreementID);
            const std::pair<int, QString> cells[] = {
                {colDate, DateToShortStr(false, date)},
                {colTime, TimeToShortStr(date.time())},
                {colIncCode, m_bills.Get(B::InconvenienceCode)},
                {colAgreement, agreements && agreements->LocateAgreement(agreementId) ? agreements->DisplayName() : QString()},
                {colCareProvider, m_userOf ? m_userOf(m_bills.Get(B::Responsible)).Initial() : QString()},
                {colBillID, QString::number(m_bills.BillID())},
                {colAgreementID, QString::number(agreementId)},
            };
            for (const auto& [column, text] : cells)
                row.GetCell(column)->SetText(text);
            if (m_bills.HasReferral())
                row.GetCell(colReferral)->SetImageIndex(kImageReferral);
        }
    }
    m_treeList->FitColumns();
}

void TfrmEconomyDk_Choose_Bill::done(int result)
{
    // Cleared first, so that Cancel or a later showing does not keep an earlier choice. With three
    // bills in rows 1 to 3, OK on row 2 yields the second bill's id and OK on row 0 leaves -1.
    m_chosenBillId = -1;
    const int index = m_treeList->GetSelectedIndex();
    if (result == QDialog::Accepted && index > 0)
        m_chosenBillId = m_treeList->GetRow(index)->GetCell(colBillID)->GetText().toInt();
    // Runs last, because the base class ends the dialog and the caller may read ChosenBillID()
    // from then on.
    TZVStoredPosForm::done(result);
}

} // namespace qor::economydk
