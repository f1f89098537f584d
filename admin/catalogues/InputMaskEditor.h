#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;

namespace qor {

class TZVMaskEdit;

// The input mask of a keyword as a regular expression, with a line to try it on.
class TZVInputMaskEditor : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVInputMaskEditor(const QString& mask, QWidget* owner = nullptr);

    QString Mask() const;

    QLineEdit* EditMask = nullptr;
    TZVMaskEdit* EditTest = nullptr;
};

} // namespace qor
