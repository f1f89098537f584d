#include "FormPrescDkSend.h"

#include "DataSet.h"
#include "DialogButtons.h"
#include "FacadeProxy.h"
#include "FramePrescriptionDkDelivery.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkSettings.h"
#include "RegItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

constexpr int kHelpContext = 27016;

} // namespace

TZVPrescDkSend::TZVPrescDkSend(FacadeSession session, int patientId, TRegItem& settingsTree, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVPrescDkSend")), m_session(std::move(session)), m_patientId(patientId),
      m_settingsTree(settingsTree), m_listBox1(new QListWidget(this)), m_editComment(new QLineEdit(this)),
      m_cmbReciver(new QComboBox(this)), m_cbxWantCopy(new QCheckBox(tr("Wants copy"), this)),
      m_cbReminder(new QCheckBox(tr("Print reminder"), this)), m_delivery(new TfrmPrescriptionDkDelivery(this))
{
    setWindowTitle(tr("Send prescription forms"));
    SetHelpContext(kHelpContext);
    m_listBox1->setObjectName(QStringLiteral("ListBox1"));
    m_editComment->setObjectName(QStringLiteral("EditComment"));
    m_editComment->setMaxLength(PrescDkFacade::kSentCommentSize);
    m_cmbReciver->setObjectName(QStringLiteral("cmbReciver"));
    m_cbxWantCopy->setObjectName(QStringLiteral("cbxWantCopy"));
    m_cbxWantCopy->setVisible(false);
    m_cbReminder->setObjectName(QStringLiteral("cbReminder"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("Prescriptions to send:"), m_listBox1);
    fields->addRow(tr("Prescribers comment:"), m_editComment);
    fields->addRow(tr("Receiver:"), m_cmbReciver);
    fields->addRow(m_cbxWantCopy);
    fields->addRow(m_cbReminder);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    m_btnOK = buttons.ok;
    m_btnOK->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_delivery);
    layout->addWidget(buttons.box);
    connect(m_btnOK, &QPushButton::clicked, this, &TZVPrescDkSend::OkPressed);
    connect(m_cmbReciver, &QComboBox::currentIndexChanged, this, &TZVPrescDkSend::ReceiverChosen);
}

void TZVPrescDkSend::SetLines(const QList<TPrescDkSendLine>& lines)
{
    m_listBox1->clear();
    bool doseDispensed = false;
    for (const TPrescDkSendLine& line : lines) {
        m_listBox1->addItem(line.name);
        doseDispensed = doseDispensed || line.doseDispensed;
    }
    m_cbxWantCopy->setVisible(doseDispensed);
}

void TZVPrescDkSend::SetComment(const QString& comment)
{
    m_editComment->setText(comment);
}

void TZVPrescDkSend::Load()
{
    const QSignalBlocker quiet(m_cmbReciver);
    m_cmbReciver->clear();
    const std::unique_ptr<DataSet> receivers = FacadeProxy::Call(m_session, PrescDkFacade::GetReceivers,
                                                                 QString(PrescDkFacade::kPrescriptionDkMessageType));
    for (receivers->First(); !receivers->Eof(); receivers->Next())
        m_cmbReciver->addItem(receivers->FieldByName(kName).AsString(), receivers->FieldByName(kAddressID).AsInteger());
    m_cmbReciver->setCurrentIndex(-1);
    m_cbReminder->setChecked(TZVPrescriptionDkSettings(PrescriptionDkSettingsRoot(m_settingsTree)).GetMsgReminder());
    const std::unique_ptr<DataSet> info = FacadeProxy::Call(m_session, PrescDkFacade::GetPatientInfo, m_patientId);
    if (info->RecordCount() == 1) {
        info->First();
        const Field& pharmacy = info->FieldByName(kAddressID);
        if (!pharmacy.IsNull() && pharmacy.AsInteger() > 0)
            m_cmbReciver->setCurrentIndex(m_cmbReciver->findData(pharmacy.AsInteger()));
    }
    ReceiverChosen(m_cmbReciver->currentIndex());
    m_editComment->setFocus();
}

QString TZVPrescDkSend::DeliveryLetter() const
{
    return m_delivery->DeliveryLetter();
}

bool TZVPrescDkSend::WantsCopy() const
{
    return m_cbxWantCopy->isChecked();
}

QString TZVPrescDkSend::Comment() const
{
    return m_editComment->text();
}

void TZVPrescDkSend::ReceiverChosen(int index)
{
    m_receiverAddressId = index >= 0 ? m_cmbReciver->itemData(index).toInt() : -1;
    m_btnOK->setEnabled(index >= 0);
}

void TZVPrescDkSend::OkPressed()
{
    if (m_cbReminder->isChecked() && m_printReminder && !m_printReminder())
        return;
    accept();
}

} // namespace qor
