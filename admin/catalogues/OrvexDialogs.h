#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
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

} // namespace qor
