/*
 * Joins a text control, a ruler and the keyword model into one editor widget. The model reads its
 * paragraph list out of the control's document, and edits made here run in model brackets or are
 * followed by its change processing, so that positions computed from the list match the text. A
 * key goes through HandleKeyDown first, then through the control, and AfterUserEvent closes it by
 * processing the change and raising the held-back caret move. Navigation turns paragraph numbers
 * into document positions and ends in MoveCaretTo. Layout changes go to the model first and then
 * to the ruler, which is coupled to the same text column.
 */
#include "KeywordEditor.h"

#include "KeywordRuler.h"
#include "KeywordSpellingHighlighter.h"
#include "KeywordTextEdit.h"
#include "RichFormats.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

const QColor kTextStartLineColor(0xC0, 0xC0, 0xC0);
constexpr int kTextStartLineGap = 3;

// Only Shift is excluded, so Ctrl+Backspace and Ctrl+Delete hold back the redraw as well.
bool SuppressesRedraw(const QKeyEvent& event)
{
    const int key = event.key();
    return (key == Qt::Key_Tab || key == Qt::Key_Backspace || key == Qt::Key_Delete) && !(event.modifiers() & Qt::ShiftModifier);
}

} // namespace

// The model and the popup button are both built from m_edit, so m_edit has to be declared before
// them in the class: members are initialised in declaration order, not in the order written here.
TKeywordEditor::TKeywordEditor(QWidget* parent)
    : QWidget(parent), m_ruler(new TKeywordRuler(this)), m_edit(new TKeywordTextEdit(*this)),
      m_model(new TKeywordDocument(*m_edit->document(), this)), m_smartPopup(new QToolButton(m_edit->viewport()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ruler);
    layout->addWidget(m_edit, 1);
    m_smartPopup->setText(QStringLiteral("..."));
    m_smartPopup->hide();
    connect(m_smartPopup, &QToolButton::clicked, this, &TKeywordEditor::SmartPopupClick);

    // From here on the model's operations act on the control's visible caret and selection instead
    // of a caret of the model's own.
    m_model->SetCaretAccess([this] { return m_edit->textCursor(); },
                            [this](const QTextCursor& cursor) { m_edit->setTextCursor(cursor); });
    m_edit->document()->setDefaultFont(QFont(m_model->Layout().fontName, m_model->Layout().fontSize));
    connect(m_model, &TKeywordDocument::Changed, this, &TKeywordEditor::Change);
    connect(m_model, &TKeywordDocument::CaretMoved, this, &TKeywordEditor::CaretMove);
    connect(m_model, &TKeywordDocument::BracketOpened, m_edit, &TKeywordTextEdit::BeginUpdate);
    // The first EndUpdate answers the BeginUpdate of BracketOpened. A second one is due when a
    // redraw key started this processing, because HandleKeyDown opened its own BeginUpdate;
    // clearing the flag keeps AfterUserEvent from ending it again.
    connect(m_model, &TKeywordDocument::BracketClosed, this, [this] {
        m_edit->EndUpdate();
        RefreshRulerTabs();
        if (m_redrawKeyPending) {
            m_redrawKeyPending = false;
            m_edit->EndUpdate();
        }
    });
    connect(m_edit, &TKeywordTextEdit::Changed, this, &TKeywordEditor::Changed);
    // During a key the paragraph list may lag behind the text, so the move is only remembered and
    // AfterUserEvent raises it after processing. Moves made outside a key go to the model, which
    // raises them now or at the end of its bracket.
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] {
        if (m_inUserEvent)
            m_caretMovePending = true;
        else
            m_model->NoteCaretMoved();
        RefreshRulerTabs();
        if (m_smartPopup->isVisible())
            PlaceSmartPopup();
    });
    // A paragraph laid out anew (its tab stops, its styles) moves the caret without a new position.
    connect(m_edit->document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] {
        if (m_smartPopup->isVisible())
            PlaceSmartPopup();
    });
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &TKeywordEditor::UpdateCurrentAttributes);
    connect(m_ruler, &TKeywordRuler::KeywordTextStartPosMoved, this, &TKeywordEditor::OnRulerMarkerDropped);
    {
        // Gives the still empty document its starting paragraph and text style. The bracket must
        // close before ClearUndo below, so that this step is dropped too and the user cannot undo
        // back to an unstyled document.
        const TKeywordDocument::Bracket bracket(*m_model, QString());
        QTextCursor(m_edit->document()).setBlockFormat(RichBlockFormat(m_model->StyleSheet(), 0));
        m_edit->setCurrentCharFormat(RichCharFormat(m_model->StyleSheet(), kPlainTextStyle));
    }
    m_model->RebuildParagraphs();
    m_model->ClearUndo();
    CoupleRuler();
}

TKeywordEditor::~TKeywordEditor()
{
    // The inner control goes with the widget's children, after this object's members: nothing
    // of it may reach back here, nor into the model, which goes first.
    disconnect(m_edit, nullptr, this, nullptr);
    delete m_spelling;
    // The model refers to the control's document, so it is deleted while that document still
    // exists.
    delete m_model;
}

// --- properties ---------------------------------------------------------------------------

void TKeywordEditor::SetShowKeywordTextStartPosLine(bool show)
{
    m_showTextStartLine = show;
    m_edit->viewport()->update();
}

bool TKeywordEditor::RulerVisible() const
{
    // isHidden tells whether the ruler itself was hidden; isVisible would also answer false while
    // the editor's window is not shown yet.
    return !m_ruler->isHidden();
}

void TKeywordEditor::SetRulerVisible(bool visible)
{
    m_ruler->setVisible(visible);
}

void TKeywordEditor::SetRulerBackgroundColor(const QColor& color)
{
    m_ruler->SetBackgroundColor(color);
}

bool TKeywordEditor::ReadOnly() const
{
    return m_edit->isReadOnly();
}

void TKeywordEditor::SetReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
}

void TKeywordEditor::SetKeywordValueColors(const QColor& color, const QColor& backColor)
{
    m_model->SetValueColors(color, backColor);
}

void TKeywordEditor::SetLiveSpellingColor(const QColor& color)
{
    // Kept even without a highlighter, so that one created later by SetSpellingCheckHandler starts
    // with this colour.
    m_liveSpellingColor = color;
    if (m_spelling)
        m_spelling->SetColor(color);
}

void TKeywordEditor::SetSpellingCheckHandler(std::function<bool(const QString&, int)> handler)
{
    // The old highlighter goes first, so two never work on the document together. An empty handler
    // stops after this and leaves spelling off.
    delete m_spelling;
    m_spelling = nullptr;
    if (!handler)
        return;
    const TKeywordDocument::Bracket bracket(*m_model, QString());
    m_spelling = new TKeywordSpellingHighlighter(*m_edit->document(), std::move(handler));
    m_spelling->SetColor(m_liveSpellingColor);
}

// --- inner control hooks ------------------------------------------------------------------

bool TKeywordEditor::HandleKeyDown(QKeyEvent* event)
{
    // Undo and redo are taken from the control, whose built-in handling would step the document
    // without the model's list of step names following.
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return true;
    }
    if (event->matches(QKeySequence::Redo)) {
        Redo();
        return true;
    }
    // An auto-repeated key can arrive while the flag is still set; the check keeps it to one
    // BeginUpdate, matching the single EndUpdate that clears the flag.
    if (SuppressesRedraw(*event) && !m_redrawKeyPending && !ReadOnly()) {
        m_redrawKeyPending = true;
        m_edit->BeginUpdate();
    }
    // The key-down handler sees every key that gets here; the key-press handler sees only keys
    // that carry text, and only if the first did not consume them. A consumed key never reaches
    // the control, so its closing work is done here, and a caret move left pending is dropped.
    if ((m_keyDown && m_keyDown(event)) || (!event->text().isEmpty() && m_keyPress && m_keyPress(event))) {
        m_caretMovePending = false;
        AfterUserEvent();
        return true;
    }
    // From here until AfterUserEvent caret moves are only noted, so a key passed on to the control
    // must be followed by that call.
    m_inUserEvent = true;
    return false;
}

void TKeywordEditor::AfterUserEvent()
{
    // Read before the processing, which settles the pending change and would leave nothing to ask
    // about.
    const bool changed = m_model->ChangePending();
    // Runs while m_inUserEvent is still set, so caret moves caused by restyling join the one from
    // the key and listeners get a single CaretMove.
    m_model->ProcessPendingChange();
    m_inUserEvent = false;
    // Set after the processing, so that nothing done to the modified flag in there outlasts the
    // user's edit.
    if (changed)
        m_edit->document()->setModified(true);
    // A Tab, Backspace or Delete that changed nothing ends its redraw suppression here.
    if (m_redrawKeyPending) {
        m_redrawKeyPending = false;
        m_edit->EndUpdate();
    }
    if (m_caretMovePending) {
        // Cleared before the signal, so a slot that gets back in here does not raise the same move
        // twice.
        m_caretMovePending = false;
        emit CaretMove();
    }
}

// The line follows horizontal scrolling: with a margin of 4, a text start of 100 and the view
// scrolled by 20, it stands at 4 + 100 - 3 - 20 = 81.
void TKeywordEditor::PaintTextStartLine(QPainter& painter) const
{
    if (!m_showTextStartLine)
        return;
    // Just left of the text column, clear of the first letters.
    const int x = int(m_edit->document()->documentMargin()) + KeywordTextStartPos() - kTextStartLineGap -
                  m_edit->horizontalScrollBar()->value();
    painter.setPen(kTextStartLineColor);
    painter.drawLine(x, 0, x, m_edit->viewport()->height());
}

QMimeData* TKeywordEditor::MimeFromSelection() const
{
    return CreateKeywordMimeData(*m_model, m_copyOptions);
}

bool TKeywordEditor::CanInsertMime(const QMimeData& data) const
{
    return CanPasteKeywordMime(data, m_pasteOptions);
}

void TKeywordEditor::InsertMime(const QMimeData& data)
{
    // A paste that was refused or inserted nothing usable leaves the modified flag alone.
    if (PasteKeywordMime(*m_model, data, m_pasteOptions))
        MarkUserEdit();
}

// Callers that open a bracket close it first and call this afterwards, which is why their brackets
// sit in an inner scope.
void TKeywordEditor::MarkUserEdit()
{
    m_edit->document()->setModified(true);
}

// --- caret and selection ------------------------------------------------------------------

TKeywordDocument::ParaPos TKeywordEditor::GetCaretParaPos() const
{
    // Without paragraphs the answer is para -1 and offset -1, which the index checks of the
    // model's queries turn away.
    return m_model->ParagraphCount() == 0 ? TKeywordDocument::ParaPos{} : m_model->PosOf(m_edit->textCursor().position());
}

bool TKeywordEditor::SetCaretParaPos(int para, int offset)
{
    return MoveCaretTo(m_model->DocumentPosition(para, offset));
}

// The first position is the anchor and the second the caret, not the lower and the higher: a
// selection dragged backwards from 10 to 4 gives the place of 10 first.
std::pair<TKeywordDocument::ParaPos, TKeywordDocument::ParaPos> TKeywordEditor::GetSelectionParaBounds() const
{
    const QTextCursor cursor = m_edit->textCursor();
    return {m_model->PosOf(cursor.anchor()), m_model->PosOf(cursor.position())};
}

void TKeywordEditor::SetSelectionParaBounds(int startPara, int startOffset, int endPara, int endOffset)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(m_model->DocumentPosition(startPara, startOffset));
    // The caret ends at the end position and the anchor stays at the start, so a start behind the
    // end makes a backward selection and the result of GetSelectionParaBounds restores the
    // selection as it was.
    cursor.setPosition(m_model->DocumentPosition(endPara, endOffset), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

std::pair<TKeywordDocument::ItemPos, TKeywordDocument::ItemPos> TKeywordEditor::GetSelectionBounds() const
{
    const QTextCursor cursor = m_edit->textCursor();
    return {m_model->ItemPosOf(cursor.anchor()), m_model->ItemPosOf(cursor.position())};
}

void TKeywordEditor::SetSelectionBounds(int startItem, int startOffset, int endItem, int endOffset)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(m_model->ItemDocumentPosition(startItem, startOffset));
    cursor.setPosition(m_model->ItemDocumentPosition(endItem, endOffset), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

bool TKeywordEditor::HasSelection() const
{
    return m_edit->textCursor().hasSelection();
}

TKeywordZone TKeywordEditor::CaretZone() const
{
    const TKeywordDocument::ParaPos pos = GetCaretParaPos();
    // Caret offsets are 1-based and zone offsets 0-based: a caret at offset 1 asks for character
    // 0.
    return m_model->ZoneAt(pos.para, pos.offset - 1);
}

// The position is in coordinates of the top-level window. The height comes from the document's
// default font, so it stays the same whatever formatting is at the caret.
QRect TKeywordEditor::GetCaretRect() const
{
    const QRect caret = m_edit->cursorRect();
    const QPoint topLeft = m_edit->viewport()->mapTo(window(), caret.topLeft());
    const QFontMetrics metrics(m_edit->document()->defaultFont());
    return {topLeft, QSize(1, metrics.height() + metrics.leading())};
}

// Answers whether anything moved, and the Goto methods pass that on. A selection whose caret is
// already at the position still counts as a move, because setting the position collapses it.
bool TKeywordEditor::MoveCaretTo(int position)
{
    QTextCursor cursor = m_edit->textCursor();
    if (cursor.position() == position && !cursor.hasSelection())
        return false;
    cursor.setPosition(position);
    m_edit->setTextCursor(cursor);
    return true;
}

// --- formatting ---------------------------------------------------------------------------

bool TKeywordEditor::ApplyCommand(TStyleCommand command)
{
    const bool applied = m_model->ApplyStyleCommand(command);
    if (applied) {
        // Without a selection only the style for the next typed text changes, so the document does
        // not count as edited.
        if (HasSelection())
            MarkUserEdit();
        UpdateCurrentAttributes();
    }
    return applied;
}

bool TKeywordEditor::ApplyNormal()
{
    return ApplyCommand(TStyleCommand::Normal);
}

bool TKeywordEditor::ApplyEmphasized()
{
    return ApplyCommand(TStyleCommand::Emphasized);
}

bool TKeywordEditor::ApplyStrikethrough()
{
    return ApplyCommand(TStyleCommand::Strikethrough);
}

bool TKeywordEditor::ApplyRaised()
{
    return ApplyCommand(TStyleCommand::Raised);
}

bool TKeywordEditor::ApplyLowered()
{
    return ApplyCommand(TStyleCommand::Lowered);
}

// A style number outside the sheet gives default attributes. The signal is raised on each call,
// even when the attributes are the same as before.
void TKeywordEditor::UpdateCurrentAttributes()
{
    const int style = TextStyleOf(m_edit->currentCharFormat());
    const RichStyleSheet& sheet = m_model->StyleSheet();
    m_currentAttributes = style >= 0 && style < sheet.TextStyleCount() ? AttributesOf(sheet.TextStyle(style)) : TTextAttributes{};
    emit CurTextStyleChanged();
}

// --- deletion -----------------------------------------------------------------------------

void TKeywordEditor::DeleteParagraph(int para)
{
    // Changes the text only. The paragraph list is out of step until the caller runs
    // ChangeProcessing, so callers work inside a bracket.
    const QTextBlock block = m_edit->document()->findBlockByNumber(para);
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(block.position());
    const QTextBlock next = block.next();
    if (next.isValid()) {
        // Reaching to the next block's start takes the paragraph break along: a block at 10 with
        // length 5 loses 10 to 15.
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    } else {
        // The last paragraph goes with the break before it.
        cursor.setPosition(std::max(block.position() - 1, 0));
        // A block's length counts its closing break, which cannot be removed at the document's
        // end. A last block at 10 with length 5 loses 9 to 14, that is, the break before it and
        // its text. If it is the only block, the range starts at 0 and one empty paragraph
        // remains.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void TKeywordEditor::DeleteCurrentParagraph()
{
    const int para = m_model->CaretParaNo();
    if (para < 0)
        return;
    {
        const TKeywordDocument::Bracket bracket(*m_model, QStringLiteral("DeleteCurrentParagraph"));
        DeleteParagraph(para);
        // TextStartPosition and ParagraphCount read the list, so it must be rebuilt before the
        // caret is placed.
        m_model->ChangeProcessing();
        // The caret goes to the paragraph that moved up into the gap, or to the new last one:
        // deleting 2 out of 0 to 2 leaves two paragraphs, and min(2, 1) gives 1.
        MoveCaretTo(TextStartPosition(std::min(para, m_model->ParagraphCount() - 1)));
    }
    MarkUserEdit();
}

void TKeywordEditor::DeleteAllEmptyParagraphs()
{
    if (m_model->ParagraphCount() == 0)
        return;
    {
        const TKeywordDocument::Bracket bracket(*m_model, QStringLiteral("DeleteAllEmptyParagraphs"));
        int caretPara = std::max(m_model->CaretParaNo(), 0);
        const int caretRelative = m_edit->textCursor().position() - m_edit->document()->findBlockByNumber(caretPara).position();
        bool caretParaDeleted = false;
        // Runs backwards, so that a deletion shifts only paragraphs already visited and the
        // remaining numbers fit both the text and the list that is not rebuilt yet.
        for (int para = m_model->ParagraphCount() - 1; para >= 0; --para) {
            // A keyword alone does not count as content. An invalid value does, since GetFreeText
            // then returns the whole text range.
            QString rest = m_model->GetValidValueText(para) + m_model->GetFreeText(para);
            rest.remove(QRegularExpression(QStringLiteral("[\\r\\n\\t ]")));
            if (!rest.isEmpty() || m_model->ParaHasChildren(para))
                continue;
            // The list stays as it was: a parent whose children go now goes in the next run.
            DeleteParagraph(para);
            // Follows the caret's paragraph through the deletions. With the caret in 5 and 7, 5
            // and 2 deleted, 7 changes nothing, 5 sets the flag and 2 lowers the number to 4,
            // which is now the paragraph that was 6.
            if (para < caretPara)
                --caretPara;
            else if (para == caretPara)
                caretParaDeleted = true;
        }
        m_model->ChangeProcessing();
        const int last = m_model->ParagraphCount() - 1;
        if (caretParaDeleted || caretPara > last) {
            MoveCaretTo(TextStartPosition(std::min(caretPara, last)));
        } else {
            const QTextBlock block = m_edit->document()->findBlockByNumber(caretPara);
            // The caret keeps its distance from the paragraph's start, limited to the paragraph's
            // end in case processing left it shorter.
            MoveCaretTo(block.position() + std::min(caretRelative, block.length() - 1));
        }
    }
    MarkUserEdit();
}

void TKeywordEditor::DeleteAllParagraphs()
{
    {
        const TKeywordDocument::Bracket bracket(*m_model, QStringLiteral("DeleteAllParagraphs"));
        QTextCursor cursor(m_edit->document());
        // A Qt document keeps at least one block, so an empty paragraph remains for the processing
        // to read.
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        m_model->ChangeProcessing();
    }
    MarkUserEdit();
}

// --- navigation ---------------------------------------------------------------------------

int TKeywordEditor::TextStartPosition(int para) const
{
    // A negative number is taken as the first paragraph, since no block has a negative number.
    const QTextBlock block = m_edit->document()->findBlockByNumber(std::max(para, 0));
    if (!m_model->IsKeywordPara(para))
        return block.position();
    // TextStart counts from the paragraph's start: a block at 40 with a TextStart of 6 gives 46.
    // The keyword check above also guards Paragraph, which throws for an index outside the list.
    return block.position() + m_model->Paragraph(para).TextStart;
}

int TKeywordEditor::ParaEndPosition(int para) const
{
    const QTextBlock block = m_edit->document()->findBlockByNumber(para);
    // The length includes the paragraph break, so one less is the place right after the last
    // character.
    return block.position() + block.length() - 1;
}

bool TKeywordEditor::GotoTextStart(int para)
{
    // The range is checked here because TextStartPosition would silently turn a negative number
    // into paragraph 0.
    return para >= 0 && para < m_model->ParagraphCount() && MoveCaretTo(TextStartPosition(para));
}

bool TKeywordEditor::GotoKeywordStart(int para)
{
    if (!m_model->IsKeywordPara(para))
        return false;
    return MoveCaretTo(m_edit->document()->findBlockByNumber(para).position() + m_model->Paragraph(para).KeywordStart);
}

bool TKeywordEditor::GotoKeywordEnd(int para)
{
    if (!m_model->IsKeywordPara(para))
        return false;
    return MoveCaretTo(m_edit->document()->findBlockByNumber(para).position() + m_model->Paragraph(para).KeywordEnd);
}

bool TKeywordEditor::GotoCurrentTextStart()
{
    const int para = m_model->CaretParaNo();
    return para >= 0 && MoveCaretTo(TextStartPosition(para));
}

bool TKeywordEditor::GotoCurrentTextEnd()
{
    const int para = m_model->CaretParaNo();
    return para >= 0 && MoveCaretTo(ParaEndPosition(para));
}

bool TKeywordEditor::GotoPrevKeyword()
{
    const int para = m_model->CaretParaNo();
    if (para < 0)
        return false;
    const int caret = m_edit->textCursor().position();
    // From inside the text the first step goes to the paragraph's own text start, and only the
    // next one to the paragraph before. Paragraphs without a keyword are stops too; in the first
    // paragraph the last stop is position 0.
    if (caret > TextStartPosition(para))
        return MoveCaretTo(TextStartPosition(para));
    return MoveCaretTo(para > 0 ? TextStartPosition(para - 1) : 0);
}

bool TKeywordEditor::GotoNextKeyword()
{
    const int para = m_model->CaretParaNo();
    if (para < 0)
        return false;
    const int caret = m_edit->textCursor().position();
    if (caret < TextStartPosition(para))
        return MoveCaretTo(TextStartPosition(para));
    // The last paragraph has no successor, so its end is the final stop; once there without a
    // selection, the answer is false.
    const bool last = para == m_model->ParagraphCount() - 1;
    return MoveCaretTo(last ? ParaEndPosition(para) : TextStartPosition(para + 1));
}

// Steps backwards through text starts and paragraph ends in turn. A caret inside a keyword also
// goes to its paragraph's text start, which is a move forwards.
bool TKeywordEditor::GotoPrevTextPos()
{
    const int para = m_model->CaretParaNo();
    if (para < 0)
        return false;
    const int caret = m_edit->textCursor().position();
    const int textStart = TextStartPosition(para);
    // The first paragraph has no end before it to go to, so its keyword start is the last stop; a
    // plain first paragraph answers false.
    if (para == 0 && caret <= textStart)
        return GotoKeywordStart(0);
    if (caret != textStart)
        return MoveCaretTo(textStart);
    return para > 0 && MoveCaretTo(ParaEndPosition(para - 1));
}

bool TKeywordEditor::GotoNextTextPos()
{
    const int para = m_model->CaretParaNo();
    if (para < 0)
        return false;
    const int caret = m_edit->textCursor().position();
    // Only the first paragraph stops at its text start on the way from the keyword; in later ones
    // a caret in the keyword goes straight to the paragraph's end.
    if (para == 0 && caret < TextStartPosition(0))
        return MoveCaretTo(TextStartPosition(0));
    if (caret != ParaEndPosition(para))
        return MoveCaretTo(ParaEndPosition(para));
    return GotoNextKeyword();
}

// --- text, undo, clipboard ----------------------------------------------------------------

void TKeywordEditor::InsertText(const QString& text, bool caretToStart)
{
    // Taken before the insertion, which replaces the selection and moves the caret behind the new
    // text.
    const int start = m_edit->textCursor().selectionStart();
    m_model->InsertPlainText(text);
    m_model->ChangeProcessing();
    if (caretToStart)
        MoveCaretTo(start);
    MarkUserEdit();
}

// Searches from the caret and selects the match. It does not wrap around, so a match on the other
// side of the caret answers false.
bool TKeywordEditor::SearchText(const QString& text, QTextDocument::FindFlags options)
{
    return m_edit->find(text, options);
}

void TKeywordEditor::Undo()
{
    m_model->Undo();
    // A step may change the format at the caret without moving it, so the attributes are read
    // again here.
    UpdateCurrentAttributes();
}

void TKeywordEditor::Redo()
{
    m_model->Redo();
    UpdateCurrentAttributes();
}

QString TKeywordEditor::GetSelectedTaggedText() const
{
    const QTextCursor cursor = m_edit->textCursor();
    // Uses the ordered ends of the selection, unlike GetSelectionParaBounds, so a backward
    // selection gives the same text.
    const TKeywordDocument::ParaPos start = m_model->PosOf(cursor.selectionStart());
    const TKeywordDocument::ParaPos end = m_model->PosOf(cursor.selectionEnd());
    return m_model->GetRangeTaggedText(start.para, start.offset, end.para, end.offset);
}

void TKeywordEditor::CopyKeywordText()
{
    // Null means there is nothing to copy, and the clipboard then keeps its contents. Otherwise
    // the clipboard takes ownership of the data.
    if (QMimeData* data = CreateKeywordMimeData(*m_model, m_copyOptions))
        QApplication::clipboard()->setMimeData(data);
}

void TKeywordEditor::Paste()
{
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        InsertMime(*data);
}

bool TKeywordEditor::CanPaste() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && CanInsertMime(*data);
}

// --- display ------------------------------------------------------------------------------

void TKeywordEditor::BeginUpdate()
{
    // Shares its suppression with the model's brackets and the redraw keys, so each call needs its
    // own EndUpdate.
    m_edit->BeginUpdate();
}

void TKeywordEditor::EndUpdate()
{
    m_edit->EndUpdate();
}

void TKeywordEditor::SetFocus()
{
    m_model->ProcessAll();
    m_edit->setFocus();
}

void TKeywordEditor::SetSmartPopupVisible(bool visible)
{
    if (visible)
        PlaceSmartPopup();
    m_smartPopup->setVisible(visible);
}

void TKeywordEditor::PlaceSmartPopup()
{
    // The caret rectangle is in viewport coordinates and the button is a child of the viewport, so
    // no mapping is needed. The size is adjusted before the move because the button's height sets
    // its top edge.
    const QRect caret = m_edit->cursorRect();
    m_smartPopup->adjustSize();
    m_smartPopup->move(caret.right() + 2, caret.bottom() - m_smartPopup->height());
}

bool TKeywordEditor::IsSmartPopupShown() const
{
    return m_smartPopup->isVisible();
}

void TKeywordEditor::SetSmartPopupProperties(const QIcon& image, const QString& hint)
{
    m_smartPopup->setIcon(image);
    // Without an image the button falls back to the dots set as its text in the constructor.
    m_smartPopup->setToolButtonStyle(image.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    m_smartPopup->setToolTip(hint);
}

// --- layout -------------------------------------------------------------------------------

void TKeywordEditor::ApplyLayout(const TKeywordLayout& layout)
{
    m_model->SetLayout(layout);
    m_rulerParaStyle = -1;
    CoupleRuler();
}

void TKeywordEditor::SetTabLayout(int tabOffset, int keywordTextStartPos, int tabWidth, int indentStep)
{
    // Works on a copy, so that the fonts and other settings of the layout pass through unchanged.
    TKeywordLayout layout = m_model->Layout();
    layout.tabOffset = tabOffset;
    layout.keywordTextStartPos = keywordTextStartPos;
    layout.tabWidth = tabWidth;
    layout.indentStep = indentStep;
    ApplyLayout(layout);
}

void TKeywordEditor::SetKeywordTextStartPos(int position)
{
    const TKeywordLayout& layout = m_model->Layout();
    SetTabLayout(layout.tabOffset, position, layout.tabWidth, layout.indentStep);
}

void TKeywordEditor::SetTabWidth(int width)
{
    const TKeywordLayout& layout = m_model->Layout();
    SetTabLayout(layout.tabOffset, layout.keywordTextStartPos, width, layout.indentStep);
}

void TKeywordEditor::SetIndentStep(int step)
{
    const TKeywordLayout& layout = m_model->Layout();
    SetTabLayout(layout.tabOffset, layout.keywordTextStartPos, layout.tabWidth, step);
}

void TKeywordEditor::CoupleRuler()
{
    const int left = int(m_edit->document()->documentMargin());
    m_ruler->SetLeftMarginPos(left);
    // Room for the vertical scroll bar is set aside even while it is hidden, so the margin does
    // not jump when it appears: a width of 500, a margin of 4 and a bar of 16 give 480.
    m_ruler->SetRightMarginPos(width() - left - m_edit->verticalScrollBar()->sizeHint().width());
    m_ruler->SetKeywordTextStartPos(left + KeywordTextStartPos());
    // Forgetting the shown style forces the tab marks to be set again, since a new layout can give
    // the same style number other tab stops.
    m_rulerParaStyle = -1;
    RefreshRulerTabs();
}

void TKeywordEditor::RefreshRulerTabs()
{
    // Styles may still change inside a bracket; the BracketClosed handler calls this again.
    if (m_model->InBracket())
        return;
    const int style = ParaStyleOf(m_edit->textCursor().blockFormat());
    if (style < 0 || style == m_rulerParaStyle || style >= m_model->StyleSheet().ParaStyleCount())
        return;
    m_rulerParaStyle = style;
    m_ruler->SetTabMarks(m_model->StyleSheet().ParaStyle(style).tabStops);
}

void TKeywordEditor::OnRulerMarkerDropped()
{
    // Reverses the sum in CoupleRuler: with a left margin of 4, a marker dropped at 124 gives a
    // text start of 120. The layout is applied before the signal, so listeners read the new
    // position.
    SetKeywordTextStartPos(m_ruler->KeywordTextStartPos() - m_ruler->LeftMarginPos());
    emit KeywordTextStartPosMoved();
}

void TKeywordEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CoupleRuler();
}

TKeywordDocument::LoadResult TKeywordEditor::LoadTaggedParagraphs(const QList<TParaRec>& records, bool replaceAll)
{
    const TKeywordDocument::LoadResult result = m_model->LoadTaggedParagraphs(records, replaceAll);
    // Focuses the control directly instead of through SetFocus, which would process the whole
    // document again. The load is not marked as a user edit here.
    m_edit->setFocus();
    return result;
}

} // namespace qor
