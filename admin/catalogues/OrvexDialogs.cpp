/*
 * Builds four settings dialogs in code, without form files. The input widgets are public members:
 * a caller fills them after construction, runs the dialog and reads them back once it was
 * accepted, so nothing is loaded or stored here. Three dialogs accept on OK whatever was typed,
 * while the Gantu one first checks its input and keeps its sender edit in step with the chosen
 * service.
 */
#include "OrvexDialogs.h"

#include "AddressServiceFacades.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The parent owns the edit and deletes it, so callers just keep the plain pointer. Masking changes
// the display alone: text() still returns what was typed.
QLineEdit* NewEdit(QWidget* parent, const char* name, bool masked = false)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& caption, const char* name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

TFormOrvexInfo::TFormOrvexInfo(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormOrvexInfo"))
{
    setWindowTitle(tr("Orvex server info"));
    EditEAN = new QLineEdit(this);
    EditEAN->setObjectName(QStringLiteral("EditEAN"));
    // Lines are separated by a bare line feed in this widget, so a caller that stores another line
    // end has to convert both ways.
    MemoRootServer = new QPlainTextEdit(this);
    MemoRootServer->setObjectName(QStringLiteral("MemoRootServer"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Server EAN:"), EditEAN);
    fields->addRow(tr("Root server:"), MemoRootServer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    // The fields are not checked, so an empty EAN or server list reaches the caller as empty text.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

TFormMsgType::TFormMsgType(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormMsgType"))
{
    setWindowTitle(tr("Qor Message type"));
    LabelMessageType = new QLabel(this);
    LabelMessageType->setObjectName(QStringLiteral("LabelMessageType"));
    CheckBoxActive = NewCheckBox(this, tr("Active"), "CheckBoxActive");
    CheckBoxInstantSend = NewCheckBox(this, tr("Instant send"), "CheckBoxInstantSend");
    CheckBoxOwnerSend = NewCheckBox(this, tr("Owner send"), "CheckBoxOwnerSend");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button box creates its buttons itself, so they can be named only after it exists.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // A button box just emits signals and does not close its dialog, hence both connections.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelMessageType);
    layout->addWidget(CheckBoxActive);
    layout->addWidget(CheckBoxInstantSend);
    layout->addWidget(CheckBoxOwnerSend);
    layout->addWidget(buttons);
}

TFormCPSInfo::TFormCPSInfo(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormCPSInfo"))
{
    setWindowTitle(tr("CPS Properties"));
    EditHCOID = NewEdit(this, "EditHCOID");
    EditCPSTicket = NewEdit(this, "EditCPSTicket", true);
    EditURL = NewEdit(this, "EditURL");
    EditCPSID = NewEdit(this, "EditCPSID");
    EditPatientAdmURL = NewEdit(this, "EditPatientAdmURL");
    EditHCOTicket = NewEdit(this, "EditHCOTicket", true);
    auto* fields = new QFormLayout();
    fields->addRow(tr("HCOID:"), EditHCOID);
    fields->addRow(tr("CPS Ticket:"), EditCPSTicket);
    fields->addRow(tr("URL:"), EditURL);
    fields->addRow(tr("CPSID:"), EditCPSID);
    fields->addRow(tr("Pat. adm. URL:"), EditPatientAdmURL);
    fields->addRow(tr("HCO Ticket:"), EditHCOTicket);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

TFormGantuInfo::TFormGantuInfo(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormGantuInfo"))
{
    setWindowTitle(tr("Gantu Info"));
    cboGantuService = new QComboBox(this);
    cboGantuService->setObjectName(QStringLiteral("cboGantuService"));
    // The item texts are the facade's service names and double as keys: HasSender compares them
    // and the callers search for and store them. They must therefore stay untranslated.
    cboGantuService->addItem(AdminGantuFacade::kEServicePortalService, 0);
    cboGantuService->addItem(AdminGantuFacade::kAddressDownloadService, 1);
    txtURL = NewEdit(this, "txtURL");
    txtSenderEID = NewEdit(this, "txtSenderEID");
    auto* fields = new QFormLayout();
    fields->addRow(tr("Gantu eService:"), cboGantuService);
    fields->addRow(tr("URL"), txtURL);
    fields->addRow(tr("Sender EID:"), txtSenderEID);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    // OK goes through the check instead of straight to accept(), so incomplete input leaves the
    // dialog open.
    connect(buttons.ok, &QPushButton::clicked, this, &TFormGantuInfo::ButtonOKClick);
    // Callers select or remove items after construction, which changes the current service without
    // a click. Removing the portal service, for example, makes the address download current and
    // enables the edit.
    connect(cboGantuService, &QComboBox::currentIndexChanged, this, [this] { txtSenderEID->setEnabled(HasSender()); });
    // The signal reports later changes only, so the state for the initially selected service is
    // set here.
    txtSenderEID->setEnabled(HasSender());
}

bool TFormGantuInfo::HasSender() const
{
    // Compares the text and not the index, because an index shifts when a caller removes an item.
    // With nothing selected the text is empty and the result is false.
    return cboGantuService->currentText() == AdminGantuFacade::kAddressDownloadService;
}

void TFormGantuInfo::ButtonOKClick()
{
    // The service text is empty when no item is selected or none is left in the box. The sender is
    // not part of this check and may stay empty.
    if (cboGantuService->currentText().isEmpty() || txtURL->text().isEmpty()) {
        ShowMessageDlg(tr("Both values must be set"), MsgDlgType::mtCustom, mbOK);
        return;
    }
    accept();
}

} // namespace qor
