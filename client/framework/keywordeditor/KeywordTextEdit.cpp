/*
 * Lets a QTextEdit run its normal event handling while the owning TKeywordEditor decides on keys,
 * clipboard content and undo. The key press, input method, drop and mouse release handlers let
 * QTextEdit act first and then call AfterUserEvent, so the editor works on the finished result.
 * Repainting of the viewport is switched by a depth counter, so BeginUpdate and EndUpdate must be
 * paired.
 */
#include "KeywordTextEdit.h"

#include "KeywordEditor.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <memory>

namespace qor {

TKeywordTextEdit::TKeywordTextEdit(TKeywordEditor& editor) : QTextEdit(&editor), m_editor(editor)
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
    // An unmatched call returns at once, so the depth cannot go below zero; from depth 2 the first
    // call only lowers it to 1 and painting stays off.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
}

void TKeywordTextEdit::keyPressEvent(QKeyEvent* event)
{
    // A key taken by the editor gets neither the default handling nor AfterUserEvent here.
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
    // Set before the base call, because that call already changes the document and signals it.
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

// The menu's undo and redo go through the editor, which skips the automatic steps.
void TKeywordTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The caller owns the standard menu.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-undo")) {
            // Without this the stock connection would stay and one click would undo twice.
            action->disconnect();
            action->setEnabled(m_editor.CanUndo());
            connect(action, &QAction::triggered, &m_editor, &TKeywordEditor::Undo);
        } else if (action->objectName() == QLatin1String("edit-redo")) {
            action->disconnect();
            action->setEnabled(m_editor.CanRedo());
            connect(action, &QAction::triggered, &m_editor, &TKeywordEditor::Redo);
        }
    }
    menu->exec(event->globalPos());
    m_editor.AfterUserEvent();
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
