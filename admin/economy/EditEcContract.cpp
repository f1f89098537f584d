/*
 * Edits one agreement in a dialog around a single data set row. Loading fetches or appends the row
 * and puts it into edit state, showing it copies the fields into the widgets, and storing copies
 * the widgets back before the row is posted and its changes are sent. The counter-party buttons
 * write into the row directly, so their effect waits for the next save. Units follow two paths: a
 * picked unit lives only in the list box until OK writes it, while a deleted one is detached
 * through the facade at once. Saving the agreement must come before writing its units, because a
 * new agreement gets its id from that save.
 */
#include "EditEcContract.h"

#include "AddressFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Clock.h"
#include "DateUtils.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EcMoney.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "RegisterDialogs.h"
#include "ValueChoices.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>
#include <stdexcept>

namespace qor {

using namespace EcAgreementFacade::Fields;
namespace agreements = EcAgreementFacade;

namespace {

// Bounds of the reset year spin box. QSpinBox clamps to them, so StoreRow can only write a year
// from 2007 to 2030.
constexpr int kFirstResetYear = 2007;
constexpr int kLastResetYear = 2030;
// Used by CurrentResetYear: a reset year that lies up to this many years back is kept as it is.
constexpr int kResetYearsKept = 5;

// The amount rounded to hundredths, "1234,50" in the user's locale.
QString CurrencyText(qint64 raw)
{
    // The raw value counts ten-thousandths, so dividing by 100 gives hundredths. Integer division
    // cuts towards zero, hence the 50 added with the sign of the amount, which rounds halves away
    // from zero: 12345678 becomes 123457 and shows as 1234 and 57 hundredths, and -50 becomes -1.
    const qint64 cents = (raw + (raw < 0 ? -50 : 50)) / 100;
    const qint64 whole = cents / 100;
    // Between -1 and 0 the whole part is 0, which prints without a sign, so the minus is added by
    // hand. For -150 hundredths the whole part is -1 and brings its own.
    const QString sign = cents < 0 && whole == 0 ? QStringLiteral("-") : QString();
    // The remainder of a negative number is negative in C++, hence qAbs. Padding to two digits
    // makes 5 hundredths read 05.
    return sign + QString::number(whole) + QLocale().decimalPoint() +
           QStringLiteral("%1").arg(qAbs(cents % 100), 2, 10, QLatin1Char('0'));
}

QLineEdit* NewTextEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

QSpinBox* NewSpinEdit(QWidget* parent, const QString& name, int low, int high)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(low, high);
    return spin;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons inside a QDialog are auto-default, so without this the Enter key could press
    // Add or Clear instead of OK.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Only a strictly later month counts as still to come: on 15 March 2024 start month 3 gives 1
// March 2024 and start month 4 gives 1 April 2023. The month must be 1 to 12, or the QDate is
// invalid; the spin box keeps to that range.
QDate AccumulationStart(const QDate& today, int startMonth)
{
    return QDate(startMonth > today.month() ? today.year() - 1 : today.year(), startMonth, 1);
}

// With 2024 as the current year, 2019 is exactly five years back and stays, while 2018 becomes
// 2025.
int CurrentResetYear(int resetYear, int currentYear)
{
    return resetYear < currentYear - kResetYearsKept ? currentYear + 1 : resetYear;
}

std::optional<int> AgreementIdFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The edit's validator lets through blanks between digits and up to 19 characters, so "12 34"
    // or a number above 2147483647 can arrive here. toInt refuses both, and StoreRow shows the
    // exception's text.
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok)
        throw std::runtime_error(QObject::tr("'%1' is not a valid integer value").arg(trimmed).toStdString());
    return value;
}

// Creates and connects the widgets first and loads last, because LoadAgreement fills the widgets
// through ShowStatus. ListUnits has to follow it, as it goes by m_ecContractId, which
// LoadAgreement sets to 0 when no stored row was found.
TFormEditEcContract::TFormEditEcContract(const FacadeSession& session, int ecContractId, int ecModuleId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEditEcContract")), m_session(session), m_ecContractId(ecContractId),
      m_ecModuleId(ecModuleId)
{
    setWindowTitle(tr("Edit agreement"));
    cxDBTextEditName = NewTextEdit(this, QStringLiteral("cxDBTextEditName"), agreements::kAgreementNameSize);
    cxMaskEditAgreementID = NewTextEdit(this, QStringLiteral("cxMaskEditAgreementID"), 19);
    // Digits and blanks only, so a minus sign cannot be typed. The size of the number is checked
    // later, in AgreementIdFromText.
    cxMaskEditAgreementID->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,19}")), cxMaskEditAgreementID));
    cxDBTextEditAgreementCode = NewTextEdit(this, QStringLiteral("cxDBTextEditAgreementCode"), agreements::kAgreementCodeSize);
    EditReimbursementLimit1 = NewEcMoneyEdit(this, QStringLiteral("cxDBCurrencyEditReimbursementLimit1"));
    EditReimbursementLimit2 = NewEcMoneyEdit(this, QStringLiteral("cxDBCurrencyEditReimbursementLimit2"));
    EditInitialReimbursement = NewEcMoneyEdit(this, QStringLiteral("cxDBCurrencyEditInitialReimbursement"));
    SpinEditStartMonth = NewSpinEdit(this, QStringLiteral("cxDBSpinEditStartMonth"), 1, 12);
    SpinEditResetYear = NewSpinEdit(this, QStringLiteral("cxDBSpinEditResetYear"), kFirstResetYear, kLastResetYear);
    CheckBoxActive = new QCheckBox(tr("Active"), this);
    CheckBoxActive->setObjectName(QStringLiteral("cxDBCheckBoxActive"));
    CheckBoxManualLevelShift = new QCheckBox(tr("Manual shift of reimbursement level"), this);
    CheckBoxManualLevelShift->setObjectName(QStringLiteral("cxDBCheckBoxManualLevelShift"));
    // Hidden but still in use: the box carries the row's flag from ShowStatus to StoreRow and
    // decides whether the level box is enabled.
    CheckBoxManualLevelShift->hide();
    ComboBoxReimbLevel = NewValueChoice(this, QStringLiteral("ComboBoxReimbLevel"));
    ComboBoxReimbLevel->addItem(tr("Level 1. Reimbursement limit 1 ha not been reached"), 1);
    ComboBoxReimbLevel->addItem(tr("Level 2. Reimbursement limit 1 has been reached"), 2);
    ComboBoxReimbLevel->addItem(tr("Level 3. Reimbursement limit 2 has been reached"), 3);
    LabelAckFrom = new QLabel(this);
    LabelAckFrom->setObjectName(QStringLiteral("LabelAckFrom"));
    LabelAckReimbursement = new QLabel(this);
    LabelAckReimbursement->setObjectName(QStringLiteral("LabelAckReimbursement"));
    LabelCounterParty = new QLabel(this);
    LabelCounterParty->setObjectName(QStringLiteral("LabelCounterParty"));
    cxListBoxEcUnit = new QListWidget(this);
    cxListBoxEcUnit->setObjectName(QStringLiteral("cxListBoxEcUnit"));

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), cxDBTextEditName);
    fields->addRow(tr("Agreement ID:"), cxMaskEditAgreementID);
    fields->addRow(tr("Agreement code:"), cxDBTextEditAgreementCode);
    fields->addRow(tr("Reimbursement limit 1:"), EditReimbursementLimit1);
    fields->addRow(tr("Reimbursement limit 2:"), EditReimbursementLimit2);
    fields->addRow(tr("Initial reimbursement:"), EditInitialReimbursement);
    fields->addRow(tr("Month:"), SpinEditStartMonth);
    auto* reset = new QHBoxLayout();
    reset->addWidget(new QLabel(tr("Reset ack reimb at:"), this));
    reset->addWidget(new QLabel(tr("Year:"), this));
    reset->addWidget(SpinEditResetYear);
    fields->addRow(reset);
    fields->addRow(QString(), CheckBoxActive);
    fields->addRow(QString(), CheckBoxManualLevelShift);
    fields->addRow(tr("Current reimbursement level:"), ComboBoxReimbLevel);
    fields->addRow(LabelAckFrom, LabelAckReimbursement);

    auto* funding = new QGroupBox(tr("Responsible for funding"), this);
    auto* fundingRow = new QHBoxLayout(funding);
    QPushButton* addParty = NewButton(funding, QStringLiteral("ButtonAddCounterParty"), tr("Add"));
    QPushButton* clearParty = NewButton(funding, QStringLiteral("ButtonClearCounterParty"), tr("Clear"));
    fundingRow->addWidget(LabelCounterParty, 1);
    fundingRow->addWidget(addParty);
    fundingRow->addWidget(clearParty);

    auto* specialties = new QGroupBox(tr("Specialty:"), this);
    auto* specialtyRow = new QHBoxLayout(specialties);
    auto* specialtyButtons = new QVBoxLayout();
    QPushButton* addUnit = NewButton(specialties, QStringLiteral("ButtonAddEcUnit"), tr("Add"));
    QPushButton* deleteUnit = NewButton(specialties, QStringLiteral("ButtonDeleteEcUnit"), tr("Delete"));
    specialtyButtons->addWidget(addUnit);
    specialtyButtons->addWidget(deleteUnit);
    specialtyButtons->addStretch();
    specialtyRow->addWidget(cxListBoxEcUnit, 1);
    specialtyRow->addLayout(specialtyButtons);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with the apply role triggers neither accepted nor rejected of the button box, so it
    // needs its own clicked connection and leaves the dialog open.
    ButtonApply = buttons->addButton(tr("Apply"), QDialogButtonBox::ApplyRole);
    ButtonApply->setObjectName(QStringLiteral("ButtonApply"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(funding);
    layout->addWidget(specialties);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TFormEditEcContract::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFormEditEcContract::reject);
    connect(ButtonApply, &QPushButton::clicked, this, &TFormEditEcContract::Apply);
    connect(addParty, &QPushButton::clicked, this, &TFormEditEcContract::AddCounterParty);
    connect(clearParty, &QPushButton::clicked, this, &TFormEditEcContract::ClearCounterParty);
    connect(addUnit, &QPushButton::clicked, this, &TFormEditEcContract::AddSpecialties);
    connect(deleteUnit, &QPushButton::clicked, this, &TFormEditEcContract::DeleteSpecialty);
    connect(CheckBoxManualLevelShift, &QCheckBox::toggled, ComboBoxReimbLevel, &QComboBox::setEnabled);

    LoadAgreement(ecContractId);
    ListUnits();
}

// Replaces m_row and leaves the new one in edit state, which ShowStatus, StoreRow and the
// counter-party buttons all need in order to write fields. Id 0, or an id that yields no row,
// starts a new agreement.
void TFormEditEcContract::LoadAgreement(int ecContractId)
{
    // The call is made for id 0 as well, because the data set it returns is the one the new row is
    // appended to.
    m_row = FacadeProxy::Call(m_session, agreements::GetEcContract, ecContractId);
    if (ecContractId == 0 || m_row->RecordCount() == 0) {
        m_row->Append();
        m_row->FieldByName(kEcModuleID).SetAsInteger(m_ecModuleId);
        m_row->FieldByName(kActive).SetAsBoolean(true);
        for (const QString& amount : {kAckReimbursement, kReimbursementLimit1, kReimbursementLimit2, kInitialReimbursement})
            m_row->FieldByName(amount).SetAsCurrencyRaw(0);
        m_row->FieldByName(kStartMonth).SetAsInteger(1);
        m_row->FieldByName(kManualLevelShift).SetAsBoolean(false);
        m_row->FieldByName(kCurrentReimbLevel).SetAsInteger(1);
        // Next year, the same value CurrentResetYear puts in place of an outdated one.
        m_row->FieldByName(kResetYear).SetAsInteger(Today().year() + 1);
        m_row->Post();
        // 0 marks an agreement that is not stored yet. ListUnits then has nothing to fetch, and
        // SaveAgreement replaces the 0 with the id it is given.
        m_ecContractId = 0;
    }
    // Reached for a stored row and for the freshly posted new one alike, so both are open for
    // writing from here on.
    m_row->Edit();
    ShowStatus();
}

void TFormEditEcContract::ShowStatus()
{
    DataSet& row = *m_row;
    const QDate today = Today();
    // The adjusted year is written into the row itself, and the spin box below reads it from
    // there. This is why the row must be in edit state before ShowStatus is called.
    row.FieldByName(kResetYear).SetAsInteger(CurrentResetYear(row.FieldByName(kResetYear).AsInteger(), today.year()));
    cxDBTextEditName->setText(row.FieldByName(kName).AsString());
    const Field& agreementId = row.FieldByName(kAgreementID);
    // A null id is shown as blank and not as 0, since StoreRow turns a blank text back into null.
    cxMaskEditAgreementID->setText(agreementId.IsNull() ? QString() : QString::number(agreementId.AsInteger()));
    cxDBTextEditAgreementCode->setText(row.FieldByName(kAgreementCode).AsString());
    EditReimbursementLimit1->setText(EcMoneyEditText(row.FieldByName(kReimbursementLimit1).AsCurrencyRaw()));
    EditReimbursementLimit2->setText(EcMoneyEditText(row.FieldByName(kReimbursementLimit2).AsCurrencyRaw()));
    EditInitialReimbursement->setText(EcMoneyEditText(row.FieldByName(kInitialReimbursement).AsCurrencyRaw()));
    SpinEditStartMonth->setValue(row.FieldByName(kStartMonth).AsInteger());
    SpinEditResetYear->setValue(row.FieldByName(kResetYear).AsInteger());
    CheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
    CheckBoxManualLevelShift->setChecked(row.FieldByName(kManualLevelShift).AsBoolean());
    // The toggled signal comes only when the check mark changes, so the enabled state is also set
    // here for a flag that already had the loaded value.
    ComboBoxReimbLevel->setEnabled(CheckBoxManualLevelShift->isChecked());
    SelectValue(*ComboBoxReimbLevel, row.FieldByName(kCurrentReimbLevel).AsInteger());
    // The raw amounts are added before rounding, so the sum is rounded only once: 40 and 40 give
    // 80, which shows as one hundredth, while each alone would round to zero. The label and the
    // date below follow the loaded row and do not move with later edits until Apply loads again.
    LabelAckReimbursement->setText(CurrencyText(row.FieldByName(kAckReimbursement).AsCurrencyRaw() +
                                                row.FieldByName(kInitialReimbursement).AsCurrencyRaw()));
    const QDate start = AccumulationStart(today, SpinEditStartMonth->value());
    LabelAckFrom->setText(tr("Ackumulated reimbursement from %1:").arg(DateToShortStr(start)));
    ShowCounterParty();
}

// Looks the name up by the address id in the row, so it must be called again after that id
// changes. The label is cleared first and therefore stays empty for a null id, an id of 0 or less,
// or an address that yields no row.
void TFormEditEcContract::ShowCounterParty()
{
    const Field& address = m_row->FieldByName(kAddressID);
    LabelCounterParty->clear();
    if (address.IsNull() || address.AsInteger() <= 0)
        return;
    const FacadeDataSet rows = FacadeProxy::Call(m_session, AddressFacade::GetAddress, address.AsInteger());
    if (rows->RecordCount() > 0)
        LabelCounterParty->setText(rows->FieldByName(QString(AddressFacade::Fields::kName)).AsString());
}

// Rebuilds the list from the stored units alone. Entries that were picked but not saved exist only
// in the list box and do not survive this call.
void TFormEditEcContract::ListUnits()
{
    cxListBoxEcUnit->clear();
    if (m_ecContractId == 0)
        return;
    const FacadeDataSet units = FacadeProxy::Call(m_session, agreements::GetEcContractUnits, m_ecContractId);
    for (const TNamedId& unit : NamedIdsOf(*units, kName, kEcUnitID)) {
        // Creating the item with the list as its parent appends it and gives the list ownership.
        // The unit id kept under Qt::UserRole is what SaveAll, AddSpecialties and DeleteSpecialty
        // read back.
        auto* entry = new QListWidgetItem(unit.name, cxListBoxEcUnit);
        entry->setData(Qt::UserRole, unit.id);
    }
}

// Copies the widgets into the row without posting it. The conversions that can fail come first;
// when one does, the row stays in edit state and a corrected attempt simply overwrites the fields
// already set.
bool TFormEditEcContract::StoreRow()
{
    DataSet& row = *m_row;
    try {
        const std::optional<int> agreementId = AgreementIdFromText(cxMaskEditAgreementID->text());
        if (agreementId)
            row.FieldByName(kAgreementID).SetAsInteger(*agreementId);
        else
            row.FieldByName(kAgreementID).Clear();
        StoreEcMoney(row.FieldByName(kReimbursementLimit1), *EditReimbursementLimit1);
        StoreEcMoney(row.FieldByName(kReimbursementLimit2), *EditReimbursementLimit2);
        StoreEcMoney(row.FieldByName(kInitialReimbursement), *EditInitialReimbursement);
    } catch (const std::runtime_error& failure) {
        ShowMessageDlg(QString::fromStdString(failure.what()), MsgDlgType::mtError, mbOK);
        return false;
    }
    row.FieldByName(kName).SetAsString(cxDBTextEditName->text());
    row.FieldByName(kAgreementCode).SetAsString(cxDBTextEditAgreementCode->text());
    row.FieldByName(kStartMonth).SetAsInteger(SpinEditStartMonth->value());
    row.FieldByName(kResetYear).SetAsInteger(SpinEditResetYear->value());
    row.FieldByName(kActive).SetAsBoolean(CheckBoxActive->isChecked());
    row.FieldByName(kManualLevelShift).SetAsBoolean(CheckBoxManualLevelShift->isChecked());
    return true;
}

// Posts the row and sends its changes. Posting ends the edit state, so work can go on only after
// another LoadAgreement, as in Apply. The id taken over here is the one SaveAll then writes into
// the units.
void TFormEditEcContract::SaveAgreement()
{
    m_row->Post();
    // An unchanged agreement saves nothing and answers no id.
    if (const int saved = FacadeProxy::Call(m_session, agreements::SaveEcContract, FacadeDelta(*m_row)); saved > 0)
        m_ecContractId = saved;
}

// Saves without closing the dialog, then loads the row again under the id just saved, which shows
// the stored values and restores the edit state. The listed units are neither written nor
// refreshed here; picked ones stay in the list until OK.
void TFormEditEcContract::Apply()
{
    if (!StoreRow())
        return;
    try {
        SaveAgreement();
        LoadAgreement(m_ecContractId);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

bool TFormEditEcContract::SaveAll()
{
    if (!StoreRow())
        return false;
    try {
        // Must run before the units are written: a new agreement has id 0 until it is saved, and 0
        // is the value DeleteSpecialty uses to detach a unit.
        SaveAgreement();
        // Writes the id into each listed unit, whether it was there before or has just been
        // picked. Every unit is a call of its own, so those ahead of a failing one have already
        // been sent.
        for (int i = 0; i < cxListBoxEcUnit->count(); ++i)
            FacadeProxy::Call(m_session, agreements::SetEcUnitContract, cxListBoxEcUnit->item(i)->data(Qt::UserRole).toInt(),
                              m_ecContractId);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
    return true;
}

// The base class accept is reached only after SaveAll succeeded, so an accepted dialog means a
// stored agreement. In the other cases the dialog stays open with the input intact.
void TFormEditEcContract::accept()
{
    if (cxDBTextEditName->text().trimmed().isEmpty()) {
        ShowMessageDlg(tr("Name can not be empty."), MsgDlgType::mtError, mbOK);
        return;
    }
    if (SaveAll())
        TZVStoredPosForm::accept();
}

// Puts the chosen units into the list box only. They are tied to the agreement when OK runs
// SaveAll, so Cancel drops them.
void TFormEditEcContract::AddSpecialties()
{
    try {
        TZVAddItemList picker(this);
        picker.SetCaption(tr("Add specialty"));
        picker.SetLabel(tr("Specialty"));
        picker.SetFields(kName, kEcUnitID);
        // Units already listed are offered no more.
        FacadeDataSet listed = FacadeProxy::Call(m_session, agreements::GetEcContractUnits, 0);
        // The rows come from the list box and not from the stored units, so a unit picked earlier
        // but not saved yet also counts as listed.
        for (int i = 0; i < cxListBoxEcUnit->count(); ++i) {
            listed->Append();
            listed->FieldByName(kEcUnitID).SetAsInteger(cxListBoxEcUnit->item(i)->data(Qt::UserRole).toInt());
            listed->FieldByName(kName).SetAsString(cxListBoxEcUnit->item(i)->text());
            listed->Post();
        }
        picker.SetEntries(FacadeProxy::Call(m_session, EcAdminFacade::GetEcUnits, m_ecModuleId), std::move(listed));
        if (picker.exec() != QDialog::Accepted)
            return;
        for (const TNamedId& unit : picker.Result()) {
            // An answer below 1 means the unit has no agreement, and this agreement's own id needs
            // no question. For a new agreement m_ecContractId is 0, so an agreement found here
            // always counts as another one. Answering no skips this unit and goes on with the
            // next.
            const int agreement = FacadeProxy::Call(m_session, agreements::GetEcUnitContract, unit.id);
            if (agreement >= 1 && agreement != m_ecContractId &&
                MessageDlgWithCaption(tr("Adding specialty"),
                                      tr("Selected specialty %1 is connected to other contract. Do you want to change "
                                         "to current contract?")
                                          .arg(unit.name),
                                      MsgDlgType::mtConfirmation, mbYesNo, 0, 0) != mrYes)
                continue;
            auto* entry = new QListWidgetItem(unit.name, cxListBoxEcUnit);
            entry->setData(Qt::UserRole, unit.id);
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// Detaches the selected unit at once by giving it agreement 0, so Cancel does not bring it back.
// Without a selected entry nothing happens.
void TFormEditEcContract::DeleteSpecialty()
{
    QListWidgetItem* entry = cxListBoxEcUnit->currentItem();
    if (!entry)
        return;
    try {
        FacadeProxy::Call(m_session, agreements::SetEcUnitContract, entry->data(Qt::UserRole).toInt(), 0);
        ListUnits();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TFormEditEcContract::AddCounterParty()
{
    try {
        TZVAddAddress picker(this);
        picker.Load(m_session.serverName, m_session.ticket);
        if (picker.exec() != QDialog::Accepted)
            return;
        // Accepting the picker without an address clears the counter-party, just as the Clear
        // button does.
        if (picker.AddressID() > 0)
            m_row->FieldByName(kAddressID).SetAsInteger(picker.AddressID());
        else
            m_row->FieldByName(kAddressID).Clear();
        ShowCounterParty();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// Changes only the row and the label; the null address id is sent with the next Apply or OK.
void TFormEditEcContract::ClearCounterParty()
{
    m_row->FieldByName(kAddressID).Clear();
    LabelCounterParty->clear();
}

// For a new agreement the id is passed as 0, whatever ecContractId holds. The constructor already
// loads data, so it stands inside the try: a failed load shows its message and answers false
// before a dialog appears.
bool EditEcContract(int ecContractId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    try {
        TFormEditEcContract dialog(FacadeSession{serverName, ticket}, isNew ? 0 : ecContractId, ecModuleId,
                                   QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
