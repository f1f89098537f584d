#pragma once

#include "Communication_ActionBase.h"

#include <QHash>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace qor {

class TZVMessageFrame;
class TZVPatientAddressCard;

// The action frame of every kind but "QorAddress" and "QorCasebook": beside what the message
// says ("Info in message") it shows what the system chose ("Info in Qor"): the patient, the
// responsible user and the casebook, found from the message where it can (the patient by code
// number, the user from the receiver id or from the row the message answers, the casebook from
// that row or the user's only or default one) and chosen by hand otherwise. It hosts the input
// frame of the message's kind (InputMessageFrames.h), which shows the content and writes the
// rows, and a comment to the log. It can accept when its input frame can import; a kind without
// an input frame is "Unprocessable message type" and never accepted.
class TfrmCommunication_Action : public TfrmCommunication_ActionBase {
    Q_OBJECT

public:
    explicit TfrmCommunication_Action(QWidget* owner = nullptr);

    bool CanAccept() override;
    // Imports through the input frame and logs the new row ("DRID") before the status "P" is
    // set, so that a failure after the import never lets the message be imported again
    // unrecorded; then how each choice was made ("PASE", "CLDR" or "CLSE", "CBSE").
    void Accept() override;
    // Creates the input frame, hands it the message (a body it finds unusable makes the status
    // "R") and matches patient, user and casebook.
    void Initialize() override;
    QString GetComment() const override;

    TZVMessageFrame* InputFrame() const { return m_input; }
    QPlainTextEdit* CommentEdit() const { return m_comment; }
    QComboBox* Users() const { return m_users; }
    QComboBox* Casebooks() const { return m_casebooks; }
    QPushButton* FindPatientButton() const { return m_findPatient; }
    bool PatientAuto() const { return m_patientAuto; }
    bool ReceiverAuto() const { return m_receiverAuto; }
    bool CasebookAuto() const { return m_casebookAuto; }
    bool UserFromDataRow() const { return m_userFromDataRow; }

protected:
    // Patient by code number, user from the receiver id or the row the message answers,
    // casebook from that row.
    virtual void AutoMatch();
    void ChoosePatient(int patientId);
    bool SelectUser(int userDataId);
    // Name and code number of the chosen patient; empty for none.
    const QString& PatientText() const { return m_patientText; }
    TZVPatientAddressCard* PatientCard() const { return m_patientCard; }
    void SetPatientAuto(bool value) { m_patientAuto = value; }
    void SetReceiverAuto(bool value) { m_receiverAuto = value; }

private:
    void InputChanged();
    void FillMessageInfo();
    // The user data id the receiver id of the message names; 0 for none.
    int FindReceiver();
    void LoadCasebooks(int userDataId);
    bool SelectCasebook(int journalTypeId);
    // The answered row's casebook, chosen automatically; false when it is not offered.
    bool SelectReferencedCasebook();
    void PassCasebook(int journalTypeId, bool automatic);
    void UserChosen();
    void CasebookChosen();
    // "Find/Reg pat...": the patient the user finds or registers.
    void FindPatient();

    QVBoxLayout* m_inputPanel;
    QPlainTextEdit* m_comment;
    QLabel* m_messagePatient;
    QLabel* m_messageUser;
    QLabel* m_messageCasebook;
    TZVPatientAddressCard* m_patientCard;
    QLabel* m_userCaption;
    QLabel* m_doubleRegistered;
    QComboBox* m_users;
    QComboBox* m_casebooks;
    QPushButton* m_findPatient;
    TZVMessageFrame* m_input = nullptr;
    QHash<int, int> m_loginAccess; // the logged-in user's access level by casebook type
    QString m_patientText;         // name and code number of the chosen patient
    bool m_patientAuto = false;
    bool m_receiverAuto = false;
    bool m_casebookAuto = false;
    bool m_userFromDataRow = false;
};

} // namespace qor
