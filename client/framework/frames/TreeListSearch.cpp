/*
 * Catches key presses on the tree list's grid and collects printable ones into a search text. Type
 * then scans the rows from the top and selects the first match.
 */
#include "TreeListSearch.h"

#include "Clock.h"
#include "OverviewRows.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"

#include <QApplication>
#include <QKeyEvent>

namespace qor {

TTreeListSearch::TTreeListSearch(TZVTreeList& list, int column) : QObject(&list), m_list(list), m_column(column)
{
    m_list.GetGrid().installEventFilter(this);
}

bool TTreeListSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QString text = key.text();
    // Control and Alt combinations, and keys without printable text such as arrows, go on to the
    // grid.
    if (text.isEmpty() || !text.at(0).isPrint() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QObject::eventFilter(watched, event);
    Type(text);
    return true;
}

void TTreeListSearch::Type(const QString& text)
{
    const QDateTime now = Now();
    // "a" followed quickly by "n" searches for "an"; after a longer pause it searches for "n"
    // alone.
    if (!m_lastKey.isValid() || m_lastKey.msecsTo(now) > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_lastKey = now;
    m_typed += text;
    // Without a match the selection stays and the typed text is kept.
    for (int index = 0; index < m_list.GetRowCount(); ++index) {
        if (CellText(m_list.GetRow(index), m_column).startsWith(m_typed, Qt::CaseInsensitive)) {
            m_list.SetSelectedIndex(index);
            return;
        }
    }
}

} // namespace qor
