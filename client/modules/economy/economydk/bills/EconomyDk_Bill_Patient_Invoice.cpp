/*
 * Shows the bills that a query for one patient and agreement returns, and puts the chosen ones on
 * a new invoice. The list is filled when the dialog is shown, not when it is built, and each row
 * carries its bill's id in a hidden column from which the choice is read back. OK needs a
 * responsible and at least one bill; it stores the invoice, closes the dialog and only then
 * prints. The caller's invoice bills decide which rows start checked, while the stored invoice
 * gets a bill set of its own.
 */
#include "EconomyDk_Bill_Patient_Invoice.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DateUtils.h"
#include "DialogButtons.h"
#include "EDkBillListRules.h"
#include "EDkDataSetCombo.h"
#include "EDkInvoicePrint.h"
#include "EconomyDk.h"
#include "MessageDialogs.h"
#include "UZVAddressCard.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPatient.h"
#include "ZVPerson.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "PlannerTime.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using B = TBillSet;
// Upper end of the bill search in FillBills, counted in years from now, so bills dated later than
// today are still listed.
constexpr int kYearsAhead = 20;

} // namespace

// The economy object and the invoice bills are kept by reference, and the party by pointer, so
// they must outlive the dialog. No bill is read here; showEvent does that.
TfrmEconomyDk_Bill_Patient_Invoice::TfrmEconomyDk_Bill_Patient_Invoice(const TEconomyDk& economy, const TZVParty* party,
                                                                       TUserOfDataID userOf, TInvoiceBills& invoiceBills,
                                                                       int agreementId, int patientId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDk_Bill_Patient_Invoice")), m_economy(economy),
      m_userOf(std::move(userOf)), m_party(party), m_invoiceBills(invoiceBills), m_agreementId(agreementId),
      m_patientId(patientId), m_patientAddressCard(Named(new TZVPatientAddressCard(this), QStringLiteral("PatientAddressCard"))),
      edtInvoiceDate(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("edtInvoiceDate"))),
      cbxResponsible(Named(new TDataSetCombo(this), QStringLiteral("cbxResponsible"))),
      m_treeList(Named(new TZVTreeList(this), QStringLiteral("TreeList")))
{
    setWindowTitle(tr("Patient invoice"));
    SetHelpContext(kHelpContext);
    InitPatientAddressCard(*m_patientAddressCard);
    FillPatientAddressCard(*m_patientAddressCard, SessionFrameData().GetPatient(patientId));
    edtInvoiceDate->SetDate(Today());
    // The combo has to be filled before a user can be selected in it. Without a party no
    // responsible is proposed.
    FillAgreementUserCombo(*cbxResponsible, m_economy.GetAgreementUsers(agreementId));
    if (party)
        SelectAgreementUser(*cbxResponsible, party->CareLiable().ID());
    // A double click runs the same path as OK. When other rows are checked, those go on the
    // invoice and not the clicked row.
    m_treeList->SetOnRowDblClick([this](TZVTreeListRow&) { btnOKClick(); });
    SetupColumns();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_patientAddressCard);
    auto* form = new QFormLayout;
    AddLabelledRow(*form, tr("InvoiceDate"), edtInvoiceDate);
    AddLabelledRow(*form, tr("Responsible"), cbxResponsible);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Bills"), this));
    layout->addWidget(m_treeList, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnOKClick(); }); });
    layout->addWidget(buttons.box);
    resize(420, 420);
}

TfrmEconomyDk_Bill_Patient_Invoice::~TfrmEconomyDk_Bill_Patient_Invoice() = default;

void TfrmEconomyDk_Bill_Patient_Invoice::SetupColumns()
{
    // The columns must exist before GetColumn is used, as its result is dereferenced unchecked.
    // The column count comes from the enum's last value, so a new column belongs before that one.
    m_treeList->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 85},       {colTime, tr("Time"), 40},
        {colIncCode, tr("IncCode"), 40}, {colCareProvider, tr("Care provider"), 60},
        {colReferral, QString(), 21},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_treeList->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
    }
    m_treeList->GetColumn(colCareProvider)->SetAutoWidth(true);
    // Hidden but needed: ChosenBills reads the bill id from this cell's text.
    m_treeList->GetColumn(colBillID)->SetVisible(false);
    m_treeList->SetOptions(tgoChecked);
}

// Each show rebuilds the list, so checks the user changed before a hide are replaced by those of
// the handed in bills.
void TfrmEconomyDk_Bill_Patient_Invoice::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    m_treeList->ApplyWorkspaceColors();
    FillBills();
}

void TfrmEconomyDk_Bill_Patient_Invoice::FillBills()
{
    // The ids are gathered once up front so that the rows below need only a lookup. Walking the
    // set leaves the caller's cursor at its end.
    QList<int> handedIn;
    for (m_invoiceBills.Rows().First(); !m_invoiceBills.Rows().Eof(); m_invoiceBills.Rows().Next())
        handedIn << m_invoiceBills.Get(TInvoiceBills::EDkBillID);
    // Only bills returned here get a row. A handed in bill missing from this result can't be
    // checked and so never reaches the new invoice.
    std::unique_ptr<TBillList> bills = m_economy.GetBillList(m_agreementId, m_patientId, QDateTime(), Now().addYears(kYearsAhead),
                                                             MakeBillStatusFlags(false, true, false, false, false));
    bills->SortByBillDate(false);
    {
        // The guard spans the clearing and refilling and ends with this block, before the columns
        // are measured.
        const TZVTreeListUpdate update(*m_treeList);
        m_treeList->Clear();
        for (bills->Rows().First(); !bills->Rows().Eof(); bills->Rows().Next()) {
            TZVTreeListRow& row = *m_treeList->AddRow(0, true, QString());
            const QDateTime date = bills->Get(B::BillDate);
            // The care provider stays blank when no user lookup was given. The id is written as
            // plain digits, so bill 1234 becomes "1234" and toInt gives 1234 again.
            const std::pair<int, QString> cells[] = {
                {colDate, DateToShortStr(false, date)},
                {colTime, TimeToShortStr(date.time())},
                {colIncCode, bills->Get(B::InconvenienceCode)},
                {colCareProvider, m_userOf ? m_userOf(bills->Get(B::Responsible)).Initial() : QString()},
                {colBillID, QString::number(bills->BillID())},
            };
            for (const auto& [column, text] : cells)
                row.GetCell(column)->SetText(text);
            if (bills->HasReferral())
                row.GetCell(colReferral)->SetImageIndex(kImageReferral);
            row.SetChecked(handedIn.contains(bills->BillID()));
        }
    }
    // Dates, times and codes are never cut, nor the captions.
    m_treeList->WidenColumnsToContent({colDate, colTime, colIncCode});
    m_treeList->FitColumns();
    // With the first row selected, OK has a bill to fall back on even if nothing is checked. An
    // empty list gets no selection.
    if (m_treeList->GetRowCount() > 0)
        m_treeList->SetSelectedIndex(0);
}

// With bills 11 and 13 checked and 12 focused the result is 11, 13; the focus counts only when no
// row is checked, and then the result is 12 alone. The order is that of the rows on screen.
QList<int> TfrmEconomyDk_Bill_Patient_Invoice::ChosenBills() const
{
    QList<int> ids;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index)
        if (const TZVTreeListRow* row = m_treeList->GetRow(index); row->GetChecked())
            ids << row->GetCell(colBillID)->GetText().toInt();
    // GetRow must give null for an index without a row; that is how an empty list ends in an empty
    // result.
    if (ids.isEmpty())
        if (const TZVTreeListRow* focused = m_treeList->GetRow(m_treeList->GetSelectedIndex()))
            ids << focused->GetCell(colBillID)->GetText().toInt();
    return ids;
}

void TfrmEconomyDk_Bill_Patient_Invoice::btnOKClick()
{
    // Checked before anything is created, since the responsible's user data id is read from this
    // row further down.
    const TAgreementUsers* responsible = SelectedAgreementUser(*cbxResponsible);
    if (!responsible) {
        ShowMessageDlg(tr("Responsible is missing"), MsgDlgType::mtError, mbOK);
        cbxResponsible->setFocus();
        return;
    }
    const QList<int> billIds = ChosenBills();
    // With nothing to invoice the dialog just stays open, without a message.
    if (billIds.isEmpty())
        return;
    // A fresh set is built instead of reusing the caller's, because the user may have unchecked
    // handed in bills or checked others. The caller's rows are left as they were.
    auto bills = m_economy.NewInvoiceBills();
    for (const int billId : billIds) {
        bills->Rows().Append();
        bills->Set(TInvoiceBills::EDkBillID, billId);
        bills->Rows().Post();
    }
    auto invoice = m_economy.NewInvoice();
    invoice->Rows().Append();
    invoice->Set(TInvoiceSet::AgreementID, m_agreementId);
    invoice->Set(TInvoiceSet::PatientID, m_patientId);
    // The invoice date is stored as the start of the chosen day, without a time of day.
    invoice->Set(TInvoiceSet::InvoiceDate, edtInvoiceDate->GetDate().startOfDay());
    invoice->Set(TInvoiceSet::Responsible, responsible->Get(TAgreementUsers::UserDataID));
    invoice->Rows().Post();
    // The id is kept before closing, as both PrintNewInvoice and the caller's InvoiceID() read it.
    m_invoiceId = m_economy.SaveInvoice(*invoice, bills.get());
    // Closing comes before printing: the invoice is already stored, so a print that fails or is
    // given up must not leave the dialog open for a second OK that would store another one.
    accept();
    PrintNewInvoice();
}

// Relies on m_invoiceId being set by btnOKClick. The printed stamp is written only when
// PrintInvoice reports true; otherwise the invoice stays stored but unstamped.
void TfrmEconomyDk_Bill_Patient_Invoice::PrintNewInvoice()
{
    const TEDkPrinting printing{m_party, m_economy, m_userOf, m_reportRunner};
    if (PrintInvoice(
            printing, [](int patientId) { return SessionFrameData().GetPatient(patientId); }, m_invoiceId, false))
        StampInvoicePrinted(m_economy, m_invoiceId, Now());
}

} // namespace qor::economydk
