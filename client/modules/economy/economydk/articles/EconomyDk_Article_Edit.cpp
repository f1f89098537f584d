/*
 * Lets the user enter or change one article and its code rows, and stores both together. The
 * constructor builds the controls; InitializeFrame then fills the combos, loads or creates the
 * data sets according to the command's view state, and derives the article class that decides
 * which controls are enabled. User edits run through MarkChanged, which enables the save button.
 * Save validates the controls, copies them into the data sets, stores these and posts a notice.
 * The code grid keeps an empty last row for entry, which validation and writing skip.
 */
#include "EconomyDk_Article_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "EDkArticleRules.h"
#include "EDkDataSetCombo.h"
#include "EDkFieldCodecs.h"
#include "EDkPercentDisplay.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVApplicationEvents.h"
#include "ZVShadowPanel.h"
#include "uZVAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using A = TArticleSet;
using C = TArticleCodeSet;

constexpr int kSaveButtonTag = 7;
constexpr int kArticleNrLength = 5;
constexpr int kCodeColumn = 0;
constexpr int kTextColumn = 1;
// Values that UpdateControls selects for a new local article of class 1, where both combos are
// disabled and the user can't choose them.
const QString kLocalInconvenienceCode = QStringLiteral("000");
const QString kLocalArticleGroup = QStringLiteral("P");

// Translates with the bare class name as context. The class's own tr() would use the name
// qualified with its namespaces and so look up other entries.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmEconomyDkEditArticle", text);
}

// Yes is the preselected button; any result other than mrYes counts as a refusal.
bool Confirmed(const QString& text)
{
    return MessageDlgDefault(text, MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrYes;
}

// The text follows the default locale, group separators included: with "." for groups and "," for
// decimals, 1234.5 becomes "1.234,50". WithoutGroups has to take the groups out again before such
// a text is parsed.
QString DecimalText(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// The text without the locale's group separators, as the amount parsers take it.
QString WithoutGroups(const QString& text)
{
    QString plain = text;
    return plain.remove(QLocale().groupSeparator());
}

// Amounts and percentages: digits with the locale's group and decimal separators, four decimals at most.
QValidator* AmountValidator(QObject* owner)
{
    const QLocale locale;
    // The separators are escaped because a "." would otherwise match any character where the
    // decimal separator stands. With "." for groups and "," for decimals, "1.234,5" and "-3,25"
    // pass and "1,23456" is refused for its fifth decimal. Empty text passes too, which lets an
    // amount be cleared.
    const QString pattern = QStringLiteral("^-?[0-9%1]*(%2[0-9]{0,4})?$")
                                .arg(QRegularExpression::escape(locale.groupSeparator()),
                                     QRegularExpression::escape(locale.decimalPoint()));
    return new QRegularExpressionValidator(QRegularExpression(pattern), owner);
}

} // namespace

TfrmEconomyDkEditArticle::TfrmEconomyDkEditArticle(TZVEconomyDkData& module, QWidget* owner)
    : TZVToolFrame(owner), m_module(module)
{
    SetModuleId(TModuleID::miEconomyDk);
    SetCaption(Tr("New Article (DK)"));
    BuildControls();
}

// Defined here because the header only forward-declares the edit link, and the unique_ptr holding
// it needs the complete type to delete it.
TfrmEconomyDkEditArticle::~TfrmEconomyDkEditArticle() = default;

TEconomyDk& TfrmEconomyDkEditArticle::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

void TfrmEconomyDkEditArticle::BuildControls()
{
    btnAvbryt = AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), Tr("Cancel"));
    btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), Tr("&Save"));
    btnSave->setProperty("tag", kSaveButtonTag);
    btnSave->setEnabled(false);
    connect(btnSave, &QToolButton::clicked, this, [this] {
        // The frame closes only after a successful save. When a check or the storing fails, it
        // stays open with the input intact.
        if (Save())
            CloseFrame();
    });

    QWidget& paper = *static_cast<QWidget*>(BackPanel());
    auto* panel = Named(new QWidget(&paper), QStringLiteral("pnlEditArticle"));
    auto* column = new QVBoxLayout(&paper);
    column->addWidget(panel);
    auto* form = new QFormLayout(panel);
    edArticleNr = Named(new QLineEdit(panel), QStringLiteral("edArticleNr"));
    edArticleNr->setMaxLength(kArticleNrLength);
    // Digits only, and at most five of them, so the number fits an int and empty text is what
    // remains for ValidateArticle to refuse as not numeric.
    edArticleNr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edArticleNr));
    cbxInconvenienceCode = Named(new QComboBox(panel), QStringLiteral("cbxInconvenienceCode"));
    cbxSpeciality = Named(new QComboBox(panel), QStringLiteral("cbxSpeciality"));
    cbxArticleGroup = Named(new QComboBox(panel), QStringLiteral("cbxArticleGroup"));
    cbMainArticle = Named(new QCheckBox(Tr("MainArticle"), panel), QStringLiteral("cbMainArticle"));
    cbLocal = Named(new QCheckBox(Tr("Local"), panel), QStringLiteral("cbLocal"));
    // The user can't change this box. NewArticle checks it and ShowArticle takes it from the
    // stored row, and UpdateControls and ValidateArticle rely on that.
    cbLocal->setEnabled(false);
    cbLocal->setFocusPolicy(Qt::NoFocus);
    AddLabelledRow(*form, Tr("ArticleNr"), edArticleNr);
    AddLabelledRow(*form, Tr("InconvenienceCode"), cbxInconvenienceCode);
    AddLabelledRow(*form, Tr("Speciality"), cbxSpeciality);
    AddLabelledRow(*form, Tr("ArticleGroup"), cbxArticleGroup);
    form->addRow(cbMainArticle);
    form->addRow(cbLocal);
    auto* reimbursement = new QGroupBox(Tr(" Reimbursement "), panel);
    auto* reimbursementForm = new QFormLayout(reimbursement);
    cedReimbursementBase = Named(new QLineEdit(reimbursement), QStringLiteral("cedReimbursementBase"));
    cedReimbursementFactor = Named(new QLineEdit(reimbursement), QStringLiteral("cedReimbursementFactor"));
    AddLabelledRow(*reimbursementForm, Tr("Base"), cedReimbursementBase);
    AddLabelledRow(*reimbursementForm, Tr("Factor"), cedReimbursementFactor);
    form->addRow(reimbursement);
    cedPatientFee = Named(new QLineEdit(panel), QStringLiteral("cedPatientFee"));
    cedTaxPercentage = Named(new QLineEdit(panel), QStringLiteral("cedTaxPercentage"));
    AddLabelledRow(*form, Tr("PatientFee"), cedPatientFee);
    AddLabelledRow(*form, Tr("TaxPercentage"), cedTaxPercentage);
    for (QLineEdit* percent : {cedReimbursementFactor, cedTaxPercentage})
        new TPercentDisplay(*percent);
    BuildCodeGrid(*panel);
    AddLabelledRow(*form, Tr("ArticleCodes"), sgArticleCodes);

    // The connections use textEdited, activated and clicked, which Qt emits for user actions but
    // not for setText, setCurrentIndex or setChecked. Filling the controls from code therefore
    // doesn't mark the article as changed. The number and the inconvenience code also call
    // UpdateControls, since the enabled state of other controls depends on them.
    connect(edArticleNr, &QLineEdit::textEdited, this, [this] {
        UpdateControls();
        MarkChanged();
    });
    connect(cbxInconvenienceCode, &QComboBox::activated, this, [this] {
        UpdateControls();
        MarkChanged();
    });
    for (QComboBox* combo : {cbxSpeciality, cbxArticleGroup})
        connect(combo, &QComboBox::activated, this, [this] { MarkChanged(); });
    connect(cbMainArticle, &QCheckBox::clicked, this, [this] { MarkChanged(); });
    for (QLineEdit* amount : {cedReimbursementBase, cedReimbursementFactor, cedPatientFee, cedTaxPercentage}) {
        amount->setValidator(AmountValidator(amount));
        connect(amount, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    }
    // Only the amounts are watched here, each paired with its percentage: the fee with the tax,
    // the base with the factor.
    connect(cedPatientFee, &QLineEdit::editingFinished, this, [this] { AmountFieldLeft(*cedPatientFee, *cedTaxPercentage); });
    connect(cedReimbursementBase, &QLineEdit::editingFinished, this,
            [this] { AmountFieldLeft(*cedReimbursementBase, *cedReimbursementFactor); });
}

void TfrmEconomyDkEditArticle::BuildCodeGrid(QWidget& parent)
{
    sgArticleCodes = Named(new QTableWidget(1, 2, &parent), QStringLiteral("sgArticleCodes"));
    sgArticleCodes->setHorizontalHeaderLabels({Tr("Code"), Tr("Text")});
    sgArticleCodes->setColumnWidth(kCodeColumn, 64);
    sgArticleCodes->setColumnWidth(kTextColumn, 258);
    sgArticleCodes->verticalHeader()->setDefaultSectionSize(21);
    sgArticleCodes->verticalHeader()->hide();
    m_codeDelegate = new TZVValidatingDelegate(*sgArticleCodes);
    sgArticleCodes->setItemDelegate(m_codeDelegate);
    m_codeEditLink = std::make_unique<TZVEditLink>(*sgArticleCodes, *m_codeDelegate);
    m_codeEditLink->SetAdvanceOnEnter(true);
    EnterGridOnEntry(*sgArticleCodes);
    sgArticleCodes->installEventFilter(this);
    // One edit link serves both columns, so its length limit is set anew for each cell: 6
    // characters for a code, 31 for a text.
    m_codeDelegate->SetOnGetEditLink([this](const QModelIndex& index) -> qor::TZVEditLink* {
        m_codeEditLink->SetMaxLength(index.column() == kCodeColumn ? kCodeLength : kTextLength);
        return m_codeEditLink.get();
    });
    // Runs with the typed value before it is accepted. Texts are only trimmed here, so an empty
    // one passes and is left to ValidateArticle; codes must also pass CodeCellValidate. A refused
    // value doesn't mark the article as changed.
    m_codeDelegate->SetOnValidate([this](int row, int column, QString& value) {
        value = value.trimmed();
        if (column == kCodeColumn && !CodeCellValidate(row, value))
            return TZVValidatingDelegate::Validation::Refused;
        MarkChanged();
        return TZVValidatingDelegate::Validation::Valid;
    });
    ResetCodeGrid();
}

// The combos are filled before ApplyCommand because loading selects among their items.
// SetInitialFocus comes last, as it depends on the article class and the enabled states that
// UpdateControls sets.
void TfrmEconomyDkEditArticle::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    FillInconvenienceCombo(*cbxInconvenienceCode, *GetEconomyDk().GetInconvenienceCodes());
    SortItems(*cbxInconvenienceCode);
    FillSpecialityCombo(*cbxSpeciality, *GetEconomyDk().GetSpecialities(false));
    FillArticleGroupCombo(*cbxArticleGroup, *GetEconomyDk().GetArticleGroups());
    ApplyCommand(Params());
    SetInitialFocus();
}

void TfrmEconomyDkEditArticle::ApplyCommand(const QString& commandText)
{
    TZVModuleParamCommand command(commandText);
    SetViewState(command.ViewState());
    if (ViewState() == TViewState::vsEdit) {
        LoadArticle();
        // LoadArticle and NewArticle leave m_articles null when they fail and have already asked
        // the frame to close, so nothing more may be done with the data.
        if (!m_articles)
            return;
        UpdateControls();
        SetCaption(Tr("Edit Article (DK)"));
        UpdateSaveButton();
        SetHelpContext(this, kEditHelpContext);
    } else if (ViewState() == TViewState::vsNew) {
        NewArticle();
        if (!m_articles)
            return;
        UpdateControls();
        // NewArticle has emptied the combos, so the preselected speciality is set after it. The
        // user can still change it while the class is 0 or 1.
        SelectSpeciality(*cbxSpeciality, m_specialityType, m_specialityNr);
        UpdateSaveButton();
        SetHelpContext(this, kNewHelpContext);
    }
}

void TfrmEconomyDkEditArticle::LoadArticle()
{
    m_articles = GetEconomyDk().GetArticles(m_articleNr, m_inconvenienceCode, m_specialityType, m_specialityNr);
    m_articleCodes = GetEconomyDk().GetArticleCodes(m_articleNr, m_inconvenienceCode, m_specialityType, m_specialityNr);
    // The key must match exactly one article. With no match or several, the set is dropped, which
    // tells ApplyCommand to stop, and the frame closes.
    if (m_articles->Rows().RecordCount() != 1) {
        m_articles.reset();
        CloseFrame();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    ShowArticle();
}

// Copies the loaded row and its codes into the controls. The key combos are set from the stored
// key members, the other controls from the row. The change flag is cleared at the end, so the
// editor starts out unchanged.
void TfrmEconomyDkEditArticle::ShowArticle()
{
    m_loading = true;
    m_articles->Rows().First();
    const TArticleSet& article = *m_articles;
    edArticleNr->setText(QString::number(article.Get(A::ArticleNr)));
    // At most the first three characters of the key part count, without surrounding blanks: "12 "
    // selects "12".
    SelectInconvenienceCode(*cbxInconvenienceCode, m_inconvenienceCode.left(3).trimmed());
    SelectSpeciality(*cbxSpeciality, m_specialityType, m_specialityNr);
    SelectByFirstChar(*cbxArticleGroup, QString(article.Get(A::ArticleGroup)));
    cbMainArticle->setChecked(article.Get(A::MainArticle));
    cbLocal->setChecked(article.Get(A::Local));
    cedReimbursementBase->setText(article.ReimbursementBaseText());
    cedReimbursementFactor->setText(article.ReimbursementFactorText());
    cedPatientFee->setText(article.PatientFeeText());
    cedTaxPercentage->setText(article.TaxPercentageText());
    ResetCodeGrid();
    for (m_articleCodes->Rows().First(); !m_articleCodes->Rows().Eof(); m_articleCodes->Rows().Next())
        AddCodeRow(m_articleCodes->Get(C::ArticleCode), m_articleCodes->Get(C::ArticleText));
    m_dataChanged = false;
    m_loading = false;
}

void TfrmEconomyDkEditArticle::NewArticle()
{
    m_articles = GetEconomyDk().NewArticles();
    m_articleCodes = GetEconomyDk().NewArticleCodes();
    if (!m_articles) {
        CloseFrame();
        return;
    }
    m_loading = true;
    edArticleNr->clear();
    for (QComboBox* combo : {cbxInconvenienceCode, cbxSpeciality, cbxArticleGroup})
        combo->setCurrentIndex(-1);
    cbMainArticle->setChecked(false);
    // A new article is always local, so the number ranges for local articles apply to it in
    // ValidateArticle.
    cbLocal->setChecked(true);
    for (QLineEdit* amount : {cedReimbursementBase, cedReimbursementFactor, cedPatientFee, cedTaxPercentage})
        amount->setText(DecimalText(0));
    ResetCodeGrid();
    m_dataChanged = false;
    m_loading = false;
}

// Leaves one row, the empty entry row. Both its cells get an item, as in the other places that add
// rows, because CodeCellValidate and DeleteCodeRow use the items without a null check. setItem
// deletes an item that was there before.
void TfrmEconomyDkEditArticle::ResetCodeGrid()
{
    sgArticleCodes->setRowCount(1);
    sgArticleCodes->setItem(0, kCodeColumn, new QTableWidgetItem);
    sgArticleCodes->setItem(0, kTextColumn, new QTableWidgetItem);
}

void TfrmEconomyDkEditArticle::AddCodeRow(const QString& code, const QString& text)
{
    // Inserts above the empty entry row, which stays last. With two codes shown the grid has three
    // rows, so the third code goes to index 2 and the entry row moves to index 3.
    const int row = sgArticleCodes->rowCount() - 1;
    sgArticleCodes->insertRow(row);
    sgArticleCodes->setItem(row, kCodeColumn, new QTableWidgetItem(code));
    sgArticleCodes->setItem(row, kTextColumn, new QTableWidgetItem(text));
}

QString TfrmEconomyDkEditArticle::CodeAt(int row) const
{
    const QTableWidgetItem* item = sgArticleCodes->item(row, kCodeColumn);
    return item ? item->text().trimmed() : QString();
}

QString TfrmEconomyDkEditArticle::TextAt(int row) const
{
    const QTableWidgetItem* item = sgArticleCodes->item(row, kTextColumn);
    return item ? item->text().trimmed() : QString();
}

// Has one entry per grid row, empty rows included, so that an index in the list is also a row
// number. CodeCellValidate and the uniqueness check depend on this.
QStringList TfrmEconomyDkEditArticle::Codes() const
{
    QStringList codes;
    for (int row = 0; row < sgArticleCodes->rowCount(); ++row)
        codes << CodeAt(row);
    return codes;
}

// Works out the article class again and sets the controls to match. Class 0 leaves the most open,
// class 3 locks the code grid, and class 4 leaves just the codes, plus the fee fields if the
// stored article has a fee. Number, inconvenience code and speciality are open only for a new
// article, so a stored article keeps its key. Call it whenever the number, the inconvenience code
// or the loaded article changes.
void TfrmEconomyDkEditArticle::UpdateControls()
{
    const bool isNew = ViewState() == TViewState::vsNew;
    const bool hasFee = m_articles && !m_articles->Rows().IsEmpty() && m_articles->Has(A::PatientFee);
    m_articleClass = ArticleClassOf(cbLocal->isChecked(), edArticleNr->text(), hasFee);
    if (cbLocal->isChecked()) {
        // The code is selected before the zero-fee test below, which reads the combo and so sees
        // the new selection.
        if (m_articleClass == 1 && isNew) {
            SelectInconvenienceCode(*cbxInconvenienceCode, kLocalInconvenienceCode);
            SelectByFirstChar(*cbxArticleGroup, kLocalArticleGroup);
        }
        if (IsZeroFeeCode(SelectedInconvenienceCode(*cbxInconvenienceCode))) {
            cedPatientFee->setText(DecimalText(0));
            cedTaxPercentage->setText(DecimalText(0));
        }
    }
    const int c = m_articleClass;
    const bool zeroFee = cbLocal->isChecked() && IsZeroFeeCode(SelectedInconvenienceCode(*cbxInconvenienceCode));
    edArticleNr->setEnabled(isNew && (c == 0 || c == 1 || c == 3));
    cbxInconvenienceCode->setEnabled(isNew && c == 0);
    cbxSpeciality->setEnabled(isNew && (c == 0 || c == 1));
    cbxArticleGroup->setEnabled(c == 0);
    cbMainArticle->setEnabled(c == 0 || c == 1);
    cedReimbursementBase->setEnabled(c == 0);
    cedReimbursementFactor->setEnabled(c == 0);
    // A stored article that has a fee keeps its fee fields open in any class. Otherwise class 0 or
    // 1 is needed, and for a local article a code that isn't a zero-fee code.
    const bool feeEnabled = hasFee || ((c == 0 || c == 1) && !zeroFee);
    cedPatientFee->setEnabled(feeEnabled);
    cedTaxPercentage->setEnabled(feeEnabled);
    sgArticleCodes->setEnabled(c != 3);
    // For a new article the reimbursement fields follow their enabled state: emptied when locked,
    // set back to zero when they open again empty. A typed base is kept. For a stored article the
    // loaded texts stay, even in locked fields.
    if (isNew) {
        if (!cedReimbursementBase->isEnabled()) {
            cedReimbursementBase->clear();
            cedReimbursementFactor->clear();
        } else if (cedReimbursementBase->text().isEmpty()) {
            cedReimbursementBase->setText(DecimalText(0));
            cedReimbursementFactor->setText(DecimalText(0));
        }
    }
}

// Keeps an amount and its percentage together: emptying the amount empties the percentage, and an
// amount without a percentage gets "0". An empty amount is not turned into zero.
void TfrmEconomyDkEditArticle::AmountFieldLeft(QLineEdit& amount, QLineEdit& percent)
{
    if (!amount.isEnabled())
        return;
    if (amount.text().trimmed().isEmpty()) {
        amount.clear();
        percent.clear();
    } else if (percent.text().trimmed().isEmpty()) {
        percent.setText(QStringLiteral("0"));
    }
}

void TfrmEconomyDkEditArticle::MarkChanged()
{
    if (m_loading)
        return;
    m_dataChanged = true;
    btnSave->setEnabled(true);
}

void TfrmEconomyDkEditArticle::UpdateSaveButton()
{
    // The button follows m_dataChanged, not the modified state of the base frame, so MarkModified
    // alone doesn't enable it.
    btnSave->setEnabled(m_dataChanged);
}

bool TfrmEconomyDkEditArticle::MarkModified()
{
    const bool marked = TZVToolFrame::MarkModified();
    if (IsModified())
        UpdateSaveButton();
    return marked;
}

void TfrmEconomyDkEditArticle::ClearModified()
{
    TZVToolFrame::ClearModified();
    m_dataChanged = false;
    UpdateSaveButton();
}

// In an edit, class 4 puts the cursor in the code grid; otherwise the fee gets the focus if it is
// open, and if not the focus is left alone.
void TfrmEconomyDkEditArticle::SetInitialFocus()
{
    if (ViewState() == TViewState::vsNew) {
        edArticleNr->setFocus();
    } else if (m_articleClass == 4) {
        sgArticleCodes->setFocus();
        sgArticleCodes->setCurrentCell(0, kCodeColumn);
    } else if (cedPatientFee->isEnabled()) {
        cedPatientFee->setFocus();
    }
}

bool TfrmEconomyDkEditArticle::CodeCellValidate(int row, QString& value)
{
    value = value.trimmed();
    QStringList codes = Codes();
    // The grid still holds the old text of this cell, so the typed value is put in its place
    // before the codes are compared with each other.
    codes[row] = value;
    if (const QString fault = CheckArticleCode(value, row, codes); !fault.isEmpty()) {
        ShowMessageDlg(fault, MsgDlgType::mtError, mbOK);
        return false;
    }
    if (row == sgArticleCodes->rowCount() - 1) {
        // EnsureTrailingRow reads the code from the grid, so the accepted value must be there
        // before the call. An edit in a row further up needs no new entry row.
        sgArticleCodes->item(row, kCodeColumn)->setText(value);
        EnsureTrailingRow();
    }
    return true;
}

void TfrmEconomyDkEditArticle::EnsureTrailingRow()
{
    const int last = sgArticleCodes->rowCount() - 1;
    // No row is added while the code in the last row fails its check.
    if (!CheckArticleCode(CodeAt(last), last, Codes()).isEmpty())
        return;
    sgArticleCodes->insertRow(last + 1);
    sgArticleCodes->setItem(last + 1, kCodeColumn, new QTableWidgetItem);
    sgArticleCodes->setItem(last + 1, kTextColumn, new QTableWidgetItem);
}

bool TfrmEconomyDkEditArticle::DeleteCodeRow(int row)
{
    const int last = sgArticleCodes->rowCount() - 1;
    const bool empty = CodeAt(row).isEmpty() && TextAt(row).isEmpty();
    // Asks first, except for the last row when it is empty and there is nothing to lose.
    if (row != last || !empty)
        if (!Confirmed(Tr("Delete row with code '%1'?").arg(CodeAt(row))))
            return false;
    // The last row is the entry row, so it is emptied and kept; the grid never drops to zero rows
    // this way.
    if (row == last) {
        sgArticleCodes->item(row, kCodeColumn)->setText(QString());
        sgArticleCodes->item(row, kTextColumn)->setText(QString());
    } else {
        sgArticleCodes->removeRow(row);
    }
    MarkChanged();
    return true;
}

bool TfrmEconomyDkEditArticle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sgArticleCodes && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && sgArticleCodes->currentRow() >= 0) {
        DeleteCodeRow(sgArticleCodes->currentRow());
        // The key is consumed even when the user declines the deletion, so the grid doesn't handle
        // it as well.
        return true;
    }
    return TZVToolFrame::eventFilter(watched, event);
}

// Always returns false, so that a check can show its message and fail in one return statement. A
// disabled control doesn't get the focus.
bool TfrmEconomyDkEditArticle::Refuse(const QString& message, QWidget* focus)
{
    ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
    if (focus && focus->isEnabled())
        focus->setFocus();
    return false;
}

// Checks the fields from top to bottom and then the code rows, and stops at the first fault.
// WriteArticle relies on it having passed.
bool TfrmEconomyDkEditArticle::ValidateArticle()
{
    bool numeric = false;
    const int nr = edArticleNr->text().trimmed().toInt(&numeric);
    if (!numeric)
        return Refuse(Tr("A valid numeric ArticleNr must be specified!"), edArticleNr);
    if (cbLocal->isChecked() && !IsLocalArticleNr(nr))
        return Refuse(Tr("Valid ArticleNr for local articles are 4000-4999, 10000-49999 and >= 51000!"), edArticleNr);
    if (cbxInconvenienceCode->currentIndex() < 0)
        return Refuse(Tr("A valid InconvenienceCode must be specified!"), cbxInconvenienceCode);
    if (SelectedSpecialityType(*cbxSpeciality).isEmpty() || SelectedSpecialityNr(*cbxSpeciality).isEmpty())
        return Refuse(Tr("A valid SpecialityType and SpecialityNr must be specified!"), cbxSpeciality);
    if (cbxArticleGroup->currentIndex() < 0)
        return Refuse(Tr("A valid ArticleGroup must be specified!"), cbxArticleGroup);
    const QStringList codes = Codes();
    int counted = 0;
    for (int row = 0; row < sgArticleCodes->rowCount(); ++row) {
        const QString code = CodeAt(row);
        const QString text = TextAt(row);
        const auto refuseCell = [&](const char* message, int column) {
            sgArticleCodes->setCurrentCell(row, column);
            return Refuse(Tr(message), sgArticleCodes);
        };
        // A wholly empty row, such as the entry row, is skipped. A half-filled one is refused at
        // the cell that is missing, and only complete rows count towards the one that is required.
        if (code.isEmpty() && text.isEmpty())
            continue;
        if (text.isEmpty())
            return refuseCell("A valid ArticleText must be specified!", kTextColumn);
        if (code.isEmpty())
            return refuseCell("A valid ArticleCode must be specified!", kCodeColumn);
        if (!CheckArticleCode(code, row, codes).isEmpty())
            return refuseCell("All ArticleCodes for the same article must be unique!", kCodeColumn);
        ++counted;
    }
    if (counted == 0) {
        sgArticleCodes->setCurrentCell(0, kCodeColumn);
        return Refuse(Tr("A article must have at least one ArticleCode!"), sgArticleCodes);
    }
    return true;
}

void TfrmEconomyDkEditArticle::WriteArticle()
{
    DataSet& rows = m_articles->Rows();
    // A new article has no row until the first save. If storing then fails, the set can already
    // hold the row, and the next attempt edits it instead of adding a second one.
    if (rows.IsEmpty())
        rows.Append();
    else
        rows.Edit();
    TArticleSet& article = *m_articles;
    article.Set(A::ArticleNr, edArticleNr->text().trimmed().toInt());
    article.Set(A::InconvenienceCode, SelectedInconvenienceCode(*cbxInconvenienceCode));
    article.SetSpecialityText(SpecialityText(SelectedSpecialityType(*cbxSpeciality), SelectedSpecialityNr(*cbxSpeciality)));
    // front() needs a non-empty text, so a group must be selected, which ValidateArticle has
    // checked.
    article.Set(A::ArticleGroup, SelectedFirstChar(*cbxArticleGroup).front());
    article.Set(A::MainArticle, cbMainArticle->isChecked());
    article.Set(A::Local, cbLocal->isChecked());
    article.SetReimbursementBaseText(WithoutGroups(cedReimbursementBase->text()));
    // The base has to be written first, because Has looks at the new value. Without a base the
    // factor is stored as 0, whatever the field shows; the tax percentage depends on the fee in
    // the same way.
    article.Set(A::ReimbursementFactor,
                article.Has(A::ReimbursementBase) ? TPercentDisplay::Value(cedReimbursementFactor->text()).value_or(0) : 0.0);
    article.SetPatientFeeText(WithoutGroups(cedPatientFee->text()));
    article.Set(A::TaxPercentage,
                article.Has(A::PatientFee) ? TPercentDisplay::Value(cedTaxPercentage->text()).value_or(0) : 0.0);
    rows.Post();

    DataSet& codes = m_articleCodes->Rows();
    // The stored rows are deleted and rebuilt from the grid, so changed, removed and reordered
    // codes need no tracking.
    for (codes.First(); !codes.IsEmpty();)
        codes.Delete();
    for (int row = 0; row < sgArticleCodes->rowCount(); ++row) {
        if (CodeAt(row).isEmpty() || TextAt(row).isEmpty())
            continue;
        codes.Append();
        m_articleCodes->Set(C::ArticleCode, CodeAt(row));
        m_articleCodes->Set(C::ArticleText, TextAt(row));
        // The codes take their key from the article row written above, so for a new article they
        // get the number just typed.
        m_articleCodes->Set(C::ArticleNr, article.Get(A::ArticleNr));
        m_articleCodes->Set(C::InconvenienceCode, article.Get(A::InconvenienceCode));
        m_articleCodes->SetSpecialityText(article.SpecialityText());
        codes.Post();
    }
}

bool TfrmEconomyDkEditArticle::Save()
{
    if (!ValidateArticle())
        return false;
    WriteArticle();
    try {
        // In class 4 the article itself isn't stored, just its codes.
        if (m_articleClass != 4)
            GetEconomyDk().SaveArticles(*m_articles);
        GetEconomyDk().SaveArticleCodes(*m_articleCodes);
    } catch (const std::exception& error) {
        ShowMessageDlg(QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK);
        return false;
    }
    // Posted only after both sets are stored, so listeners that reload find the new data. A failed
    // save has returned before this.
    Events().PostString(
        ArticlesChangedText(ViewState() == TViewState::vsEdit ? QStringLiteral("Update") : QStringLiteral("New"), 1, QString()));
    ClearModified();
    return true;
}

} // namespace qor::economydk
