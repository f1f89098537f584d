/*
 * Two modal dialogs that edit the parameter text of an item's primary function, one for free
 * passes and one for kilometer or travel reimbursement. The Edit functions at the end parse the
 * text into a struct, Load puts the struct into the widgets, and after OK Stored reads the widgets
 * back and the struct is turned into text again. Load has to run before exec, since the
 * constructors choose no radio button and fill in no values. Amounts are brought to two decimals
 * when they are read back, not while they are typed.
 */
#include "EcFunctionDetails.h"

#include "DialogButtons.h"
#include "EcMoney.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Returns the pointer with its own type, so a widget can be created, named and assigned to its
// member in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// OK is connected to accept, which makes exec return Accepted; the Edit functions write the new
// text on that result alone.
void AddButtons(TZVStoredPosForm& form, QVBoxLayout& layout)
{
    const TDialogButtons buttons = AddOkCancelHelp(form);
    layout.addWidget(buttons.box);
    QObject::connect(buttons.ok, &QPushButton::clicked, &form, &QDialog::accept);
}

} // namespace

TFormFreepassSeetings::TFormFreepassSeetings(const QList<std::pair<QString, QString>>& items, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormFreepassSeetings"))
{
    // The radio buttons are children of the group box, which makes them exclusive among
    // themselves.
    auto* number = new QGroupBox(tr("Number"), this);
    RadioNoNumber = Named(new QRadioButton(tr("No number"), number), "RadioNoNumber");
    RadioVoluntaryNumber = Named(new QRadioButton(tr("Volantary number"), number), "RadioVoluntaryNumber");
    RadioMandatoryNumber = Named(new QRadioButton(tr("Mandatory number"), number), "RadioMandatoryNumber");
    auto* numbers = new QVBoxLayout(number);
    numbers->addWidget(RadioNoNumber);
    numbers->addWidget(RadioVoluntaryNumber);
    numbers->addWidget(RadioMandatoryNumber);
    CheckBoxToDateMandatory = Named(new QCheckBox(QStringLiteral("\"%1\"").arg(tr("To date")) + tr(" is mandatory"), this),
                                    "CheckBoxToDateMandatory");
    CheckBoxShowFee = Named(new QCheckBox(tr("Show fee"), this), "CheckBoxShowFee");
    CheckBoxFilter = Named(new QCheckBox(tr("Filter article list by name"), this), "CheckBoxFilter");
    CheckBoxAlert = Named(new QCheckBox(tr("Alert"), this), "CheckBoxAlert");
    EditLimitFee = Named(new QLineEdit(this), "EditLimitFee");
    ComboBoxSaveTo = Named(new QComboBox(this), "ComboBoxSaveTo");
    // Entry 0 carries an empty tag, so choosing it stores no item. Load relies on it being the
    // first entry.
    ComboBoxSaveTo->addItem(tr("Not connected"), QString());
    for (const auto& [name, tag] : items)
        ComboBoxSaveTo->addItem(name, tag);
    auto* fields = new QFormLayout();
    fields->addRow(number);
    fields->addRow(CheckBoxToDateMandatory);
    fields->addRow(CheckBoxShowFee);
    fields->addRow(CheckBoxFilter);
    fields->addRow(CheckBoxAlert);
    fields->addRow(tr("Limit fee:"), EditLimitFee);
    fields->addRow(tr("Save details to:"), ComboBoxSaveTo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtons(*this, *layout);
}

void TFormFreepassSeetings::Load(const TFreePassParams& params)
{
    // The default is checked first, and a V or M then takes the mark from it, as the buttons are
    // exclusive. Any other letter leaves "No number" chosen.
    RadioNoNumber->setChecked(true);
    RadioVoluntaryNumber->setChecked(params.numberMode == QLatin1Char('V'));
    RadioMandatoryNumber->setChecked(params.numberMode == QLatin1Char('M'));
    CheckBoxToDateMandatory->setChecked(params.toDateMode == QLatin1Char('M'));
    CheckBoxShowFee->setChecked(params.showFee);
    CheckBoxFilter->setChecked(params.filter);
    CheckBoxAlert->setChecked(params.alert);
    EditLimitFee->setText(params.limitFee);
    // findData gives -1 for a tag that is not in the list; max turns this into 0, the "Not
    // connected" entry.
    ComboBoxSaveTo->setCurrentIndex(std::max(0, params.itemTag.isEmpty() ? 0 : ComboBoxSaveTo->findData(params.itemTag)));
}

TFreePassParams TFormFreepassSeetings::Stored() const
{
    TFreePassParams params;
    params.numberMode = RadioMandatoryNumber->isChecked()   ? QLatin1Char('M')
                        : RadioVoluntaryNumber->isChecked() ? QLatin1Char('V')
                                                            : QLatin1Char('N');
    // An unchecked box is stored as V, the struct's default.
    params.toDateMode = CheckBoxToDateMandatory->isChecked() ? QLatin1Char('M') : QLatin1Char('V');
    params.showFee = CheckBoxShowFee->isChecked();
    params.filter = CheckBoxFilter->isChecked();
    params.alert = CheckBoxAlert->isChecked();
    // Zero, a negative amount or text that is no number is stored as an empty limit, which means
    // no limit. A typed 500 passes the test and is stored with two decimals.
    const std::optional<qint64> limit = EcMoneyFromText(EditLimitFee->text());
    params.limitFee = limit && *limit > 0 ? TwoDecimals(EditLimitFee->text()) : QString();
    params.itemTag = ComboBoxSaveTo->currentData().toString();
    return params;
}

TFormKMReimbDetails::TFormKMReimbDetails(bool withAmount, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormKMReimbDetails"))
{
    setWindowTitle(withAmount ? tr("Kilometer reimbursement details") : tr("Travel reimbursement"));
    LabelAmount = Named(new QLabel(tr("Amount per km:"), this), "LabelAmount");
    EditAmount = Named(new QLineEdit(this), "EditAmount");
    EditThreshold = Named(new QLineEdit(this), "EditThreshold");
    RadioSubtract = Named(new QRadioButton(tr("Subtract from fee"), this), "RadioSubtract");
    RadioAdd = Named(new QRadioButton(tr("Add to reimbursement"), this), "RadioAdd");
    auto* fields = new QFormLayout();
    fields->addRow(LabelAmount, EditAmount);
    fields->addRow(tr("Threshhold amount:"), EditThreshold);
    fields->addRow(RadioSubtract);
    fields->addRow(RadioAdd);
    // The widgets exist in both variants and are merely hidden in the travel one, so Load and
    // Stored can use them without asking which variant is shown.
    LabelAmount->setVisible(withAmount);
    EditAmount->setVisible(withAmount);
    RadioSubtract->setVisible(withAmount);
    RadioAdd->setVisible(withAmount);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtons(*this, *layout);
}

// Checking one radio button clears the other, since both are children of the dialog. In the travel
// variant the hidden widgets are filled as well, but KilometerParamsText leaves their values out.
void TFormKMReimbDetails::Load(const TKilometerParams& params)
{
    EditAmount->setText(params.amountPerKm);
    EditThreshold->setText(params.threshold);
    (params.subtractFromFee ? RadioSubtract : RadioAdd)->setChecked(true);
}

TKilometerParams TFormKMReimbDetails::Stored() const
{
    // The values follow the order of the struct's members. An entry that is no number comes back
    // from TwoDecimals as an empty text.
    return {TwoDecimals(EditAmount->text()).trimmed(), TwoDecimals(EditThreshold->text()).trimmed(), RadioSubtract->isChecked()};
}

bool EditFreePassDetails(QString& parameters, const QList<std::pair<QString, QString>>& items, QWidget* owner)
{
    TFormFreepassSeetings dialog(items, owner);
    dialog.Load(ReadFreePassParams(parameters));
    // On any result but OK the caller's text stays as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The text is built anew from the struct, so anything in the old text that ReadFreePassParams
    // does not read is dropped.
    parameters = FreePassParamsText(dialog.Stored());
    return true;
}

bool EditKilometerDetails(QString& parameters, bool withAmount, QWidget* owner)
{
    TFormKMReimbDetails dialog(withAmount, owner);
    dialog.Load(ReadKilometerParams(parameters));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Without the amount just the threshold is written, so an A or S tag in the old text is gone
    // after OK.
    parameters = KilometerParamsText(dialog.Stored(), withAmount);
    return true;
}

} // namespace qor
