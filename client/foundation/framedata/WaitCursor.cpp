/*
 * Keeps the nesting count apart from the flag for a cursor set here, so Restore leaves a cursor
 * that was there before alone.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace qor {

WaitCursor::~WaitCursor()
{
    Restore();
}

void WaitCursor::Begin()
{
    ++m_count;
    // A nested Begin finds the cursor of the first, so one restore is enough.
    if (!QGuiApplication::overrideCursor()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_cursorSet = true;
    }
}

void WaitCursor::End()
{
    if (m_count == 0)
        return;
    if (--m_count == 0)
        Restore();
}

void WaitCursor::Reset()
{
    m_count = 0;
    Restore();
}

void WaitCursor::Restore()
{
    if (!m_cursorSet)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_cursorSet = false;
}

} // namespace qor
