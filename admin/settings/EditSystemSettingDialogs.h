#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;
class QSpinBox;

namespace qor {

// "Document settings": the warning threshold and the size limit of scanned attachments.
class TfrmEditSystemSettingDocument : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmEditSystemSettingDocument(QWidget* owner = nullptr);

    QSpinBox* SpinEditWarning = nullptr;
    QSpinBox* SpinEditMax = nullptr;
};

// "Frameset settings": the address of the help system.
class TfrmEditSystemSettingFrameset : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmEditSystemSettingFrameset(QWidget* owner = nullptr);

    QLineEdit* EditURL = nullptr;
};

} // namespace qor
