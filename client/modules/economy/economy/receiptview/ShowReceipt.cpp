/*
 * Shows one stored receipt in a dialog and offers to copy, refund or cancel it. The constructor
 * only builds the widgets; ShowReceipt then loads the receipt and fills in the state, the payment
 * and the article lines, and whichever line is current drives the items and the "More" panel.
 * Settings and Hooks are read during that load, so they have to be set before it. Refund,
 * cancellation and claim viewing are left to the hooks, while a busy flag keeps printing and
 * undoing from overlapping.
 */
#include "ShowReceipt.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DialogButtons.h"
#include "EcClientFacade.h"
#include "EcMarkingColor.h"
#include "EcStoredCodeFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "Receipt.h"
#include "Refund.h"
#include "ShowCodeSys.h"
#include "UnitCache.h"
#include "UserCache.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kShowReceiptHelp = 113035;
// The marks are single bits, so UndoMarks can carry several at once; ShowState decides which one
// is shown.
constexpr int kRefundedMark = 1;
constexpr int kRefundingMark = 2;
constexpr int kCancelledMark = 4;
constexpr int kCancellingMark = 8;
// A patient's code number is shown only when its type equals this; ShowPayer and
// ShowArticleDetails both compare with it.
const QString kCodeNumberTypeC = QStringLiteral("C");

// The grids and the comment are a few lines high, so that the receipt with its "More" panel fits
// a small screen; the comment takes what the panel has left.
constexpr int kGridLines = 6;
constexpr int kCommentLines = 3;

// Text lines plus the frame at top and bottom: 6 lines of 15 pixels in a 1 pixel frame give 6 * 15
// + 2 * 1 = 92. In a grid the header row takes its share of that height.
int LinesHigh(const QAbstractScrollArea& area, int lines)
{
    return area.fontMetrics().lineSpacing() * lines + 2 * area.frameWidth();
}

QTreeWidget* NewGrid(QWidget* owner, const QString& name, const QStringList& headers)
{
    auto* grid = new QTreeWidget(owner);
    grid->setObjectName(name);
    grid->setRootIsDecorated(false);
    grid->setHeaderLabels(headers);
    grid->setFixedHeight(LinesHigh(*grid, kGridLines));
    return grid;
}

// The patient's row of the economy, none for an unknown patient.
FacadeDataSet EcPatient(const FacadeSession& facade, int patientId)
{
    FacadeDataSet patient = FacadeProxy::Call(facade, EcClientFacade::GetEcPatient, patientId);
    // Puts the cursor on the row, so that callers can read its fields at once.
    patient->First();
    return patient;
}

} // namespace

// Takes over the receipt, which must not be null. Its dynamic type matters: a TTrRefund gets the
// link to its original and is shown as "Refunding". The frame services and the party are not owned
// and are used again after construction, so they must outlive the form.
TFormShowReceipt::TFormShowReceipt(IFrameDataServices& frameData, std::unique_ptr<TTrMain> receipt, const TZVParty* party,
                                   QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormShowReceipt")), m_frameData(frameData), m_receipt(std::move(receipt)),
      m_party(party)
{
    setWindowTitle(tr("Previous registration"));
    SetHelpContext(kShowReceiptHelp);
    auto* layout = new QHBoxLayout(this);
    auto* main = new QVBoxLayout;
    layout->addLayout(main);
    auto* payment = new QGroupBox(tr("Payment"), this);
    payment->setObjectName(QStringLiteral("GroupBoxPayment"));
    auto* rows = new QFormLayout(payment);
    m_payerPrompt = new QLabel(tr("Paying party"), payment);
    m_payer = new QLabel(payment);
    m_payer->setObjectName(QStringLiteral("LabelPayer"));
    // The payer's name may begin with "Å" or "Ö"; the prompt keeps its line.
    for (QLabel* line : {m_payerPrompt, m_payer})
        LeaveRoomForAccentedCapitals(*line);
    rows->addRow(m_payerPrompt, m_payer);
    // The row has no prompt; ShowPayment writes the "# " in front of the number itself.
    m_number = AddValue(*rows, QString(), QStringLiteral("LabelNumber"));
    m_session = AddValue(*rows, tr("Session ID:"), QStringLiteral("LabelSessionID"));
    m_cashRegister = AddValue(*rows, tr("Cash register:"), QStringLiteral("LabelCashRegister"));
    m_date = AddValue(*rows, tr("Payment date:"), QStringLiteral("LabelPaymentDate"));
    m_cashier = AddValue(*rows, tr("Cashier:"), QStringLiteral("LabelCashier"));
    m_paymentType = AddValue(*rows, tr("Payment type:"), QStringLiteral("LabelPaymentType"));
    m_invoiceStatus = AddValue(*rows, tr("Invoice status:"), QStringLiteral("LabelInvoiceStatus"));
    m_creditStatus = AddValue(*rows, tr("Credit status:"), QStringLiteral("LabelCreditStatus"));
    m_fee = AddValue(*rows, tr("Fee total:"), QStringLiteral("LabelFeeTotal"));
    m_vat = AddValue(*rows, tr("VAT:"), QStringLiteral("LabelVAT"));
    for (QLabel* bold : {m_fee, m_vat}) {
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    m_state = new QLabel(payment);
    m_state->setObjectName(QStringLiteral("LabelState"));
    QFont large = m_state->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    m_state->setFont(large);
    m_state->setStyleSheet(QStringLiteral("color: maroon"));
    rows->addRow(m_state);
    m_original = new QLabel(payment);
    m_original->setObjectName(QStringLiteral("LabelOriginal"));
    m_original->setCursor(Qt::PointingHandCursor);
    ShowLinksInMarkingColor(*m_original);
    // Stays hidden unless ShowState finds that the receipt is a refund.
    m_original->hide();
    connect(m_original, &QLabel::linkActivated, this, [this] {
        // The link's href is not read: the target is the refund's own OrgTrMainID, looked up when
        // the link is clicked.
        const auto* refund = dynamic_cast<const TTrRefund*>(m_receipt.get());
        if (refund)
            ShowTransaction(m_frameData, refund->OrgTrMainID, m_party, m_receipt->EcCashRegName, Settings);
    });
    rows->addRow(m_original);
    main->addWidget(payment);

    m_articles = NewGrid(this, QStringLiteral("GridArticles"), {tr("Article no"), tr("Article"), tr("Fee")});
    main->addWidget(NewFieldLabel(tr("&Article:"), *m_articles));
    main->addWidget(m_articles);
    m_items = NewGrid(this, QStringLiteral("GridItems"), {tr("Item"), tr("Fee"), tr("Reimb.")});
    main->addWidget(NewFieldLabel(tr("Article &items:"), *m_items));
    main->addWidget(m_items);
    // Moving to another line, by mouse, keyboard or SelectLine, refreshes the items and the
    // article panel through this one connection.
    connect(m_articles, &QTreeWidget::currentItemChanged, this, &TFormShowReceipt::ShowArticleDetails);

    // The receipt's actions above Close and Help; the code buttons open with the "More" panel, at
    // its foot.
    auto* actions = new QDialogButtonBox(this);
    m_cancel = actions->addButton(tr("&Cancellation"), QDialogButtonBox::ActionRole);
    m_cancel->setObjectName(QStringLiteral("ButtonCancellation"));
    m_refund = actions->addButton(tr("&Refund"), QDialogButtonBox::ActionRole);
    m_refund->setObjectName(QStringLiteral("ButtonRefund"));
    auto* copy = actions->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("ButtonCopy"));
    m_more = actions->addButton(tr("&More >> "), QDialogButtonBox::ActionRole);
    m_more->setObjectName(QStringLiteral("ButtonMore"));
    auto* buttons = new QDialogButtonBox(this);
    m_close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    m_close->setObjectName(QStringLiteral("ButtonClose"));
    m_close->setDefault(true);
    auto* help = buttons->addButton(QDialogButtonBox::Help);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(copy, &QPushButton::clicked, this, [this] {
        if (m_busy)
            return;
        // Undo tests the same flag, so if printing lets events through, a second click on Copy,
        // Refund or Cancellation does nothing.
        m_busy = true;
        m_receipt->Print();
        m_busy = false;
    });
    // The lambda reads the hook at the moment of the click, so hooks assigned after construction
    // are the ones used here and for cancellation.
    connect(m_refund, &QPushButton::clicked, this,
            [this] { Undo(Hooks.onRefund, tr("Refunded"), tr("Payment refunding is complete")); });
    connect(m_cancel, &QPushButton::clicked, this,
            [this] { Undo(Hooks.onCancel, tr("Cancelled"), tr("Payment cancellation complete")); });
    connect(m_more, &QPushButton::clicked, this, &TFormShowReceipt::ToggleMore);
    main->addWidget(actions);
    main->addWidget(buttons);

    m_morePanel = new QWidget(this);
    m_morePanel->setObjectName(QStringLiteral("PanelMore"));
    auto* more = new QVBoxLayout(m_morePanel);
    auto* article = new QGroupBox(tr("Article information"), m_morePanel);
    auto* articleRows = new QFormLayout(article);
    m_visitDate = AddValue(*articleRows, tr("Visit date:"), QStringLiteral("LabelVisitDate"));
    m_careProvider = AddValue(*articleRows, tr("Resp. care provider:"), QStringLiteral("LabelCareProvider"));
    m_createdBy = AddValue(*articleRows, tr("Created by:"), QStringLiteral("LabelCreatedBy"));
    m_unitPrompt = new QLabel(tr("Cash register unit:"), article);
    m_unit = new QLabel(article);
    m_unit->setObjectName(QStringLiteral("LabelEcUnit"));
    articleRows->addRow(m_unitPrompt, m_unit);
    m_qorUnit = AddValue(*articleRows, tr("Qor-unit:"), QStringLiteral("LabelQorUnit"));
    m_account = AddValue(*articleRows, tr("Account:"), QStringLiteral("LabelAccount"));
    m_articleVat = AddValue(*articleRows, tr("Article VAT:"), QStringLiteral("LabelArticleVAT"));
    m_viewClaim = new QPushButton(tr("&View claim"), article);
    m_viewClaim->setObjectName(QStringLiteral("ButtonViewClaim"));
    connect(m_viewClaim, &QPushButton::clicked, this, [this] {
        const TTrArticle* line = m_receipt->FindArticle(
            m_articles->currentItem() ? m_articles->currentItem()->data(0, Qt::UserRole).toInt() : 0);
        if (!line || !Hooks.onViewClaim)
            return;
        // The hook is called while the form is still open; the form closes afterwards.
        Hooks.onViewClaim(line->TrArticleClaimID);
        accept();
    });
    articleRows->addRow(QString(), m_viewClaim);
    more->addWidget(article);
    m_patientGroup = new QGroupBox(tr("Patient information"), m_morePanel);
    auto* patientRows = new QFormLayout(m_patientGroup);
    m_patientName = AddValue(*patientRows, tr("Name:"), QStringLiteral("LabelPatientName"));
    m_patientCode = AddValue(*patientRows, tr("Code no:"), QStringLiteral("LabelPatientCode"));
    // People's names may begin with "Å" or "Ö".
    for (QLabel* name : {m_cashier, m_careProvider, m_createdBy, m_patientName})
        LeaveRoomForAccentedCapitals(*name);
    more->addWidget(m_patientGroup);
    more->addWidget(new QLabel(tr("Comment:"), m_morePanel));
    m_comment = new QPlainTextEdit(m_morePanel);
    m_comment->setObjectName(QStringLiteral("MemoComment"));
    m_comment->setReadOnly(true);
    // With the vertical size hint ignored, the comment box does not make the panel taller. It has
    // the minimum of three lines set below, and its stretch factor gives it the height left over.
    m_comment->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_comment->setMinimumHeight(LinesHigh(*m_comment, kCommentLines));
    more->addWidget(m_comment, 1);
    auto* codes = new QDialogButtonBox(m_morePanel);
    m_showArticleCode = codes->addButton(tr("Show &article code"), QDialogButtonBox::ActionRole);
    m_showArticleCode->setObjectName(QStringLiteral("ButtonShowArticleCode"));
    m_showItemCode = codes->addButton(tr("Show &item code"), QDialogButtonBox::ActionRole);
    m_showItemCode->setObjectName(QStringLiteral("ButtonShowItemCode"));
    m_showArticleCode->hide();
    m_showItemCode->hide();
    connect(m_showArticleCode, &QPushButton::clicked, this, &TFormShowReceipt::ShowArticleCodes);
    connect(m_showItemCode, &QPushButton::clicked, this, &TFormShowReceipt::ShowItemCodes);
    more->addWidget(codes);
    // ToggleMore reads this hidden state, so the first toggle opens the panel.
    m_morePanel->hide();
    layout->addWidget(m_morePanel);
    // Ties the dialog to its size hint: it grows when the "More" panel opens and shrinks when it
    // closes, and the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TFormShowReceipt::~TFormShowReceipt() = default;

// The label starts as a child of the form, but addRow moves it to the group box that holds the
// layout. ShowPayment relies on this when it gets from a value to its QFormLayout through
// parentWidget(). An empty prompt creates no prompt label.
QLabel* TFormShowReceipt::AddValue(QFormLayout& rows, const QString& prompt, const QString& name)
{
    auto* value = new QLabel(this);
    value->setObjectName(name);
    rows.addRow(prompt, value);
    return value;
}

// Moves the focus to Close each time the form is shown, so that Enter or Space does not start in a
// grid or on an action button.
void TFormShowReceipt::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (m_close->isEnabled())
        m_close->setFocus();
}

// Returns false when the receipt can't be loaded, before any widget is touched. Otherwise the
// order counts: ShowPayment has to fill the article grid before its first row can be made current.
bool TFormShowReceipt::ShowReceipt(int trMainId)
{
    if (!m_receipt->Load(trMainId, Settings))
        return false;
    ShowState();
    ShowPayment();
    // Without settings the prompt keeps the general "Cash register unit:" from the constructor.
    if (Settings)
        m_unitPrompt->setText(CashRegisterUnitCaption(Settings->EcUnitCaption(), false) + QLatin1Char(':'));
    m_articles->setCurrentItem(m_articles->topLevelItem(0));
    // A receipt without lines has no first row to select and may give no change signal. This call
    // still hides the patient group and disables "View claim". With lines it may repeat the work,
    // which does no harm as the details are cleared first.
    ShowArticleDetails();
    return true;
}

QString TFormShowReceipt::StateText() const
{
    return m_state->text();
}

// The first matching test wins, and refunding or refunded goes before cancelling or cancelled.
// Marks of 5 (1 + 4) show "Refunded", marks of 6 (2 + 4) show "Refunding", and a refund shows
// "Refunding" even with marks of 0.
void TFormShowReceipt::ShowState()
{
    const int marks = m_receipt->UndoMarks();
    const auto* refund = dynamic_cast<const TTrRefund*>(m_receipt.get());
    QString state;
    if (refund || (marks & kRefundingMark))
        state = tr("Refunding");
    else if (marks & kRefundedMark)
        state = tr("Refunded");
    else if (marks & kCancellingMark)
        state = tr("Cancelling");
    else if (marks & kCancelledMark)
        state = tr("Cancelled");
    m_state->setText(state);
    // Only a receipt with no state at all can still be cancelled or refunded.
    m_cancel->setEnabled(state.isEmpty());
    m_refund->setEnabled(state.isEmpty());
    if (refund) {
        // For original number 1234 the link reads "Original # 1234", with the word translated.
        m_original->setText(
            QStringLiteral("<a href=\"original\">%1 # %2</a>").arg(tr("Original")).arg(refund->GetOriginalNumber()));
        m_original->show();
        m_comment->setPlainText(refund->Comment);
        // Opens the panel so that the refund's comment can be seen. The test is needed because
        // ToggleMore would close a panel that is already open.
        if (m_morePanel->isHidden())
            ToggleMore();
    }
    // Visibility follows the hooks and enabling follows the state: a refunded receipt with both
    // hooks set shows both buttons greyed out, and a form without hooks shows neither.
    m_refund->setVisible(bool(Hooks.onRefund));
    m_cancel->setVisible(bool(Hooks.onCancel));
}

void TFormShowReceipt::ShowPayment()
{
    const TTrMain& receipt = *m_receipt;
    m_session->setText(QString::number(receipt.TrSessionID));
    m_number->setText(QStringLiteral("# %1").arg(receipt.Number));
    m_cashRegister->setText(receipt.EcCashRegName);
    // A payment type outside the known range is not passed on for a caption; the label keeps the
    // text it has.
    if (receipt.EcPaymentType >= kPaymentCash && receipt.EcPaymentType <= kPaymentInvoiceBasis)
        m_paymentType->setText(PaymentTypeCaption(receipt.EcPaymentType));
    const bool invoice = receipt.EcPaymentType == kPaymentInvoice;
    // The two status rows are only for invoices. Hiding the value alone would leave its prompt
    // standing, so the prompt is fetched from the form layout and hidden with it.
    for (QLabel* status : {m_invoiceStatus, m_creditStatus}) {
        status->setVisible(invoice);
        if (auto* prompt = qobject_cast<QFormLayout*>(status->parentWidget()->layout())->labelForField(status))
            prompt->setVisible(invoice);
    }
    if (receipt.InvoiceStatus1 == QStringLiteral("N"))
        m_invoiceStatus->setText(tr("New invoice"));
    if (receipt.InvoiceStatus2 == QStringLiteral("N"))
        m_creditStatus->setText(tr("Unpaid"));
    const FacadeSession facade = m_frameData.Facade();
    UserCache users(facade);
    m_cashier->setText(users.ByDataID(receipt.CreatedBy).Name());
    m_date->setText(DateToShortStr(false, receipt.TrDate));
    m_fee->setText(EcCurrencyText(receipt.SubFee));
    // The VAT row, prompt included, is shown only for an amount above zero. The prompt is sure to
    // exist, as the constructor gave this row a text.
    const bool vat = receipt.SubTax > 0;
    m_vat->setText(EcAmountText(receipt.SubTax));
    m_vat->setVisible(vat);
    qobject_cast<QFormLayout*>(m_vat->parentWidget()->layout())->labelForField(m_vat)->setVisible(vat);
    ShowPayer();
    // Rows are added one by one below, so a second load would otherwise list the earlier receipt's
    // lines too.
    m_articles->clear();
    // Articles() may be null; the condition tests that first, and the grid then stays empty.
    for (int i = 0; receipt.Articles() && i < receipt.Articles()->Count(); ++i) {
        const TTrArticle& line = receipt.Articles()->Line(i);
        auto* row = new QTreeWidgetItem(m_articles, {line.EcArticleCode, line.ArticleName, EcAmountText(line.Fee)});
        // The line's id travels with the row, in column 0. CurrentLine and the "View claim" button
        // use it to find the article again, so the lookup does not depend on the row's position.
        row->setData(0, Qt::UserRole, line.TrArticleID);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The names whole, never narrower than the column was.
    constexpr int kArticleColumn = 1;
    WidenColumnToContents(*m_articles, kArticleColumn);
}

// Chooses the payer in a fixed order: a relative first, then the patient when no address is set,
// otherwise the company. RelativeID 3 with AddressID 7 gives the relative; 0 and 7 give the
// company; 0 and 0 give the patient.
void TFormShowReceipt::ShowPayer()
{
    const TTrMain& receipt = *m_receipt;
    const QString prompt = tr("Paying party");
    if (receipt.RelativeID >= 1) {
        const FacadeDataSet relatives = FacadeProxy::Call(m_frameData.Facade(), EcClientFacade::GetPatientRelatives,
                                                          receipt.PatientID);
        // A relative who is not among the patient's relatives leaves the name empty, while the
        // prompt still says that a relative paid.
        m_payer->setText(relatives->Locate(kRelativeID, receipt.RelativeID) ? relatives->FieldByName(kName).AsString()
                                                                            : QString());
        m_payerPrompt->setText(prompt.trimmed() + tr(" - Relative:"));
    } else if (receipt.AddressID < 1) {
        if (receipt.PatientID > 0) {
            const FacadeDataSet patient = EcPatient(m_frameData.Facade(), receipt.PatientID);
            const QString name = patient->FieldByName(kName).AsString().trimmed();
            // With code number type C the number goes first, then two spaces and the name; with
            // another type the name stands alone.
            m_payer->setText(patient->FieldByName(kCodeNumberType).AsString() == kCodeNumberTypeC
                                 ? patient->FieldByName(kCodeNumber).AsString().trimmed() + QStringLiteral("  ") + name
                                 : name);
        }
        m_payerPrompt->setText(prompt + tr(" - Patient"));
    } else {
        // The company's name comes from the receipt itself, with no call to the server.
        m_payer->setText(receipt.Payer.Name);
        m_payerPrompt->setText(prompt + tr(" - Company:"));
    }
}

// Rows count from 0. A row outside the grid has no item, so no line is current afterwards and the
// details are shown as for a receipt without lines.
void TFormShowReceipt::SelectLine(int row)
{
    m_articles->setCurrentItem(m_articles->topLevelItem(row));
}

// Runs for every change of the current line and once more at the end of ShowReceipt. Items and
// patient texts are cleared before anything else, so that an early return can't leave those of the
// line shown before.
void TFormShowReceipt::ShowArticleDetails()
{
    m_items->clear();
    m_patientName->clear();
    m_patientCode->clear();
    const TTrArticle* line = CurrentLine();
    // Needs a line, a claim stored with it and a hook to open the claim; with one of them missing
    // the button is greyed out.
    m_viewClaim->setEnabled(line && line->TrArticleClaimID > 0 && Hooks.onViewClaim);
    if (!line) {
        m_patientGroup->hide();
        return;
    }
    // StoredItems may be null, and the item grid then stays empty.
    if (DataSet* items = line->StoredItems.get())
        for (items->First(); !items->Eof(); items->Next()) {
            auto* row = new QTreeWidgetItem(m_items, {items->FieldByName(kName).AsString(),
                                                      EcAmountText(items->FieldByName(kSubFee).AsCurrencyRaw()),
                                                      EcAmountText(items->FieldByName(kSubComp).AsCurrencyRaw())});
            // ShowItemCodes reads this id back from the current row when it asks for the item's
            // codes.
            row->setData(0, Qt::UserRole, items->FieldByName(kEcItemID).AsInteger());
            for (const int amount : {1, 2})
                row->setTextAlignment(amount, Qt::AlignRight | Qt::AlignVCenter);
        }
    // Makes the first item current, so that "Show item code" works without a click in the grid.
    m_items->setCurrentItem(m_items->topLevelItem(0));
    const FacadeSession facade = m_frameData.Facade();
    UserCache users(facade);
    m_careProvider->setText(users.ByDataID(line->OwnedBy).Name());
    m_createdBy->setText(users.ByDataID(line->CreatedBy).Name());
    m_unit->setText(line->EcUnitName);
    m_qorUnit->setText(UnitCache(facade).Get(line->UnitID).name);
    m_account->setText(line->Account);
    m_articleVat->setText(EcAmountText(line->Tax));
    m_visitDate->setText(DateToShortStr(line->ArticleDate));
    // A line may have no patient: with a PatientID of 0 the group is hidden and no patient is
    // fetched.
    m_patientGroup->setVisible(line->PatientID >= 1);
    if (line->PatientID < 1)
        return;
    const FacadeDataSet patient = EcPatient(facade, line->PatientID);
    m_patientName->setText(patient->FieldByName(kName).AsString());
    // Shows the code number for type C and the date of birth for other types.
    m_patientCode->setText(patient->FieldByName(kCodeNumberType).AsString() == kCodeNumberTypeC
                               ? patient->FieldByName(kCodeNumber).AsString()
                               : DateToShortStr(false, patient->FieldByName(kBirthDate).AsDateTime()));
}

void TFormShowReceipt::ToggleMore()
{
    // isHidden tells whether the panel itself was hidden, even while the dialog is not yet on
    // screen. ShowState toggles the panel at that stage, when isVisible would be false for an open
    // panel too.
    const bool open = m_morePanel->isHidden();
    m_morePanel->setVisible(open);
    m_more->setText(open ? tr("Less <<") : tr("More >>"));
    m_showArticleCode->setVisible(open);
    m_showItemCode->setVisible(open);
}

// Turns the current grid row back into the receipt's line through the stored id, with 0 standing
// for no row. Callers must be ready for null. The line belongs to the receipt and is not the
// caller's to delete.
const TTrArticle* TFormShowReceipt::CurrentLine() const
{
    return m_receipt->FindArticle(m_articles->currentItem() ? m_articles->currentItem()->data(0, Qt::UserRole).toInt() : 0);
}

void TFormShowReceipt::ShowArticleCodes()
{
    const TTrArticle* line = CurrentLine();
    if (!line)
        return;
    // A new form for each click, gone when this method returns. The row count from the fill is not
    // used, so the form opens for an article without codes too.
    TFormShowCodeSys codes(this);
    codes.setWindowTitle(tr("Codesystem for article") + QLatin1Char(' ') + line->ArticleName);
    codes.FillArticleCodes(
        FacadeProxy::Call(m_frameData.Facade(), EcStoredCodeFacade::GetTrArticleCodeValues, line->TrArticleID));
    codes.exec();
}

void TFormShowReceipt::ShowItemCodes()
{
    const TTrArticle* line = CurrentLine();
    const QTreeWidgetItem* item = m_items->currentItem();
    // Both are needed, because the codes are asked for by the line's id together with the item's
    // id.
    if (!line || !item)
        return;
    TFormShowCodeSys codes(this);
    codes.setWindowTitle(tr("Code system for item") + QLatin1Char(' ') + item->text(0));
    codes.FillItemCodes(FacadeProxy::Call(m_frameData.Facade(), EcStoredCodeFacade::GetTrArticleItemCodeValues, line->TrArticleID,
                                          item->data(0, Qt::UserRole).toInt()));
    codes.exec();
}

// Shared by refund and cancellation; the hook does the actual work and reports whether it was
// done. On false nothing on the form changes, so the user can try again. On true the state is
// written straight to the label, without loading the receipt again.
void TFormShowReceipt::Undo(const std::function<bool(const TTrMain&)>& hook, const QString& state, const QString& done)
{
    if (m_busy || !hook)
        return;
    // Covers the time the hook runs, in which it may open dialogs of its own: further clicks on
    // Copy, Refund or Cancellation are then ignored.
    m_busy = true;
    const bool undone = hook(*m_receipt);
    m_busy = false;
    if (!undone)
        return;
    m_state->setText(state);
    // Both buttons are disabled before the message appears, since the busy flag is already down by
    // then and a receipt can be undone only once here.
    m_cancel->setEnabled(false);
    m_refund->setEnabled(false);
    ShowMessageDlg(done, MsgDlgType::mtInformation, mbOK);
    // Set only after a successful undo, so the form's user can tell from it whether the receipt's
    // state is a new one.
    Changed = true;
}

} // namespace qor
