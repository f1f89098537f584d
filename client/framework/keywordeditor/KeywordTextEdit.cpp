#include "KeywordTextEdit.h"

#include "KeywordEditor.h"

#include <QKeyEvent>
#include <QPainter>

namespace qor {

TKeywordTextEdit::TKeywordTextEdit(TKeywordEditor& editor)
    : QTextEdit(&editor)
    , m_editor(editor)
{
    setFrameShape(QFrame::NoFrame);
    setAcceptRichText(false);
    setUndoRedoEnabled(true);
    connect(document(), &QTextDocument::contentsChanged, this, &TKeywordTextEdit::Changed);
}

void TKeywordTextEdit::BeginUpdate()
{
    if (m_updateDepth++ == 0)
        viewport()->setUpdatesEnabled(false);
}

void TKeywordTextEdit::EndUpdate()
{
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
}

void TKeywordTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_editor.HandleKeyDown(event))
        return;
    QTextEdit::keyPressEvent(event);
    m_editor.AfterUserEvent();
}

void TKeywordTextEdit::keyReleaseEvent(QKeyEvent* event)
{
    QTextEdit::keyReleaseEvent(event);
    emit m_editor.KeyUp(event);
}

void TKeywordTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    m_editor.m_inUserEvent = true;
    QTextEdit::inputMethodEvent(event);
    m_editor.AfterUserEvent();
}

void TKeywordTextEdit::dropEvent(QDropEvent* event)
{
    m_editor.m_inUserEvent = true;
    QTextEdit::dropEvent(event);
    m_editor.AfterUserEvent();
}

void TKeywordTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    m_editor.AfterUserEvent();
}

void TKeywordTextEdit::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    m_editor.PaintTextStartLine(painter);
}

QMimeData* TKeywordTextEdit::createMimeDataFromSelection() const
{
    return m_editor.MimeFromSelection();
}

bool TKeywordTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && m_editor.CanInsertMime(*source);
}

void TKeywordTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source)
        m_editor.InsertMime(*source);
}

} // namespace qor
