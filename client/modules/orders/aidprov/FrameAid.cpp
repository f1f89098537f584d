/*
 * Provides the edit panels for a single article: one for aids, one for provisions and one for
 * alcohol. Each takes its values from an article in LoadArticle, checks the input in Validate,
 * writes it to the current row of a data set in SaveToDataSet and adds a row for printing in
 * AddToPrintRow. Saving and printing do not validate, so a caller that wants checked data must
 * call Validate first. LoadMode, DataDate and OutputType are read here but not set, so they need
 * their values before loading and checking.
 */
#include "FrameAid.h"

#include "AidProvFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"
#include "PrescriptionSvCommon.h"
#include "SilDB2.h"
#include "ZVAutoCorrection.h"
#include "ZVDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

// Compared with QString::size(), which counts UTF-16 units; a text of exactly 254 passes. The
// message in Validate spells the number out and has to be changed along with it.
constexpr int kMaxInstructionLength = 254;
constexpr int kMaxProvisionInterval = 366;
const QString kAlcoholAssortment = QStringLiteral("26");
const QString kAmountControlCode = QStringLiteral("09");

void Warn(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtWarning, mbOK);
}

// Drops the time of day, so that the range checks compare whole days.
QDate DateOf(const QDateTime& moment)
{
    return moment.date();
}

} // namespace

// The base class has already created the shared controls, but leaves the last rows open. This
// constructor therefore creates its own field first and hands it to FinishLayout, which puts it
// above the comment.
TZVAid::TZVAid(QWidget* owner) : TZVRegisterArticleFrame(owner, tr("Article"), kMaxDispenses)
{
    edtConsumption = Named(new QLineEdit(GroupBox), QStringLiteral("edtConsumption"));
    connect(edtConsumption, &QLineEdit::textChanged, this, [this] { NotifyModified(); });
    FinishLayout({{tr("Consumption / 24 h:"), edtConsumption}});
    // The interval controls are only hidden, because base class code still reads and writes them.
    // An interval that came with a loaded article thus survives in them and is saved again.
    for (QWidget* control :
         {static_cast<QWidget*>(lblRepeatInter), static_cast<QWidget*>(SpinEditRepeatInter), static_cast<QWidget*>(cmbInterval)})
        control->hide();
}

void TZVAid::LoadArticle(const IZVArticle& article)
{
    TZVRegisterArticleFrame::LoadArticle(article);
    edtConsumption->setText(article->DD);
}

// Runs through all checks instead of stopping at the first failure, so the user gets one message
// for each problem. A name made up only of spaces counts as missing.
bool TZVAid::Validate()
{
    bool valid = true;
    if (Name.trimmed().isEmpty()) {
        Warn(tr("Name missing"));
        valid = false;
    }
    if (SpinEditRepeat->value() > kMaxDispenses) {
        Warn(tr("Max 4 dispenses."));
        valid = false;
    }
    return valid;
}

void TZVAid::SaveToDataSet(DataSet& items)
{
    // Edit() is called only from Browse; a row that is already being edited or inserted is filled
    // as it stands.
    if (items.State() == DataSetState::Browse)
        items.Edit();
    SaveCommonFields(items);
    if (!edtConsumption->text().isEmpty())
        items.FieldByName(kDD).SetAsString(edtConsumption->text());
    // The user cannot reach the interval here, so a value above 0 stems from the loaded article.
    // The period letter is written only along with a number.
    if (SpinEditRepeatInter->value() > 0) {
        items.FieldByName(kInterval).SetAsInteger(SpinEditRepeatInter->value());
        if (SelectedPeriod() > 0)
            items.FieldByName(kIntervalPeriod).SetAsString(LetterFromPeriod(SelectedPeriod()));
    }
    items.Post();
}

void TZVAid::AddToPrintRow(DataSet& print)
{
    AppendPrintRow(print);
    PrintCommonFields(print);
    print.FieldByName(kDD).SetAsString(edtConsumption->text());
    // This number tells the kinds of print row apart: 2 here, 3 for provisions, 11 or 12 for
    // alcohol.
    print.FieldByName(QStringLiteral("PrescriptionType")).SetAsInteger(2);
    print.Post();
}

TZVProvision::TZVProvision(QWidget* owner) : TZVRegisterArticleFrame(owner, tr("Provisions"), kMaxDispenses)
{
    // Replaces the smaller limit set by the base class. The limit is adjusted again on each change
    // of the period, because the same number spans a different time in days, weeks or months.
    SpinEditRepeatInter->setRange(0, kMaxProvisionInterval);
    connect(cmbInterval, &QComboBox::currentIndexChanged, this,
            [this] { SetIntervalSpinLimit(*cmbInterval, *SpinEditRepeatInter); });
    FinishLayout({});
}

bool TZVProvision::Validate()
{
    bool valid = true;
    if (Name.trimmed().isEmpty()) {
        Warn(tr("Name missing"));
        valid = false;
    }
    // Without a chosen period the interval has no length, so the one-year check is skipped.
    if (SelectedPeriod() > 0 && !IsDispenseIntervalWithinYear(SpinEditRepeat->value(), SpinEditRepeatInter->value(),
                                                              SelectedPeriod(), DateOf(DataDate))) {
        Warn(tr("Dispense-interval exceeds one year."));
        valid = false;
    }
    return valid;
}

void TZVProvision::SaveToDataSet(DataSet& items)
{
    if (items.State() == DataSetState::Browse)
        items.Edit();
    SaveCommonFields(items);
    // Written even when it is 0, so an interval saved earlier is replaced. TZVAid, in contrast,
    // writes only values above 0.
    items.FieldByName(kInterval).SetAsInteger(SpinEditRepeatInter->value());
    if (SelectedPeriod() > 0)
        items.FieldByName(kIntervalPeriod).SetAsString(LetterFromPeriod(SelectedPeriod()));
    items.Post();
}

void TZVProvision::AddToPrintRow(DataSet& print)
{
    AppendPrintRow(print);
    PrintCommonFields(print);
    print.FieldByName(QStringLiteral("PrescriptionType")).SetAsInteger(3);
    print.Post();
}

// Sets up all controls first and connects the change signals last, so that the setup itself
// reports no changes. The two captions for amount and strength are kept as members because
// LoadArticle switches them with the control code.
TZVAidAlcohol::TZVAidAlcohol(QWidget* owner) : TZVAidBase(owner)
{
    auto* group = Named(new QGroupBox(tr("Article"), this), QStringLiteral("GroupBox1"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addStretch();
    auto* form = new QFormLayout(group);
    lblArticle = Named(new QLabel(group), QStringLiteral("lblArticle"));
    lblArticle->setWordWrap(true);
    lblArticleNo = Named(new QLabel(group), QStringLiteral("lblArticleNo"));
    lblDescription = Named(new QLabel(group), QStringLiteral("lblDescription"));
    lblPackage = Named(new QLabel(QStringLiteral("X"), group), QStringLiteral("lblPackage"));
    SpinEditQuantity = Named(new QSpinBox(group), QStringLiteral("SpinEditQuantity"));
    SpinEditQuantity->setRange(1, 99);
    memDosage = Named(new QPlainTextEdit(group), QStringLiteral("memDosage"));
    edtAntStr = Named(new QLineEdit(group), QStringLiteral("edtAntStr"));
    edtStrengthStr = Named(new QLineEdit(group), QStringLiteral("edtStrengthStr"));
    lblAmount = new QLabel(tr("Amount:"), group);
    lblStrength = new QLabel(tr("Strength:"), group);
    cbDispenseSet = Named(new QCheckBox(group), QStringLiteral("cbDispenseSet"));
    CalendarDispense = Named(new TZVDateEdit(group), QStringLiteral("CalendarDispense"));
    CalendarValidTo = Named(new TZVDateEdit(group), QStringLiteral("CalendarValidTo"));
    for (QDateEdit* edit : {CalendarDispense, CalendarValidTo})
        edit->setCalendarPopup(true);
    // Matches the unticked box. The toggled signal fires only on a change, so the starting state
    // has to be set by hand.
    CalendarDispense->setEnabled(false);
    cbExchange = Named(new QCheckBox(tr("Not interchangeable"), group), QStringLiteral("cbExchange"));
    memComment = Named(new QPlainTextEdit(group), QStringLiteral("memComment"));
    cbBenefit = Named(new QCheckBox(tr("With benefit"), group), QStringLiteral("cbBenefit"));
    auto* dispenseRow = new QWidget(group);
    auto* dispenseLayout = new QHBoxLayout(dispenseRow);
    dispenseLayout->setContentsMargins(0, 0, 0, 0);
    dispenseLayout->addWidget(cbDispenseSet);
    dispenseLayout->addWidget(CalendarDispense);
    form->addRow(lblArticle);
    form->addRow(tr("Article no:"), lblArticleNo);
    form->addRow(tr("Description:"), lblDescription);
    form->addRow(QString(), lblPackage);
    form->addRow(tr("Quantity:"), SpinEditQuantity);
    form->addRow(tr("Dosage:"), memDosage);
    form->addRow(lblAmount, edtAntStr);
    form->addRow(lblStrength, edtStrengthStr);
    form->addRow(tr("Dispense before:"), dispenseRow);
    form->addRow(tr("Valid to:"), CalendarValidTo);
    form->addRow(QString(), cbExchange);
    form->addRow(tr("Comment:"), memComment);
    form->addRow(QString(), cbBenefit);
    connect(cbDispenseSet, &QCheckBox::toggled, CalendarDispense, &QWidget::setEnabled);
    for (QSpinBox* spin : {SpinEditQuantity})
        connect(spin, &QSpinBox::valueChanged, this, [this] { NotifyModified(); });
    for (QPlainTextEdit* memo : {memDosage, memComment}) {
        AutoCorrection().Attach(memo);
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { NotifyModified(); });
    }
    for (QLineEdit* edit : {edtAntStr, edtStrengthStr})
        connect(edit, &QLineEdit::textChanged, this, [this] { NotifyModified(); });
    for (QDateEdit* edit : {CalendarDispense, CalendarValidTo})
        connect(edit, &QDateEdit::dateChanged, this, [this] { NotifyModified(); });
    for (QCheckBox* box : {cbDispenseSet, cbExchange, cbBenefit})
        connect(box, &QCheckBox::toggled, this, [this] { NotifyModified(); });
}

// The null date stands for "no limit". Validate, SaveToDataSet and AddToPrintRow all ask here, so
// a date left in the disabled calendar is never used by them.
QDate TZVAidAlcohol::DispenseBefore() const
{
    return cbDispenseSet->isChecked() ? CalendarDispense->date() : QDate();
}

// How much is taken from the article depends on LoadMode. Texts, price and benefit are always
// taken; quantity, amount, strength and the exchange flag only if the article was not just picked;
// the stored dates only for almLoaded. A mode other than almLoaded and almPicked leaves both
// calendars as they are.
void TZVAidAlcohol::LoadArticle(const IZVArticle& article)
{
    Name = article->Name;
    Size = article->Size;
    GroupCode = article->GroupCode;
    Price = article->Price;
    Characteristic = article->Characteristic;
    lblPackage->setText(Size);
    // Reads the package label set just above, so the order matters. Name "Spirit" and size "500
    // ml" give "Spirit 500 ml".
    lblArticle->setText(Name + QLatin1Char(' ') + lblPackage->text());
    lblDescription->setText(article->Package);
    lblArticleNo->setText(article->ArticleNo);
    memDosage->setPlainText(article->DD);
    // The control code is not part of the article and has to be fetched from the service, when
    // there is one. If several complements come back, the first one counts.
    if (article->AssortmentCode == kAlcoholAssortment && SilService) {
        const QList<sil::NoneDrugArticleComplement> complements =
            SilService->getNoneDrugArticleComplementsByArticleNoList({article->ArticleNo}, true);
        if (!complements.isEmpty())
            ControlCode = complements.first().controlCode;
    }
    // Must follow the lookup above, which may have just set ControlCode. The two fields are hidden
    // when not needed, while their captions are only greyed out.
    const bool amounts = ControlCode == kAmountControlCode;
    edtAntStr->setVisible(amounts);
    edtStrengthStr->setVisible(amounts);
    lblAmount->setEnabled(amounts);
    lblStrength->setEnabled(amounts);
    if (LoadMode != almPicked) {
        SpinEditQuantity->setValue(article->Quantity);
        edtAntStr->setText(article->QuantityText);
        edtStrengthStr->setText(article->StrengthText);
        cbExchange->setChecked(article->Substitute);
    }
    if (LoadMode == almLoaded) {
        cbDispenseSet->setChecked(article->DispenseBefore.isValid());
        if (article->DispenseBefore.isValid())
            CalendarDispense->setDate(article->DispenseBefore.date());
        if (article->ValidPeriod.isValid())
            CalendarValidTo->setDate(article->ValidPeriod.date());
    } else if (LoadMode == almPicked) {
        // A newly picked article gets the longest period that Validate accepts: with a DataDate of
        // 10 March 2024 it is valid to 10 March 2025.
        CalendarValidTo->setDate(DateOf(DataDate).addYears(1));
    }
    cbBenefit->setChecked(article->Benefit);
    memComment->setPlainText(article->Comment);
}

// Both dates must lie from DataDate up to one year later, with both ends allowed. For 29 February
// 2024 the last day is 28 February 2025, since QDate::addYears falls back to the last existing
// day. The remaining checks depend on OutputType: the dosage matters for e-prescriptions, amount
// and strength for printing with control code "09".
bool TZVAidAlcohol::Validate()
{
    bool valid = true;
    // Records the failure and lets the checks go on, so that one call reports every problem.
    const auto fail = [&valid](const QString& text) {
        Warn(text);
        valid = false;
    };
    const QDate start = DateOf(DataDate);
    const QDate lastDay = start.addYears(1);
    if (CalendarValidTo->date() > lastDay || CalendarValidTo->date() < start)
        fail(tr("Valid period is incorrect."));
    const QDate dispenseBefore = DispenseBefore();
    // A null date means the box is not ticked, which is allowed.
    if (dispenseBefore.isValid() && (dispenseBefore < start || dispenseBefore > lastDay))
        fail(tr("Dispense before interval is incorrect."));
    const QString dosage = memDosage->toPlainText();
    if (OutputType == otEPrescription && dosage.isEmpty())
        fail(tr("Instruction for use misssing."));
    if (OutputType == otEPrescription && dosage.size() > kMaxInstructionLength)
        fail(tr("The length of Instruction for use can not exeed 254 characters."));
    if (OutputType == otPrinter && ControlCode == kAmountControlCode) {
        if (edtAntStr->text().isEmpty())
            fail(tr("Amount not specified."));
        if (edtStrengthStr->text().isEmpty())
            fail(tr("Strength not specified."));
    }
    return valid;
}

void TZVAidAlcohol::SaveToDataSet(DataSet& items)
{
    if (items.State() == DataSetState::Browse)
        items.Edit();
    SaveArticleFields(items, SpinEditQuantity->value(), cbBenefit->isChecked(), memComment->toPlainText());
    SetIfAny(items, kDD, memDosage->toPlainText());
    // This panel offers no choice of dispenses, so the number is fixed at one.
    items.FieldByName(kDispenses).SetAsInteger(1);
    items.FieldByName(kArticleNo).SetAsString(lblArticleNo->text());
    SetIfAny(items, kQuantityText, edtAntStr->text());
    SetIfAny(items, kStrengthText, edtStrengthStr->text());
    items.FieldByName(kSubstitute).SetAsBoolean(cbExchange->isChecked());
    items.FieldByName(kValidPeriod).SetAsDateTime(CalendarValidTo->date().startOfDay());
    const QDate dispenseBefore = DispenseBefore();
    // When the box is not ticked the field is cleared, so that a date from an earlier save does
    // not stay in the row.
    if (dispenseBefore.isValid())
        items.FieldByName(kDispenseBefore).SetAsDateTime(dispenseBefore.startOfDay());
    else
        items.FieldByName(kDispenseBefore).Clear();
    items.Post();
}

// The result is in the unit of Price: a price of 1250 and a quantity of 3 give 3750.
qint64 TZVAidAlcohol::GetCost() const
{
    return Price * SpinEditQuantity->value();
}

// Fills a newly appended row, so empty texts can be written as they are. Post comes last because
// it closes the row for further fields.
void TZVAidAlcohol::AddToPrintRow(DataSet& print)
{
    AppendPrintRow(print);
    print.FieldByName(kArticleNo).SetAsString(lblArticleNo->text());
    print.FieldByName(kDD).SetAsString(memDosage->toPlainText());
    print.FieldByName(kQuantity).SetAsString(QString::number(SpinEditQuantity->value()));
    print.FieldByName(kBenefit).SetAsBoolean(cbBenefit->isChecked());
    print.FieldByName(kComment).SetAsString(memComment->toPlainText());
    print.FieldByName(kStrengthText).SetAsString(edtStrengthStr->text());
    print.FieldByName(kQuantityText).SetAsString(edtAntStr->text());
    print.FieldByName(kSubstitute).SetAsBoolean(cbExchange->isChecked());
    print.FieldByName(kDispenses).SetAsString(NumberWord(1));
    // Replaces the plain size that AppendPrintRow wrote, so it has to come after that call.
    // Quantity 2 and size "500 ml" print as "2x500 ml".
    print.FieldByName(kSize).SetAsString(QString::number(SpinEditQuantity->value()) + QLatin1Char('x') + Size);
    print.FieldByName(kValidPeriod).SetAsDateTime(CalendarValidTo->date().startOfDay());
    if (DispenseBefore().isValid())
        print.FieldByName(kDispenseBefore).SetAsDateTime(DispenseBefore().startOfDay());
    print.FieldByName(QStringLiteral("PrescriptionType")).SetAsInteger(ControlCode == kAmountControlCode ? 12 : 11);
    print.Post();
}

void TZVAidAlcohol::showEvent(QShowEvent* event)
{
    TZVAidBase::showEvent(event);
    // Lets pending events run before the focus is moved. They may change the state of the panel,
    // so EditActive and the enabled state are read only afterwards.
    QCoreApplication::processEvents();
    if (!EditActive && memDosage->isEnabled())
        memDosage->setFocus();
}

} // namespace qor
