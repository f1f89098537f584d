#pragma once

#include <QDateTime>
#include <QFrame>
#include <QString>

namespace qor {

class TZVParty;
class TZVdaModule;

// The contract between the processing frame and the frames that file one received message of
// a kind. The processing frame sets the fields, then calls Initialize once; the action frame
// fires OnStateChanged whenever the user changes something in it and OnCanAccept when it may
// have become ready. The base accepts nothing.
class TfrmCommunication_ActionBase : public QFrame {
    Q_OBJECT

public:
    explicit TfrmCommunication_ActionBase(QWidget* owner = nullptr);

    // False in the base.
    virtual bool CanAccept();
    // Writes the rows, sets the server status "P" with the frame's comment, writes the log,
    // sets Status to "P" and clears Modified. Nothing in the base.
    virtual void Accept();
    // Reads the message and prepares the frame; may show message boxes and ask the server.
    virtual void Initialize();
    // The comment the frame proposes; empty in the base.
    virtual QString GetComment() const;

    // "U", "P", "R" as the server has it, or "X" for a kind the client does not know.
    const QString& Status() const { return m_status; }
    void SetStatus(const QString& status) { m_status = status; }
    int MsgInID() const { return m_msgInId; }
    void SetMsgInID(int msgInId) { m_msgInId = msgInId; }
    const QString& MessageType() const { return m_messageType; }
    void SetMessageType(const QString& type) { m_messageType = type; }
    const QString& MessageXML() const { return m_messageXml; }
    void SetMessageXML(const QString& text) { m_messageXml = text; }
    int FromAddressID() const { return m_fromAddressId; }
    void SetFromAddressID(int addressId) { m_fromAddressId = addressId; }
    // The received date-time as text.
    const QString& Received() const { return m_received; }
    void SetReceived(const QString& received) { m_received = received; }
    const QDateTime& ReceivedAt() const { return m_receivedAt; }
    void SetReceivedAt(const QDateTime& received) { m_receivedAt = received; }
    bool Modified() const { return m_modified; }
    bool AlreadyImported() const { return m_alreadyImported; }
    void SetAlreadyImported(bool imported) { m_alreadyImported = imported; }

    // Kept, not owned.
    TZVdaModule* Data() const { return m_data; }
    void SetData(TZVdaModule* data) { m_data = data; }
    TZVParty* Party() const { return m_party; }
    void SetParty(TZVParty* party) { m_party = party; }

signals:
    void OnStateChanged(TfrmCommunication_ActionBase* sender);
    void OnCanAccept(TfrmCommunication_ActionBase* sender);

protected:
    // Modified and OnStateChanged.
    void MarkModified();
    void ClearModified() { m_modified = false; }

private:
    QString m_status;
    int m_msgInId = 0;
    QString m_messageType;
    TZVdaModule* m_data = nullptr;
    TZVParty* m_party = nullptr;
    bool m_modified = false;
    bool m_alreadyImported = false;
    QString m_messageXml;
    int m_fromAddressId = 0;
    QString m_received;
    QDateTime m_receivedAt;
};

} // namespace qor
