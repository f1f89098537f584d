#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// "Orvex server info": the message server's EAN and its root servers, one a line.
class TFormOrvexInfo : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TFormOrvexInfo(QWidget* owner = nullptr);

    QLineEdit* EditEAN = nullptr;
    QPlainTextEdit* MemoRootServer = nullptr;
};

// "Qor Message type": the three switches of one message type.
class TFormMsgType : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TFormMsgType(QWidget* owner = nullptr);

    QLabel* LabelMessageType = nullptr;
    QCheckBox* CheckBoxActive = nullptr;
    QCheckBox* CheckBoxInstantSend = nullptr;
    QCheckBox* CheckBoxOwnerSend = nullptr;
};

// "CPS Properties": the portal settings; the two tickets are typed masked.
class TFormCPSInfo : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TFormCPSInfo(QWidget* owner = nullptr);

    QLineEdit* EditHCOID = nullptr;
    QLineEdit* EditCPSTicket = nullptr;
    QLineEdit* EditURL = nullptr;
    QLineEdit* EditCPSID = nullptr;
    QLineEdit* EditPatientAdmURL = nullptr;
    QLineEdit* EditHCOTicket = nullptr;
};

// "Gantu Info": a service chosen from "EServicePortal" and "EANDownload" and its URL; OK needs both.
// The address download also names its trusted sender, the EID whose address messages may change
// the address register.
class TFormGantuInfo : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TFormGantuInfo(QWidget* owner = nullptr);

    // Closes with OK when a service and a URL are set, else says "Both values must be set".
    void ButtonOKClick();
    // Whether the chosen service is the address download, which has a trusted sender.
    bool HasSender() const;

    QComboBox* cboGantuService = nullptr;
    QLineEdit* txtURL = nullptr;
    QLineEdit* txtSenderEID = nullptr;
};

} // namespace qor
