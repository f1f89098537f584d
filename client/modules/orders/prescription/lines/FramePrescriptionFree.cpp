/*
 * Runs a prescription line whose drug is typed by hand instead of being picked from the drug
 * database. The widgets hold the line's values, and the typed name, form, strength and ATC code
 * are mirrored into the inherited fields by signal handlers. A line starts from a template or from
 * saved rows, where the line state decides which controls are shown and filled. Validation,
 * saving, printing and template creation then read the widgets back. The prescription form box
 * decides whether the lower group is shown and validated.
 */
#include "FramePrescriptionFree.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DispenseControls.h"
#include "FrameManageTemplate.h"
#include "LineChecks.h"
#include "LineRows.h"
#include "OptionalDateEdit.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"
#include "PrescriptionTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace Fields = PrescSVFacade::Fields;

namespace {
const QString kYes = QStringLiteral("Yes");
}

TZVPrescriptionFree::TZVPrescriptionFree(QWidget* parent) : TZVPrescriptionBase(parent)
{
    // Matches the tick that BuildForm gives cbForm; from then on FormClicked keeps the two equal.
    InForm = true;
    BuildForm();
    // Connected after the widgets exist and have their starting values, so building the form does
    // not report the line as modified.
    ConnectRules();
}

void TZVPrescriptionFree::BuildForm()
{
    auto* layout = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(tr("Prescription"), this);
    auto* drugLayout = new QFormLayout(GroupBox1);
    edtName = new QLineEdit(GroupBox1);
    drugLayout->addRow(edtName);
    edtForm = new QLineEdit(GroupBox1);
    drugLayout->addRow(tr("Form:"), edtForm);
    edtStrength = new QLineEdit(GroupBox1);
    drugLayout->addRow(tr("Strength:"), edtStrength);
    edtDosage = new QLineEdit(GroupBox1);
    // Qt also cuts text set from code to this length, so a longer dosage from a template or row is
    // shortened to what the field holds.
    edtDosage->setMaxLength(PrescSVFacade::kShortDosageSize);
    drugLayout->addRow(tr("Shortdosage:"), edtDosage);
    edtAtc = new QLineEdit(GroupBox1);
    drugLayout->addRow(tr("Atc code:"), edtAtc);
    memDosage = new QPlainTextEdit(GroupBox1);
    drugLayout->addRow(tr("Dosage:"), memDosage);
    Label6 = new QLabel(tr("Treatement period:"), GroupBox1);
    CalendarFrom = new TOptionalDateEdit(GroupBox1);
    CalendarTo = new TOptionalDateEdit(GroupBox1);
    auto* period = new QHBoxLayout;
    period->addWidget(CalendarFrom);
    period->addWidget(CalendarTo);
    drugLayout->addRow(Label6, period);
    cbExternal = new QCheckBox(tr("External prescription"), GroupBox1);
    cbNecessary = new QCheckBox(tr("&When necessary"), GroupBox1);
    drugLayout->addRow(cbExternal);
    drugLayout->addRow(cbNecessary);
    layout->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral(" "), this);
    auto* formLayout = new QFormLayout(GroupBox2);
    Dispensing = new TDispenseControls(GroupBox2, 100, tr("Max 99 dispenses."));
    auto* dispenses = new QHBoxLayout;
    dispenses->addWidget(Dispensing->SpinEditRepeat);
    dispenses->addWidget(new QLabel(tr("times"), GroupBox2));
    formLayout->addRow(Dispensing->lblRepeat, dispenses);
    auto* interval = new QHBoxLayout;
    interval->addWidget(Dispensing->SpinEditRepeatInter);
    interval->addWidget(Dispensing->cmbInterval);
    formLayout->addRow(Dispensing->lblRepeatInter, interval);
    CalendarValidTo = new TOptionalDateEdit(GroupBox2);
    // A new line keeps today until the user picks another date, since InitNewLine does not touch
    // it; loading a saved form line or making a copy replaces it.
    CalendarValidTo->SetDate(Today());
    formLayout->addRow(tr("Valid to:"), CalendarValidTo);
    cbExchange = new QCheckBox(tr("Not interchangeable"), GroupBox2);
    cbStartPackage = new QCheckBox(tr("Start package"), GroupBox2);
    formLayout->addRow(cbExchange);
    formLayout->addRow(cbStartPackage);
    cmbBenefit = new QComboBox(GroupBox2);
    // The order matters: BenefitChosen and SetBenefit go by index, with 0 as yes, because the
    // texts are translated. The first entry is also preselected, so benefit starts as yes.
    cmbBenefit->addItems({tr("Yes"), tr("No")});
    formLayout->addRow(tr("Benefit:"), cmbBenefit);
    cbSpecialDrug = new QCheckBox(tr("Special drug"), GroupBox2);
    formLayout->addRow(cbSpecialDrug);
    lblStrengthStr = new QLabel(tr("Strength text:"), GroupBox2);
    edtStrengthStr = new QLineEdit(GroupBox2);
    formLayout->addRow(lblStrengthStr, edtStrengthStr);
    lblAmountStr = new QLabel(tr("Amount text:"), GroupBox2);
    edtAmountStr = new QLineEdit(GroupBox2);
    formLayout->addRow(lblAmountStr, edtAmountStr);
    edtQuantity = new QLineEdit(GroupBox2);
    SpinEditQuantity = new QSpinBox(GroupBox2);
    // The spin box clamps values set from code too: a stored quantity of 120 becomes 99 and 0
    // becomes 1.
    SpinEditQuantity->setRange(1, 99);
    auto* quantity = new QHBoxLayout;
    quantity->addWidget(edtQuantity);
    quantity->addWidget(SpinEditQuantity);
    formLayout->addRow(tr("Quantity:"), quantity);
    formLayout->addRow(new QLabel(tr("Treatment period:"), GroupBox2));
    layout->addWidget(GroupBox2);

    layout->addWidget(new QLabel(tr("Comment:"), this));
    memComment = new QPlainTextEdit(this);
    layout->addWidget(memComment);
    cbForm = new QCheckBox(tr("Prescription form"), this);
    cbForm->setChecked(true);
    layout->addWidget(cbForm);
    TemplateFrame = new TZVFrameManageTemplate(this);
    layout->addWidget(TemplateFrame);
    // SpecialDrugClicked does not run while building, so the texts are hidden here to agree with
    // the unticked special drug box. The casts give the list one element type.
    for (QWidget* special : {static_cast<QWidget*>(lblStrengthStr), static_cast<QWidget*>(edtStrengthStr),
                             static_cast<QWidget*>(lblAmountStr), static_cast<QWidget*>(edtAmountStr)})
        special->hide();
}

void TZVPrescriptionFree::ConnectRules()
{
    const auto modified = [this] { DoModified(); };
    for (QLineEdit* edit : {edtDosage, edtQuantity, edtStrengthStr, edtAmountStr})
        connect(edit, &QLineEdit::textChanged, this, modified);
    connect(memDosage, &QPlainTextEdit::textChanged, this, modified);
    connect(memComment, &QPlainTextEdit::textChanged, this, modified);
    connect(CalendarFrom, &QDateEdit::dateChanged, this, modified);
    connect(CalendarTo, &QDateEdit::dateChanged, this, modified);
    connect(CalendarValidTo, &QDateEdit::dateChanged, this, modified);
    // The toggled signal also fires when code changes the box, so filling the line from a template
    // or row can report a modification; the clicked signal used for cbNecessary fires just for the
    // user.
    connect(cbExchange, &QCheckBox::toggled, this, modified);
    connect(cbStartPackage, &QCheckBox::toggled, this, modified);
    connect(cmbBenefit, &QComboBox::currentIndexChanged, this, modified);
    connect(cbNecessary, &QCheckBox::clicked, this, modified);
    Dispensing->OnChanged = modified;
    connect(edtName, &QLineEdit::textChanged, this, [this](const QString& name) {
        // Both names are set before OnNameChanged is called, so a listener that reads them gets
        // the new name.
        DrugName = name;
        DisplayName = name;
        if (OnNameChanged)
            OnNameChanged();
        DoModified();
    });
    connect(edtForm, &QLineEdit::textChanged, this, [this](const QString& form) {
        Form = form;
        DoModified();
    });
    connect(edtStrength, &QLineEdit::textChanged, this, [this](const QString& strength) {
        StrengthText = strength;
        DoModified();
    });
    connect(edtAtc, &QLineEdit::textChanged, this, [this](const QString& atc) {
        AtcCode = atc;
        // A free line has a single typed code, so the list is that same text.
        AtcCodeList = atc;
        DoModified();
    });
    connect(cbExternal, &QCheckBox::clicked, this, [this] {
        // An external prescription cannot have a form: the box is unticked and locked. Unticking
        // external unlocks it again but leaves the form off until the user ticks it.
        cbForm->setEnabled(!cbExternal->isChecked());
        cbForm->setChecked(false);
        // Changing cbForm with setChecked does not emit clicked, so the handler is called by hand;
        // otherwise InForm and the lower group would keep their old state.
        FormClicked();
        DoModified();
    });
    connect(cbForm, &QCheckBox::clicked, this, [this] { FormClicked(); });
    connect(cbSpecialDrug, &QCheckBox::clicked, this, [this] { SpecialDrugClicked(); });
}

void TZVPrescriptionFree::showEvent(QShowEvent* event)
{
    TZVPrescriptionBase::showEvent(event);
    // A disabled name field cannot take the focus, so there is nothing to do then.
    if (ChangeNotify || !edtName->isEnabled())
        return;
    // Handles the events already queued before the focus is set. Other handlers can therefore run
    // in the middle of this method.
    QCoreApplication::processEvents();
    edtName->setFocus();
}

// Brings InForm and the lower group in line with cbForm. Code that changes the box has to call
// this afterwards. Hiding the group does not clear its values.
void TZVPrescriptionFree::FormClicked()
{
    InForm = cbForm->isChecked();
    GroupBox2->setVisible(InForm);
}

void TZVPrescriptionFree::SpecialDrugClicked()
{
    const bool special = cbSpecialDrug->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(lblStrengthStr), static_cast<QWidget*>(edtStrengthStr),
                             static_cast<QWidget*>(lblAmountStr), static_cast<QWidget*>(edtAmountStr)})
        control->setVisible(special);
    // A special drug cannot be a start package, so the box is hidden and unticked. Unticking
    // special drug shows the box again but does not restore an earlier tick.
    cbStartPackage->setVisible(!special);
    if (special)
        cbStartPackage->setChecked(false);
    // Reported on calls from the loading code as well, not just on a user's click.
    DoModified();
}

bool TZVPrescriptionFree::BenefitChosen() const
{
    return cmbBenefit->currentIndex() == 0;
}

void TZVPrescriptionFree::SetBenefit(bool benefit)
{
    cmbBenefit->setCurrentIndex(benefit ? 0 : 1);
}

// Needs LineKind to be set first, and is meant for one call per line, as the title text is
// appended to whatever title is there. Other kinds leave ArticleNo unchanged, and WriteFormLine
// then uses the sort order if it is empty.
void TZVPrescriptionFree::ActivateLine()
{
    if (LineKind == lkExtempore) {
        GroupBox1->setTitle(GroupBox1->title() + tr(": Extempore drug"));
        ArticleNo = QStringLiteral("660000");
    } else if (LineKind == lkLicence) {
        GroupBox1->setTitle(GroupBox1->title() + tr(": Licence drug"));
        ArticleNo = QStringLiteral("670000");
    }
}

// The drug argument is ignored, because a free line has no database drug. Without a template the
// line keeps its starting values.
void TZVPrescriptionFree::InitNewLine(const sil::Drug*)
{
    if (!Template)
        return;
    TZVPrescTemplate& stored = *Template;
    TemplateFrame->SetTemplate(Template);
    // Signals are left on here, unlike in LoadFreeLine: the handlers copy name, form, strength and
    // ATC code into the inherited fields, which nothing else in this method fills.
    edtName->setText(stored.DrugName);
    edtForm->setText(stored.Form);
    edtStrength->setText(stored.Strength);
    edtAtc->setText(stored.AtcCode);
    edtDosage->setText(stored.ShortDosage);
    memDosage->setPlainText(stored.Dosage);
    cbNecessary->setChecked(stored.WhenNecessary);
    TXMLPrescSvArticleData chosen = stored.Articles().Root();
    // A free line has one package, so just the first article of the template is used. Without an
    // article the quantity stays at its starting value of 1.
    if (chosen.Count() > 0) {
        TXMLArticle first = chosen.Article(0);
        if (first.HasQuantity())
            SpinEditQuantity->setValue(first.Quantity());
        edtQuantity->setText(first.Package());
    }
    cbExchange->setChecked(stored.Substitute);
    cbStartPackage->setChecked(stored.StartPackage);
    Dispensing->Load(stored.Iteration(), stored.IterationInterval, stored.IterationIntervalPeriod);
    edtStrengthStr->setText(stored.StrengthText);
    edtAmountStr->setText(stored.QuantityText);
    // Either text is enough to make the line a special drug. The handler is called by hand because
    // setChecked does not emit clicked, and it has to follow the start package line above: a
    // template with both a start package and a strength text ends with the start package off.
    if (!stored.StrengthText.isEmpty() || !stored.QuantityText.isEmpty()) {
        cbSpecialDrug->setChecked(true);
        SpecialDrugClicked();
    }
}

// For lines made for the form alone. The controls are hidden, not cleared, and Validate still
// reads the two dates.
void TZVPrescriptionFree::HideMedicationControls()
{
    for (QWidget* control : {static_cast<QWidget*>(cbNecessary), static_cast<QWidget*>(CalendarFrom),
                             static_cast<QWidget*>(CalendarTo), static_cast<QWidget*>(cbExternal), static_cast<QWidget*>(Label6)})
        control->hide();
}

// Fills the line from the current row of drugs. LineState must be set before the call, because it
// selects the branch: a copied medication and an edited medication return early and do not read
// articles, while form lines go on to dispensing, validity and package.
void TZVPrescriptionFree::LoadFreeLine(DataSet& drugs, DataSet& articles)
{
    TemplateFrame->hide();
    ReadDrugRowIdentity(drugs);
    AtcCode = drugs.FieldByName(Fields::kATCCode).AsString();
    AtcCodeList = AtcCode;
    DisplayName = DrugName;
    // The inherited fields already hold the row's values, so the handlers are kept quiet while the
    // edits are filled; otherwise each setText would report a name change or a modification. The
    // block must be lifted again below, or later typing would not reach those fields.
    for (QLineEdit* edit : {edtName, edtForm, edtStrength, edtAtc})
        edit->blockSignals(true);
    edtName->setText(DrugName);
    edtForm->setText(Form);
    edtStrength->setText(StrengthText);
    edtAtc->setText(AtcCode);
    for (QLineEdit* edit : {edtName, edtForm, edtStrength, edtAtc})
        edit->blockSignals(false);
    edtDosage->setText(drugs.FieldByName(Fields::kShortDosage).AsString());
    memDosage->setPlainText(drugs.FieldByName(Fields::kDosage).AsString());
    memComment->setPlainText(drugs.FieldByName(Fields::kComment).AsString());

    if (LineState == lsCopyOfCurrentMedication) {
        HideMedicationControls();
        cbForm->setChecked(true);
        // Here the row is the medication itself, so its own row ID is the link. An edited form
        // line takes the link from kPrescDataRowID instead.
        MedicationRowID = drugs.FieldByName(Fields::kDataRowID).AsInteger();
        // One year from the prescription day: 15 March gives 15 March of the next year, and 29
        // February gives 28 February.
        CalendarValidTo->SetDate(PrescriptionDay().addYears(1));
        SpecialDrugClicked();
        FormClicked();
        return;
    }
    if (LineState == lsEditedMedication) {
        cbNecessary->setChecked(drugs.FieldByName(Fields::kWhenNecessary).AsBoolean());
        LoadTreatmentPeriod(drugs, *CalendarFrom, *CalendarTo);
        cbExternal->setChecked(drugs.FieldByName(Fields::kExternalPrescription).AsBoolean());
        // An edited medication has no form part, so the box is unticked and hidden and Validate
        // stops after the name and period checks.
        cbForm->setChecked(false);
        cbForm->hide();
        FormClicked();
        return;
    }
    if (LineState == lsEditedFormLine) {
        HideMedicationControls();
        // Hidden but still ticked from BuildForm, so FormClicked below keeps the lower group
        // visible and Validate checks it.
        cbForm->hide();
        MedicationRowID = drugs.FieldByName(Fields::kPrescDataRowID).AsInteger();
    }
    // An edited form line and its copy take over the saved dispensing and package; another state
    // that gets this far receives just the default validity.
    const bool keepsDispensing = LineState == lsEditedFormLine || LineState == lsCopyOfFormLine;
    if (keepsDispensing) {
        Dispensing->LoadFrom(drugs);
        cbStartPackage->setChecked(drugs.FieldByName(Fields::kStartPackage).AsBoolean());
        cbExchange->setChecked(drugs.FieldByName(Fields::kSubstitute).AsBoolean());
        // The strength text marks a saved line as special, and the amount text is read only in
        // that case.
        if (const QString strengthText = drugs.FieldByName(Fields::kStrengthText).AsString(); !strengthText.isEmpty()) {
            cbSpecialDrug->setChecked(true);
            edtStrengthStr->setText(strengthText);
            edtAmountStr->setText(drugs.FieldByName(Fields::kQuantityText).AsString());
        }
        // Called even when the line is not special, so that the visible fields match the box. It
        // must follow the start package line, since it clears that tick for a special drug.
        SpecialDrugClicked();
    }
    // Editing keeps the saved date, while a copy is a new prescription and gets a fresh year.
    if (LineState == lsEditedFormLine)
        CalendarValidTo->SetDate(DateOf(drugs.FieldByName(Fields::kValidPeriod)));
    else
        CalendarValidTo->SetDate(PrescriptionDay().addYears(1));
    if (keepsDispensing) {
        const int sortOrder = drugs.FieldByName(Fields::kSortOrder).AsInteger();
        // The package row is found by the sort order it shares with the drug row, as WriteFormLine
        // stores it. If several rows match, the last one wins; if none does, quantity 1 and
        // benefit yes remain. The loop leaves articles at its end, so callers must not rely on its
        // position.
        for (articles.First(); !articles.Eof(); articles.Next())
            if (articles.FieldByName(Fields::kSortOrder).AsInteger() == sortOrder) {
                SpinEditQuantity->setValue(articles.FieldByName(Fields::kQuantity).AsInteger());
                edtQuantity->setText(articles.FieldByName(Fields::kPackage).AsString());
                SetBenefit(articles.FieldByName(Fields::kBenefit).AsBoolean());
            }
    }
    FormClicked();
    if (LineState == lsCopyOfFormLine)
        DoCostChanged();
}

// Name and treatment period are checked on every line, the rest just when a prescription form is
// made. The checks go on after a failure, and Passed gives the verdict at the end.
bool TZVPrescriptionFree::Validate()
{
    TLineChecks checks(PrescriptionDay());
    if (edtName->text().isEmpty())
        checks.Fail(tr("Name required."));
    checks.CheckTreatmentPeriod(*CalendarFrom, *CalendarTo);
    if (!cbForm->isChecked())
        return checks.Passed();
    checks.CheckValidTo(CalendarValidTo->Date());
    checks.CheckDispenses(Dispensing->Dispenses());
    // Both texts are required for every output type, unlike on the database drug's special line,
    // which asks for them just when printing.
    if (cbSpecialDrug->isChecked()) {
        if (edtStrengthStr->text().isEmpty())
            checks.Fail(tr("Strength text not specified."));
        if (edtAmountStr->text().isEmpty())
            checks.Fail(tr("Amount text not specified."));
    }
    // Of the free lines, just extempore and licence drugs need the dosage instruction checked, and
    // only when sent electronically.
    if (OutputType() == otEPrescription && (LineKind == lkExtempore || LineKind == lkLicence))
        checks.CheckInstruction(memDosage->toPlainText());
    return checks.Passed();
}

// Shared by the medication and the form line. The row must already be in edit state, and the
// caller posts it.
void TZVPrescriptionFree::WriteFreeFields(DataSet& row)
{
    // An empty optional text is not written, so the field stays as the row has it. Name, dosage
    // and comment are written even when empty.
    const auto setWhenGiven = [&](const QString& field, const QString& text) {
        if (!text.isEmpty())
            row.FieldByName(field).SetAsString(text);
    };
    row.FieldByName(Fields::kName).SetAsString(edtName->text());
    setWhenGiven(Fields::kStrength, edtStrength->text());
    setWhenGiven(Fields::kForm, edtForm->text());
    row.FieldByName(Fields::kDosage).SetAsString(memDosage->toPlainText());
    setWhenGiven(Fields::kShortDosage, edtDosage->text());
    row.FieldByName(Fields::kComment).SetAsString(memComment->toPlainText());
    setWhenGiven(Fields::kATCCode, edtAtc->text());
}

void TZVPrescriptionFree::WriteMedication(DataSet& medication)
{
    medication.Edit();
    WriteFreeFields(medication);
    WriteMedicationChoices(medication, *CalendarFrom, *CalendarTo, cbNecessary->isChecked(), cbExternal->isChecked());
    medication.Post();
}

void TZVPrescriptionFree::WriteFormLine(DataSet& drugs, DataSet& articles)
{
    // The sort order returned here ties the drug row to the article row appended below;
    // LoadFreeLine uses it to find the package again.
    const int sortOrder = EditFormDrugRow(drugs);
    WriteFreeFields(drugs);
    WriteFormLineChoices(drugs, sortOrder, MedicationRowID, LineState == lsCopyOfCurrentMedication, FormLineChoices());
    const bool special = cbSpecialDrug->isChecked();
    if (special) {
        drugs.FieldByName(Fields::kStrengthText).SetAsString(edtStrengthStr->text());
        drugs.FieldByName(Fields::kQuantityText).SetAsString(edtAmountStr->text());
    }
    // The letter follows the special drug box, with the same 1 and 0 that AddToPrintData uses for
    // the prescription type.
    drugs.FieldByName(Fields::kFormType).SetAsString(FormTypeLetter(special ? 1 : 0));
    drugs.Post();

    articles.Append();
    articles.FieldByName(Fields::kSortOrder).SetAsInteger(sortOrder);
    // A line without an article number uses its sort order instead, so a line with sort order 3
    // gets "3".
    articles.FieldByName(Fields::kArticleNo).SetAsString(!ArticleNo.isEmpty() ? ArticleNo : QString::number(sortOrder));
    if (!edtQuantity->text().isEmpty())
        articles.FieldByName(Fields::kPackage).SetAsString(edtQuantity->text());
    articles.FieldByName(Fields::kBenefit).SetAsBoolean(BenefitChosen());
    articles.FieldByName(Fields::kQuantity).SetAsInteger(SpinEditQuantity->value());
    articles.Post();
}

// Used for both saving and printing, so the two get the same choices.
TFormLineChoices TZVPrescriptionFree::FormLineChoices() const
{
    return {*Dispensing, cbExchange->isChecked(), cbStartPackage->isChecked(), CalendarValidTo->Date()};
}

void TZVPrescriptionFree::AddToPrintData(DataSet& printData)
{
    TZVPrescriptionBase::AddToPrintData(printData);
    printData.Edit();
    WritePrintChoices(printData, memDosage->toPlainText(), edtDosage->text(), FormLineChoices());
    const int packages = SpinEditQuantity->value();
    // A quantity of 3 with the package text "100 tablets" prints as "3 X 100 tablets"; a quantity
    // of 1 prints just "100 tablets".
    printData.FieldByName(QStringLiteral("AmountTreatment"))
        .SetAsString(packages > 1 ? QString::number(packages) + QStringLiteral(" X ") + edtQuantity->text()
                                  : edtQuantity->text());
    printData.FieldByName(QStringLiteral("Benefit")).SetAsBoolean(BenefitChosen());
    // An empty date is left out instead of being written as an invalid one.
    if (CalendarValidTo->Date().isValid())
        SetDateField(printData.FieldByName(QStringLiteral("ValidPeriod")), CalendarValidTo->Date());
    printData.FieldByName(QStringLiteral("PrescriptionType")).SetAsInteger(cbSpecialDrug->isChecked() ? 1 : 0);
    printData.Post();
}

IZVPrescTemplate TZVPrescriptionFree::FillTemplate()
{
    IZVPrescTemplate filled = TZVPrescriptionBase::FillTemplate();
    // A line started from a template keeps that template's name. Otherwise the name is built from
    // drug and form, so "Zinc" and "ointment" give "Zinc ointment".
    filled->Name = Template ? Template->Name : DrugName + QLatin1Char(' ') + Form;
    filled->Dosage = memDosage->toPlainText();
    filled->ShortDosage = edtDosage->text();
    filled->StartPackage = cbStartPackage->isChecked();
    filled->Substitute = cbExchange->isChecked();
    // InitNewLine ticks the special drug box again when either of these two texts is filled.
    filled->StrengthText = edtStrengthStr->text();
    filled->QuantityText = edtAmountStr->text();
    filled->WhenNecessary = cbNecessary->isChecked();
    Dispensing->WriteTo(*filled);
    // An article is stored just when there is a package text or an article number to go with it; a
    // quantity of 5 alone is not kept. InitNewLine reads this article back as the first one.
    if (!edtQuantity->text().isEmpty() || !ArticleNo.isEmpty()) {
        TXMLArticle article = filled->Articles().Root().Add();
        article.SetQuantity(SpinEditQuantity->value());
        if (!edtQuantity->text().isEmpty())
            article.SetPackage(edtQuantity->text());
        if (!ArticleNo.isEmpty())
            article.SetArticleNo(ArticleNo);
    }
    return filled;
}

} // namespace qor
