/*
 * Lets the user choose receiver, comment, delivery location and fee for prescriptions to be sent,
 * and accepts only a complete choice. On showing, the prescriber's settings are loaded first,
 * because their pharmacy lists decide which receivers are offered. ReceiverID then drives the
 * rest: a change of receiver updates the delivery field, the error panel and the OK button, in
 * that order. Callbacks supply the error text and take the fee, the reminder and the receiver to
 * remember. The sending itself is left to the caller, who reads the results through the getters.
 */
#include "FormPrescSend.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FormCheckPassword.h"
#include "MessageDialogs.h"
#include "PartySession.h"
#include "PrescSVFacade.h"
#include "ZVParty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpTopic = 1017;
constexpr int kMaxTextLength = 35;
constexpr int kMaxFee = 999;
// Fixed heights of the three stacked blocks, from which UpdateErrorPanel computes the window: 339
// without errors, 479 with them, plus any extra height.
constexpr int kChoicesHeight = 293;
constexpr int kErrorPanelHeight = 140;
constexpr int kButtonsHeight = 46;
const QString kMessageType = QStringLiteral("QorPrescriptionSv");

// Which pharmacies FillReceivers offers: those on neither list, those on the delegate list, or all
// but the delegates. These values are separate from the Kind of a pharmacy.
enum ReceiverMode { kOnlyUnlisted = 1, kDelegates = 4, kNormal = 8 };

// Trims the lines because they are compared as exact strings with address numbers. "\r\n" comes
// first in the pattern so that it counts as one break: "12\r\n 34 " gives "12" and "34". Empty
// lines are dropped before trimming, so a line of blanks stays as an empty string.
QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

// Typing stops at the length a message field takes; a text the caller puts in is kept whole and
// refused on OK.
void LimitTypedLength(QLineEdit& edit)
{
    // A validator rather than setMaxLength, which would also cut texts set by code.
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^.{0,%1}$").arg(kMaxTextLength),
                                                                         QRegularExpression::DotMatchesEverythingOption),
                                                      &edit));
}

void Warn(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtWarning, mbOK);
}

} // namespace

TPrescSendContext SendContextOf(const TZVParty& party, const QString& loginName)
{
    return {PartySession(&party), party.CareLiable().ID(), party.Patient().CodeNumberType(), loginName};
}

// Builds controls only. Nothing is asked of the server before showEvent or PrepareSend.
TZVPrescSvSend::TZVPrescSvSend(QWidget* owner, TPrescSendContext context, TPrescSendDefaults defaults)
    : TZVStoredPosForm(owner, QStringLiteral("ZVPrescSvSend")), m_context(std::move(context)), m_defaults(std::move(defaults))
{
    setWindowTitle(tr("Send prescription forms"));
    SetHelpContext(kHelpTopic);
    BuildControls();
}

void TZVPrescSvSend::BuildControls()
{
    // Returns the widget with its own type, so that creating, naming and assigning fit in one
    // expression.
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    m_choices = new QWidget(this);
    lstPrescriptions = named(new QListWidget(m_choices), "lstPrescriptions");
    edtComment = named(new QLineEdit(m_choices), "edtComment");
    chkDeliveryLocation = named(new QCheckBox(tr("Use alternative delivery location:"), m_choices), "chkDeliveryLocation");
    edtDeliveryLocation = named(new QLineEdit(m_choices), "edtDeliveryLocation");
    edtDeliveryLocation->setEnabled(false);
    LimitTypedLength(*edtComment);
    LimitTypedLength(*edtDeliveryLocation);
    cmbReceiver = named(new QComboBox(m_choices), "cmbReceiver");
    chkFee = named(new QCheckBox(tr("Prescription fee"), m_choices), "chkFee");
    edtFee = named(new QLineEdit(m_choices), "edtFee");
    // Wider than the real limit on purpose of the check: 1500 can be typed, and ValidateFee then
    // explains the maximum and restores the last good fee.
    edtFee->setValidator(new QIntValidator(0, 99999, edtFee));
    edtFee->setEnabled(false);
    chkPrintReminder = named(new QCheckBox(tr("Print reminder"), m_choices), "chkPrintReminder");
    auto* choices = new QFormLayout(m_choices);
    choices->addRow(new QLabel(tr("Prescriptions to send:"), m_choices));
    choices->addRow(lstPrescriptions);
    choices->addRow(tr("Prescribers comment:"), edtComment);
    choices->addRow(chkDeliveryLocation, edtDeliveryLocation);
    choices->addRow(tr("Receiver:"), cmbReceiver);
    choices->addRow(chkFee, edtFee);
    choices->addRow(chkPrintReminder);

    pnlError = named(new QWidget(this), "pnlError");
    memError = named(new QPlainTextEdit(pnlError), "memError");
    memError->setReadOnly(true);
    auto* errors = new QVBoxLayout(pnlError);
    errors->addWidget(new QLabel(tr("Prescription message error:"), pnlError));
    errors->addWidget(memError);
    pnlError->hide();

    m_buttons = new QWidget(this);
    btnOK = named(new QPushButton(tr("OK"), m_buttons), "btnOK");
    btnOK->setDefault(true);
    // Stays off until showEvent has filled the receivers and the error text.
    btnOK->setEnabled(false);
    auto* cancel = named(new QPushButton(tr("Cancel"), m_buttons), "btnCancel");
    auto* help = named(new QPushButton(tr("Help"), m_buttons), "btnHelp");
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_choices);
    layout->addWidget(pnlError);
    layout->addWidget(m_buttons);

    connect(cmbReceiver, &QComboBox::currentIndexChanged, this, &TZVPrescSvSend::ReceiverChanged);
    connect(edtDeliveryLocation, &QLineEdit::textChanged, this, &TZVPrescSvSend::UpdateOkButton);
    // FillReceivers blocks the combo's signals, so the change of receiver has to be announced by
    // hand.
    connect(chkDeliveryLocation, &QCheckBox::clicked, this, [this] {
        FillReceivers();
        ReceiverChanged();
    });
    connect(chkFee, &QCheckBox::clicked, this, &TZVPrescSvSend::FeeClicked);
    connect(edtFee, &QLineEdit::editingFinished, this, &TZVPrescSvSend::FeeClicked);
    connect(btnOK, &QPushButton::clicked, this, &TZVPrescSvSend::OkPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

// Reads the settings once per dialog, whether showEvent or PrepareSend comes first. Unless exactly
// one row comes back, the lists and the password flag keep their initial values.
void TZVPrescSvSend::LoadPrescriberSettings()
{
    if (m_settingsLoaded)
        return;
    m_settingsLoaded = true;
    auto settings = FacadeProxy::Call(m_context.session, PrescSVFacade::GetPrescriberSettings, m_context.careLiableUserId,
                                      m_context.session.unitId);
    if (settings->RecordCount() != 1)
        return;
    settings->First();
    m_centralPharmacies = Lines(settings->FieldByName(PrescSVFacade::Fields::kCentralPharmacyList).AsString());
    m_delegatePharmacies = Lines(settings->FieldByName(PrescSVFacade::Fields::kDelegatePharmacyList).AsString());
    m_passwordRequired = settings->FieldByName(PrescSVFacade::Fields::kPasswordRequired).AsBoolean();
}

// Returns true when the caller may go on: at once if no password is required, otherwise after the
// password dialog was accepted. It loads the settings itself and so does not rely on the dialog
// having been shown.
bool TZVPrescSvSend::PrepareSend()
{
    LoadPrescriberSettings();
    if (!m_passwordRequired)
        return true;
    TZVCheckPassword check(this, m_context.session, m_context.loginName);
    return check.exec() == QDialog::Accepted;
}

// Rebuilds the combo and m_receivers in step, so that an index means the same pharmacy in both. It
// ends on the first entry, or on none if nothing fits.
void TZVPrescSvSend::FillReceivers()
{
    ReceiverMode mode = kNormal;
    QStringList tested;
    if (m_context.patientCodeNumberType == QLatin1StringView("B")) {
        mode = kOnlyUnlisted;
        tested = m_centralPharmacies + m_delegatePharmacies;
    }
    // Tested last, so an alternative delivery location overrides the mode set for the patient's
    // code type.
    if (chkDeliveryLocation->isChecked()) {
        mode = kDelegates;
        tested = m_delegatePharmacies;
    }
    auto rows = FacadeProxy::Call(m_context.session, PrescSVFacade::GetMessageReceivers, kMessageType);
    // Without this, clearing and adding entries would run ReceiverChanged on a half-filled list
    // and overwrite ReceiverID.
    const QSignalBlocker quiet(cmbReceiver);
    m_receivers.clear();
    cmbReceiver->clear();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (rows->FieldByName(PrescSVFacade::Fields::kEID).AsString().isEmpty())
            continue;
        const int addressId = rows->FieldByName(PrescSVFacade::Fields::kAddressID).AsInteger();
        const QString id = QString::number(addressId);
        // Kind 0 leaves the pharmacy out. With 12 on the central list, 34 on the delegate list and
        // 56 on neither, normal mode offers 12 as kind 2 and 56 as kind 1, delegate mode just 34
        // as kind 4, and the unlisted mode just 56 as kind 1.
        int kind = 0;
        if (mode == kOnlyUnlisted)
            kind = tested.contains(id) ? 0 : 1;
        else if (mode == kDelegates)
            kind = tested.contains(id) ? 4 : 0;
        else if (!m_delegatePharmacies.contains(id))
            kind = m_centralPharmacies.contains(id) ? 2 : 1;
        if (kind == 0)
            continue;
        m_receivers.append({addressId, kind});
        cmbReceiver->addItem(rows->FieldByName(QStringLiteral("Name")).AsString());
    }
    cmbReceiver->setCurrentIndex(m_receivers.isEmpty() ? -1 : 0);
}

// Points into m_receivers, so the result must not be kept across a FillReceivers. Null when
// nothing is selected.
const TPharmacy* TZVPrescSvSend::SelectedReceiver() const
{
    const int index = cmbReceiver->currentIndex();
    return index >= 0 && index < m_receivers.size() ? &m_receivers[index] : nullptr;
}

// Sets fee, receiver and reminder back to the defaults on each show. The settings must come before
// FillReceivers, and the list must be filled before the remembered receiver can be looked up in
// it.
void TZVPrescSvSend::showEvent(QShowEvent* event)
{
    if (m_context.patientCodeNumberType == QLatin1StringView("B"))
        chkDeliveryLocation->setEnabled(false);
    LoadPrescriberSettings();
    FillReceivers();
    edtFee->setText(QString::number(m_defaults.PrescriberFee));
    m_lastFee = m_defaults.PrescriberFee;
    ReceiverID = m_defaults.MsgReceiver;
    chkPrintReminder->setChecked(m_defaults.MsgReminder);
    const auto remembered = std::find_if(m_receivers.begin(), m_receivers.end(),
                                         [this](const TPharmacy& pharmacy) { return pharmacy.AddressID == ReceiverID; });
    // A remembered receiver counts only while it is still offered; otherwise the first entry is
    // taken, or -1 for an empty list.
    if (ReceiverID > 0 && remembered != m_receivers.end()) {
        // The three updates below do the work of ReceiverChanged, so the signal would only repeat
        // it.
        const QSignalBlocker quiet(cmbReceiver);
        cmbReceiver->setCurrentIndex(int(remembered - m_receivers.begin()));
    } else {
        const TPharmacy* selected = SelectedReceiver();
        ReceiverID = selected ? selected->AddressID : -1;
    }
    UpdateDeliveryLocation();
    UpdateErrorPanel();
    UpdateOkButton();
    edtComment->setFocus();
    TZVStoredPosForm::showEvent(event);
}

void TZVPrescSvSend::ReceiverChanged()
{
    const TPharmacy* selected = SelectedReceiver();
    ReceiverID = selected ? selected->AddressID : -1;
    UpdateDeliveryLocation();
    UpdateErrorPanel();
    UpdateOkButton();
}

// Kinds 1 and 4 take a delivery location, kind 2 does not. Text already typed stays in the
// disabled field until OkPressed clears it.
void TZVPrescSvSend::UpdateDeliveryLocation()
{
    const TPharmacy* selected = SelectedReceiver();
    edtDeliveryLocation->setEnabled(selected && (selected->Kind == 1 || selected->Kind == 4));
}

// Fetches the errors for ReceiverID, which must be current, and grows or shrinks the window by the
// panel's height while keeping what the user added. At height 400 without errors, 400 - 293 - 46
// leaves 61 spare; with errors the window becomes 540, and 400 again once they are gone.
void TZVPrescSvSend::UpdateErrorPanel()
{
    m_choices->setFixedHeight(kChoicesHeight);
    pnlError->setFixedHeight(kErrorPanelHeight);
    m_buttons->setFixedHeight(kButtonsHeight);
    // Has to be computed before setVisible below, as it depends on whether the panel is part of
    // the present height.
    const int spare = std::max(0, height() - kChoicesHeight - kButtonsHeight - (pnlError->isVisible() ? kErrorPanelHeight : 0));
    memError->setPlainText(OnGetErrors ? OnGetErrors(ReceiverID) : QString());
    const bool errors = !memError->toPlainText().isEmpty();
    pnlError->setVisible(errors);
    resize(width(), spare + kChoicesHeight + kButtonsHeight + (errors ? kErrorPanelHeight : 0));
}

// Reads the error text from memError, so it must run after UpdateErrorPanel.
void TZVPrescSvSend::UpdateOkButton()
{
    bool enabled = SelectedReceiver() && memError->toPlainText().isEmpty();
    if (chkDeliveryLocation->isChecked() && edtDeliveryLocation->text().isEmpty())
        enabled = false;
    btnOK->setEnabled(enabled);
}

// Keeps m_lastFee as the last accepted number. An empty field fails the conversion and is treated
// like a fee above the maximum: warning, then the old value back.
void TZVPrescSvSend::ValidateFee()
{
    bool ok = false;
    const int fee = edtFee->text().toInt(&ok);
    if (ok && fee <= kMaxFee) {
        m_lastFee = fee;
        return;
    }
    Warn(tr("Max prescription fee is 999 kr."));
    edtFee->setText(QString::number(m_lastFee));
}

void TZVPrescSvSend::FeeClicked()
{
    // Comes first, so that the handler below gets a checked fee from Fee().
    ValidateFee();
    edtFee->setEnabled(chkFee->isChecked());
    if (m_onFeeChanged)
        m_onFeeChanged(Fee());
    // Asks for the errors again once the handler has had the new fee.
    UpdateErrorPanel();
    UpdateOkButton();
}

// Checks in order and stays open at the first objection. The lengths are tested again because
// texts set by code bypass the validators.
void TZVPrescSvSend::OkPressed()
{
    if (chkDeliveryLocation->isChecked() && edtDeliveryLocation->text().isEmpty()) {
        Warn(tr("Delivery location required."));
        return;
    }
    // A disabled field is not measured, since its text is dropped further down.
    if (edtDeliveryLocation->isEnabled() && edtDeliveryLocation->text().size() > kMaxTextLength) {
        Warn(tr("Delivery location excedds 35 character."));
        return;
    }
    if (edtComment->text().size() > kMaxTextLength) {
        Warn(tr("Prescribers comment excedds 35 character."));
        return;
    }
    // Runs after the text checks, so refused input does not trigger a reminder. A handler that
    // returns false keeps the dialog open; without a handler the reminder is skipped.
    if (chkPrintReminder->isChecked() && m_onPrintReminder && !m_onPrintReminder())
        return;
    // Makes DeliveryLocation() return an empty text for a receiver that takes none.
    if (!edtDeliveryLocation->isEnabled())
        edtDeliveryLocation->clear();
    if (m_defaults.RememberReceiver)
        m_defaults.RememberReceiver(ReceiverID);
    accept();
}

bool TZVPrescSvSend::FeeChecked() const
{
    return chkFee->isChecked();
}

// Gives the number even when the fee box is not ticked, so callers have to ask FeeChecked() as
// well. An empty field reads as 0.
int TZVPrescSvSend::Fee() const
{
    return edtFee->text().toInt();
}

QString TZVPrescSvSend::DeliveryLocation() const
{
    return edtDeliveryLocation->text();
}

QString TZVPrescSvSend::Comment() const
{
    return edtComment->text();
}

} // namespace qor
