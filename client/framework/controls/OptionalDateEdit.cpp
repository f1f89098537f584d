/*
 * Represents "no date" by the box's minimum date, which Qt displays as the special value text;
 * reading and writing translate between that mark and an invalid QDate.
 */
#include "OptionalDateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qor {

TOptionalDateEdit::TOptionalDateEdit(QWidget* parent) : TZVDateEdit(parent)
{
    setCalendarPopup(true);
    setMinimumDate(QDate(100, 1, 1));
    setSpecialValueText(QStringLiteral(" "));
    Clear();
}

QDate TOptionalDateEdit::Date() const
{
    return date() == EmptyMark() ? QDate() : date();
}

void TOptionalDateEdit::SetDate(const QDate& value)
{
    // QDateEdit ignores an invalid date, so emptying has to set the mark.
    setDate(value.isValid() ? value : EmptyMark());
}

void TOptionalDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool clearing = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (clearing && lineEdit()->selectedText() == lineEdit()->text()) {
        Clear();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace qor
