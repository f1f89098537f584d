/*
 * Runs the dialog in which the user settles how the lines of one paying part are paid, by whom,
 * and whether they are registered or only saved. The caller sets the callbacks and InvoiceOnly,
 * calls Prepare, runs the form and then reads Action, PayerCaption, Payment and EditableFee.
 * Prepare copies the payment types into m_payment, whose current record is the chosen type; the
 * grid mirrors that list row by row and the summary is redrawn from it. The payer radio buttons
 * drive the rest: each handler renews the window title, the buttons and the payer shown, asking
 * the host for a name when none is known yet.
 */
#include "EcPaymentType.h"

#include "ArticleArray.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DialogService.h"
#include "EconomyFunctions.h"
#include "ImageModules.h"
#include "ThisEcSession.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace qor {

namespace {

constexpr int kPaymentTypeHelp = 113043;
// These three serve both as the value PayerImage reports and as the index into the Economy_16
// pictures, so they must keep the order of that picture list.
constexpr int kCompanyImage = 0;
constexpr int kPatientImage = 1;
constexpr int kRelativeImage = 2;
constexpr int kSummaryRowHeight = 20;
constexpr int kSummaryExtraHeight = 150;
constexpr int kPaymentGridHeight = 100;
constexpr int kWidePaymentGridHeight = 141;
constexpr int kWidePaymentGroupHeight = 160;

// Lets only an amount the economy reads exactly be typed: at most four decimals, a minus sign to
// begin with.
class TEcAmountValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // An Invalid result makes the line edit refuse the keystroke, so a lone minus sign has to be
    // Intermediate or no negative amount could be typed from its start. Empty text is Acceptable
    // because the adjusted fee is optional.
    State validate(QString& input, int&) const override
    {
        if (input.trimmed().isEmpty() || ParseEcAmount(input))
            return Acceptable;
        return input.trimmed() == QLatin1StringView("-") ? Intermediate : Invalid;
    }
};

// Type, EcPaymentTypeID, Name, ReportDefID and EcArticleID are also looked up under these names in
// the caller's payment types, so they must match its fields. The others exist only in the list
// built here and are filled from OnGetArticleTotals.
const QString kTypeField = QStringLiteral("Type");
const QString kIdField = QStringLiteral("EcPaymentTypeID");
const QString kNameField = QStringLiteral("Name");
const QString kReportDefField = QStringLiteral("ReportDefID");
const QString kFeeField = QStringLiteral("Fee");
const QString kArticleIdField = QStringLiteral("EcArticleID");
const QString kArticleNameField = QStringLiteral("EcArticleName");
const QString kTaxField = QStringLiteral("Tax");
const QString kCompensationField = QStringLiteral("Compensation");
const QString kArticleCodeField = QStringLiteral("EcArticleCode");

// Builds the empty list with its fields only; Prepare adds the records. A field must be defined
// here before Prepare or ShowSummary can use it.
std::unique_ptr<DataSet> NewPaymentList()
{
    auto payment = std::make_unique<DataSet>();
    payment->AddFieldDef({kIdField, FieldType::Integer});
    payment->AddFieldDef({kNameField, FieldType::String, 50});
    payment->AddFieldDef({kTypeField, FieldType::Integer});
    payment->AddFieldDef({kReportDefField, FieldType::Integer});
    payment->AddFieldDef({kFeeField, FieldType::Currency});
    payment->AddFieldDef({kArticleIdField, FieldType::Integer});
    payment->AddFieldDef({kArticleNameField, FieldType::String, 50});
    payment->AddFieldDef({kTaxField, FieldType::Currency});
    payment->AddFieldDef({kCompensationField, FieldType::Currency});
    payment->AddFieldDef({kArticleCodeField, FieldType::String, 15});
    return payment;
}

QLabel* BoldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The tag is the TAction value that Close receives, or 0 for a button with a handler of its own.
// Auto-default is switched off because Qt would otherwise make the focused button the default, and
// CloseWithDefaultAction takes its action from whichever button is default.
QPushButton* TaggedButton(const QString& text, const char* name, int tag, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("Tag", tag);
    button->setAutoDefault(false);
    return button;
}

// Code "12" and name "Visit" give "12 Visit"; without a code the name stands alone, with no
// leading space.
QString CodeAndName(const QString& code, const QString& name)
{
    return code.isEmpty() ? name : code + u' ' + name;
}

} // namespace

// Builds the controls first and connects them last, since the handlers touch widgets from all over
// the form. The list is created in the initializer, so it is there for every handler.
TFormPaymentType::TFormPaymentType() : TZVStoredPosForm(nullptr, QStringLiteral("FormPaymentType")), m_payment(NewPaymentList())
{
    SetHelpContext(kPaymentTypeHelp);
    SetCaptionSuffix(tr("Patient"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BoldLabel(tr("Current registration"), this));

    auto* payerRow = new QHBoxLayout;
    payerRow->addWidget(new QLabel(tr("Paying party:"), this));
    m_payingParty2 = BoldLabel(QString(), this);
    m_payingParty2->setObjectName(QStringLiteral("LabelPayingParty2"));
    m_payerPicture = new QLabel(this);
    m_payerPicture->setObjectName(QStringLiteral("ImagePayerType"));
    m_payerPicture->setFixedSize(16, 16);
    payerRow->addWidget(m_payerPicture);
    payerRow->addWidget(m_payingParty2, 1);
    layout->addLayout(payerRow);

    m_summary = new QTableWidget(0, 2, this);
    m_summary->setObjectName(QStringLiteral("RichView1"));
    m_summary->horizontalHeader()->hide();
    m_summary->verticalHeader()->hide();
    m_summary->setShowGrid(false);
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->setFocusPolicy(Qt::NoFocus);
    m_summary->setColumnWidth(0, 200);
    m_summary->setColumnWidth(1, 85);
    m_summary->verticalHeader()->setDefaultSectionSize(kSummaryRowHeight);
    layout->addWidget(m_summary);

    m_paymentGroup = new QGroupBox(tr("Payment type"), this);
    auto* paymentLayout = new QVBoxLayout(m_paymentGroup);
    m_grid = new QTreeWidget(m_paymentGroup);
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({tr("Name"), tr("Fee")});
    m_grid->setColumnWidth(0, 200);
    m_grid->setMinimumHeight(kPaymentGridHeight);
    // Return and Enter in the grid go through eventFilter, so that they act like a double click on
    // a row.
    m_grid->installEventFilter(this);
    paymentLayout->addWidget(m_grid);
    auto* feeRow = new QHBoxLayout;
    m_editableFeeLabel = new QLabel(tr("Adjusted fee:"), m_paymentGroup);
    m_editableFeeLabel->setObjectName(QStringLiteral("LabelEditableFee"));
    m_editableFee = new QLineEdit(m_paymentGroup);
    m_editableFee->setObjectName(QStringLiteral("cxCurrencyEditEditableFee"));
    m_editableFee->setAlignment(Qt::AlignRight);
    m_editableFee->setValidator(new TEcAmountValidator(m_editableFee));
    feeRow->addWidget(m_editableFeeLabel);
    feeRow->addWidget(m_editableFee, 1);
    paymentLayout->addLayout(feeRow);
    layout->addWidget(m_paymentGroup);

    m_payingPartyGroup = new QGroupBox(tr("Paying party"), this);
    auto* partyLayout = new QGridLayout(m_payingPartyGroup);
    m_patient = new QRadioButton(tr("&Patient"), m_payingPartyGroup);
    m_company = new QRadioButton(tr("Compan&y:"), m_payingPartyGroup);
    m_relative = new QRadioButton(tr("Relative:"), m_payingPartyGroup);
    m_companyName = BoldLabel(QString(), m_payingPartyGroup);
    m_companyName->setObjectName(QStringLiteral("LabelPayingParty"));
    m_relativeName = BoldLabel(QString(), m_payingPartyGroup);
    m_relativeName->setObjectName(QStringLiteral("LabelRelative"));
    partyLayout->addWidget(m_patient, 0, 0);
    partyLayout->addWidget(m_company, 1, 0);
    partyLayout->addWidget(m_companyName, 1, 1);
    partyLayout->addWidget(m_relative, 2, 0);
    partyLayout->addWidget(m_relativeName, 2, 1);
    partyLayout->setColumnStretch(1, 1);
    // Checked before the toggled signals are connected: PatientChecked would otherwise run now and
    // use m_saveOnly, which is created further down.
    m_patient->setChecked(true);
    layout->addWidget(m_payingPartyGroup);

    m_showPrinterSettings = new QCheckBox(tr("Show printer s&ettings"), this);
    m_showPrinterSettings->setObjectName(QStringLiteral("CheckBoxShowPrinterSettings"));
    layout->addWidget(m_showPrinterSettings);

    m_register = TaggedButton(tr("&Register"), "btnRegister", actRegister, this);
    m_registerWithoutPrinting = TaggedButton(tr("Register &without printing"), "btnRegisterWithoutPrinting",
                                             actRegisterWithoutPrinting, this);
    m_saveOnly = TaggedButton(tr("&Save only"), "btnSaveOnly", actSaveOnly, this);
    auto* cancel = TaggedButton(tr("&Cancel"), "btnCancel", 0, this);
    auto* cancelAndReset = TaggedButton(tr("C&ancel and reset"), "btnCancelAndReset", 0, this);
    auto* help = TaggedButton(tr("&Help"), "btnHelp", 0, this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_register, m_registerWithoutPrinting, m_saveOnly, cancel, cancelAndReset, help})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    // Works on the child buttons found at the time of the call, so it has to follow the creation
    // of all six.
    SetDefaultButton(m_register);

    for (QPushButton* button : {m_register, m_registerWithoutPrinting, m_saveOnly})
        connect(button, &QPushButton::clicked, this, [this, button] { Close(button->property("Tag").toInt()); });
    connect(cancel, &QPushButton::clicked, this, &TFormPaymentType::reject);
    // mrAbort lets the caller tell this button from a plain Cancel, which ends with mrCancel.
    connect(cancelAndReset, &QPushButton::clicked, this, [this] { done(mrAbort); });
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &TFormPaymentType::CloseWithDefaultAction);
    // Rows and records are matched by position: row index 2 means First and then MoveBy(2), the
    // third record. While FillGrid rebuilds the rows the positions do not match yet, so m_filling
    // holds this handler back.
    connect(m_grid, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_filling || !m_grid->currentItem())
            return;
        m_payment->First();
        m_payment->MoveBy(m_grid->indexOfTopLevelItem(m_grid->currentItem()));
    });
    // A switch of payer toggles two buttons, the one going off and the one coming on; the test
    // lets only the newly checked one act.
    connect(m_patient, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            PatientChecked();
    });
    connect(m_company, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            CompanyChecked();
    });
    connect(m_relative, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RelativeChecked();
    });
}

TFormPaymentType::~TFormPaymentType() = default;

// Fills the form in an order that matters: payer first, then the payment types, then the sums, and
// only at the end the link from the list to the summary. Call it once per form, because the sums
// restart at 0 but the payment types are appended to m_payment.
void TFormPaymentType::Prepare(const TArticleArray& articles, int payingKind, const TThisEcSession& session,
                               DataSet& paymentTypes, const TXMLEcModuleCommonSettings& settings,
                               const QString& editableFeeCaption, bool companyInvoiceEnabled, bool noPrintDefault)
{
    PayingKind = payingKind;
    PatientID = session.Patient.PatientID;
    DisableSaveOnly = settings.DisableSaveOnlyArticle();
    m_articles = &articles;
    CompanyInvoiceEnabled = companyInvoiceEnabled;
    LineCount = 0;
    FeeSum = CompensationSum = TaxSum = 0;

    // The patient is the starting payer and stays so if paying part 1 ends up without a company.
    SetPayer(tr("Patient"), kPatientImage);
    if (payingKind == 1 && session.Company.AddressID <= 0 && OnSelectCompany)
        OnSelectCompany();
    // The session is read again here, after the host had its chance to put the chosen company in
    // it. The name goes into the label before the radio button is checked, because CompanyChecked
    // would ask the host again if it found the label blank.
    if (session.Company.AddressID > 0) {
        m_companyName->setText(session.Company.Name);
        if (payingKind == 1) {
            m_company->setChecked(true);
            SetPayer(session.Company.Name, kCompanyImage);
        }
    }
    ApplyInvoiceFilter(InvoiceOnly);
    // A company that can only be saved for its invoice keeps "Save for company invoice" as the default.
    if (m_register->isEnabled())
        SetDefaultButton(noPrintDefault ? m_registerWithoutPrinting : m_register);

    for (paymentTypes.First(); !paymentTypes.Eof(); paymentTypes.Next()) {
        m_payment->Append();
        for (const QString& field : {kIdField, kNameField, kTypeField, kReportDefField, kArticleIdField})
            m_payment->FieldByName(field).SetValue(paymentTypes.FieldByName(field).Value());
        // A type without an article, or any type when no callback is set, keeps its fee, tax and
        // compensation fields unset and adds nothing to the summary.
        const int articleId = paymentTypes.FieldByName(kArticleIdField).AsInteger();
        if (articleId > 0 && OnGetArticleTotals) {
            const TArticleTotals totals = OnGetArticleTotals(articleId);
            m_payment->FieldByName(kFeeField).SetAsCurrencyRaw(totals.Fee);
            m_payment->FieldByName(kCompensationField).SetAsCurrencyRaw(totals.Compensation);
            m_payment->FieldByName(kTaxField).SetAsCurrencyRaw(totals.Tax);
            m_payment->FieldByName(kArticleNameField).SetAsString(totals.Name);
            m_payment->FieldByName(kArticleCodeField).SetAsString(totals.Code);
        }
        m_payment->Post();
    }
    m_payment->First();
    // ApplyInvoiceFilter has filled the grid before, but the list had no records then, so it is
    // filled again.
    FillGrid();
    // With nothing to choose from, registering is ruled out for the life of the form, since
    // NoPaymentTypes is not cleared again.
    if (m_payment->IsEmpty()) {
        NoPaymentTypes = true;
        UpdateRegisterButtons();
    }

    // The field needs both the setting and a caption. When it is hidden, the grid and its group
    // get a larger minimum height instead.
    const bool editableFee = settings.EnableEditableFee() && !editableFeeCaption.isEmpty();
    m_editableFeeLabel->setText(editableFeeCaption);
    m_editableFeeLabel->setVisible(editableFee);
    m_editableFee->setVisible(editableFee);
    if (!editableFee) {
        m_grid->setMinimumHeight(kWidePaymentGridHeight);
        m_paymentGroup->setMinimumHeight(kWidePaymentGroupHeight);
    }

    // A relative can be chosen only for a known patient, that is from PatientID 1 up.
    m_relative->setEnabled(PatientID >= 1);
    m_relativeName->setText(session.Relative.RelativeID > 0 ? session.Relative.Name : QString());

    // These sums cover the receipt lines alone. The article of the chosen payment type changes
    // with the selection, so ShowSummary adds it each time and leaves the sums untouched.
    for (int i = 0; i < articles.Count(); ++i) {
        const TTrArticle& line = articles.Line(i);
        if (line.PayingPart != payingKind)
            continue;
        ++LineCount;
        FeeSum += line.Fee;
        CompensationSum += line.Compensation;
        TaxSum += line.Tax;
    }
    // Connected only now, so that moving through the list while it was being filled did not redraw
    // the summary; the first drawing is therefore called for by hand below.
    m_payment->AfterScroll = [this](DataSet&) { ShowSummary(); };
    UpdateSaveButton();
    ShowSummary();
}

// Empty text and a lone minus sign, both of which the validator lets stand, give 0, so the result
// alone does not tell a typed 0 from no entry.
qint64 TFormPaymentType::EditableFee() const
{
    return ParseEcAmount(m_editableFee->text()).value_or(0);
}

bool TFormPaymentType::ShowPrinterSettings() const
{
    return m_showPrinterSettings->isChecked();
}

// Rebuilds the whole table from the lines of this paying part and the current payment type. Lines
// of 100 and 50 with an invoice article of 5 give three amount rows and a total of 155.
void TFormPaymentType::ShowSummary()
{
    struct TRow {
        QString label;
        QString amount;
        bool emphasised = false;
    };
    QList<TRow> rows;
    // m_articles is null until Prepare has run, and the loop is then skipped.
    for (int i = 0; m_articles && i < m_articles->Count(); ++i) {
        const TTrArticle& line = m_articles->Line(i);
        if (line.PayingPart == PayingKind)
            rows.append({CodeAndName(line.EcArticleCode, line.ArticleName), EcCurrencyText(line.Fee)});
    }
    qint64 fee = FeeSum;
    qint64 tax = TaxSum;
    qint64 compensation = CompensationSum;
    // The empty test comes first because the field can only be read from a current record.
    const bool withArticle = !m_payment->IsEmpty() && m_payment->FieldByName(kArticleIdField).AsInteger() > 0;
    if (withArticle) {
        const qint64 articleFee = m_payment->FieldByName(kFeeField).AsCurrencyRaw();
        rows.append({CodeAndName(m_payment->FieldByName(kArticleCodeField).AsString(),
                                 m_payment->FieldByName(kArticleNameField).AsString()),
                     EcCurrencyText(articleFee)});
        fee += articleFee;
        tax += m_payment->FieldByName(kTaxField).AsCurrencyRaw();
        compensation += m_payment->FieldByName(kCompensationField).AsCurrencyRaw();
    }
    rows.append({QString(), QStringLiteral("_____________")});
    rows.append({tr("Total:"), EcCurrencyText(fee), true});
    rows.append({tr("VAT:"), EcCurrencyText(tax)});
    rows.append({tr("Reimbursement:"), EcCurrencyText(compensation)});

    m_summary->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        auto* label = new QTableWidgetItem(rows[row].label);
        auto* amount = new QTableWidgetItem(rows[row].amount);
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (rows[row].emphasised) {
            QFont font = m_summary->font();
            font.setBold(true);
            label->setFont(font);
            amount->setFont(font);
        }
        // The table takes ownership of the items and deletes those they replace, so repeated
        // redraws need no clean-up.
        m_summary->setItem(row, 0, label);
        m_summary->setItem(row, 1, amount);
    }
    // Two lines and an article count as 3 rows, which gives 20 * 3 + 150 = 210 pixels; the extra
    // height covers the separator and the three closing rows.
    const int countedRows = LineCount + (withArticle ? 1 : 0);
    m_summary->setFixedHeight(kSummaryRowHeight * countedRows + kSummaryExtraHeight);
}

// Two independent reasons can block registering, and their order decides the default button: if
// there are no payment types and the company cannot be invoiced either, the second block moves the
// default from Cancel to saving. InvoiceOnly lifts the company block.
void TFormPaymentType::UpdateRegisterButtons()
{
    bool registrationAllowed = true;
    if (NoPaymentTypes) {
        m_register->setEnabled(false);
        m_registerWithoutPrinting->setEnabled(false);
        // Cancel is a local variable in the constructor, so it is found by its object name; if the
        // names stopped matching, a null pointer would arrive and no button would be the default.
        SetDefaultButton(findChild<QPushButton*>(QStringLiteral("btnCancel")));
        m_grid->hide();
        registrationAllowed = false;
    }
    if (m_company->isChecked() && !CompanyInvoiceEnabled && !InvoiceOnly) {
        m_register->setEnabled(false);
        m_registerWithoutPrinting->setEnabled(false);
        SetDefaultButton(m_saveOnly);
        m_grid->hide();
        registrationAllowed = false;
    }
    // Undoes an earlier block, for instance after a change from company back to patient. It also
    // puts the default on Register, which is why Prepare applies noPrintDefault after the payer
    // has been set.
    if (registrationAllowed) {
        m_register->setEnabled(true);
        m_registerWithoutPrinting->setEnabled(true);
        SetDefaultButton(m_register);
        m_grid->show();
    }
}

// Saving for the patient needs a PatientID of at least 1 and a setting that does not forbid it;
// saving for a company needs only a name in its label. The label must therefore be up to date
// before the call.
void TFormPaymentType::UpdateSaveButton()
{
    bool enabled = false; // also for invoices only and for the relative
    if (!InvoiceOnly && m_patient->isChecked())
        enabled = PatientID >= 1 && !DisableSaveOnly;
    else if (!InvoiceOnly && m_company->isChecked())
        enabled = !m_companyName->text().trimmed().isEmpty();
    m_saveOnly->setEnabled(enabled);
}

void TFormPaymentType::PatientChecked()
{
    ApplyInvoiceFilter(false);
    SetCaptionSuffix(tr("Patient"));
    m_saveOnly->setText(tr("&Save only"));
    UpdateRegisterButtons();
    SetPayer(tr("Patient"), kPatientImage);
    UpdateSaveButton();
}

// UpdateSaveButton comes last because ShowChosenPayer may fill in the company name or, when the
// user chose none, switch back to the patient. It reads the radio buttons afresh and so is right
// in both cases.
void TFormPaymentType::CompanyChecked()
{
    SetCaptionSuffix(tr("Other"));
    m_saveOnly->setText(tr("&Save for company invoice"));
    UpdateRegisterButtons();
    ShowChosenPayer(*m_companyName, OnSelectCompany, kCompanyImage);
    UpdateSaveButton();
}

// Follows the same order as for a company, but the save button ends up disabled because
// UpdateSaveButton has no case for a relative.
void TFormPaymentType::RelativeChecked()
{
    ApplyInvoiceFilter(false);
    SetCaptionSuffix(tr("Relative"));
    m_saveOnly->setText(tr("&Save only"));
    UpdateRegisterButtons();
    ShowChosenPayer(*m_relativeName, OnSelectRelative, kRelativeImage);
    UpdateSaveButton();
}

void TFormPaymentType::ShowChosenPayer(QLabel& nameLabel, const std::function<QString()>& select, int image)
{
    if (!nameLabel.text().trimmed().isEmpty()) {
        SetPayer(nameLabel.text(), image);
        return;
    }
    // Without a callback the radio button stays where it is and the payer shown before remains.
    if (!select)
        return;
    const QString name = select();
    if (name.trimmed().isEmpty()) {
        // This runs PatientChecked at once, inside the handler of the other button, and that
        // resets title, buttons and payer. Nothing may set the payer after it, hence the return.
        m_patient->setChecked(true);
        return;
    }
    nameLabel.setText(name);
    SetPayer(name, image);
}

// Keeps the caption and picture number that the caller reads in step with what the form shows, so
// a change of payer should go through here.
void TFormPaymentType::SetPayer(const QString& caption, int image)
{
    PayerCaption = caption;
    m_payingParty2->setText(caption);
    m_payerImage = image;
    m_payerPicture->setPixmap(ImageModule().Economy_16().GetPixmap(image));
}

void TFormPaymentType::SetCaptionSuffix(const QString& suffix)
{
    setWindowTitle(tr("Payment type") + QStringLiteral(" - ") + suffix);
}

// Leaves exactly the given button as default; a null pointer clears the default from all of them.
void TFormPaymentType::SetDefaultButton(QPushButton* button)
{
    for (QPushButton* each : findChildren<QPushButton*>())
        each->setDefault(each == button);
}

// Switching off leaves the filter function in place but inactive. The grid has to be refilled
// either way, because its rows stand for records by position and the filter shifts those
// positions.
void TFormPaymentType::ApplyInvoiceFilter(bool invoiceOnly)
{
    if (invoiceOnly) {
        m_payment->SetFilter([](const Record& record) {
            const int type = record[kTypeField].AsInteger();
            return type == kPaymentInvoice || type == kPaymentInvoiceBasis;
        });
    }
    m_payment->SetFiltered(invoiceOnly);
    FillGrid();
}

// Walks the list from first to last and then returns to the record number it started from.
// Starting at record 3, it goes to First, moves by 2 and marks the row with index 2.
void TFormPaymentType::FillGrid()
{
    m_filling = true;
    m_grid->clear();
    const int current = m_payment->RecNo();
    for (m_payment->First(); !m_payment->Eof(); m_payment->Next()) {
        auto* item = new QTreeWidgetItem(m_grid);
        item->setText(0, m_payment->FieldByName(kNameField).AsString());
        item->setText(1, EcAmountText(m_payment->FieldByName(kFeeField).AsCurrencyRaw()));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_payment->First();
    if (current > 1)
        m_payment->MoveBy(current - 1);
    // Released before the row is marked, so that the grid's handler runs and puts the list on the
    // very record shown as selected.
    m_filling = false;
    // Record numbers count from 1 and rows from 0; qMax turns a record number below 1 into the
    // first row.
    if (m_grid->topLevelItemCount() > 0)
        m_grid->setCurrentItem(m_grid->topLevelItem(qMax(m_payment->RecNo(), 1) - 1));
}

void TFormPaymentType::CloseWithDefaultAction()
{
    // Used when none of the three buttons is the default.
    int action = actRegister;
    for (QPushButton* button : {m_register, m_saveOnly, m_registerWithoutPrinting}) {
        if (button->isDefault())
            action = button->property("Tag").toInt();
    }
    Close(action);
}

// Action is set before done, so it is ready when the caller sees mrOk. The ways out that do not
// pass through here leave it unchanged.
void TFormPaymentType::Close(int action)
{
    Action = action;
    done(mrOk);
}

// Ends with mrCancel in place of the QDialog::Rejected that the base class would give.
void TFormPaymentType::reject()
{
    done(mrCancel);
}

bool TFormPaymentType::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CloseWithDefaultAction();
            // Marks the key as handled, so it does not travel on to the dialog and click the
            // default button as well.
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

// The focus is set after the base class has handled the event, and only if the grid is in use:
// UpdateRegisterButtons hides it when registering is blocked.
void TFormPaymentType::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (m_grid->isVisible() && m_grid->isEnabled())
        m_grid->setFocus();
}

} // namespace qor
