/*
 * Adds access by lines to a plain-text edit.
 */
#include "ZVMemo.h"

namespace qor {

TZVMemo::TZVMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QStringList TZVMemo::Lines() const
{
    const QString text = toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TZVMemo::SetLines(const QStringList& lines)
{
    setPlainText(lines.join(u'\n'));
}

} // namespace qor
