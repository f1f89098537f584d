/*
 * Replaces a typed word by its substitute when a blank or Enter follows it. The event filter sees
 * the key before the control does, so the word still ends at the caret; the key is then let
 * through and lands behind the substitute. The word table is fetched from the server when first
 * needed and kept until the session's ticket changes.
 */
#include "ZVAutoCorrection.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ZVFrameData.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <optional>

namespace qor {

namespace {

bool IsCorrectionKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Blank and line breaks, also as a text document holds them.
bool IsWordDelimiter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

// Where the word ending at caret starts; none unless a word ends there.
std::optional<qsizetype> WordStartBefore(const QString& text, qsizetype caret)
{
    if (caret <= 0 || IsWordDelimiter(text.at(caret - 1)))
        return std::nullopt;
    if (caret < text.size() && !IsWordDelimiter(text.at(caret)))
        return std::nullopt;
    qsizetype start = caret;
    while (start > 0 && !IsWordDelimiter(text.at(start - 1)))
        --start;
    return start;
}

void CorrectLineEdit(TZVAutoCorrection& corrections, QLineEdit& edit)
{
    // With text selected the key is about to replace the selection, so it does not complete a
    // word.
    if (edit.hasSelectedText() || edit.isReadOnly())
        return;
    const QString text = edit.text();
    const int caret = edit.cursorPosition();
    const std::optional<qsizetype> start = WordStartBefore(text, caret);
    QString substitute;
    if (!start || !corrections.FindSubstitute(text.mid(*start, caret - *start), substitute))
        return;
    // insert replaces the selected word and leaves the caret behind the substitute. setText would
    // send the caret to the end and clear the undo history.
    edit.setSelection(int(*start), caret - int(*start));
    edit.insert(substitute);
}

// The word is looked for within the caret's block: a block starts after a line break.
void CorrectTextCursor(TZVAutoCorrection& corrections, QTextCursor cursor)
{
    if (cursor.hasSelection())
        return;
    const QString blockText = cursor.block().text();
    const int caret = cursor.positionInBlock();
    const std::optional<qsizetype> start = WordStartBefore(blockText, caret);
    QString substitute;
    if (!start || !corrections.FindSubstitute(blockText.mid(*start, caret - *start), substitute))
        return;
    // The anchor stays at the caret while the position moves back to the word's start, which
    // selects the word for insertText. Offsets in the block become document positions: 4 in a
    // block starting at 100 is 104. The cursor is a copy, but it edits the shared document, and
    // the control's own caret moves along.
    cursor.setPosition(cursor.block().position() + int(*start), QTextCursor::KeepAnchor);
    cursor.insertText(substitute);
}

} // namespace

TZVAutoCorrection::TZVAutoCorrection(QObject* parent) : QObject(parent) {}

// The word must match exactly, including case; substitute is left untouched when there is none.
// The lookup may call the server, and a failure of that call reaches the caller as an exception.
bool TZVAutoCorrection::FindSubstitute(const QString& word, QString& substitute)
{
    const TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->InSession() || frameData->Ticket().isEmpty())
        return false;
    if (frameData->Ticket() != m_loadedTicket)
        LoadFor(frameData->ServerName(), frameData->Ticket());
    const auto found = m_substitutes.constFind(word);
    if (found == m_substitutes.constEnd())
        return false;
    substitute = *found;
    return true;
}

void TZVAutoCorrection::LoadFor(const QString& serverName, const QString& ticket)
{
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({serverName, ticket}, FrameSetFacade::GetAutoCorrections);
    // The rows go into a local table first, so a failure halfway keeps the previous table and
    // ticket, and the next lookup tries again. Of rows with the same KeySequence the last one
    // wins.
    QHash<QString, QString> substitutes;
    for (rows->First(); !rows->Eof(); rows->Next())
        substitutes.insert(rows->FieldByName(QStringLiteral("KeySequence")).AsString(),
                           rows->FieldByName(QStringLiteral("Substitute")).AsString());
    m_substitutes = std::move(substitutes);
    m_loadedTicket = ticket;
}

void TZVAutoCorrection::ControlKeyDown(QWidget* control, int& key, Qt::KeyboardModifiers shift)
{
    // Other keys end here, so ordinary typing does not cause a lookup or a server call.
    if (!IsCorrectionKey(key))
        return;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(control))
        CorrectLineEdit(*this, *lineEdit);
    else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(control); plainEdit && !plainEdit->isReadOnly())
        CorrectTextCursor(*this, plainEdit->textCursor());
    else if (auto* textEdit = qobject_cast<QTextEdit*>(control); textEdit && !textEdit->isReadOnly())
        CorrectTextCursor(*this, textEdit->textCursor());
}

void TZVAutoCorrection::Attach(QWidget* control)
{
    control->installEventFilter(this);
}

bool TZVAutoCorrection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    int key = keyEvent->key();
    // Qt does not support exceptions leaving an event handler. After a failure the key still goes
    // through and the word stays as typed.
    try {
        ControlKeyDown(static_cast<QWidget*>(watched), key, keyEvent->modifiers());
    } catch (const std::exception& error) {
        qWarning("Auto-correction not available: %s", error.what());
    }
    return false;
}

TZVAutoCorrection& AutoCorrection()
{
    // One instance serves every caller, so the controls attached to it share one loaded table.
    static TZVAutoCorrection corrections;
    return corrections;
}

} // namespace qor
