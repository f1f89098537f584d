/*
 * Both constructors set the display format, which QDateEdit uses for showing dates and reading
 * typed ones.
 */
#include "ZVDateEdit.h"

#include "DateUtils.h"

namespace qor {

TZVDateEdit::TZVDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(ShortDateFormat());
}

TZVDateEdit::TZVDateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent)
{
    setDisplayFormat(ShortDateFormat());
}

} // namespace qor
