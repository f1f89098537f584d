/*
 * Keeps a list of analysed paragraphs beside a QTextDocument and styles the text to match it. An
 * edit made outside a bracket reaches OnContentsChange, which queues ChangeProcessing; that
 * rebuilds the list from the block texts and requests styling, which runs when the outermost
 * bracket closes. Brackets nest, share one edit block and hold signals back until the end. The
 * list is indexed by block number, so its offsets hold only until the text next changes. Step
 * names are kept in parallel with the document's undo stack, so that processing can be undone
 * together with the edit that led to it.
 */
#include "KeywordDocument.h"

#include "RichFormats.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace qor {

namespace {

// These names are also markers: Undo and Redo recognise processing steps by comparing with them,
// and CanUndo tests for the prefix "Process". Renaming one changes how the history behaves.
const QString kProcessingName = QStringLiteral("ProcessingStylesAndParagraphs");
const QString kProcessAllName = QStringLiteral("ProcessAll");
constexpr QChar kLineBreak = QChar::LineSeparator;

using KeywordKey = std::pair<QString, int>;

// Keywords and valid values are left out because StyleKeywords imposes their style and would
// overwrite a user's formatting there.
bool FormattingAllowedIn(TKeywordZone zone)
{
    return zone == TKeywordZone::kzValue || zone == TKeywordZone::kzKeywordText || zone == TKeywordZone::kzPlainFirstLine ||
           zone == TKeywordZone::kzPlainText;
}

} // namespace

// While the counter is above zero, content changes are noted as seen but queue no processing. Undo
// and Redo use it so that the steps they replay do not start processing one by one.
class TKeywordDocument::SuspendProcessing {
public:
    explicit SuspendProcessing(TKeywordDocument& model) : m_model(model) { ++m_model.m_suspended; }
    ~SuspendProcessing() { --m_model.m_suspended; }
    SuspendProcessing(const SuspendProcessing&) = delete;
    SuspendProcessing& operator=(const SuspendProcessing&) = delete;

private:
    TKeywordDocument& m_model;
};

// Ties the bracket to a scope, so early returns and exceptions close it too. The closing work,
// styling included, therefore runs after the last statement of the enclosing scope.
TKeywordDocument::Bracket::Bracket(TKeywordDocument& model, const QString& name) : m_model(model)
{
    m_model.OpenBracket(name);
}

TKeywordDocument::Bracket::~Bracket()
{
    m_model.CloseBracket();
}

TKeywordDocument::TKeywordDocument(QTextDocument& document, QObject* parent)
    : QObject(parent), m_document(document), m_tags(HtmlTagSet()), m_ownCaret(&document)
{
    BuildKeywordStyles(m_sheet, m_layout);
    m_document.setUndoRedoEnabled(true);
    // A document reports contentsChange only once it has a layout.
    m_document.documentLayout();
    connect(&m_document, &QTextDocument::contentsChange, this, &TKeywordDocument::OnContentsChange);
    connect(&m_document, &QTextDocument::undoCommandAdded, this, &TKeywordDocument::OnUndoCommandAdded);
    // Builds the list without styling anything, so creating the model adds no step to the undo
    // history.
    RebuildParagraphList();
}

TKeywordDocument::~TKeywordDocument() = default;

// Getter and setter belong together: with only one of them, Caret would read one cursor while
// SetCaret moved another.
void TKeywordDocument::SetCaretAccess(CaretGetter get, CaretSetter set)
{
    m_getCaret = std::move(get);
    m_setCaret = std::move(set);
}

QTextCursor TKeywordDocument::Caret() const
{
    return m_getCaret ? m_getCaret() : m_ownCaret;
}

void TKeywordDocument::SetCaret(const QTextCursor& cursor)
{
    if (m_setCaret)
        m_setCaret(cursor);
    else
        m_ownCaret = cursor;
}

void TKeywordDocument::SetKeywordStructured(bool structured)
{
    // The flag decides whether Analyse looks for keywords at all, so changing it calls for a new
    // list and new styles throughout.
    m_keywordStructured = structured;
    ProcessAll();
}

void TKeywordDocument::SetLayout(const TKeywordLayout& layout)
{
    m_layout = layout;
    m_layout.tabWidth = ClampTabWidth(layout.tabWidth);
    m_layout.indentStep = ClampIndentStep(layout.indentStep);
    {
        // The inner scope matters: the bracket must end its edit block before ClearUndo runs, or
        // the restyle would be added to the history after it had been cleared.
        Bracket bracket(*this, QString());
        BuildKeywordStyles(m_sheet, m_layout);
        RestyleDocument(m_document, m_sheet);
    }
    // Undoing the restyle would leave the text in another layout than the editor's: a new
    // layout starts a new history.
    ClearUndo();
}

void TKeywordDocument::SetTabLayout(int tabOffset, int keywordTextStartPos, int tabWidth, int indentStep)
{
    // Starting from the current layout keeps the colours. Going through SetLayout applies the
    // clamping and also empties the undo history.
    TKeywordLayout layout = m_layout;
    layout.tabOffset = tabOffset;
    layout.keywordTextStartPos = keywordTextStartPos;
    layout.tabWidth = tabWidth;
    layout.indentStep = indentStep;
    SetLayout(layout);
}

void TKeywordDocument::SetValueColors(const QColor& color, const QColor& backColor)
{
    TKeywordLayout layout = m_layout;
    layout.valueColor = color;
    layout.valueBackColor = backColor;
    SetLayout(layout);
}

// --- processing brackets ------------------------------------------------------------------

void TKeywordDocument::OpenBracket(const QString& name)
{
    // Only the outermost call opens an edit block and sets the name. ProcessAll called within
    // "Paste" therefore becomes part of a step named "Paste".
    if (m_depth++ > 0)
        return;
    m_wasModified = m_document.isModified();
    m_bracketName = name;
    m_changed = false;
    m_caretMoved = false;
    // The edit block is counted by the document, not by the cursor, so one temporary cursor can
    // begin it and another can end it.
    QTextCursor(&m_document).beginEditBlock();
    emit BracketOpened();
}

void TKeywordDocument::CloseBracket()
{
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    // Runs while the depth is still 1, so the style changes join the same edit block and queue no
    // processing of their own. StyleParagraphs also styles the keywords, which is why the second
    // request is only an alternative.
    if (m_styleParagraphsRequested)
        StyleParagraphs();
    else if (m_styleKeywordsRequested)
        StyleAllKeywords();
    m_styleKeywordsRequested = m_styleParagraphsRequested = false;
    m_depth = 0;
    // Ending the edit block makes the document send its signals with the depth already at 0. The
    // flag tells the two handlers that these still belong to the bracket.
    m_closing = true;
    QTextCursor(&m_document).endEditBlock();
    m_closing = false;
    // Puts back the state from before the bracket, so styling alone does not mark a document as
    // modified. Listeners learn of edits through Changed.
    m_document.setModified(m_wasModified);
    emit BracketClosed();
    if (m_caretMoved) {
        m_caretMoved = false;
        emit CaretMoved();
    }
    if (m_changed) {
        m_changed = false;
        emit Changed();
    }
}

void TKeywordDocument::OnContentsChange(int, int removed, int added)
{
    // Highlighting marks text dirty without changing the document's revision.
    const int revision = m_document.revision();
    const bool unchanged = revision == m_seenRevision;
    // Stored before the tests that return early, so a revision made inside a bracket or an undo
    // counts as seen and a later highlighting pass is not taken for an edit.
    m_seenRevision = revision;
    if (unchanged || m_depth > 0 || m_closing || m_suspended > 0 || (removed == 0 && added == 0))
        return;
    // Several changes within one event lead to a single queued call.
    if (!m_changePending) {
        m_changePending = true;
        // Edits the editor does not follow by itself (drops, input methods) are processed
        // once the event that made them returns.
        QMetaObject::invokeMethod(this, &TKeywordDocument::ProcessPendingChange, Qt::QueuedConnection);
    }
}

void TKeywordDocument::ProcessPendingChange()
{
    // Undo and Redo process at once and clear the flag, so a call still in the queue then finds
    // nothing to do.
    if (!m_changePending || m_depth > 0 || m_suspended > 0)
        return;
    m_changePending = false;
    ChangeProcessing();
}

void TKeywordDocument::ChangeProcessing()
{
    Bracket bracket(*this, kProcessingName);
    // False means that the number of paragraphs or one of their levels differs, and only then are
    // block formats looked at. Typing inside a value needs no more than the keyword pass.
    if (!RebuildParagraphList())
        m_styleParagraphsRequested = true;
    m_styleKeywordsRequested = true;
    m_changed = true;
}

// Unlike ChangeProcessing this does not set m_changed, so on its own it emits no Changed signal.
void TKeywordDocument::ProcessAll()
{
    Bracket bracket(*this, kProcessAllName);
    RebuildParagraphList();
    m_styleKeywordsRequested = true;
    m_styleParagraphsRequested = true;
}

// Refreshes the list and requests no styling; at most, keyword tags are written to the document.
void TKeywordDocument::RebuildParagraphs()
{
    Bracket bracket(*this, QStringLiteral("ProcessParagraphsFromText"));
    RebuildParagraphList();
}

void TKeywordDocument::NoteCaretMoved()
{
    // However often the caret moves within a bracket, listeners get one signal, after the bracket
    // has closed.
    if (m_depth > 0)
        m_caretMoved = true;
    else
        emit CaretMoved();
}

// --- analysis -----------------------------------------------------------------------------

TParagraph TKeywordDocument::Analyse(const QTextBlock& block) const
{
    // For "\tPulse\t72" there is one leading tab and the separator is at 6, which gives level 2,
    // KeywordStart 1, KeywordEnd 6, TextStart 7 and FirstLineEnd 9.
    const QString text = block.text();
    TParagraph para;
    para.Length = int(text.size());
    if (m_keywordStructured) {
        int tabs = 0;
        while (tabs < text.size() && text[tabs] == QLatin1Char('\t'))
            ++tabs;
        const int separator = int(text.indexOf(QLatin1Char('\t'), tabs));
        const int lineBreak = int(text.indexOf(kLineBreak, tabs));
        // A keyword needs a closing tab on its first line and something other than blanks before
        // it. "Pulse" alone, or a soft break ahead of the tab, is ordinary text.
        if (separator >= 0 && (lineBreak < 0 || lineBreak > separator) &&
            !QStringView(text).mid(tabs, separator - tabs).trimmed().isEmpty()) {
            para.Level = tabs + 1;
            para.KeywordStart = tabs;
            para.KeywordEnd = separator;
            para.TextStart = separator + 1;
            para.KeywordText = text.mid(tabs, separator - tabs);
        }
    }
    const int firstBreak = int(text.indexOf(kLineBreak, para.TextStart));
    para.FirstLineEnd = firstBreak < 0 ? para.Length : firstBreak;
    return para;
}

// A keyword's id is stored in the character format of its text, so it moves with the text through
// edits and undo. No fragment at the offset gives 0.
int TKeywordDocument::KeywordTagAt(const QTextBlock& block, int offset) const
{
    const int position = block.position() + offset;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return ItemTagOf(fragment.charFormat());
    }
    return 0;
}

// Builds a new list while the old one is still in place, because known keyword properties and
// value checks are carried over from it. Returns whether the paragraph count and all levels stayed
// the same.
bool TKeywordDocument::RebuildParagraphList()
{
    QHash<KeywordKey, TKeywordProperties> known;
    for (const TParagraph& old : std::as_const(m_paragraphs)) {
        if (old.IsKeyword())
            known.insert({old.KeywordText, old.KeywordProp.KeywordId}, old.KeywordProp);
    }
    QList<TParagraph> paragraphs;
    paragraphs.reserve(m_document.blockCount());
    TParentKeywords parents;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        TParagraph para = Analyse(block);
        const int index = int(paragraphs.size());
        if (para.IsKeyword()) {
            // Cuts off the parents at this depth and below, or fills skipped levels with
            // placeholders. A level 3 keyword directly after a level 1 keyword sees two parents:
            // the real one and a missing one with id -1.
            parents.resize(para.Level - 1, TParentKeyword{kMissingParentText, -1});
            const int tag = KeywordTagAt(block, para.KeywordStart);
            const auto found = known.constFind({para.KeywordText, tag});
            if (found != known.cend()) {
                para.KeywordProp = *found;
            } else {
                // The callback is asked only about a pair of text and tag that the old list did
                // not hold. Its starting value carries the tag found in the text, which stays the
                // id if the callback leaves it alone.
                para.KeywordProp = TKeywordProperties{TKeywordValueType::kvtNone, tag};
                if (m_getKeywordProp)
                    m_getKeywordProp(para, parents, para.KeywordProp);
                // Writes only when the id differs. This changes formats and no characters, so the
                // offsets and the walk over the blocks stay valid.
                if (para.KeywordProp.KeywordId != tag)
                    WriteKeywordTag(block, para);
            }
            parents.append(TParentKeyword{para.KeywordText, para.KeywordProp.KeywordId});
        }
        if (para.TakesValue()) {
            para.ValueText = block.text().mid(para.TextStart, para.FirstLineEnd - para.TextStart);
            // The paragraph formerly at this index, not necessarily the same one. An insertion
            // further up shifts the indexes, and values are then checked again where the texts no
            // longer match.
            const TParagraph* before = index < m_paragraphs.size() ? &m_paragraphs[index] : nullptr;
            if (before && before->TakesValue() && before->ValueText == para.ValueText)
                para.ValueValid = before->ValueValid;
            else
                para.ValueValid = m_isValidValue && m_isValidValue(para, para.ValueText);
        }
        paragraphs.append(para);
    }
    // Must be compared before the move below replaces the old list.
    bool sameLevels = paragraphs.size() == m_paragraphs.size();
    for (int i = 0; sameLevels && i < paragraphs.size(); ++i)
        sameLevels = paragraphs[i].Level == m_paragraphs[i].Level;
    m_paragraphs = std::move(paragraphs);
    return sameLevels;
}

void TKeywordDocument::WriteKeywordTag(const QTextBlock& block, const TParagraph& para)
{
    QTextCursor cursor(&m_document);
    cursor.setPosition(block.position() + para.KeywordStart);
    cursor.setPosition(block.position() + para.KeywordEnd, QTextCursor::KeepAnchor);
    QTextCharFormat tag;
    SetItemTag(tag, para.KeywordProp.KeywordId);
    // Merging sets the tag and leaves the other properties of the keyword's format alone.
    cursor.mergeCharFormat(tag);
}

// --- styling ------------------------------------------------------------------------------

void TKeywordDocument::SetRangeStyle(const QTextBlock& block, int from, int to, int style, int tag)
{
    QTextCursor cursor(&m_document);
    cursor.setPosition(block.position() + from);
    cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
    // setCharFormat replaces the whole format, so the tag has to be put into the new one or it
    // would be lost.
    QTextCharFormat format = RichCharFormat(m_sheet, style);
    SetItemTag(format, tag);
    cursor.setCharFormat(format);
}

// Compares each run's style and tag with what the paragraph's analysis calls for and rewrites only
// those that differ. A paragraph that is already right adds nothing to the undo history.
void TKeywordDocument::StyleKeywords(int index)
{
    const TParagraph& para = m_paragraphs[index];
    const QTextBlock block = BlockOf(index);
    struct Change {
        int from, to, style, tag;
    };
    // Collected first and applied after the walk, because setting a format can split or join the
    // very fragments being iterated.
    QList<Change> changes;
    QList<int> bounds;
    // Runs are cut at these offsets. With "\tPulse\t72" and a valid value they are 1, 6, 7 and 9,
    // so one fragment over the whole text is handled as 0-1, 1-6, 6-7 and 7-9.
    if (para.IsKeyword())
        bounds = {para.KeywordStart, para.KeywordEnd, para.TextStart};
    if (para.ValueValid)
        bounds.append(para.FirstLineEnd);
    // The style a run starting at offset should have, from its current style and tag.
    auto wanted = [&](int offset, int style, int tag) -> std::pair<int, int> {
        if (para.IsKeyword() && offset < para.KeywordStart)
            return {kKeywordTextStyle, tag};
        if (para.IsKeyword() && offset < para.KeywordEnd)
            return {kKeywordTextStyle, para.KeywordProp.KeywordId};
        // The separator tab gets the plain style and no tag, so the keyword's id does not spread
        // into text typed after it.
        if (para.IsKeyword() && offset == para.KeywordEnd)
            return {kPlainTextStyle, 0};
        if (para.ValueValid && offset >= para.TextStart && offset < para.FirstLineEnd)
            return {kValidValueTextStyle, tag};
        // Text that has stopped being a keyword or a valid value falls back to plain without a
        // tag, while formatting chosen by the user passes through below.
        if (style < 0 || style == kKeywordTextStyle || style == kValidValueTextStyle)
            return {kPlainTextStyle, 0};
        return {style, tag};
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = fragment.position() - block.position();
        const int end = start + fragment.length();
        const int style = TextStyleOf(fragment.charFormat());
        const int tag = ItemTagOf(fragment.charFormat());
        for (int from = start; from < end;) {
            int to = end;
            for (int bound : std::as_const(bounds)) {
                if (bound > from && bound < to)
                    to = bound;
            }
            const auto [wantStyle, wantTag] = wanted(from, style, tag);
            if (wantStyle != style || wantTag != tag)
                changes.append({from, to, wantStyle, wantTag});
            from = to;
        }
    }
    for (const Change& change : std::as_const(changes))
        SetRangeStyle(block, change.from, change.to, change.style, change.tag);
}

void TKeywordDocument::StyleAllKeywords()
{
    for (int i = 0; i < m_paragraphs.size(); ++i)
        StyleKeywords(i);
}

void TKeywordDocument::StyleParagraphs()
{
    int index = 0;
    for (QTextBlock block = m_document.begin(); block.isValid() && index < m_paragraphs.size(); block = block.next(), ++index) {
        const int style = ParaStyleOfLevel(m_paragraphs[index].Level);
        // Block formats too are set only where they differ, for the sake of the undo history.
        if (ParaStyleOf(block.blockFormat()) != style)
            QTextCursor(block).setBlockFormat(RichBlockFormat(m_sheet, style));
        StyleKeywords(index);
    }
}

// --- queries ------------------------------------------------------------------------------

QTextBlock TKeywordDocument::BlockOf(int index) const
{
    // Relies on one list entry per text block, in the same order, as RebuildParagraphList creates
    // them.
    return m_document.findBlockByNumber(index);
}

void TKeywordDocument::CheckIndex(int index, const char* where) const
{
    if (!IsValidIndex(index))
        throw TKeywordIndexError(QStringLiteral("%1%2 );").arg(QLatin1String(where)).arg(index));
}

// Throws for a bad index, whereas the other getters below answer with a neutral value such as an
// empty text, 0 or -1.
const TParagraph& TKeywordDocument::Paragraph(int index) const
{
    CheckIndex(index, "ParaNo out of bounds in TZVKeywordRVEdit.Paragraphs( ");
    return m_paragraphs[index];
}

bool TKeywordDocument::IsKeywordPara(int index) const
{
    return IsValidIndex(index) && m_paragraphs[index].IsKeyword();
}

QString TKeywordDocument::GetKeywordText(int index) const
{
    return IsValidIndex(index) ? m_paragraphs[index].KeywordText : QString();
}

int TKeywordDocument::GetKeywordId(int index) const
{
    return IsKeywordPara(index) ? m_paragraphs[index].KeywordProp.KeywordId : 0;
}

TKeywordValueType TKeywordDocument::GetValueType(int index) const
{
    return IsKeywordPara(index) ? m_paragraphs[index].KeywordProp.ValueType : TKeywordValueType::kvtNone;
}

int TKeywordDocument::GetLevel(int index) const
{
    return IsValidIndex(index) ? m_paragraphs[index].Level : -1;
}

bool TKeywordDocument::IsValueValid(int index) const
{
    return IsValidIndex(index) && m_paragraphs[index].ValueValid;
}

QString TKeywordDocument::GetValueText(int index) const
{
    if (!IsValidIndex(index))
        return {};
    const TParagraph& para = m_paragraphs[index];
    // Combines the document's present text with offsets from the list, so it is accurate only when
    // the list has been rebuilt since the last edit.
    return BlockOf(index).text().mid(para.TextStart, para.FirstLineEnd - para.TextStart);
}

QString TKeywordDocument::GetValidValueText(int index) const
{
    return IsValueValid(index) ? GetValueText(index) : QString();
}

QString TKeywordDocument::GetFreeText(int index) const
{
    if (!IsValidIndex(index))
        return {};
    const TParagraph& para = m_paragraphs[index];
    // A valid value is skipped along with the soft break behind it: with FirstLineEnd 9 the free
    // text starts at 10. Without a second line that lies beyond the end, and mid gives an empty
    // string.
    const int from = para.ValueValid ? para.FirstLineEnd + 1 : para.TextStart;
    QString text = BlockOf(index).text().mid(from);
    text.replace(kLineBreak, QLatin1Char('\n'));
    return text;
}

bool TKeywordDocument::ParaHasParent(int index) const
{
    if (!IsValidIndex(index))
        return false;
    const int parentLevel = m_paragraphs[index].Level - 1;
    for (int i = index - 1; i >= 0; --i) {
        if (m_paragraphs[i].Level == parentLevel)
            return true;
    }
    return false;
}

// Looks ahead until a paragraph of the same or a lower level ends the branch. A child must be
// exactly one level deeper: levels 1, 3, 2 give true for the first, and 1, 3, 1 give false.
bool TKeywordDocument::ParaHasChildren(int index) const
{
    if (!IsKeywordPara(index))
        return false;
    const int level = m_paragraphs[index].Level;
    for (int i = index + 1; i < m_paragraphs.size(); ++i) {
        if (m_paragraphs[i].Level <= level)
            return false;
        if (m_paragraphs[i].Level == level + 1)
            return true;
    }
    return false;
}

int TKeywordDocument::ParaLength(int index) const
{
    // Within a bracket the list may lag behind the text, so no length is given.
    return InBracket() || !IsValidIndex(index) ? -1 : m_paragraphs[index].Length;
}

// The offset counts from 0 and may equal the length, which is the caret behind the last character.
// For "\tPulse\t72", offsets 0 to 6 lie in the keyword and 7 to 9 in the value.
TKeywordZone TKeywordDocument::ZoneAt(int index, int offset) const
{
    if (!IsValidIndex(index) || offset < 0 || offset > m_paragraphs[index].Length)
        return TKeywordZone::kzNone;
    const TParagraph& para = m_paragraphs[index];
    const bool firstLine = offset <= para.FirstLineEnd;
    if (!para.IsKeyword())
        return firstLine ? TKeywordZone::kzPlainFirstLine : TKeywordZone::kzPlainText;
    if (offset < para.TextStart)
        return TKeywordZone::kzKeyword;
    if (firstLine && para.ValueValid)
        return TKeywordZone::kzValidValue;
    if (firstLine && para.TakesValue())
        return TKeywordZone::kzValue;
    return TKeywordZone::kzKeywordText;
}

// The position counts from 1 and so do the returned bounds. In "ab cd", position 4 gives start 4,
// end 5 and "cd"; position 3, right behind the first word, gives "ab".
TKeywordDocument::Word TKeywordDocument::GetWordAt(int index, int position, const QString& delimiters) const
{
    if (!IsValidIndex(index))
        return {};
    QString text = GetParaPlainText(index);
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int length = int(text.size());
    auto isWordChar = [&](int i) {
        const QChar c = text[i];
        return c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char(' ') &&
               !delimiters.contains(c);
    };
    int start = std::clamp(position, 1, std::max(length, 1));
    while (start > 1 && isWordChar(start - 2))
        --start;
    int end = std::max(position - 1, 0);
    while (end < length && isWordChar(end))
        ++end;
    // Between two delimiters no word is found and the end falls one short of the start. Joining
    // them keeps the range from being inverted, and trimming makes the text empty when the
    // delimiter is a space.
    if (end < start)
        start = end;
    Word word;
    word.start = start;
    word.end = end;
    word.text = text.mid(start - 1, end - start + 1).trimmed();
    return word;
}

QList<TKeywordItem> TKeywordDocument::Items(int from, int to) const
{
    QList<TKeywordItem> items;
    // An empty range is widened by one position, so it finds the item at the character behind it.
    const int end = std::max(to, from + 1);
    for (QTextBlock block = m_document.findBlock(from); block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            auto add = [&](int start, int length, bool isTab) {
                const int position = fragment.position() + start;
                if (length > 0 && position + length > from && position < end)
                    items.append({position, length, isTab, fragment.charFormat()});
            };
            int start = 0;
            // Runs one step past the last character so that the final stretch of text is added
            // too. "a\tb" yields a text, a tab and a text; soft breaks separate items without
            // becoming one.
            for (int i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] != QLatin1Char('\t') && text[i] != kLineBreak)
                    continue;
                add(start, i - start, false);
                if (i < text.size() && text[i] == QLatin1Char('\t'))
                    add(i, 1, true);
                start = i + 1;
            }
        }
    }
    return items;
}

// --- positions ----------------------------------------------------------------------------

TKeywordDocument::ParaPos TKeywordDocument::PosOf(int documentPosition) const
{
    const QTextBlock block = m_document.findBlock(documentPosition);
    if (!block.isValid())
        return {};
    // Paragraphs count from 0 but offsets from 1, so callers subtract 1 before using the offset
    // with ZoneAt.
    return {block.blockNumber(), documentPosition - block.position() + 1};
}

namespace {

// The items of item coordinates: the text and tab items, and an empty one per empty paragraph.
QList<std::pair<int, int>> CoordinateItems(const QTextDocument& document, const QList<TKeywordItem>& items)
{
    QList<std::pair<int, int>> spans;
    qsizetype next = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's length includes its separator, so this is the position of the separator
        // itself.
        const int blockEnd = block.position() + block.length() - 1;
        const qsizetype first = spans.size();
        while (next < items.size() && items[next].position < blockEnd + 1) {
            spans.append({items[next].position, items[next].length});
            ++next;
        }
        // Also covers a paragraph made up of soft breaks alone, since those produce no items.
        if (spans.size() == first)
            spans.append({block.position(), 0});
    }
    return spans;
}

} // namespace

TKeywordDocument::ItemPos TKeywordDocument::ItemPosOf(int documentPosition) const
{
    const QList<std::pair<int, int>> spans = CoordinateItems(m_document, Items(0, m_document.characterCount()));
    for (qsizetype index = 0; index < spans.size(); ++index) {
        const auto [start, length] = spans[index];
        // A position on the border of two items belongs to the one that starts there. With
        // "\tPulse", position 1 is offset 1 of the second item, and position 6, with nothing
        // behind it, is offset 6 of that item.
        const bool nextStartsHere = index + 1 < spans.size() && spans[index + 1].first == documentPosition;
        if (documentPosition < start + length || (documentPosition == start + length && !nextStartsHere) ||
            index + 1 == spans.size())
            return {int(index), std::clamp(documentPosition - start, 0, length) + 1};
    }
    return {};
}

int TKeywordDocument::ItemDocumentPosition(int item, int offset) const
{
    const QList<std::pair<int, int>> spans = CoordinateItems(m_document, Items(0, m_document.characterCount()));
    if (item < 0 || item >= spans.size())
        return m_document.characterCount() - 1;
    const auto [start, length] = spans[item];
    // Offset 1 is before the item's first character and length + 1 is behind its last; other
    // values are drawn into that range. An unknown item gives the end of the document instead.
    return start + std::clamp(offset, 1, length + 1) - 1;
}

int TKeywordDocument::DocumentPosition(int para, int offset) const
{
    if (para >= m_document.blockCount())
        return m_document.characterCount() - 1;
    const QTextBlock block = BlockOf(std::max(para, 0));
    // The upper limit is the place just before the paragraph's separator, so an excessive offset
    // never reaches the next paragraph.
    return block.position() + std::clamp(offset - 1, 0, block.length() - 1);
}

int TKeywordDocument::CaretParaNo() const
{
    if (m_paragraphs.isEmpty())
        return -1;
    const int para = PosOf(Caret().position()).para;
    // The caret can stand in a block that the list does not hold yet, for instance after an
    // insertion inside a bracket.
    return IsValidIndex(para) ? para : -1;
}

// The offsets count from 0 within the paragraph and are not clamped, so the caller must keep them
// inside it. The caret ends up at the second one.
void TKeywordDocument::SelectParaRange(int index, int from, int to)
{
    const QTextBlock block = BlockOf(index);
    QTextCursor cursor(&m_document);
    cursor.setPosition(block.position() + from);
    cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
    SetCaret(cursor);
}

// --- formatting ---------------------------------------------------------------------------

bool TKeywordDocument::CanFormatSelection() const
{
    if (m_paragraphs.isEmpty())
        return false;
    const QTextCursor caret = Caret();
    // Without a selection this equals the start, so the caret's own position is tested. With one,
    // every position must allow formatting, and a single keyword character in between refuses the
    // whole command.
    const int last = std::max(caret.selectionStart(), caret.selectionEnd() - 1);
    for (int position = caret.selectionStart(); position <= last; ++position) {
        const ParaPos pos = PosOf(position);
        if (!FormattingAllowedIn(ZoneAt(pos.para, pos.offset - 1)))
            return false;
    }
    return true;
}

bool TKeywordDocument::ApplyStyleCommand(TStyleCommand command)
{
    if (!CanFormatSelection())
        return false;
    Bracket bracket(*this, QStringLiteral("TrySetFontAttribute"));
    auto converted = [&](const QTextCharFormat& format) {
        // A run without a style of its own is converted as though it had style 0.
        const int style = std::max(TextStyleOf(format), 0);
        QTextCharFormat result = RichCharFormat(m_sheet,
                                                m_sheet.FindOrAddTextStyle(ConvertStyle(m_sheet.TextStyle(style), command)));
        SetItemTag(result, ItemTagOf(format));
        return result;
    };
    QTextCursor caret = Caret();
    // With nothing selected, only the format for text typed next changes, so no change is
    // reported.
    if (!caret.hasSelection()) {
        caret.setCharFormat(converted(caret.charFormat()));
        SetCaret(caret);
        return true;
    }
    const int start = caret.selectionStart();
    const int end = caret.selectionEnd();
    struct Run {
        int from, to;
        QTextCharFormat format;
    };
    // Gathered before any of them is applied, for setting formats regroups the fragments. Clipping
    // to the selection leaves the rest of a partly selected fragment as it was.
    QList<Run> runs;
    for (QTextBlock block = m_document.findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to)
                runs.append({from, to, converted(fragment.charFormat())});
        }
    }
    for (const Run& run : std::as_const(runs)) {
        QTextCursor cursor(&m_document);
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    m_changed = true;
    return true;
}

// --- undo ---------------------------------------------------------------------------------

bool TKeywordDocument::IsProcessingStep(const QString& name) const
{
    return name == kProcessingName || name == kProcessAllName;
}

void TKeywordDocument::OnUndoCommandAdded()
{
    // Adds one name per undo command, so the list runs parallel to the document's stack. Commands
    // from outside a bracket get an empty name, and a new command drops the redo names just as the
    // document drops its redo steps.
    m_undoNames.append(m_depth > 0 || m_closing ? m_bracketName : QString());
    m_redoNames.clear();
}

// Takes back the processing steps on top and then one step of another kind. With an unnamed edit
// followed by "ProcessingStylesAndParagraphs", a single call undoes both.
void TKeywordDocument::Undo()
{
    {
        SuspendProcessing suspend(*this);
        while (!m_undoNames.isEmpty() && IsProcessingStep(m_undoNames.last()) && m_document.isUndoAvailable()) {
            m_document.undo();
            m_redoNames.append(m_undoNames.takeLast());
        }
        if (!m_undoNames.isEmpty() && m_document.isUndoAvailable()) {
            m_document.undo();
            m_redoNames.append(m_undoNames.takeLast());
        }
    }
    m_changePending = false;
    // The list has to follow the restored text. Styling that finds nothing to alter adds no
    // command; a format written here would be a new command and would empty the redo names.
    ChangeProcessing();
}

void TKeywordDocument::Redo()
{
    if (m_redoNames.isEmpty() || !m_document.isRedoAvailable())
        return;
    {
        SuspendProcessing suspend(*this);
        // The reverse of Undo: one step first, then the processing steps recorded directly behind
        // it.
        do {
            m_document.redo();
            m_undoNames.append(m_redoNames.takeLast());
        } while (!m_redoNames.isEmpty() && IsProcessingStep(m_redoNames.last()) && m_document.isRedoAvailable());
    }
    m_changePending = false;
    ChangeProcessing();
}

bool TKeywordDocument::CanUndo() const
{
    if (m_undoNames.isEmpty())
        return false;
    // A lone processing step, such as one left from styling freshly loaded text, is not offered to
    // the user as something to undo.
    if (m_undoNames.size() == 1 && m_undoNames.first().startsWith(QLatin1String("Process")))
        return false;
    return m_document.isUndoAvailable();
}

bool TKeywordDocument::CanRedo() const
{
    return !m_redoNames.isEmpty() && m_document.isRedoAvailable();
}

void TKeywordDocument::ClearUndo()
{
    // The stacks and both name lists are emptied together; otherwise names would be matched with
    // the wrong steps.
    m_document.clearUndoRedoStacks();
    m_undoNames.clear();
    m_redoNames.clear();
}

} // namespace qor
