#pragma once

#include "Error.h"
#include "KeywordStyles.h"
#include "KeywordTags.h"
#include "KeywordTypes.h"
#include "RichRtf.h"
#include "RichStyleSheet.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>

#include <functional>

class QTextBlock;
class QTextDocument;

namespace qor {

// One enclosing level of a keyword: the nearest earlier keyword of that level, or
// kMissingParentText with id -1.
struct TParentKeyword {
    QString text;
    int id = -1;
};
using TParentKeywords = QList<TParentKeyword>;
inline const QString kMissingParentText = QStringLiteral("Parent is missing!!!");

// One item of the document: a run of text of one format between tabs and line breaks, or a tab.
struct TKeywordItem {
    int position = 0; // in the document
    int length = 0;
    bool isTab = false;
    QTextCharFormat format;
};

// A paragraph index outside the list.
class TKeywordIndexError : public Exception {
public:
    using Exception::Exception;
};

// The keyword structure of a note over a Qt text document: each block is a paragraph, '\t' a tab
// and U+2028 a line break inside it; a keyword paragraph is n leading tabs, the keyword text (one
// run in text style 1 whose format carries the keyword id as its item tag), a separator tab, the
// value line and free text. The paragraph list is read out of the text after every change
// (change processing), and the keyword, value and paragraph styles follow it. Every operation
// runs in a processing bracket, which is one named undo step.
class TKeywordDocument : public QObject {
    Q_OBJECT
public:
    using GetKeywordPropHandler = std::function<void(const TParagraph&, const TParentKeywords&, TKeywordProperties&)>;
    using IsValidValueHandler = std::function<bool(const TParagraph&, const QString& valueText)>;
    using CaretGetter = std::function<QTextCursor()>;
    using CaretSetter = std::function<void(const QTextCursor&)>;

    // The document stays the caller's; the model keeps a caret of its own until SetCaretAccess.
    explicit TKeywordDocument(QTextDocument& document, QObject* parent = nullptr);
    ~TKeywordDocument() override;

    QTextDocument& Document() const { return m_document; }
    RichStyleSheet& StyleSheet() { return m_sheet; }
    const RichStyleSheet& StyleSheet() const { return m_sheet; }
    void SetCaretAccess(CaretGetter get, CaretSetter set);
    QTextCursor Caret() const;
    void SetCaret(const QTextCursor& cursor);

    // Owner events: asked for each new or changed keyword and value.
    void SetGetKeywordPropHandler(GetKeywordPropHandler handler) { m_getKeywordProp = std::move(handler); }
    void SetIsValidValueHandler(IsValidValueHandler handler) { m_isValidValue = std::move(handler); }

    bool KeywordStructured() const { return m_keywordStructured; }
    void SetKeywordStructured(bool structured);

    // Layout: changing it rebuilds the paragraph styles and re-applies them.
    const TKeywordLayout& Layout() const { return m_layout; }
    void SetLayout(const TKeywordLayout& layout);
    void SetTabLayout(int tabOffset, int keywordTextStartPos, int tabWidth, int indentStep);
    void SetValueColors(const QColor& color, const QColor& backColor);

    const TKeywordTagStrings& TagSet() const { return m_tags; }
    void SetTagSet(const TKeywordTagStrings& tags) { m_tags = tags; }
    // Another tag set for the operations of one scope; the previous one comes back at its end.
    class UsingTagSet {
    public:
        UsingTagSet(TKeywordDocument& model, const TKeywordTagStrings& tags);
        ~UsingTagSet();
        UsingTagSet(const UsingTagSet&) = delete;
        UsingTagSet& operator=(const UsingTagSet&) = delete;

    private:
        TKeywordDocument& m_model;
        TKeywordTagStrings m_saved;
    };

    // Paragraph queries; an index outside the list answers empty, 0 or -1.
    int ParagraphCount() const { return int(m_paragraphs.size()); }
    // TKeywordIndexError outside the list.
    const TParagraph& Paragraph(int index) const;
    bool IsKeywordPara(int index) const;
    QString GetKeywordText(int index) const;
    int GetKeywordId(int index) const;
    TKeywordValueType GetValueType(int index) const;
    int GetLevel(int index) const;
    bool IsValueValid(int index) const;
    // The first line of the text range, valid or not.
    QString GetValueText(int index) const;
    QString GetValidValueText(int index) const;
    // The text after the value line (valid value) or the whole text range, line breaks as "\n".
    QString GetFreeText(int index) const;
    bool ParaHasParent(int index) const;
    bool ParaHasChildren(int index) const;
    // The items that overlap the document positions from..to (an empty range: the item at from).
    QList<TKeywordItem> Items(int from, int to) const;
    int ItemCount() const { return int(Items(0, m_document.characterCount()).size()); }
    // Characters of the paragraph; -1 inside a processing bracket or for an invalid index.
    int ParaLength(int index) const;
    // Offsets are 0-based character positions within the paragraph.
    TKeywordZone ZoneAt(int index, int offset) const;
    // Word around a 1-based position of the paragraph's plain text: the word and its 1-based
    // first and last character; empty for an invalid paragraph.
    struct Word {
        QString text;
        int start = 0;
        int end = 0;
    };
    Word GetWordAt(int index, int position, const QString& delimiters) const;

    // Text at the caret, replacing the selection, in plain text style; its own line ends
    // become paragraph breaks.
    void InsertPlainText(const QString& text);
    // RTF's paragraphs at the caret, each run in the look it had.
    void InsertRtfParagraphs(const QList<RichRtfParagraph>& paragraphs);

    // Tagged text.
    void InsertKeywordTaggedText(const QString& text);
    QString GetParaTaggedText(int index) const;
    // Offsets 1-based, end exclusive; whole takes the whole paragraph. TKeywordIndexError outside.
    QString GetParaTaggedTextByOffset(bool whole, int index, int startOffset, int endOffset) const;
    QString GetParaFullTaggedText(int index) const;
    QString GetParaPlainText(int index) const;
    QString GetRangeTaggedText(int startPara, int startOffset, int endPara, int endOffset) const;
    struct LoadResult {
        int firstIndex = 0;
        int nextIndex = 0;
    };
    LoadResult LoadTaggedParagraphs(const QList<TParaRec>& records, bool replaceAll);
    // A paragraph as a record LoadTaggedParagraphs takes back: keyword text, id, value type,
    // level, the valid value and the free text in the current tag set (an invalid value stays
    // in the free text). TKeywordIndexError outside the list.
    TParaRec ParaRecord(int index) const;
    // Every paragraph's record, without the empty plain paragraph a load leaves at the end.
    QList<TParaRec> ParaRecords() const;
    void MoveParaTo(int source, int destination);
    // An empty keyword text removes the keyword part; props, when given, set the keyword's id
    // and value type without asking the owner.
    void SetKeywordAndKeywordProp(int index, const QString& keywordText, const TKeywordProperties* props, int level);
    void SetFirstLineText(int index, const QString& text);
    void SetValueText(int index, const QString& text);

    // Formatting of the selection (or the caret's insertion style) when allowed; answers that.
    bool CanFormatSelection() const;
    bool ApplyStyleCommand(TStyleCommand command);

    // Caret positions in paragraph coordinates (offsets 1-based).
    struct ParaPos {
        int para = -1;
        int offset = -1;
    };
    ParaPos PosOf(int documentPosition) const;
    // A paragraph at or beyond the count means the end of the document.
    int DocumentPosition(int para, int offset) const;

    // Positions in item coordinates: the item's number among the document's items, counting an
    // empty paragraph as one empty item, and the 1-based offset in it (its length plus 1 after
    // its last character). A position between two items is the start of the second; a line
    // break belongs to no item, so the position before it is the end of the item before.
    struct ItemPos {
        int item = -1;
        int offset = -1;
        bool operator==(const ItemPos&) const = default;
    };
    ItemPos ItemPosOf(int documentPosition) const;
    // An item at or beyond the count means the end of the document; the offset is kept inside the item.
    int ItemDocumentPosition(int item, int offset) const;
    int CaretParaNo() const;

    // Undo over the named steps; steps of the automatic processing are undone with the step
    // before them. All undo goes through here (the editor routes its keys and menu here): the
    // names follow the document's steps only so.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    void ClearUndo();
    // Names of the undo steps, oldest first ("" for typing).
    const QStringList& UndoNames() const { return m_undoNames; }

    // Processing bracket: an operation that changes the document; one undo step under its name.
    class Bracket {
    public:
        Bracket(TKeywordDocument& model, const QString& name);
        ~Bracket();
        Bracket(const Bracket&) = delete;
        Bracket& operator=(const Bracket&) = delete;

    private:
        TKeywordDocument& m_model;
    };
    bool InBracket() const { return m_depth > 0; }

    // Rebuild, keyword styling and paragraph styling.
    void ProcessAll();
    // Runs the change processing when the text changed since the last run.
    void ProcessPendingChange();
    // Rebuild and keyword styling, and paragraph styling when the levels changed.
    void ChangeProcessing();
    void RebuildParagraphs();
    // The editor reports caret moves; raised now, or at the end of the bracket.
    void NoteCaretMoved();
    // A change that no processing followed yet.
    bool ChangePending() const { return m_changePending; }

signals:
    void Changed();
    void CaretMoved();
    void BracketOpened();
    void BracketClosed();

private:
    friend class Bracket;
    class SuspendProcessing;

    void OpenBracket(const QString& name);
    void CloseBracket();
    void OnContentsChange(int position, int removed, int added);
    void OnUndoCommandAdded();
    TParagraph Analyse(const QTextBlock& block) const;
    bool RebuildParagraphList();
    void StyleKeywords(int index);
    void StyleAllKeywords();
    void StyleParagraphs();
    void ApplyParaStyles();
    void SetRangeStyle(const QTextBlock& block, int from, int to, int style, int tag);
    int KeywordTagAt(const QTextBlock& block, int offset) const;
    void WriteKeywordTag(const QTextBlock& block, const TParagraph& para);
    QTextBlock BlockOf(int index) const;
    void SelectParaRange(int index, int from, int to);
    void InsertTagged(const QString& text, const TKeywordTagStrings& tags);
    QString WriteParagraph(int index, int from, int to, const TKeywordTagStrings& tags) const;
    QString WriteTextPart(const QTextBlock& block, int from, int to, const TKeywordTagStrings& tags) const;
    TTextAttributes AttributesOfFormat(const QTextCharFormat& format) const;
    bool IsValidIndex(int index) const { return index >= 0 && index < m_paragraphs.size(); }
    void CheckIndex(int index, const char* where) const;
    bool IsProcessingStep(const QString& name) const;

    QTextDocument& m_document;
    RichStyleSheet m_sheet;
    TKeywordLayout m_layout;
    TKeywordTagStrings m_tags;
    QList<TParagraph> m_paragraphs;
    bool m_keywordStructured = true;
    GetKeywordPropHandler m_getKeywordProp;
    IsValidValueHandler m_isValidValue;
    QTextCursor m_ownCaret;
    CaretGetter m_getCaret;
    CaretSetter m_setCaret;

    int m_depth = 0;
    QString m_bracketName;
    bool m_wasModified = false;
    bool m_styleKeywordsRequested = false;
    bool m_styleParagraphsRequested = false;
    bool m_changed = false;
    bool m_caretMoved = false;
    int m_suspended = 0;
    bool m_changePending = false;
    bool m_closing = false;
    int m_seenRevision = -1;

    QStringList m_undoNames;
    QStringList m_redoNames;
};

} // namespace qor
