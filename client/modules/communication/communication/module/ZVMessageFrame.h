#pragma once

#include "QorMessage.h"
#include "ZVModuleFrame.h"

#include <QDateTime>

#include <optional>

namespace qor {

// The base of the input frames that show one received message of a kind and write it into the
// casebook. The action frame hands it the message and the user's choices (patient, responsible
// user, casebook) and asks whether it can import; the base keeps that state and answers as a
// frame that cannot import anything. It draws nothing itself.
class TZVMessageFrame : public TZVModuleFrame {
    Q_OBJECT

public:
    explicit TZVMessageFrame(QWidget* owner = nullptr);

    // Each stores its choice, then UpdateView.
    virtual void SetOwner(int userDataId);
    virtual void SetJournalType(int journalTypeId);
    virtual void SetPatient(int patientId);
    // Redraws and recomputes CanImport from the present choices; nothing in the base.
    virtual void UpdateView();
    virtual bool CanImport() const { return m_canImport; }
    // Shows the message and decides Valid; the base only sets Valid.
    virtual void Prepare();
    // Writes the rows and returns the id of the new data row; -1 in the base (no row).
    virtual int Import();
    // Finds the row of this system the message answers, sets RefJournalTypeID and RefOwner and
    // tells whether it was found; false in the base.
    virtual bool FindReferencedRow();

    // Keeps the text and binds its "QorMessage" envelope; XmlError for text that does not read.
    void SetMessageXML(const QString& text);
    const QString& MessageXML() const { return m_messageXml; }
    // The bound envelope; qor::Exception before SetMessageXML.
    QorMessage::TXMLQorMessage& Message();

    // Fires OnChange only when the value changes.
    void SetCanImport(bool value);
    void SetPrivate(bool value) { m_private = value; }
    bool Private() const { return m_private; }

    int JournalTypeID() const { return m_journalTypeId; }
    int OwnedBy() const { return m_ownedBy; }
    int PatientID() const { return m_patientId; }
    int FromAddressID() const { return m_fromAddressId; }
    void SetFromAddressID(int addressId) { m_fromAddressId = addressId; }
    // The received message's id in the inbox and when it came.
    int MsgInID() const { return m_msgInId; }
    void SetMsgInID(int msgInId) { m_msgInId = msgInId; }
    const QDateTime& ReceivedAt() const { return m_receivedAt; }
    void SetReceivedAt(const QDateTime& received) { m_receivedAt = received; }
    const QString& MessageType() const { return m_messageType; }
    void SetMessageType(const QString& type) { m_messageType = type; }
    bool Valid() const { return m_valid; }
    int RefJournalTypeID() const { return m_refJournalTypeId; }
    int RefOwner() const { return m_refOwner; }

signals:
    void OnChange(TZVMessageFrame* sender);

protected:
    void SetValid(bool valid) { m_valid = valid; }
    void SetReferencedRow(int journalTypeId, int owner)
    {
        m_refJournalTypeId = journalTypeId;
        m_refOwner = owner;
    }

private:
    std::optional<QorMessage::TXMLQorMessage> m_message;
    int m_journalTypeId = -1;
    int m_ownedBy = -1;
    QString m_messageXml;
    int m_patientId = -1;
    bool m_canImport = false;
    int m_fromAddressId = 0;
    int m_msgInId = 0;
    QDateTime m_receivedAt;
    bool m_valid = false;
    int m_refJournalTypeId = -1;
    int m_refOwner = -1;
    QString m_messageType;
    bool m_private = false;
};

} // namespace qor
