/*
 * Turns the mask into a QLineEdit validator, which refuses hopeless keys as they are typed, and
 * restores the focus-in text for an incomplete edit on focus-out.
 */
#include "ZVMaskEdit.h"

#include <QRegularExpressionValidator>

namespace qor {

void TZVMaskEdit::SetMask(const QString& regExp)
{
    m_mask = regExp;
    // setValidator does not delete the validator it replaces, so without this each new mask would
    // leave another child object behind.
    delete validator();
    setValidator(regExp.isEmpty() ? nullptr : new QRegularExpressionValidator(QRegularExpression(regExp), this));
}

bool TZVMaskEdit::IsComplete() const
{
    if (!validator())
        return true;
    QString shown = text();
    int position = cursorPosition();
    return validator()->validate(shown, position) == QValidator::Acceptable;
}

void TZVMaskEdit::focusInEvent(QFocusEvent* event)
{
    m_previous = text();
    QLineEdit::focusInEvent(event);
}

void TZVMaskEdit::focusOutEvent(QFocusEvent* event)
{
    if (text() != m_previous && !IsComplete())
        setText(m_previous);
    QLineEdit::focusOutEvent(event);
}

} // namespace qor
