#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

// "Input Mask Editor": the mask of a fill-in edit as a regular expression the whole entry must
// match, with a sample line to try it on. OK is offered only for a mask that is empty or valid.
class MaskEditorDialog : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit MaskEditorDialog(const QString& mask, QWidget* owner = nullptr);

    QString Mask() const;

private:
    void Check();

    QLineEdit* m_mask;
    QLineEdit* m_sample;
    QLabel* m_result;
    QPushButton* m_ok;
};

} // namespace qor
