#pragma once

#include <QLineEdit>

namespace qor {

// A line edit masked by a regular expression that the whole text must match. Keys that would make
// the text impossible to complete are refused; text still incomplete when the edit loses the focus
// is replaced by the text it held when it got the focus.
class TZVMaskEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // An empty mask takes any text.
    void SetMask(const QString& regExp);
    QString Mask() const { return m_mask; }
    // The text matches the mask.
    bool IsComplete() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_mask;
    QString m_previous;
};

} // namespace qor
