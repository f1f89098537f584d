/*
 * Edits a patient's prescription settings: an information text and a default receiver. The
 * constructor only builds the dialog; Load must be called to fill the receiver list and the stored
 * values. Save fetches the patient's row again, writes both fields to it and closes the dialog
 * once the server call has returned.
 */
#include "FormPrescDkPatInfo.h"

#include "DataSet.h"
#include "DialogButtons.h"
#include "FacadeProxy.h"
#include "PrescDkFacade.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

constexpr int kHelpContext = 27014;
// Item data of the empty entry. Save treats any value that is not positive as no receiver.
constexpr int kNoReceiver = -1;

// Sets the object name and returns the widget with its own type, so it can be used in the
// initializer list.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

TZVPrescDkPatientInfo::TZVPrescDkPatientInfo(FacadeSession session, int patientId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVPrescDkPatientInfo")), m_session(std::move(session)), m_patientId(patientId),
      m_edtInfo(Named(new QLineEdit(this), QStringLiteral("edtInfo"))),
      m_cmbReciver(Named(new QComboBox(this), QStringLiteral("cmbReciver")))
{
    setWindowTitle(tr("Patient settings"));
    SetHelpContext(kHelpContext);
    // Keeps the text within the size the facade gives for the field.
    m_edtInfo->setMaxLength(PrescDkFacade::kInformationSize);
    auto* fields = new QFormLayout;
    fields->addRow(tr("Information:"), m_edtInfo);
    fields->addRow(tr("Default receiver:"), m_cmbReciver);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVPrescDkPatientInfo::Save);
}

void TZVPrescDkPatientInfo::Load()
{
    // Clearing first lets Load run again without duplicate receivers.
    m_cmbReciver->clear();
    // The empty entry has to be index 0, since both the default choice and the check on the stored
    // receiver rely on it.
    m_cmbReciver->addItem(QString(), kNoReceiver);
    const std::unique_ptr<DataSet> receivers = FacadeProxy::Call(m_session, PrescDkFacade::GetReceivers,
                                                                 QString(PrescDkFacade::kPrescriptionDkMessageType));
    for (receivers->First(); !receivers->Eof(); receivers->Next())
        m_cmbReciver->addItem(receivers->FieldByName(kName).AsString(), receivers->FieldByName(kAddressID).AsInteger());
    m_cmbReciver->setCurrentIndex(0);
    const std::unique_ptr<DataSet> info = FacadeProxy::Call(m_session, PrescDkFacade::GetPatientInfo, m_patientId);
    // Without exactly one stored row the text is left as it is and the empty receiver stays
    // chosen.
    if (info->RecordCount() != 1)
        return;
    info->First();
    m_edtInfo->setText(info->FieldByName(kInformation).AsString());
    const int stored = m_cmbReciver->findData(info->FieldByName(kAddressID).AsInteger());
    // findData gives -1 when the stored address is no longer among the receivers; the empty entry
    // then stays selected.
    if (stored > 0)
        m_cmbReciver->setCurrentIndex(stored);
}

void TZVPrescDkPatientInfo::Save()
{
    const std::unique_ptr<DataSet> info = FacadeProxy::Call(m_session, PrescDkFacade::GetPatientInfo, m_patientId);
    // An existing row is edited and keeps its other fields; otherwise a new one is appended.
    if (info->RecordCount() == 1) {
        info->First();
        info->Edit();
    } else {
        info->Append();
    }
    info->FieldByName(kPatientID).SetAsInteger(m_patientId);
    info->FieldByName(kInformation).SetAsString(m_edtInfo->text());
    const int receiver = m_cmbReciver->currentData().toInt();
    if (receiver > 0)
        info->FieldByName(kAddressID).SetAsInteger(receiver);
    else
        info->FieldByName(kAddressID).Clear();
    info->Post();
    FacadeProxy::Call(m_session, PrescDkFacade::SavePatientInfo, *info);
    // Reached only if the save did not throw, so a failed save does not close the dialog as
    // accepted.
    accept();
}

} // namespace qor
