/*
 * Shows one drug from the database as an editable line and saves it to prescription, form and
 * print rows. The drug id, mode and hooks must be set before a load, and initializing comes after
 * it because it uses the loaded name and flags. The mode decides what a load fills and whether the
 * chosen packages control the other boxes and the price. Edits reach the editor through the
 * modified and price hooks. Saving reads the controls again, and dose dispensing, substitution and
 * benefit count only while their boxes are enabled.
 */
#include "FramePrescriptionDkDrug.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "PrescDkFacade.h"
#include "DispenseControls.h"
#include "DkLineChecks.h"
#include "FramePrescriptionBase.h"
#include "ImageModules.h"
#include "LineRows.h"
#include "ModuleIds.h"
#include "OptionalDateEdit.h"
#include "PrescriptionDkCommon.h"
#include "PrescriptionTexts.h"
#include "ZVAutoCorrection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace qor {

namespace Fields = PrescDkFacade::Fields;
using vex::Article;
using vex::DosagePattern;
using vex::Drug;
using vex::IndicationPattern;

namespace {

constexpr int kPrescriptionRequiredImage = 3;
enum SignImage : int { siPregnant = 0, siBreastFeed = 1, siInteraction = 2, siTraffic = 3 };
constexpr int kDoseDispenseYears = 2;
constexpr int kPackagesAlwaysShown = 3;

// The height of one package row of the tree, measured on a row that is taken out again.
int PackageRowHeight(QTreeWidget& tree)
{
    // Giving the tree as parent inserts the row at once, so the hint below has a row to measure.
    // When the pointer goes out of scope, the deleted item takes itself out of the tree again.
    const std::unique_ptr<QTreeWidgetItem> probe(new QTreeWidgetItem(&tree, {QStringLiteral("0")}));
    return tree.sizeHintForRow(0);
}

// The quantity editor of the package tree: digits only.
class TQuantityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The rows are flagged editable as a whole, so refusing an editor here is what keeps the
        // size, description and price cells read-only.
        if (index.column() != TZVPrescriptionDkDrug::ColQuantity)
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The pattern also matches empty text, so a quantity can be deleted again. The validator
        // belongs to the editor and goes with it.
        if (auto* quantity = qobject_cast<QLineEdit*>(editor))
            quantity->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), quantity));
        return editor;
    }
};

void SetSignImage(QLabel& label, int index)
{
    label.setPixmap(ImageModule2().Prescription_EditImages22().GetPixmap(index));
}

template <typename Pattern, typename Text>
void FillPatternCombo(QComboBox& combo, const QList<Pattern>& patterns, Text text)
{
    combo.clear();
    for (const Pattern& pattern : patterns)
        combo.addItem(text(pattern));
    // A sole pattern is preselected; with none or several the box starts blank. The -1 is needed
    // because Qt selects the first item added to an empty box.
    combo.setCurrentIndex(patterns.size() == 1 ? 0 : -1);
}

// The code of the pattern whose text the box shows, or null.
template <typename Pattern, typename Code>
QVariant PatternCodeOf(const QComboBox& combo, const QList<Pattern>& patterns, Code code)
{
    // Typing in an editable box can leave the old index in place, so the text is compared as well.
    // If the user picks a pattern and then adds a word, the code is null and only the text is
    // saved. The index fits the list because the box was filled in the same order.
    const int index = combo.currentIndex();
    if (index < 0 || index >= patterns.size() || combo.currentText() != combo.itemText(index))
        return QVariant();
    return code(patterns[index]);
}

} // namespace

TZVPrescriptionDkDrug::TZVPrescriptionDkDrug(QWidget* parent) : TZVPrescriptionDkBase(dlkDrug, parent)
{
    // The controls must exist before their signals can be connected.
    BuildForm();
    ConnectRules();
}

TZVPrescriptionDkDrug::~TZVPrescriptionDkDrug() = default;

void TZVPrescriptionDkDrug::BuildForm()
{
    auto* layout = new QVBoxLayout(this);
    auto* drugBox = new QGroupBox(tr("Prescription"), this);
    drugBox->setObjectName(QStringLiteral("GroupBoxDrug"));
    auto* drugLayout = new QFormLayout(drugBox);
    Label7 = new QLabel(drugBox);
    Label7->setWordWrap(true);
    drugLayout->addRow(Label7);

    auto* signs = new QHBoxLayout;
    ImagePrescriptionRequired = new QLabel(drugBox);
    ImagePrescriptionRequired->setFixedSize(16, 16);
    signs->addWidget(ImagePrescriptionRequired);
    // The loop goes over the addresses of the members, so each new button is stored in its own
    // member. They stay hidden until the show methods have an answer; the images below work the
    // same way.
    for (QToolButton** button : {&sbWarning, &sbAttention}) {
        *button = new QToolButton(drugBox);
        (*button)->setAutoRaise(true);
        (*button)->hide();
        signs->addWidget(*button);
    }
    for (QLabel** image : {&imgPregnant, &imgBreastFeed, &imgTraffic, &imgInter}) {
        *image = new QLabel(drugBox);
        (*image)->setFixedSize(22, 22);
        (*image)->hide();
        signs->addWidget(*image);
    }
    signs->addStretch();
    drugLayout->addRow(signs);

    cmbDosage = new QComboBox(drugBox);
    cmbDosage->setEditable(true);
    drugLayout->addRow(tr("Dosage:"), cmbDosage);
    cmbIndication = new QComboBox(drugBox);
    cmbIndication->setEditable(true);
    drugLayout->addRow(tr("Indication:"), cmbIndication);

    Common.AddTreatmentRows(drugBox, *drugLayout);
    lblConsumed = new QLabel(tr("Consumed:"), drugBox);
    lblConsumedDate = new QLabel(tr("yyyy-mm-dd"), drugBox);
    lblConsumed->setEnabled(false);
    lblConsumedDate->setEnabled(false);
    drugLayout->addRow(lblConsumed, lblConsumedDate);
    Common.AddCommentRow(drugBox, *drugLayout);
    layout->addWidget(drugBox);

    GroupBoxForm = new QGroupBox(this);
    auto* formLayout = new QFormLayout(GroupBoxForm);
    TreeListArticle = new QTreeWidget(GroupBoxForm);
    // The spare column is the last one, so its index plus one is the number of columns. The two
    // hidden columns get no heading of their own here.
    TreeListArticle->setColumnCount(ColSpare + 1);
    TreeListArticle->setHeaderLabels({tr("Quantity"), tr("Size"), tr("Package description"), tr("Price"), tr("Price per DDD")});
    // The article number is hidden from the user but is the key of the row: stored quantities,
    // prices and saved packages are all matched by it.
    TreeListArticle->setColumnHidden(ColArticleNo, true);
    TreeListArticle->setColumnHidden(ColSpare, true);
    TreeListArticle->setRootIsDecorated(false);
    TreeListArticle->setItemDelegate(new TQuantityDelegate(TreeListArticle));
    // Any click or key on a cell may start editing; the delegate limits this to the quantity.
    TreeListArticle->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // However small the frame, the list shows its heading and a few packages above its scroll bar.
    TreeListArticle->setMinimumHeight(
        TreeListArticle->header()->sizeHint().height() + kPackagesAlwaysShown * PackageRowHeight(*TreeListArticle) +
        TreeListArticle->horizontalScrollBar()->sizeHint().height() + 2 * TreeListArticle->frameWidth());
    formLayout->addRow(TreeListArticle);
    Common.AddFormRows(GroupBoxForm, *formLayout);
    layout->addWidget(GroupBoxForm);
    // Packages and dispensing show only while the line is on a prescription form;
    // SetPrescriptionForm switches them.
    GroupBoxForm->setVisible(false);

    cbPrescForm = new QCheckBox(tr("Prescription form"), this);
    layout->addWidget(cbPrescForm);
    Common.AddExternalBox(this, *layout);
    layout->addStretch();

    // The list copies the pointers, so it must come after every control in it has been created.
    // The shared controls get their names where they are built.
    for (auto [widget, name] :
         std::initializer_list<std::pair<QWidget*, const char*>>{{Label7, "Label7"},
                                                                 {ImagePrescriptionRequired, "ImagePrescriptionRequired"},
                                                                 {sbWarning, "sbWarning"},
                                                                 {sbAttention, "sbAttention"},
                                                                 {imgPregnant, "imgPregnant"},
                                                                 {imgBreastFeed, "imgBreastFeed"},
                                                                 {imgTraffic, "imgTraffic"},
                                                                 {imgInter, "imgInter"},
                                                                 {cmbDosage, "cmbDosage"},
                                                                 {cmbIndication, "cmbIndication"},
                                                                 {lblConsumed, "lblConsumed"},
                                                                 {lblConsumedDate, "lblConsumedDate"},
                                                                 {GroupBoxForm, "GroupBoxForm"},
                                                                 {TreeListArticle, "TreeListArticle"},
                                                                 {cbPrescForm, "cbPrescForm"}})
        widget->setObjectName(QLatin1String(name));
}

// The dose dispensing, external and form boxes are connected to clicked, not toggled, so only the
// user triggers their rules. Loading sets the same boxes from code, and SetPrescriptionForm sets
// its own box, which would call it again through toggled.
void TZVPrescriptionDkDrug::ConnectRules()
{
    const auto modified = [this] { DoModified(); };
    connect(cmbDosage, &QComboBox::currentTextChanged, this, modified);
    connect(cmbIndication, &QComboBox::currentTextChanged, this, modified);
    Common.ConnectModified(this, modified);
    // This signal also comes when code sets a cell's text, which is why the methods that fill the
    // tree block it.
    connect(TreeListArticle, &QTreeWidget::itemChanged, this, &TZVPrescriptionDkDrug::PackageEdited);
    connect(Common.cbxDosdispense, &QCheckBox::clicked, this, [this] { DosdispenseClicked(); });
    connect(Common.cbExternal, &QCheckBox::clicked, this, [this] { ExternalClicked(); });
    connect(cbPrescForm, &QCheckBox::clicked, this, [this](bool checked) { SetPrescriptionForm(checked); });
    connect(sbWarning, &QToolButton::clicked, this, [this] {
        if (OnOpenWarning)
            OnOpenWarning();
    });
    connect(sbAttention, &QToolButton::clicked, this, [this] {
        if (OnOpenAttention)
            OnOpenAttention();
    });
}

// Takes over the database's data and fills the pattern boxes. The drug id must already be set,
// because the patterns are looked up by it and not by the drug passed in.
void TZVPrescriptionDkDrug::SetFromDrug(const Drug& drug)
{
    Name = drug.TradeName;
    StrengthNumeric = drug.StrengthNumeric;
    StrengthUnit = drug.StrengthUnit;
    StrengthText = drug.StrengthText;
    Form = drug.FormText;
    FormTextWide = drug.FormText;
    FormCode = drug.FormTextShort;
    AtcCode = drug.AtcCode;
    Narcotic = drug.Narcotic;
    DrugWarningPregnancy = drug.WarningPregnancy;
    DrugWarningLactation = drug.WarningLactation;
    HasInteractions = drug.Interaction;
    SubstitutionAllowed = drug.Substitution;
    DosDispensable = drug.DosDispensable;
    BenefitClause = drug.BenefitClause;

    imgTraffic->setVisible(drug.WarningTraffic);
    if (!drug.PrescNotNeeded) {
        QPixmap required(ImagePrescriptionRequired->size());
        required.fill(Qt::magenta);
        QPainter painter(&required);
        painter.drawPixmap(0, 0, ImageModule2().Prescription_EditImages16().GetPixmap(kPrescriptionRequiredImage));
        // Painting has to end before the pixmap is handed on, as the painter would otherwise stay
        // active on it until the end of the block.
        painter.end();
        ImagePrescriptionRequired->setPixmap(required);
        ImagePrescriptionRequired->setToolTip(tr("Prescription required"));
    }
    DisplayName = DrugLabelText(Name, StrengthText, StrengthUnit, StrengthNumeric);
    Label7->setText(DisplayName + QLatin1Char(' ') + Form);
    FillPatterns();
    lblConsumedDate->clear();
}

void TZVPrescriptionDkDrug::FillPatterns()
{
    // Without a database the lists are empty, and the boxes still take typed text. The lists are
    // kept because saving looks up the code of the chosen text in them.
    DosagePatterns = DrugDatabase ? DrugDatabase->getDosagePattern(DrugId()) : QList<DosagePattern>();
    FillPatternCombo(*cmbDosage, DosagePatterns, [](const DosagePattern& p) { return p.DosageText; });
    IndicationPatterns = DrugDatabase ? DrugDatabase->getIndicationPattern(DrugId()) : QList<IndicationPattern>();
    FillPatternCombo(*cmbIndication, IndicationPatterns, [](const IndicationPattern& p) { return p.IndicationText; });
}

// Fills a line straight from the database, with no stored rows. The form is switched on before the
// packages are loaded, and the change it reports is dropped as long as the line is not marked as
// loaded.
void TZVPrescriptionDkDrug::LoadFromDrug(const Drug& drug)
{
    SetFromDrug(drug);
    Common.CalendarFrom->SetDate(DefaultStartDate.date());
    SetPrescriptionForm(true);
    LoadPackages();
}

void TZVPrescriptionDkDrug::LoadPackages()
{
    // Each setText below would otherwise run PackageEdited, which reports a price change and
    // updates the boxes for a half-filled tree.
    const QSignalBlocker blocker(TreeListArticle);
    TreeListArticle->clear();
    // The index belongs to the rows just cleared; -1 tells showEvent that there is no package to
    // open for editing.
    SelectedArticleIndex = -1;
    Articles = DrugDatabase ? DrugDatabase->getArticlesByVEXDrugID(DrugId()) : QList<Article>();
    for (const Article& article : Articles) {
        auto* node = new QTreeWidgetItem(TreeListArticle);
        node->setFlags(node->flags() | Qt::ItemIsEditable);
        node->setText(ColSize, article.PackageSizeText);
        node->setText(ColDescription, article.PackageText);
        node->setText(ColArticleNo, QString::number(article.ArticleNo));
        node->setText(ColPrice, QString::number(article.PriceTotal, 'f', 2));
        node->setText(ColPriceDDD, QString::number(article.PriceDDD, 'f', 2));
        // The number is compared as text, so blanks around the preselected one are cut off first.
        // A match starts with quantity 1.
        if (!PreselectedArticleNo.isEmpty() && node->text(ColArticleNo) == PreselectedArticleNo.trimmed()) {
            node->setText(ColQuantity, QStringLiteral("1"));
            SelectedArticleIndex = TreeListArticle->indexOfTopLevelItem(node);
        }
    }
}

// Copies the saved quantities into the rows with the same article number. LoadPackages must have
// run before, since it clears the tree. A stored article that has no row in the tree is passed
// over.
void TZVPrescriptionDkDrug::TakeStoredQuantities(DataSet& packages)
{
    const QSignalBlocker blocker(TreeListArticle);
    for (packages.First(); !packages.Eof(); packages.Next()) {
        const QString articleNo = packages.FieldByName(Fields::kArticleNo).AsString().trimmed();
        for (int i = 0; i < TreeListArticle->topLevelItemCount(); ++i)
            if (TreeListArticle->topLevelItem(i)->text(ColArticleNo) == articleNo)
                TreeListArticle->topLevelItem(i)->setText(ColQuantity, packages.FieldByName(Fields::kQuantity).AsString());
    }
}

// The drug gives the flags and patterns, then the stored row replaces the texts, and the mode
// decides on the rest. An edited prescription gets its dates but no packages. Copies of
// prescriptions get the packages without stored quantities. Form drugs, edited or copied, also get
// their stored choices and quantities.
void TZVPrescriptionDkDrug::LoadStoredDrugLine(const Drug& drug, DataSet& drugs, DataSet& packages, DataSet* prescriptions)
{
    SetFromDrug(drug);
    // The stored name, strength and form win over the database's, so the line is saved again with
    // the wording it had. The ATC code, the narcotic flag and the rules for the boxes stay those
    // of the drug.
    Name = drugs.FieldByName(Fields::kName).AsString();
    StrengthNumeric = drugs.FieldByName(Fields::kStrengthNum).AsFloat();
    StrengthUnit = drugs.FieldByName(Fields::kStrengthUnit).AsString();
    StrengthText = drugs.FieldByName(Fields::kStrength).AsString();
    Form = drugs.FieldByName(Fields::kForm).AsString();
    FormCode = drugs.FieldByName(Fields::kFormCode).AsString();
    // Replaces a sole pattern that the filling above may have preselected.
    cmbDosage->setEditText(drugs.FieldByName(Fields::kDosage).AsString());
    cmbIndication->setEditText(drugs.FieldByName(Fields::kIndication).AsString());
    Common.memComment->setPlainText(drugs.FieldByName(Fields::kComment).AsString());
    Common.LoadPrescStatus(prescriptions);

    switch (Mode) {
    case dlmEditedFormDrug:
        // A form drug row has no treatment fields to edit, so the period and status controls are
        // taken away together with the form box.
        Common.HideTreatment();
        for (QWidget* control : std::initializer_list<QWidget*>{cbPrescForm, Common.rbnContinuous, Common.rbnTemporary})
            control->hide();
        // Kept so that saving can write the same link back to the form drug.
        PrescDataRowID = drugs.FieldByName(Fields::kPrescDataRowID).AsInteger();
        break;
    case dlmCopyOfCurrentPrescription:
        SetPrescriptionForm(true);
        LoadPackages();
        UpdatePackageStatus();
        return;
    case dlmEditedPrescription:
        // In this mode the drugs row is the prescription itself, so the treatment is read from it.
        Common.LoadTreatment(drugs);
        SetPrescriptionForm(false);
        cbPrescForm->hide();
        return;
    default:
        break;
    }
    // Only the two form drug modes and the copy of an ended prescription go on; the new and
    // default modes have no stored form data to load.
    if (Mode < dlmEditedFormDrug || Mode > dlmCopyOfEndedPrescription)
        return;
    SetPrescriptionForm(true);
    const bool fromForm = Mode == dlmEditedFormDrug || Mode == dlmCopyOfFormDrug;
    // Must come before UpdatePackageStatus, which looks at the dose dispensing tick to decide on
    // the dispensing controls.
    if (fromForm)
        Common.LoadFormChoices(drugs);
    LoadPackages();
    if (fromForm)
        TakeStoredQuantities(packages);
    UpdatePackageStatus();
    // The quantities were set with the tree's signals blocked, so nobody has heard of the new
    // price yet. An edited form drug needs no such call, as its total counts as 0.
    if (Mode == dlmCopyOfFormDrug)
        DoPriceChanged();
}

void TZVPrescriptionDkDrug::Initialize()
{
    TZVPrescriptionBase::DrawModuleButton(*sbWarning, TModuleID::miWarning);
    TZVPrescriptionBase::DrawModuleButton(*sbAttention, TModuleID::miAttention);
    SetSignImage(*imgPregnant, siPregnant);
    SetSignImage(*imgBreastFeed, siBreastFeed);
    SetSignImage(*imgInter, siInteraction);
    SetSignImage(*imgTraffic, siTraffic);
    // The drug is made known in every mode, even those that return below, so that the checks of
    // other lines can take it into account.
    if (InteractionFrame)
        InteractionFrame->AddDrug(DrugId(), Name, AtcCode);
    // Default lines and edited form drugs show no signs here: the questions to the editor are
    // skipped and the signs stay hidden.
    if (Mode == dlmDefault || Mode == dlmEditedFormDrug)
        return;
    if (HasInteractions)
        CheckInteractions(DrugId());
    ShowWarning();
    ShowAttention();
    ShowBreastFeeding();
    ShowPregnancy();
}

void TZVPrescriptionDkDrug::CheckInteractions(const QString& drugId)
{
    TZVPrescriptionDkBase::CheckInteractions(drugId);
    imgInter->setVisible(HasInteractions);
}

void TZVPrescriptionDkDrug::ShowBreastFeeding()
{
    imgBreastFeed->setVisible(PatientBreastFeeding);
}

void TZVPrescriptionDkDrug::ShowPregnancy()
{
    imgPregnant->setVisible(PatientPregnant);
}

void TZVPrescriptionDkDrug::ShowWarning()
{
    // Asks again on each call, so a repeated call shows the present answer. Without a hook the
    // flag, and so the button, keeps its state.
    QueryWarning();
    sbWarning->setVisible(WarningFound);
}

void TZVPrescriptionDkDrug::ShowAttention()
{
    QueryAttention();
    sbAttention->setVisible(AttentionFound);
}

// A disabled box does not count even when ticked. Removing the last quantity disables the box but
// keeps the tick, so the choice comes back with the next quantity.
bool TZVPrescriptionDkDrug::IsDoseDispensed() const
{
    return Common.cbxDosdispense->isEnabled() && Common.cbxDosdispense->isChecked();
}

QList<TDkPackageChoice> TZVPrescriptionDkDrug::PackageChoices() const
{
    QList<TDkPackageChoice> choices;
    for (int i = 0; i < TreeListArticle->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = TreeListArticle->topLevelItem(i);
        choices.append({node->text(ColQuantity), node->text(ColArticleNo)});
    }
    return choices;
}

// Tells whether the chosen packages control the boxes and count towards the price. This holds for
// new lines and copies, but not for default lines or edited rows.
bool TZVPrescriptionDkDrug::ShowsPackageStatus() const
{
    return Mode == dlmNew || Mode == dlmCopyOfFormDrug || Mode == dlmCopyOfEndedPrescription ||
           Mode == dlmCopyOfCurrentPrescription;
}

void TZVPrescriptionDkDrug::UpdatePackageStatus()
{
    if (!ShowsPackageStatus())
        return;
    // Quantities of "2", "" and "1" give 3. With a sum of 0 all the boxes below are disabled,
    // whatever the drug allows.
    int chosen = 0;
    for (const TDkPackageChoice& choice : PackageChoices())
        chosen += DkQuantityOf(choice.quantity);
    const bool any = chosen > 0;
    Common.cbxExchange->setEnabled(any && SubstitutionAllowed);
    Common.cbxDosdispense->setEnabled(any && DosDispensable);
    Common.cbxBenefit->setEnabled(any && BenefitClause);
    // Has to come after the dose dispensing box is updated, because IsDoseDispensed reads whether
    // that box is enabled. Dose dispensing and repeated dispensing exclude each other.
    Common.Dispensing->SetEnabled(any && !IsDoseDispensed());
}

void TZVPrescriptionDkDrug::PackageEdited(QTreeWidgetItem*, int column)
{
    // Only the quantity affects the price and the boxes; changes to other cells are ignored.
    if (column != ColQuantity)
        return;
    lblConsumedDate->clear();
    UpdatePackageStatus();
    DoPriceChanged();
    DoModified();
}

void TZVPrescriptionDkDrug::DosdispenseClicked()
{
    TOptionalDateEdit& from = *Common.CalendarFrom;
    TOptionalDateEdit& to = *Common.CalendarTo;
    // Fills an open end with the latest date that CheckDoseDispensePeriod accepts, two years after
    // the start. An end already entered is kept, and without a start there is nothing to count
    // from.
    if (Common.cbxDosdispense->isChecked() && !to.Date().isValid() && from.Date().isValid())
        to.SetDate(from.Date().addYears(kDoseDispenseYears));
    // Where packages do not control the boxes, UpdatePackageStatus would return without doing
    // anything, so the dispensing controls are switched here directly.
    if (ShowsPackageStatus())
        UpdatePackageStatus();
    else
        Common.Dispensing->SetEnabled(!IsDoseDispensed());
    DoModified();
}

void TZVPrescriptionDkDrug::ExternalClicked()
{
    const bool external = Common.cbExternal->isChecked();
    // An external prescription and a prescription form exclude each other: the form is switched
    // off first, then its box is locked until the external tick is removed.
    if (external && cbPrescForm->isChecked())
        SetPrescriptionForm(false);
    cbPrescForm->setEnabled(!external);
    DoModified();
}

// The one place that changes the form state. It keeps the box, the flag that Validate reads and
// the visible group in step, so use it instead of setting the box directly.
void TZVPrescriptionDkDrug::SetPrescriptionForm(bool checked)
{
    cbPrescForm->setChecked(checked);
    OnPrescriptionForm = checked;
    GroupBoxForm->setVisible(checked);
    DoModified();
}

void TZVPrescriptionDkDrug::showEvent(QShowEvent* event)
{
    TZVPrescriptionDkBase::showEvent(event);
    // A line may be hidden and shown again; once it is loaded, the focus and the cell being edited
    // are left alone.
    if (Loaded)
        return;
    cmbDosage->setFocus();
    // A preselected package takes the focus from the dosage and opens its quantity, so the 1 can
    // be overwritten at once.
    if (SelectedArticleIndex >= 0) {
        QTreeWidgetItem* node = TreeListArticle->topLevelItem(SelectedArticleIndex);
        TreeListArticle->setCurrentItem(node, ColQuantity);
        TreeListArticle->setFocus();
        TreeListArticle->editItem(node, ColQuantity);
    }
    // LoadFromDrug does not set the states of the boxes, so a new line gets them here.
    UpdatePackageStatus();
}

// Runs all the checks that apply instead of stopping at the first failure, so the user sees every
// problem in one go. Off the prescription form only the treatment period is checked; the rules on
// wording and dose dispensing hold just for electronic prescriptions.
bool TZVPrescriptionDkDrug::Validate()
{
    TDkLineChecks checks;
    checks.CheckTreatmentPeriod(*Common.CalendarFrom, *Common.CalendarTo);
    if (OnPrescriptionForm) {
        if (!AnyDkPackageChosen(PackageChoices()))
            checks.Fail(tr("No package selected."));
        checks.CheckDispenses(Common.Dispensing->Dispenses());
        if (OutputType() == dkEPrescription) {
            checks.CheckInstructionGiven(cmbDosage->currentText());
            checks.CheckAllowedCharacters(tr("Dosage"), cmbDosage->currentText());
            checks.CheckAllowedCharacters(tr("Indication"), cmbIndication->currentText());
            if (IsDoseDispensed())
                checks.CheckDoseDispensePeriod(*Common.CalendarFrom, *Common.CalendarTo);
        }
    }
    return checks.Passed();
}

// Writes the fields that prescription rows and form drug rows have in common. The row must be open
// for editing, and the caller posts it.
void TZVPrescriptionDkDrug::WriteDrugFields(DataSet& row) const
{
    row.FieldByName(Fields::kName).SetAsString(Name);
    row.FieldByName(Fields::kStrengthNum).SetAsFloat(StrengthNumeric);
    row.FieldByName(Fields::kStrengthUnit).SetAsString(StrengthUnit);
    row.FieldByName(Fields::kStrength).SetAsString(StrengthText);
    row.FieldByName(Fields::kForm).SetAsString(Form);
    row.FieldByName(Fields::kFormCode).SetAsString(FormCode);
    // The code is null when the text was typed or changed by hand; the text itself is written in
    // either case.
    row.FieldByName(Fields::kDosageCode).SetValue(PatternCodeOf(*cmbDosage, DosagePatterns, [](const DosagePattern& p) {
        return p.DosageId;
    }));
    row.FieldByName(Fields::kDosage).SetAsString(cmbDosage->currentText());
    row.FieldByName(Fields::kIndicationCode)
        .SetValue(PatternCodeOf(*cmbIndication, IndicationPatterns, [](const IndicationPattern& p) { return p.IndicationId; }));
    row.FieldByName(Fields::kIndication).SetAsString(cmbIndication->currentText());
    row.FieldByName(Fields::kATCCode).SetAsString(AtcCode);
    row.FieldByName(Fields::kComment).SetAsString(Common.memComment->toPlainText());
    row.FieldByName(Fields::kDrugID).SetAsString(DrugId());
    row.FieldByName(Fields::kDosdispense).SetAsBoolean(IsDoseDispensed());
}

void TZVPrescriptionDkDrug::SaveToPrescriptionRow(DataSet& prescription)
{
    prescription.Edit();
    WriteDrugFields(prescription);
    Common.WriteTreatment(prescription);
    prescription.Post();
}

int TZVPrescriptionDkDrug::Substitute() const
{
    // A tick on a disabled box gives 0, so a choice made before the packages were removed is not
    // saved. Benefit follows the same rule.
    return Common.cbxExchange->isEnabled() && Common.cbxExchange->isChecked() ? kSubstituteNotAllowed : 0;
}

bool TZVPrescriptionDkDrug::Benefit() const
{
    return Common.cbxBenefit->isEnabled() && Common.cbxBenefit->isChecked();
}

void TZVPrescriptionDkDrug::SaveToFormRows(DataSet& drugs, DataSet& packages)
{
    // The sort order ties the package rows below to this drug row, so it is fetched before
    // anything is written.
    const int sortOrder = EditFormDrugRow(drugs);
    WriteDrugFields(drugs);
    // With no dispenses entered, or with dose dispensing, the row gets one dispense without an
    // interval. Only a copy of a current prescription is marked as a renewal.
    Common.WriteFormChoices(drugs, {.sortOrder = sortOrder,
                                    .prescDataRowId = PrescDataRowID,
                                    .singleDispense = Common.Dispensing->Dispenses() <= 0 || IsDoseDispensed(),
                                    .substitute = Substitute(),
                                    .benefit = Benefit(),
                                    .renew = Mode == dlmCopyOfCurrentPrescription});
    drugs.Post();
    for (int i = 0; i < TreeListArticle->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = TreeListArticle->topLevelItem(i);
        const int quantity = DkQuantityOf(node->text(ColQuantity));
        // Rows left blank are not saved; a package exists only with a quantity above 0.
        if (quantity <= 0)
            continue;
        packages.Append();
        packages.FieldByName(Fields::kSortOrder).SetAsInteger(sortOrder);
        packages.FieldByName(Fields::kArticleNo).SetAsString(node->text(ColArticleNo));
        packages.FieldByName(Fields::kPackage).SetAsString(node->text(ColSize));
        packages.FieldByName(Fields::kQuantity).SetAsInteger(quantity);
        packages.Post();
    }
}

// Prints one row per chosen package, each repeating the drug, dosage and period. With no package
// chosen nothing is appended, not even the base's row.
void TZVPrescriptionDkDrug::AppendPrintRows(DataSet& printRows)
{
    for (int i = 0; i < TreeListArticle->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = TreeListArticle->topLevelItem(i);
        const int quantity = DkQuantityOf(node->text(ColQuantity));
        if (quantity <= 0)
            continue;
        TZVPrescriptionDkBase::AppendPrintRows(printRows);
        // The base has already posted the row, so it is opened again to add the remaining fields.
        printRows.Edit();
        printRows.FieldByName(Fields::kDosageCode).SetValue(PatternCodeOf(*cmbDosage, DosagePatterns, [](const DosagePattern& p) {
            return p.DosageId;
        }));
        printRows.FieldByName(Fields::kDosage).SetAsString(cmbDosage->currentText());
        printRows.FieldByName(Fields::kIndicationCode)
            .SetValue(
                PatternCodeOf(*cmbIndication, IndicationPatterns, [](const IndicationPattern& p) { return p.IndicationId; }));
        printRows.FieldByName(Fields::kIndication).SetAsString(cmbIndication->currentText());
        Common.WritePrintChoices(printRows, Substitute(), Benefit());
        printRows.FieldByName(Fields::kArticleNo).SetAsString(node->text(ColArticleNo));
        // A size text of "30 pcs" with quantity 2 becomes "30 pcs x 2"; with quantity 1 it stays
        // "30 pcs".
        QString amount = node->text(ColSize);
        if (quantity > 1)
            amount += QStringLiteral(" x ") + QString::number(quantity);
        printRows.FieldByName(DkPrintFields::kAmountTreatment).SetAsString(amount);
        WriteDkPeriod(printRows, *Common.CalendarFrom, *Common.CalendarTo);
        printRows.Post();
        // A narcotic gets two empty rows after each package row, so two chosen packages make six
        // rows.
        if (Narcotic)
            for (int empty = 0; empty < 2; ++empty) {
                printRows.Append();
                printRows.Post();
            }
    }
}

qint64 TZVPrescriptionDkDrug::GetTotalPrice()
{
    // Uses the articles kept by LoadPackages, so the total follows the prices shown in the tree.
    return ShowsPackageStatus() ? DkPackagesPrice(PackageChoices(), Articles) : 0;
}

} // namespace qor
