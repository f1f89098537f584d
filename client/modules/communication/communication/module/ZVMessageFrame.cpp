/*
 * Keeps the message and the user's choices for the input frames, with defaults that import
 * nothing. The setters store first and then call the virtual UpdateView, so an override already
 * sees the new value.
 */
#include "ZVMessageFrame.h"

#include "Error.h"

namespace qor {

TZVMessageFrame::TZVMessageFrame(QWidget* owner) : TZVModuleFrame(owner)
{
    SetModuleId(TModuleID::miCommunication);
}

void TZVMessageFrame::SetOwner(int userDataId)
{
    m_ownedBy = userDataId;
    UpdateView();
}

void TZVMessageFrame::SetJournalType(int journalTypeId)
{
    m_journalTypeId = journalTypeId;
    UpdateView();
}

void TZVMessageFrame::SetPatient(int patientId)
{
    m_patientId = patientId;
    UpdateView();
}

void TZVMessageFrame::UpdateView() {}

void TZVMessageFrame::Prepare()
{
    m_valid = true;
}

int TZVMessageFrame::Import()
{
    return -1;
}

bool TZVMessageFrame::FindReferencedRow()
{
    return false;
}

void TZVMessageFrame::SetMessageXML(const QString& text)
{
    // The text is parsed before anything is stored, so when it does not read, the earlier message
    // and its text both stay.
    m_message.emplace(QorMessage::LoadQorMessage(text));
    m_messageXml = text;
}

QorMessage::TXMLQorMessage& TZVMessageFrame::Message()
{
    if (!m_message)
        throw Exception(QStringLiteral("The message frame has no message"));
    return *m_message;
}

void TZVMessageFrame::SetCanImport(bool value)
{
    // Returning early lets UpdateView call this on each choice without repeating the signal.
    if (m_canImport == value)
        return;
    m_canImport = value;
    emit OnChange(this);
}

} // namespace qor
