#pragma once

#include "KeywordClipboard.h"
#include "KeywordDocument.h"

#include <QIcon>
#include <QTextDocument>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QToolButton;

namespace qor {

class TKeywordRuler;
class TKeywordTextEdit;
class TKeywordSpellingHighlighter;

// The component users write casebook notes in: the ruler above an inner text control, over the
// keyword document model (Model()). It owns no terminology: its owner answers keyword and value
// questions through the model's handlers. Paragraph positions are 1-based character offsets.
class TKeywordEditor : public QWidget {
    Q_OBJECT
public:
    explicit TKeywordEditor(QWidget* parent = nullptr);
    ~TKeywordEditor() override;

    TKeywordDocument& Model() { return *m_model; }
    const TKeywordDocument& Model() const { return *m_model; }
    TKeywordTextEdit& TextEdit() const { return *m_edit; }
    TKeywordRuler& Ruler() const { return *m_ruler; }

    // Properties.
    int KeywordTextStartPos() const { return m_model->Layout().keywordTextStartPos; }
    bool ShowKeywordTextStartPosLine() const { return m_showTextStartLine; }
    void SetShowKeywordTextStartPosLine(bool show);
    bool RulerVisible() const;
    void SetRulerVisible(bool visible);
    void SetRulerBackgroundColor(const QColor& color);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SetKeywordValueColors(const QColor& color, const QColor& backColor);
    QColor LiveSpellingColor() const { return m_liveSpellingColor; }
    void SetLiveSpellingColor(const QColor& color);
    TCopyOptions CopyOptions() const { return m_copyOptions; }
    void SetCopyOptions(TCopyOptions options) { m_copyOptions = options; }
    TPasteOptions PasteOptions() const { return m_pasteOptions; }
    void SetPasteOptions(TPasteOptions options) { m_pasteOptions = options; }

    // Owner hooks on keys: answering true swallows the key (a key set to 0).
    void SetKeyDownHandler(std::function<bool(QKeyEvent*)> handler) { m_keyDown = std::move(handler); }
    void SetKeyPressHandler(std::function<bool(QKeyEvent*)> handler) { m_keyPress = std::move(handler); }
    // Live spelling: asked per word with its text style; true marks the word misspelled.
    void SetSpellingCheckHandler(std::function<bool(const QString& word, int textStyle)> handler);

    // Caret and selection in paragraph coordinates.
    TKeywordDocument::ParaPos GetCaretParaPos() const;
    bool SetCaretParaPos(int para, int offset);
    std::pair<TKeywordDocument::ParaPos, TKeywordDocument::ParaPos> GetSelectionParaBounds() const;
    void SetSelectionParaBounds(int startPara, int startOffset, int endPara, int endOffset);
    // The selection in item coordinates (TKeywordDocument::ItemPos): anchor, then caret.
    std::pair<TKeywordDocument::ItemPos, TKeywordDocument::ItemPos> GetSelectionBounds() const;
    void SetSelectionBounds(int startItem, int startOffset, int endItem, int endOffset);
    bool HasSelection() const;
    TKeywordZone CaretZone() const;
    // The caret in the window's coordinates, one line of the font high.
    QRect GetCaretRect() const;

    // Formatting; each answers whether it was applied.
    bool ApplyNormal();
    bool ApplyEmphasized();
    bool ApplyStrikethrough();
    bool ApplyRaised();
    bool ApplyLowered();
    const TTextAttributes& CurrentAttributes() const { return m_currentAttributes; }

    void DeleteCurrentParagraph();
    void DeleteAllEmptyParagraphs();
    void DeleteAllParagraphs();

    // Navigation; each answers whether the caret moved.
    bool GotoTextStart(int para);
    bool GotoKeywordStart(int para);
    bool GotoKeywordEnd(int para);
    bool GotoCurrentTextStart();
    bool GotoCurrentTextEnd();
    bool GotoPrevKeyword();
    bool GotoNextKeyword();
    bool GotoPrevTextPos();
    bool GotoNextTextPos();

    void InsertText(const QString& text, bool caretToStart);
    bool SearchText(const QString& text, QTextDocument::FindFlags options = {});

    void Undo();
    void Redo();
    bool CanUndo() const { return m_model->CanUndo(); }
    bool CanRedo() const { return m_model->CanRedo(); }
    void ClearUndo() { m_model->ClearUndo(); }

    // The selection in the current tag set; empty without one.
    QString GetSelectedTaggedText() const;
    // Copies the selection in the formats of CopyOptions; nothing for an empty selection.
    void CopyKeywordText();
    void Paste();
    bool CanPaste() const;

    void BeginUpdate();
    void EndUpdate();
    // The full processing, then the inner control takes the focus.
    void SetFocus();
    void SetSmartPopupVisible(bool visible);
    bool IsSmartPopupShown() const;
    // The picture and the hint of the input-control button; without a picture it shows "...".
    void SetSmartPopupProperties(const QIcon& image, const QString& hint);

    void SetTabLayout(int tabOffset, int keywordTextStartPos, int tabWidth, int indentStep);
    void SetKeywordTextStartPos(int position);
    void SetTabWidth(int width);
    void SetIndentStep(int step);

    // Loads records and takes the focus, as the model's LoadTaggedParagraphs.
    TKeywordDocument::LoadResult LoadTaggedParagraphs(const QList<TParaRec>& records, bool replaceAll);

signals:
    void Change();
    void Changed();
    void CaretMove();
    void KeyUp(QKeyEvent* event);
    void CurTextStyleChanged();
    void KeywordTextStartPosMoved();
    void SmartPopupClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TKeywordTextEdit;

    // Hooks of the inner control.
    bool HandleKeyDown(QKeyEvent* event);
    void AfterUserEvent();
    void PaintTextStartLine(QPainter& painter) const;
    QMimeData* MimeFromSelection() const;
    bool CanInsertMime(const QMimeData& data) const;
    void InsertMime(const QMimeData& data);

    bool ApplyCommand(TStyleCommand command);
    // Puts the smart pop-up button beside the caret.
    void PlaceSmartPopup();
    void UpdateCurrentAttributes();
    void CoupleRuler();
    void RefreshRulerTabs();
    void OnRulerMarkerDropped();
    void ApplyLayout(const TKeywordLayout& layout);
    int TextStartPosition(int para) const;
    int ParaEndPosition(int para) const;
    bool MoveCaretTo(int position);
    void DeleteParagraph(int para);
    void MarkUserEdit();

    TKeywordRuler* m_ruler;
    TKeywordTextEdit* m_edit;
    TKeywordDocument* m_model;
    TKeywordSpellingHighlighter* m_spelling = nullptr;
    QToolButton* m_smartPopup;
    bool m_showTextStartLine = true;
    bool m_redrawKeyPending = false;
    bool m_caretMovePending = false;
    bool m_inUserEvent = false;
    int m_rulerParaStyle = -1;
    QColor m_liveSpellingColor = Qt::red;
    TTextAttributes m_currentAttributes;
    TCopyOptions m_copyOptions = kAllCopyOptions;
    TPasteOptions m_pasteOptions = kAllPasteOptions;
    std::function<bool(QKeyEvent*)> m_keyDown;
    std::function<bool(QKeyEvent*)> m_keyPress;
};

} // namespace qor
