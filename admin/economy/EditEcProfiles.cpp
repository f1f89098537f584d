/*
 * Holds four small record dialogs of the economy administration and the functions that open them.
 * Each opening function names its dialog class and three facade operations and passes them to
 * EditRecord, which builds the dialog and leaves fetching, showing and saving to
 * EditAndSaveRecord. LoadRow and StoreRow move values between the row and the controls, and accept
 * checks the input before the dialog may close. LayOut gives the forms their common buttons and
 * moves the focus before accept, so the checks see finished edits. Exceptions aren't caught here
 * but pass to the caller.
 */
#include "EditEcProfiles.h"

#include "EcKeyValueGrid.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcMoney.h"
#include "EcProfileFacade.h"
#include "EcRecordCommands.h"
#include "MessageDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace qor {

using namespace EcProfileFacade::Fields;
namespace profiles = EcProfileFacade;

namespace {

// The object name is set separately from any label, so it stays the same when captions are
// translated. The limit of 100 characters also cuts a longer text that LoadRow sets.
QLineEdit* NewNameEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(100);
    return edit;
}

// The form's fields over its buttons; OK runs the form's accept.
void LayOut(TZVStoredPosForm& form, QLayout* fields)
{
    auto* layout = new QVBoxLayout(&form);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(form, QStringLiteral("ButtonOK"));
    layout->addWidget(buttons.box);
    // The lambda copies the pointer buttons.ok, because the struct buttons is gone by the time of
    // a click. With form as the context object, the connection ends when the form does, so the
    // reference to it can't dangle.
    QObject::connect(buttons.ok, &QPushButton::clicked, &form, [&form, ok = buttons.ok] {
        // A pending edit is stored before the checks.
        ok->setFocus();
        form.accept();
    });
}

// Returns void so that an accept can show the message and leave in one return statement; the
// dialog stays open because the base accept isn't reached.
void ShowRefusal(const QString& caption, const QString& text)
{
    MessageDlgWithCaption(caption, text, MsgDlgType::mtInformation, mbOK, mbOK, 0);
}

} // namespace

TFormEditEcModuleProfile::TFormEditEcModuleProfile(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEditEcModuleProfile"))
{
    setWindowTitle(tr("Edit application profile"));
    DBEditProfileName = NewNameEdit(this, QStringLiteral("DBEditProfileName"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/description"), DBEditProfileName);
    LayOut(*this, fields);
}

void TFormEditEcModuleProfile::LoadRow(DataSet& row)
{
    DBEditProfileName->setText(row.FieldByName(kName).AsString());
}

void TFormEditEcModuleProfile::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(DBEditProfileName->text());
}

// With an empty name OK does nothing: no message is shown and the dialog stays open.
void TFormEditEcModuleProfile::accept()
{
    if (DBEditProfileName->text().isEmpty())
        return;
    TZVStoredPosForm::accept();
}

TFormEditPriceLevel::TFormEditPriceLevel(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormEditPriceLevel"))
{
    setWindowTitle(tr("Edit reimbursement unit price"));
    cxDBTextEditName = NewNameEdit(this, QStringLiteral("cxDBTextEditName"));
    cxDBCurrencyEditPrice = NewEcMoneyEdit(this, QStringLiteral("cxDBCurrencyEditPrice"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), cxDBTextEditName);
    fields->addRow(tr("Price per reimb  unit:"), cxDBCurrencyEditPrice);
    LayOut(*this, fields);
}

void TFormEditPriceLevel::LoadRow(DataSet& row)
{
    cxDBTextEditName->setText(row.FieldByName(kName).AsString());
    // The price is shown as text made by EcMoneyEditText and read back by StoreEcMoney, so the two
    // have to agree on the format.
    cxDBCurrencyEditPrice->setText(EcMoneyEditText(row.FieldByName(kCompUnitPrice).AsCurrencyRaw()));
}

void TFormEditPriceLevel::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(cxDBTextEditName->text());
    StoreEcMoney(row.FieldByName(kCompUnitPrice), *cxDBCurrencyEditPrice);
}

// A name of nothing but spaces is refused too. The price isn't checked here.
void TFormEditPriceLevel::accept()
{
    if (cxDBTextEditName->text().trimmed().isEmpty())
        return ShowRefusal(tr("Reimbursement unit price"), tr("Reimbursement unit price must have a name."));
    TZVStoredPosForm::accept();
}

std::optional<double> VatFromText(const QString& text)
{
    QString typed = text;
    typed.remove(QLatin1Char('%')).remove(QLatin1Char(' '));
    typed.replace(QLocale().decimalPoint(), QStringLiteral("."));
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    // A lone separator has become "." by now, so it counts as an empty field instead of failing
    // the conversion.
    if (typed.isEmpty() || typed == QLatin1String("."))
        return std::nullopt;
    bool ok = false;
    const double rate = typed.toDouble(&ok);
    // Reached by a text such as "1.2.3". The message quotes the text as it was typed, not the
    // altered copy.
    if (!ok)
        throw std::runtime_error(TFormEditFeeCalculate::tr("%1 is no VAT rate.").arg(text).toStdString());
    return rate;
}

// Counterpart of VatFromText. The group separator is removed because VatFromText doesn't strip it:
// "1,234.50" would become "1.234.50", which is no number. Two decimals are kept, so 12.346 shows
// as "12.35%", and that is what a later StoreRow reads back.
QString VatText(double rate)
{
    return QLocale().toString(rate, 'f', 2).remove(QLocale().groupSeparator()) + QLatin1Char('%');
}

// Builds the form in three parts: the plain fields, the grid of variables with its two buttons,
// and two labels that explain the built-in variables. LayOut then adds the common buttons below
// them.
TFormEditFeeCalculate::TFormEditFeeCalculate(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormEditFeeCalculate"))
{
    setWindowTitle(tr("Edit fee calculation"));
    cxDBTextEditName = NewNameEdit(this, QStringLiteral("cxDBTextEditName"));
    DBMemoFormula = new QPlainTextEdit(this);
    DBMemoFormula->setObjectName(QStringLiteral("DBMemoFormula"));
    ValueListEditor1 = NewKeyValueGrid(this, QStringLiteral("ValueListEditor1"));
    ButtonAddVariable = new QPushButton(tr("&Add"), this);
    ButtonAddVariable->setObjectName(QStringLiteral("ButtonAddVariable"));
    ButtonDeleteVariable = new QPushButton(tr("&Delete"), this);
    ButtonDeleteVariable->setObjectName(QStringLiteral("ButtonDeleteVariable"));
    MaskEditTaxPercentage = new QLineEdit(this);
    MaskEditTaxPercentage->setObjectName(QStringLiteral("MaskEditTaxPercentage"));
    // Allows at most two digits on each side of a point or comma, then spaces and a percent sign,
    // so "25", "7,5" and "25,00 %" can be typed but "125" can't. Each part is optional, which lets
    // the field be left empty for no VAT rate.
    MaskEditTaxPercentage->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(" *[0-9]{0,2}([.,][0-9]{0,2})? *%?")), MaskEditTaxPercentage));
    cxDBCheckBoxFeeInclVat = new QCheckBox(tr("Fee includes vat"), this);
    cxDBCheckBoxFeeInclVat->setObjectName(QStringLiteral("cxDBCheckBoxFeeInclVat"));
    cxDBSpinEditSortOrder = new QSpinBox(this);
    cxDBSpinEditSortOrder->setObjectName(QStringLiteral("cxDBSpinEditSortOrder"));
    cxDBSpinEditSortOrder->setRange(0, 9999);
    auto* variableButtons = new QHBoxLayout();
    variableButtons->addWidget(ButtonAddVariable);
    variableButtons->addWidget(ButtonDeleteVariable);
    variableButtons->addStretch();
    auto* builtIn = new QFormLayout();
    // The built-in variables appear as labels and not as grid rows, so KeyValueLines doesn't store
    // them with the record's own variables.
    builtIn->addRow(tr("Totalreimb:"), new QLabel(tr("Variable representing the total reimbursement"), this));
    builtIn->addRow(tr("Totalfee:"), new QLabel(tr("Variable representing the total fee"), this));
    auto* variables = new QVBoxLayout();
    variables->addWidget(ValueListEditor1);
    variables->addLayout(variableButtons);
    variables->addLayout(builtIn);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), cxDBTextEditName);
    fields->addRow(tr("Formula:"), DBMemoFormula);
    fields->addRow(tr("Variables:"), variables);
    fields->addRow(tr("VAT:"), MaskEditTaxPercentage);
    fields->addRow(QString(), cxDBCheckBoxFeeInclVat);
    fields->addRow(tr("Order:"), cxDBSpinEditSortOrder);
    LayOut(*this, fields);
    connect(ButtonAddVariable, &QPushButton::clicked, this, &TFormEditFeeCalculate::AddVariable);
    connect(ButtonDeleteVariable, &QPushButton::clicked, this, &TFormEditFeeCalculate::DeleteVariable);
}

void TFormEditFeeCalculate::AddVariable()
{
    AddKeyValueRow(*ValueListEditor1);
}

void TFormEditFeeCalculate::DeleteVariable()
{
    DeleteCurrentKeyValueRow(*ValueListEditor1);
}

// Fills the controls from a new or a stored row alike; the variables come from one text field,
// which SetKeyValueLines spreads over the grid.
void TFormEditFeeCalculate::LoadRow(DataSet& row)
{
    cxDBTextEditName->setText(row.FieldByName(kName).AsString());
    DBMemoFormula->setPlainText(row.FieldByName(kExpr).AsString());
    const Field& vat = row.FieldByName(kVAT);
    // A null rate leaves the field empty, whereas a stored 0 shows as a zero with two decimals and
    // "%". StoreRow relies on this difference to write back null or 0.
    MaskEditTaxPercentage->setText(vat.IsNull() ? QString() : VatText(vat.AsFloat()));
    cxDBCheckBoxFeeInclVat->setChecked(row.FieldByName(kFeeIncludesVat).AsBoolean());
    cxDBSpinEditSortOrder->setValue(row.FieldByName(kSortOrder).AsInteger());
    SetKeyValueLines(*ValueListEditor1, row.FieldByName(kExprVar).AsString());
}

// Writes the controls back to the row without checking them again; empty names, empty formulas and
// repeated variables have been stopped by accept. An exception from VatFromText passes on to the
// caller.
void TFormEditFeeCalculate::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(cxDBTextEditName->text());
    row.FieldByName(kExpr).SetAsString(DBMemoFormula->toPlainText());
    row.FieldByName(kExprVar).SetAsString(KeyValueLines(*ValueListEditor1));
    // The condition tests whether there is a value, not whether it is nonzero: "0" stores 0.0,
    // while an empty field goes to the else branch and clears the column to null.
    if (const std::optional<double> vat = VatFromText(MaskEditTaxPercentage->text()))
        row.FieldByName(kVAT).SetAsFloat(*vat);
    else
        row.FieldByName(kVAT).Clear();
    row.FieldByName(kFeeIncludesVat).SetAsBoolean(cxDBCheckBoxFeeInclVat->isChecked());
    row.FieldByName(kSortOrder).SetAsInteger(cxDBSpinEditSortOrder->value());
}

// Checks run from the text fields to the grid, and the first failure ends the attempt with a
// message. The VAT text isn't parsed until StoreRow.
void TFormEditFeeCalculate::accept()
{
    if (cxDBTextEditName->text().trimmed().isEmpty() || DBMemoFormula->toPlainText().trimmed().isEmpty())
        return ShowRefusal(tr("Fee calculation"), tr("Name or formula must not be empty."));
    // Depends on the focus change in LayOut: a variable name still being typed in a cell has to be
    // in the grid before the keys are compared.
    if (const QString repeated = RepeatedKey(*ValueListEditor1); !repeated.isEmpty())
        return ShowRefusal(tr("Fee calculation"), tr("The variable %1 is given twice.").arg(repeated));
    TZVStoredPosForm::accept();
}

TFormEditSummationType::TFormEditSummationType(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormEditSummationType"))
{
    setWindowTitle(tr("Edit summation type"));
    cxDBTextEditName = NewNameEdit(this, QStringLiteral("cxDBTextEditName"));
    cxDBMemo1 = new QPlainTextEdit(this);
    cxDBMemo1->setObjectName(QStringLiteral("cxDBMemo1"));
    ComboBoxMode = new QComboBox(this);
    ComboBoxMode->setObjectName(QStringLiteral("ComboBoxMode"));
    // The mode constant is kept as item data, so LoadRow can find the entry by value and StoreRow
    // can write it without regard to list order.
    ComboBoxMode->addItem(tr("All cash registers are included"), profiles::kAllCashRegisters);
    ComboBoxMode->addItem(tr("One selected cash register is included"), profiles::kOneCashRegister);
    cxDBCheckBoxActive = new QCheckBox(tr("Active"), this);
    cxDBCheckBoxActive->setObjectName(QStringLiteral("cxDBCheckBoxActive"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), cxDBTextEditName);
    fields->addRow(tr("Description:"), cxDBMemo1);
    fields->addRow(tr("Mode:"), ComboBoxMode);
    fields->addRow(QString(), cxDBCheckBoxActive);
    LayOut(*this, fields);
}

void TFormEditSummationType::LoadRow(DataSet& row)
{
    cxDBTextEditName->setText(row.FieldByName(kName).AsString());
    cxDBMemo1->setPlainText(row.FieldByName(kDescription).AsString());
    // findData gives -1 for a mode that isn't in the list; max turns that into 0, so the first
    // entry is selected and StoreRow has valid item data to read.
    ComboBoxMode->setCurrentIndex(std::max(0, ComboBoxMode->findData(row.FieldByName(kMode).AsInteger())));
    cxDBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
}

void TFormEditSummationType::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(cxDBTextEditName->text());
    row.FieldByName(kDescription).SetAsString(cxDBMemo1->toPlainText());
    row.FieldByName(kMode).SetAsInteger(ComboBoxMode->currentData().toInt());
    row.FieldByName(kActive).SetAsBoolean(cxDBCheckBoxActive->isChecked());
}

// The name is the one required field; description and mode are accepted as they are.
void TFormEditSummationType::accept()
{
    if (cxDBTextEditName->text().trimmed().isEmpty())
        return ShowRefusal(tr("Summation type"), tr("Summation type must have a name."));
    TZVStoredPosForm::accept();
}

namespace {

// Common path of the four opening functions. Dialog has to accept an owner widget and offer the
// LoadRow and StoreRow that EditAndSaveRecord works with. The id is a reference, so it depends on
// the opening function whether a new id gets back to its caller.
template <typename Dialog>
bool EditRecord(int& id, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId, const TEcRecordOps& ops,
                const QString& notFound)
{
    // The dialog is a local, so an exception from connecting, loading or saving destroys it on the
    // way out.
    Dialog dialog(QApplication::activeWindow());
    return EditAndSaveRecord(dialog, CoEcAdmin::CreateRemote(serverName), ticket, ops, id, isNew, ecModuleId, notFound);
}

} // namespace

// Passes its own reference parameter on, so the caller's variable can receive a new id. The bool
// from EditRecord is dropped, as this function returns nothing.
void EditEcModuleProfile(int& ecModuleProfileId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    // The operations are matched by position: the one for a new record, the one for a stored
    // record, then the save.
    EditRecord<TFormEditEcModuleProfile>(ecModuleProfileId, ticket, serverName, isNew, ecModuleId,
                                         {profiles::GetNewEcModuleProfile, profiles::GetEcModuleProfile,
                                          profiles::SaveEcModuleProfile},
                                         QObject::tr("Application profile not found!"));
}

// The id is taken by value: EditRecord works on this local copy, and the caller learns just
// whether the record was saved.
bool EditEcPriceLevel(int ecPriceLevelId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    return EditRecord<TFormEditPriceLevel>(ecPriceLevelId, ticket, serverName, isNew, ecModuleId,
                                           {profiles::GetNewEcPriceLevel, profiles::GetEcPriceLevel, profiles::SaveEcPriceLevel},
                                           QObject::tr("Reimbursement unit price not found!"));
}

// Like the price level, a new record's id stays in the local parameter.
bool EditEcFeeCalculate(int ecFeeCalculateId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    return EditRecord<TFormEditFeeCalculate>(ecFeeCalculateId, ticket, serverName, isNew, ecModuleId,
                                             {profiles::GetNewEcFeeCalculate, profiles::GetEcFeeCalculate,
                                              profiles::SaveEcFeeCalculate},
                                             QObject::tr("Fee calculation not found!"));
}

// Takes the id by value as well, so a caller that needs a new summation type has to read the
// records again.
bool EditEcSummationType(int ecSummationTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    return EditRecord<TFormEditSummationType>(ecSummationTypeId, ticket, serverName, isNew, ecModuleId,
                                              {profiles::GetNewEcSummationType, profiles::GetEcSummationType,
                                               profiles::SaveEcSummationTypes},
                                              QObject::tr("Summation type not found!"));
}

} // namespace qor
