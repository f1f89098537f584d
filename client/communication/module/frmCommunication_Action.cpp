/*
 * Hosts the input frame that fits the message type and turns its state into this frame's own
 * accept and modified state. Initialize has to run first, since it creates the input frame;
 * changes there then come back through InputChanged, and Accept imports, logs and sets the status.
 */
#include "frmCommunication_Action.h"

#include "CommunicationCalls.h"
#include "InputMessageFrames.h"
#include "MessageDialogs.h"
#include "ZVMessageFrame.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

TfrmCommunication_Action::TfrmCommunication_Action(QWidget* owner)
    : TfrmCommunication_ActionBase(owner), m_inputPanel(new QVBoxLayout), m_comment(new QPlainTextEdit(this))
{
    auto* input = new QWidget(this);
    input->setObjectName(QStringLiteral("pnlMsgInput"));
    input->setLayout(m_inputPanel);
    m_inputPanel->setContentsMargins(0, 0, 0, 0);
    auto* commentBox = new QGroupBox(tr("Comment to log"), this);
    commentBox->setObjectName(QStringLiteral("Panel3"));
    commentBox->setMinimumHeight(54);
    m_comment->setObjectName(QStringLiteral("cxBlobEdit1"));
    m_comment->setMaximumHeight(60);
    auto* commentLayout = new QVBoxLayout(commentBox);
    commentLayout->addWidget(m_comment);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(commentBox);
    layout->addStretch();
}

bool TfrmCommunication_Action::CanAccept()
{
    // The input frame is null before Initialize and stays null for a type without one, which makes
    // the answer false.
    return m_input && m_input->CanImport();
}

QString TfrmCommunication_Action::GetComment() const
{
    return m_comment->toPlainText();
}

void TfrmCommunication_Action::Initialize()
{
    m_input = CreateInputMessageFrame(MessageType(), this);
    if (!m_input) {
        // The parent is hidden while the message box is up and shown again only if it was not
        // hidden before, so a parent hidden by others stays hidden.
        QWidget* parent = parentWidget();
        const bool parentShown = parent && !parent->isHidden();
        if (parentShown)
            parent->hide();
        ShowMessageDlg(tr("Unprocessable message type"), MsgDlgType::mtInformation, mbOK);
        if (parentShown)
            parent->show();
        return;
    }
    // Connected before the message is handed over, so a change signalled during the setup below is
    // not missed.
    connect(m_input, &TZVMessageFrame::OnChange, this, [this] { InputChanged(); });
    m_inputPanel->addWidget(m_input);
    m_input->SetMessageXML(MessageXML());
    m_input->SetFromAddressID(FromAddressID());
    m_input->SetMessageType(MessageType());
    m_input->Prepare();
    // Validity is asked after Prepare, when the frame has its XML, sender address and type.
    if (!m_input->Valid())
        SetStatus(QStringLiteral("R"));
}

void TfrmCommunication_Action::InputChanged()
{
    if (m_input->CanImport())
        emit OnCanAccept(this);
    MarkModified();
}

void TfrmCommunication_Action::Accept()
{
    // Needs an input frame, so call this only after CanAccept has returned true.
    const int dataRowId = m_input->Import();
    CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("DRID"), QString::number(dataRowId));
    CommunicationMessages::SetMessageStatus(MsgInID(), QStringLiteral("P"), GetComment());
    SetStatus(QStringLiteral("P"));
    ClearModified();
}

} // namespace qor
