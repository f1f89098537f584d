/*
 * Shows a received casebook and, on Accept, hands its text to a replaceable import function, which
 * by default calls the session's server. The input frame decides whether importing is possible and
 * unpacks the text; the action frame matches patient and user, runs the import and records the
 * outcome. Both reach the import through one process-wide function object, so SetCasebookImport
 * affects every frame.
 */
#include "ZVCaseBookInputMessage.h"

#include "CommunicationCalls.h"
#include "DataSet.h"
#include "GetPatientFacade.h"
#include "ImageModules.h"
#include "JournalExportFacade.h"
#include "QorMessageBody.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kCasebookPicture = 21;
// The server files the casebook for the one patient of the casebook's code number.
constexpr int kPatientOfTheCodeNumber = -1;

void ImportOnServer(const QString& data, int unitId, int journalTypeId, const QString& systemName)
{
    CallSession(JournalExportFacade::ImportCasebook, data, unitId, journalTypeId, kPatientOfTheCodeNumber, systemName);
}

// The static is built on first use, so the server import is in place before a caller can read or
// replace it.
TCasebookImport& Import()
{
    static TCasebookImport import = ImportOnServer;
    return import;
}

} // namespace

void SetCasebookImport(TCasebookImport import)
{
    Import() = std::move(import);
}

const TCasebookImport& CasebookImport()
{
    return Import();
}

TZVCaseBookInputMessage::TZVCaseBookInputMessage(QWidget* owner)
    : TZVMessageFrame(owner),
      m_unknownSender(new QLabel(tr("The sender is not in the address register: the casebook cannot be imported."), this))
{
    m_unknownSender->setObjectName(QStringLiteral("lblUnknownSender"));
    m_unknownSender->setWordWrap(true);
    m_unknownSender->hide();
    auto* caption = new QLabel(tr("Casebook"), this);
    caption->setObjectName(QStringLiteral("Bevel1"));
    auto* picture = new QLabel(this);
    picture->setPixmap(ImageModule2().cxModules_16().GetPixmap(kCasebookPicture));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(caption, 1);
    layout->addWidget(m_unknownSender, 2);
}

void TZVCaseBookInputMessage::Prepare()
{
    TZVMessageFrame::Prepare();
    UpdateView();
}

void TZVCaseBookInputMessage::UpdateView()
{
    const bool registeredSender = FromAddressID() > 0;
    m_unknownSender->setVisible(!registeredSender);
    // An empty std::function tests false here. This check keeps Accept from being offered when
    // calling the import would throw.
    SetCanImport(JournalTypeID() > 0 && registeredSender && CasebookImport());
}

QString TZVCaseBookInputMessage::CasebookData()
{
    return QString::fromUtf8(QorMessage::UnpackCasebookExport(Message().Body().QorCasebook()));
}

TfrmCommunication_CaseBook::TfrmCommunication_CaseBook(QWidget* owner) : TfrmCommunication_Action(owner)
{
    // The user list and patient search are hidden, yet AutoMatch still selects through SelectUser
    // and ChoosePatient.
    Users()->hide();
    FindPatientButton()->hide();
}

void TfrmCommunication_CaseBook::AutoMatch()
{
    const QString codeNumber = InputFrame()->Message().Header().Patient().CodeNumber().trimmed();
    if (!codeNumber.isEmpty()) {
        const auto found = CallSession(GetPatientFacade::FindByCodeNumber, codeNumber);
        // Only a single hit is taken; with none or several the patient stays unmatched and
        // PatientAuto is not set here.
        if (found->RecordCount() == 1) {
            ChoosePatient(found->FieldByName(QStringLiteral("PatientID")).AsInteger());
            SetPatientAuto(true);
        }
    }
    const TZVPerson login = SessionFrameData().LoginUser();
    // The login's user id is translated to a data id first, since SelectUser is given data ids.
    if (login.ID() > 0 && SelectUser(SessionFrameData().GetUserByUserID(login.ID()).DataID()))
        SetReceiverAuto(true);
}

void TfrmCommunication_CaseBook::Accept()
{
    // The cast is unchecked, so this action frame must be paired with a casebook input frame.
    auto* input = static_cast<TZVCaseBookInputMessage*>(InputFrame());
    const QString systemName = input->Message().Envelope().FromSystem().Name();
    CasebookImport()(input->CasebookData(), SessionFrameData().UnitID(), input->JournalTypeID(), systemName);
    // The status changes after the import has returned; if the import throws, the message keeps
    // its status and no log entry is written.
    CommunicationMessages::SetMessageStatus(MsgInID(), QStringLiteral("P"), GetComment());
    SetStatus(QStringLiteral("P"));
    if (!PatientAuto())
        CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("PASE"),
                                           PatientText().isEmpty() ? QStringLiteral(" ") : PatientText());
    // The casebook is logged only when neither the receiver nor the casebook was set
    // automatically.
    if (!ReceiverAuto() && !CasebookAuto())
        CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("CBSE"), Casebooks()->currentText());
    ClearModified();
}

} // namespace qor
