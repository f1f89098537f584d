/*
 * Runs the modal form of the patient card: it puts the tab host above a row of buttons and turns
 * the host's callbacks into dialog state. The caller sets the document and patient id, then exec
 * prepares the card once and shows it. Changes reported by the host drive the OK button, and every
 * way out goes through SaveAndClose or CancelEditing, which alone call done with a result.
 */
#include "frmPatSetContainer_EditModal.h"

#include "FamilyDoctorIds.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ZVFrameData.h"
#include "frmPatientPropertyTab.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const QSize kClientSize(749, 547);
const QSize kButtonSize(77, 25);
constexpr int kButtonPanelHeight = 41;

QPushButton* AddButton(QWidget& panel, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, &panel);
    button->setObjectName(name);
    button->setFixedSize(kButtonSize);
    // In a dialog an auto-default button can be pressed by Enter; without this, Enter in a page's
    // field could save or cancel the card.
    button->setAutoDefault(false);
    // The panel must already have its layout when this is called.
    panel.layout()->addWidget(button);
    return button;
}

} // namespace

const char kCloseNewRegistrationQuestion[] = "New registration of patient. Do you want to close without saving?";
const char kCloseUpdateQuestion[] = "Updating of patient data. Do you want to close without saving?";

TfrmPatSetContainer_EditModal::TfrmPatSetContainer_EditModal(PatientAttributes::TXMLPatientAttributes document, QWidget* owner,
                                                             TZVBusDispatcher& bus)
    : TZVStoredPosForm(owner, QStringLiteral("frmPatSetContainer_EditModal")), m_document(std::move(document)),
      m_host(new TfrmPatientPropertyTab(nullptr, bus))
{
    setWindowTitle(QStringLiteral("Register new patient"));
    resize(kClientSize);
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    setFont(tahoma);

    auto* back = new QFrame(this);
    back->setObjectName(QStringLiteral("pnlBack"));
    auto* backLayout = new QVBoxLayout(back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    // The host was made without a parent; adding it to this layout makes pnlBack its parent and so
    // its owner.
    backLayout->addWidget(m_host);

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("pnlButton"));
    buttons->setFixedHeight(kButtonPanelHeight);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->addStretch(1);
    m_btnOk = AddButton(*buttons, QStringLiteral("btnOk"), QStringLiteral("OK"));
    QPushButton* cancel = AddButton(*buttons, QStringLiteral("brnCancel"), QStringLiteral("Cancel"));
    QPushButton* help = AddButton(*buttons, QStringLiteral("btnHelp"), QStringLiteral("Help"));
    m_btnOk->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(back, 1);
    layout->addWidget(buttons);

    // Set after m_btnOk exists, since the change callback uses the button.
    m_host->SetOnChange([this](TZVPatientPropertyFrame&) { UpdateOkButton(); });
    m_host->SetOnPageShown([this](TZVPatientPropertyFrame& frame) { SetHelpContext(HelpContextOf(&frame)); });
    m_host->SetOnPageKeyDown([this](QObject&, int&) { CancelEditing(); });
    connect(m_btnOk, &QPushButton::clicked, this, &TfrmPatSetContainer_EditModal::SaveAndClose);
    connect(cancel, &QPushButton::clicked, this, &TfrmPatSetContainer_EditModal::reject);
    connect(help, &QPushButton::clicked, this, &TfrmPatSetContainer_EditModal::ShowPageHelp);
}

int TfrmPatSetContainer_EditModal::GetPatientID() const
{
    // Until Prepare has run the host does not know the patient, so the id set by the caller is
    // returned; afterwards the host is asked, because a registration gives it a new id.
    return m_built ? m_host->PatientID() : m_patientId;
}

void TfrmPatSetContainer_EditModal::Prepare()
{
    if (m_built)
        return;
    m_built = true;
    m_host->SetPatientID(m_patientId);
    TZVFrameData* frameData = FrameData();
    // Only a registration (id 0) looks up the doctor, and only with a session, as the lookup needs
    // its facade. It must come before the host gets the document, so that the pages are built with
    // the ids in it.
    if (m_patientId == 0 && frameData)
        AddFamilyDoctorIds(m_document, frameData->Facade());
    m_host->SetPatientDocument(m_document);
    m_host->BuildPages();
}

int TfrmPatSetContainer_EditModal::exec()
{
    Prepare();
    return TZVStoredPosForm::exec();
}

void TfrmPatSetContainer_EditModal::reject()
{
    // Does not call the base class, which would close without asking; CancelEditing ends in done,
    // not in reject, so the two do not call each other endlessly.
    CancelEditing();
}

void TfrmPatSetContainer_EditModal::UpdateOkButton()
{
    m_btnOk->setEnabled(m_host->IsModified());
}

void TfrmPatSetContainer_EditModal::SaveAndClose()
{
    // When the save fails the dialog stays open with the entries still in the pages.
    if (m_host->Save())
        done(mrOk);
}

void TfrmPatSetContainer_EditModal::CancelEditing()
{
    if (m_host->IsModified()) {
        const char* question = m_host->IsNewPatient() ? kCloseNewRegistrationQuestion : kCloseUpdateQuestion;
        // Answering no leaves both the dialog and the pages as they were; CancelPages runs only
        // once the user has agreed.
        if (!ConfirmDiscard(QString::fromUtf8(question)))
            return;
        m_host->CancelPages();
    }
    done(mrCancel);
}

void TfrmPatSetContainer_EditModal::ShowPageHelp()
{
    // The page shown is asked first; the dialog's own help is the fallback.
    if (!m_host->ShowHelp())
        ShowHelp();
}

} // namespace qor
