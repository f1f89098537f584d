/*
 * Edits one item together with its code values, from fetching the choices to saving both.
 * EditEcItem prepares the row and the lookup data, hands them to the dialog before LoadRow fills
 * the widgets, and saves only after OK. In the dialog, changes of the function and type boxes
 * drive the widgets that depend on them: the details button, the payment item list, the
 * reimbursement group and the code value panel. The payment types and code values belong to
 * EditEcItem and are only referred to by the dialog, so they must exist while it is in use. The
 * item is saved before its code values because those need its id.
 */
#include "EditEcItem.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcCodeValues.h"
#include "EcFunctionDetails.h"
#include "EcMoney.h"
#include "EcRecordCommands.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "ValueChoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// The first four are values of the primary function, the last two of the secondary one. They are
// stored in the row, so changing a number changes the meaning of saved items.
constexpr int kFreePass = 1;
constexpr int kSetFeeToZero = 4;
constexpr int kPerKilometer = 5;
constexpr int kTravel = 6;
constexpr int kTriggerPayment = 99;
constexpr int kTriggerPaymentNoPrint = 98;

// Both functions need a payment item. Loading, storing, the checks on OK and the enabling of the
// payment box all ask here, so a further triggering function has to be added in this one place.
bool Triggers(int secondaryFunction)
{
    return secondaryFunction == kTriggerPayment || secondaryFunction == kTriggerPaymentNoPrint;
}

QLineEdit* NewEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

// Up to ten letters or digits, as the reimbursement codes are.
QLineEdit* NewCodeEdit(QWidget* parent, const QString& name)
{
    QLineEdit* edit = NewEdit(parent, name, EcAdminFacade::kExtFilterValueSize);
    // The pattern also lets blanks and an empty text through. StoreCode trims the outer blanks and
    // stores null when nothing is left.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 ]*")), edit));
    return edit;
}

QSpinBox* NewSpin(QWidget* parent, const QString& name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, 99999);
    return spin;
}

QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

// The trimmed text, null when empty.
void StoreCode(Field& field, const QLineEdit& edit)
{
    const QString text = edit.text().trimmed();
    if (text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

void ShowInformation(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtInformation, mbOK);
}

} // namespace

// A new item has no earlier state, so it never gives 0: active gives 1 and inactive gives -1,
// whatever wasActive says. A stored item gives 0 unless its flag was switched.
int ActiveChangeOf(bool isNew, bool wasActive, bool isActive)
{
    if (isActive && (isNew || !wasActive))
        return 1;
    if (!isActive && (isNew || wasActive))
        return -1;
    return 0;
}

// The item types are read only here, but the payment types are kept by reference and walked again
// on each change of the secondary function, which moves their current record.
TZVEditEcItem::TZVEditEcItem(const TEcItemContext& context, DataSet& itemTypes, DataSet& paymentTypes, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditEcItem")), m_context(context), m_paymentTypes(paymentTypes)
{
    setWindowTitle(tr("Edit item"));
    LabelID = new QLabel(this);
    LabelID->setObjectName(QStringLiteral("LabelID"));
    LabelIDCaption = new QLabel(tr("ID:"), this);
    LabelIDCaption->setObjectName(QStringLiteral("LabelIDCaption"));
    DBEditItem = NewEdit(this, QStringLiteral("DBEditItem"), 100);
    cxDBCurrencyEditFee = NewEcMoneyEdit(this, QStringLiteral("cxDBCurrencyEditFee"));
    RadioButtonAdd = new QRadioButton(tr("Add"), this);
    RadioButtonAdd->setObjectName(QStringLiteral("RadioButtonAdd"));
    RadioButtonReplace = new QRadioButton(tr("Replace"), this);
    RadioButtonReplace->setObjectName(QStringLiteral("RadioButtonReplace"));
    cxDBCurrencyEditCompensation = NewEcMoneyEdit(this, QStringLiteral("cxDBCurrencyEditCompensation"));
    cxDBSpinEditCompUnits = NewSpin(this, QStringLiteral("cxDBSpinEditCompUnits"));
    MaskEditTaxPercentage = NewEdit(this, QStringLiteral("MaskEditTaxPercentage"), 3);
    // The mask gives two digit places and a fixed percent sign, with blanks for digits not typed.
    // The sign is part of text(), so StoreRow has to take it off.
    MaskEditTaxPercentage->setInputMask(QStringLiteral("99%; "));
    ComboBoxItemType = NewValueChoice(this, QStringLiteral("ComboBoxItemType"));
    ComboBoxSubMenu = NewValueChoice(this, QStringLiteral("ComboBoxSubMenu"));
    ComboBoxSubMenu->addItem(tr("None"), 0);
    for (itemTypes.First(); !itemTypes.Eof(); itemTypes.Next()) {
        const QString name = itemTypes.FieldByName(kName).AsString();
        const int id = itemTypes.FieldByName(kEcItemTypeID).AsInteger();
        ComboBoxItemType->addItem(name, id);
        // Each item type can be the item's own type, but only one with a kType above 0 is offered
        // as a sub menu to open.
        if (itemTypes.FieldByName(kType).AsInteger() > 0)
            ComboBoxSubMenu->addItem(name, id);
    }
    // Adding to an empty combo box selects the first entry by itself. Index -1 undoes that, so
    // accept can tell that no type was chosen.
    ComboBoxItemType->setCurrentIndex(-1);
    ComboBoxFunction = NewValueChoice(this, QStringLiteral("ComboBoxFunction"));
    const char* const functions[] = {"Normal",          "Date limited free of charge", "Editable text and fee", "Deduction",
                                     "Set fee to zero", "Reimbursement per kilometer", "Travel reimbursement"};
    // The position in the array is the stored value, so the order must match the constants above:
    // "Set fee to zero" stands at index 4, which is kSetFeeToZero. A text inserted in the middle
    // would shift the meaning of the values after it.
    for (int value = 0; value < int(std::size(functions)); ++value)
        ComboBoxFunction->addItem(tr(functions[value]), value);
    ButtonFunctionDetails = new QPushButton(tr("Function details"), this);
    ButtonFunctionDetails->setObjectName(QStringLiteral("ButtonFunctionDetails"));
    ComboBoxSecFunction = NewValueChoice(this, QStringLiteral("ComboBoxSecFunction"));
    ComboBoxSecFunction->addItem(tr("No function (Default)"), 0);
    ComboBoxSecFunction->addItem(tr("Trigg payment item: "), kTriggerPayment);
    ComboBoxSecFunction->addItem(tr("Trigg payment item but with no printout: "), kTriggerPaymentNoPrint);
    ComboBoxPaymentItem = NewValueChoice(this, QStringLiteral("ComboBoxPaymentItem"));
    cxDBSpinEditOrder = NewSpin(this, QStringLiteral("cxDBSpinEditOrder"));
    DBCheckBoxActive = NewCheck(this, QStringLiteral("DBCheckBoxActive"), tr("Active"));

    GroupBoxReimbursement = new QGroupBox(tr("Contract and reimbursement info"), this);
    GroupBoxReimbursement->setObjectName(QStringLiteral("GroupBoxReimbursement"));
    ComboBoxCompLevel = NewValueChoice(GroupBoxReimbursement, QStringLiteral("ComboBoxCompLevel"));
    ComboBoxCompLevel->addItem(tr("Level 1. Reimbursement limit 1 ha not been reached"), 1);
    ComboBoxCompLevel->addItem(tr("Level 2. Reimbursement limit 1 has been reached"), 2);
    ComboBoxCompLevel->addItem(tr("Level 3. Reimbursement limit 2 has been reached"), 3);
    DBCheckBoxNetCompensation = NewCheck(GroupBoxReimbursement, QStringLiteral("DBCheckBoxNetCompensation"),
                                         tr("Net compensation"));
    MaskEditExtCode = NewCodeEdit(GroupBoxReimbursement, QStringLiteral("MaskEditExtCode"));
    LabelExtFilterValue = new QLabel(context.extFilterCaption + QLatin1Char(':'), GroupBoxReimbursement);
    LabelExtFilterValue->setObjectName(QStringLiteral("LabelExtFilterValue"));
    MaskEditExtFilterValue = NewCodeEdit(GroupBoxReimbursement, QStringLiteral("MaskEditExtFilterValue"));
    MaskEditAccount = NewCodeEdit(GroupBoxReimbursement, QStringLiteral("MaskEditAccount"));
    DBCBAckumulate = NewCheck(GroupBoxReimbursement, QStringLiteral("DBCBAckumulate"), tr("Ackumulate to reimbursement total"));
    auto* reimbursement = new QFormLayout(GroupBoxReimbursement);
    reimbursement->addRow(tr("Compensation level:"), ComboBoxCompLevel);
    reimbursement->addRow(QString(), DBCheckBoxNetCompensation);
    reimbursement->addRow(tr("Procedure code:"), MaskEditExtCode);
    reimbursement->addRow(LabelExtFilterValue, MaskEditExtFilterValue);
    reimbursement->addRow(tr("Default account:"), MaskEditAccount);
    reimbursement->addRow(QString(), DBCBAckumulate);

    auto* feeKind = new QHBoxLayout();
    feeKind->addWidget(RadioButtonAdd);
    feeKind->addWidget(RadioButtonReplace);
    auto* function = new QHBoxLayout();
    function->addWidget(ComboBoxFunction, 1);
    function->addWidget(ButtonFunctionDetails);
    auto* fields = new QFormLayout();
    fields->addRow(LabelIDCaption, LabelID);
    fields->addRow(tr("Name/Description:"), DBEditItem);
    fields->addRow(tr("Fee:"), cxDBCurrencyEditFee);
    fields->addRow(QString(), feeKind);
    fields->addRow(tr("Re-embursement:"), cxDBCurrencyEditCompensation);
    fields->addRow(tr("Units:"), cxDBSpinEditCompUnits);
    fields->addRow(tr("Suggested VAT rate:"), MaskEditTaxPercentage);
    fields->addRow(tr("Item type:"), ComboBoxItemType);
    fields->addRow(tr("Open sub menu:"), ComboBoxSubMenu);
    fields->addRow(tr("Primary function:"), function);
    fields->addRow(tr("Secondary function:"), ComboBoxSecFunction);
    fields->addRow(QString(), ComboBoxPaymentItem);
    fields->addRow(tr("Order:"), cxDBSpinEditOrder);
    fields->addRow(QString(), DBCheckBoxActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(GroupBoxReimbursement);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditEcItem::accept);
    // currentIndexChanged also comes when the program sets a box and only refreshes dependent
    // widgets. activated comes only from the user and carries the follow-ups that would disturb
    // loading: presetting Replace and opening the payment list.
    connect(ComboBoxFunction, &QComboBox::currentIndexChanged, this, &TZVEditEcItem::FunctionChanged);
    connect(ComboBoxSecFunction, &QComboBox::currentIndexChanged, this, &TZVEditEcItem::SecondaryFunctionChanged);
    connect(ComboBoxFunction, &QComboBox::activated, this, &TZVEditEcItem::FunctionChosen);
    connect(ComboBoxSecFunction, &QComboBox::activated, this, &TZVEditEcItem::SecondaryFunctionChosen);
    connect(ComboBoxItemType, &QComboBox::currentIndexChanged, this, &TZVEditEcItem::ItemTypeChanged);
    connect(ButtonFunctionDetails, &QPushButton::clicked, this, &TZVEditEcItem::EditFunctionDetails);
    // The first entry was selected before the signals were connected, so this call puts the
    // payment item box into its matching state, disabled and empty.
    SecondaryFunctionChanged();
}

// Fills the widgets and leaves the row as it is. SetCodeValues has to come first, because
// selecting the item type here is what brings that type's code systems into the panel.
void TZVEditEcItem::LoadRow(DataSet& row, bool isNew, int ecItemTypeId)
{
    LabelIDCaption->setVisible(!isNew);
    LabelID->setVisible(!isNew);
    LabelID->setText(QString::number(row.FieldByName(kEcItemID).AsInteger()));
    DBEditItem->setText(row.FieldByName(kName).AsString());
    cxDBCurrencyEditFee->setText(EcMoneyEditText(row.FieldByName(kFee).AsCurrencyRaw()));
    cxDBCurrencyEditCompensation->setText(EcMoneyEditText(row.FieldByName(kCompensation).AsCurrencyRaw()));
    (row.FieldByName(kReplaceFee).AsBoolean() ? RadioButtonReplace : RadioButtonAdd)->setChecked(true);
    cxDBSpinEditCompUnits->setValue(row.FieldByName(kUnits).AsInteger());
    const Field& tax = row.FieldByName(kTaxPercentage);
    // Null shows as a blank rate and not as 0; StoreRow turns a blank back into null.
    MaskEditTaxPercentage->setText(tax.IsNull() ? QString() : QString::number(tax.AsFloat()));
    cxDBSpinEditOrder->setValue(row.FieldByName(kSortOrder).AsInteger());
    DBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
    // No widget shows this text. The dialog holds it here for EditFunctionDetails, and StoreRow
    // writes it back.
    m_primFuncPara = row.FieldByName(kPrimFuncPara).AsString();
    const int typeId = isNew ? ecItemTypeId : row.FieldByName(kEcItemTypeID).AsInteger();
    if (typeId > 0)
        SelectValue(*ComboBoxItemType, typeId);
    // The type of a stored item is fixed, but one without a valid type stays open for choice,
    // since accept demands a selection.
    ComboBoxItemType->setEnabled(isNew || typeId <= 0);
    const int subMenu = row.FieldByName(kSubEcItemTypeID).AsInteger();
    SelectValue(*ComboBoxSubMenu, subMenu > 0 ? subMenu : 0);
    // findData answers -1 for a value that is not listed; the max turns that into the first entry,
    // "Normal" here and "No function" for the secondary box.
    ComboBoxFunction->setCurrentIndex(std::max(0, ComboBoxFunction->findData(row.FieldByName(kPrimaryFunction).AsInteger())));
    ComboBoxSecFunction->setCurrentIndex(
        std::max(0, ComboBoxSecFunction->findData(row.FieldByName(kSecondaryFunction).AsInteger())));
    // This must follow the choice of the secondary function, because a change there empties and
    // refills the payment item box and would wipe a selection made earlier.
    if (Triggers(ComboBoxSecFunction->currentData().toInt())) {
        const QString tag = row.FieldByName(kSecFuncPara).AsString().trimmed();
        // The row refers to its payment item by tag, while the box works with ids, so the tag is
        // searched among the payment types, with outer blanks ignored on both sides. An empty tag
        // ends the loop before it starts, and the payment item stays unselected.
        for (m_paymentTypes.First(); !tag.isEmpty() && !m_paymentTypes.Eof(); m_paymentTypes.Next()) {
            if (m_paymentTypes.FieldByName(kTag).AsString().trimmed() == tag)
                SelectValue(*ComboBoxPaymentItem, m_paymentTypes.FieldByName(kEcPaymentTypeID).AsInteger());
        }
    }
    // A level below 1 is treated as level 1, the lowest one the box offers.
    SelectValue(*ComboBoxCompLevel, std::max(1, row.FieldByName(kCompLevel).AsInteger()));
    DBCheckBoxNetCompensation->setChecked(row.FieldByName(kNetCompensation).AsBoolean());
    MaskEditExtCode->setText(row.FieldByName(kExternalCode).AsString().trimmed());
    MaskEditExtFilterValue->setText(row.FieldByName(kExtFilterValue).AsString().trimmed());
    MaskEditAccount->setText(row.FieldByName(kDefaultAccount).AsString().trimmed());
    DBCBAckumulate->setChecked(row.FieldByName(kAckumulate).AsBoolean());
    // Both are called by hand because setting a box to the entry it already shows sends no signal,
    // and the dependent widgets would keep their former state.
    FunctionChanged();
    ItemTypeChanged();
}

// Decides both whether the group is visible and whether its fields are stored. The main type must
// be above 0 because a box without a selection also yields 0, which would otherwise match a module
// that has no main type.
bool TZVEditEcItem::ReimbursementApplies() const
{
    return m_context.swePrivate && m_context.mainEcItemTypeId > 0 &&
           ComboBoxItemType->currentData().toInt() == m_context.mainEcItemTypeId;
}

// Expects the row in edit state and leaves posting to the caller. The checks in accept have run by
// then, so a type is selected and a triggering function has its payment item.
void TZVEditEcItem::StoreRow(DataSet& row) const
{
    const int primary = ComboBoxFunction->currentData().toInt();
    const int secondary = ComboBoxSecFunction->currentData().toInt();
    row.FieldByName(kName).SetAsString(DBEditItem->text());
    StoreEcMoney(row.FieldByName(kFee), *cxDBCurrencyEditFee);
    StoreEcMoney(row.FieldByName(kCompensation), *cxDBCurrencyEditCompensation);
    // Setting the fee to zero is stored as a replacement even if the user has gone back to Add
    // after FunctionChosen preselected Replace.
    row.FieldByName(kReplaceFee).SetAsBoolean(primary == kSetFeeToZero || RadioButtonReplace->isChecked());
    row.FieldByName(kUnits).SetAsInteger(cxDBSpinEditCompUnits->value());
    // "25%" becomes 25. With no digits typed only the percent sign is left, the text ends up empty
    // and the field is stored as null.
    const QString tax = MaskEditTaxPercentage->text().remove(QLatin1Char('%')).trimmed();
    if (tax.isEmpty())
        row.FieldByName(kTaxPercentage).Clear();
    else
        row.FieldByName(kTaxPercentage).SetAsFloat(tax.toInt());
    row.FieldByName(kEcItemTypeID).SetAsInteger(ComboBoxItemType->currentData().toInt());
    StoreChoice(row.FieldByName(kSubEcItemTypeID), *ComboBoxSubMenu, false);
    row.FieldByName(kPrimaryFunction).SetAsInteger(primary);
    row.FieldByName(kPrimFuncPara).SetAsString(m_primFuncPara);
    row.FieldByName(kSecondaryFunction).SetAsInteger(secondary);
    // Translates the chosen id back into the tag that LoadRow searches for. Without a triggering
    // function the field is left as it is, and LoadRow does not read it then.
    if (Triggers(secondary) && ComboBoxPaymentItem->currentIndex() >= 0) {
        for (m_paymentTypes.First(); !m_paymentTypes.Eof(); m_paymentTypes.Next()) {
            if (m_paymentTypes.FieldByName(kEcPaymentTypeID).AsInteger() == ComboBoxPaymentItem->currentData().toInt())
                row.FieldByName(kSecFuncPara).SetAsString(m_paymentTypes.FieldByName(kTag).AsString().trimmed());
        }
    }
    row.FieldByName(kSortOrder).SetAsInteger(cxDBSpinEditOrder->value());
    row.FieldByName(kActive).SetAsBoolean(DBCheckBoxActive->isChecked());
    // For other items the group is hidden, so the six fields below keep what the row already holds
    // instead of taking values the user could not see.
    if (!ReimbursementApplies())
        return;
    row.FieldByName(kCompLevel).SetAsInteger(ComboBoxCompLevel->currentData().toInt());
    row.FieldByName(kNetCompensation).SetAsBoolean(DBCheckBoxNetCompensation->isChecked());
    StoreCode(row.FieldByName(kExternalCode), *MaskEditExtCode);
    StoreCode(row.FieldByName(kExtFilterValue), *MaskEditExtFilterValue);
    StoreCode(row.FieldByName(kDefaultAccount), *MaskEditAccount);
    row.FieldByName(kAckumulate).SetAsBoolean(DBCBAckumulate->isChecked());
}

// Keeps the address of codeValues, so the caller must keep that object while the dialog is in use.
// The function passed in is called with the item type's id whenever the type changes, and it has
// to stay callable just as long.
void TZVEditEcItem::SetCodeValues(TEcCodeValueData& codeValues, std::function<FacadeDataSet(int ecItemTypeId)> codeSystemsOf)
{
    m_codeValues = &codeValues;
    m_codeSystemsOf = std::move(codeSystemsOf);
    CodeValues = AddCodeValuePanel(*this, codeValues.shown, tr("Code/Contents:"));
}

// The first check that fails ends the method and leaves the dialog open. The code value check is
// skipped when no panel was added.
void TZVEditEcItem::accept()
{
    if (CodeValues && !CodeValues->CheckMandatory())
        return;
    if (ComboBoxItemType->currentIndex() < 0)
        return ShowInformation(tr("Item type not selected."));
    if (DBEditItem->text().trimmed().isEmpty())
        return ShowInformation(tr("No name has been entered."));
    // Without a payment item StoreRow would have no tag to write for the triggering function.
    if (Triggers(ComboBoxSecFunction->currentData().toInt()) && ComboBoxPaymentItem->currentIndex() < 0)
        return ShowInformation(tr("You must choose payment item when using the trigg payment function"));
    TZVStoredPosForm::accept();
}

void TZVEditEcItem::FunctionChanged()
{
    const int function = ComboBoxFunction->currentData().toInt();
    // These are the functions for which EditFunctionDetails opens a dialog; the two methods must
    // name the same ones, or the button would do nothing.
    ButtonFunctionDetails->setEnabled(function == kFreePass || function == kPerKilometer || function == kTravel);
}

// Preselects Replace when the user picks one of these functions. It does not run while a row is
// loaded, so a stored Add is shown as it was saved.
void TZVEditEcItem::FunctionChosen()
{
    const int function = ComboBoxFunction->currentData().toInt();
    if (function == kFreePass || function == kSetFeeToZero)
        RadioButtonReplace->setChecked(true);
}

void TZVEditEcItem::SecondaryFunctionChosen()
{
    // The box changes its index before it reports the user's choice, so SecondaryFunctionChanged
    // has already filled and enabled the payment list, or disabled it.
    if (ComboBoxPaymentItem->isEnabled())
        ComboBoxPaymentItem->showPopup();
}

// Rebuilds the payment list on each change, so no earlier choice survives: even a switch between
// the two triggering functions asks for the payment item again.
void TZVEditEcItem::SecondaryFunctionChanged()
{
    const bool triggers = Triggers(ComboBoxSecFunction->currentData().toInt());
    ComboBoxPaymentItem->setEnabled(triggers);
    ComboBoxPaymentItem->clear();
    if (!triggers)
        return;
    for (m_paymentTypes.First(); !m_paymentTypes.Eof(); m_paymentTypes.Next()) {
        const QString name = m_paymentTypes.FieldByName(kName).AsString();
        // An inactive payment type stays in the list with its name in square brackets, so an item
        // that already refers to it can still show it.
        ComboBoxPaymentItem->addItem(m_paymentTypes.FieldByName(kActive).AsBoolean()
                                         ? name
                                         : QLatin1Char('[') + name.trimmed() + QLatin1Char(']'),
                                     m_paymentTypes.FieldByName(kEcPaymentTypeID).AsInteger());
    }
    // Takes back the automatic selection of the first entry, so accept notices when the user has
    // not chosen.
    ComboBoxPaymentItem->setCurrentIndex(-1);
}

void TZVEditEcItem::ItemTypeChanged()
{
    // Fetches the code systems of the selected type and applies them to the data before the panel
    // reloads from it. Before SetCodeValues, or with no type selected, this part is skipped and
    // only the group's visibility is set.
    if (m_codeValues && ComboBoxItemType->currentIndex() >= 0) {
        const FacadeDataSet codeSystems = m_codeSystemsOf(ComboBoxItemType->currentData().toInt());
        ShowEcItemTypeCodeSystems(*m_codeValues, *codeSystems);
        CodeValues->Reload();
    }
    GroupBoxReimbursement->setVisible(ReimbursementApplies());
    // Showing or hiding the group changes the space needed, so the dialog is fitted to its
    // contents again.
    adjustSize();
}

// The helpers work with m_primFuncPara, the dialog's own copy, so the row is not touched before
// StoreRow. Kilometer and travel reimbursement share one helper and differ only in the flag passed
// to it.
void TZVEditEcItem::EditFunctionDetails()
{
    const int function = ComboBoxFunction->currentData().toInt();
    if (function == kFreePass)
        EditFreePassDetails(m_primFuncPara, m_freePassItems, this);
    else if (function == kPerKilometer || function == kTravel)
        EditKilometerDetails(m_primFuncPara, function == kPerKilometer, this);
}

bool EditEcItem(int& ecItemId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId, int& activeChange,
                const IXMLEcModuleCommonSettings& settings, int ecItemTypeId, const QString& extFilterValue)
{
    // Set before the first call that can fail, so the caller does not read an old value after a
    // cancel or an early failure.
    activeChange = 0;
    try {
        const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
        const FacadeDataSet itemTypes = facade.Call(ticket, EcAdminFacade::GetEcItemTypes, ecModuleId);
        // Without item types accept could never succeed, as it demands a selected type, so the
        // dialog is not opened at all.
        if (itemTypes->IsEmpty()) {
            ShowMessageDlg(QObject::tr("No item types defined!"), MsgDlgType::mtCustom, mbOK);
            return false;
        }
        const FacadeDataSet paymentTypes = facade.Call(ticket, EcAdminFacade::GetPaymentTypes, ecModuleId, 0);
        const FacadeDataSet module = facade.Call(ticket, EcAdminFacade::GetEcModule, ecModuleId);
        const TEcItemContext context{ecModuleId, module->FieldByName(kMainEcItemTypeID).AsInteger(),
                                     settings->ApplicationType() == QLatin1String("SWEPRIVATE"), settings->ExtFilterCaption()};
        const FacadeDataSet row = RecordToEdit(facade, ticket,
                                               {EcAdminFacade::GetNewEcItem, EcAdminFacade::GetEcItem, EcAdminFacade::SaveEcItem},
                                               ecItemId, isNew, ecModuleId, QObject::tr("Item not found!"));
        if (isNew) {
            // RecordToEdit has already supplied the row of a new item, so it is opened with Edit
            // and not appended again. The starting values set here are what LoadRow then shows.
            row->Edit();
            row->FieldByName(kAckumulate).SetAsBoolean(true);
            row->FieldByName(kNetCompensation).SetAsBoolean(settings->NetCompensationAsDefault());
            row->FieldByName(kCompLevel).SetAsInteger(1);
            // A blank filter value from the caller leaves the one in the row alone.
            if (!extFilterValue.trimmed().isEmpty())
                row->FieldByName(kExtFilterValue).SetAsString(extFilterValue.trimmed());
            row->Post();
        }
        // Read before StoreRow overwrites the flag, as ActiveChangeOf compares the state before
        // and after.
        const bool wasActive = row->FieldByName(kActive).AsBoolean();
        TZVEditEcItem dialog(context, *itemTypes, *paymentTypes, QApplication::activeWindow());
        const FacadeDataSet items = facade.Call(ticket, EcAdminFacade::GetEcItems, ecModuleId);
        QList<std::pair<QString, QString>> freePassItems;
        for (items->First(); !items->Eof(); items->Next()) {
            // Collects name and tag of the active free-pass items, which the dialog hands on to
            // EditFreePassDetails.
            if (items->FieldByName(kActive).AsBoolean() && items->FieldByName(kPrimaryFunction).AsInteger() == kFreePass)
                freePassItems.append({items->FieldByName(kName).AsString(), items->FieldByName(kTag).AsString()});
        }
        dialog.SetFreePassItems(freePassItems);
        TEcCodeValueData codeValues;
        // A new item has no code values of its own yet, so 0 is passed instead of whatever
        // ecItemId holds.
        LoadEcItemCodeValues(codeValues, serverName, ticket, isNew ? 0 : ecItemId, ecModuleId);
        // The lambda holds the facade and the ticket by reference, so it must not be used after
        // this function returns.
        dialog.SetCodeValues(codeValues, [&](int typeId) {
            return facade.Call(ticket, EcCodeSystemFacade::GetEcItemTypeCodeSystems, typeId);
        });
        dialog.LoadRow(*row, isNew, ecItemTypeId);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        row->Edit();
        dialog.StoreRow(*row);
        row->Post();
        const int saved = facade.Call(ticket, EcAdminFacade::SaveEcItem, FacadeDelta(*row));
        // Must come before the code values are saved, since they are stored under ecItemId.
        if (isNew)
            ecItemId = saved;
        // Worked out as soon as the item itself is saved, so both the id and this change are
        // correct for the caller even if saving the code values fails and the answer is false.
        activeChange = ActiveChangeOf(isNew, wasActive, row->FieldByName(kActive).AsBoolean());
        SaveEcCodeValues(codeValues, EcCodeObjectKind::eokItem, serverName, ticket, ecItemId, kEcItemID);
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
