// The tagged-text side of the keyword document: reading tags into the document, writing
// paragraphs and ranges, loading records, moving paragraphs and replacing keywords and values.
#include "KeywordDocument.h"

#include "RichFormats.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace qor {

namespace {

// A break inside a paragraph. Qt keeps this character within the block, while a newline given to
// insertText starts a new block.
constexpr QChar kLineBreak = QChar::LineSeparator;
const QString kCrLf = QStringLiteral("\r\n");

struct KeywordToken {
    QString text;
    int id = 0;
};

// After ktKeywordStart: the keyword's id and text, or nullopt when no keyword end follows.
std::optional<KeywordToken> ReadKeyword(TKeywordTagReader& reader)
{
    // Gives -1 at the end of the input, which matches no tag kind, so a keyword cut off in the
    // middle falls through to the nullopt return.
    auto next = [&reader] { return reader.AtEnd() ? -1 : reader.Next(); };
    KeywordToken keyword;
    int token = next();
    // The properties stand before the keyword's text. In the internal tag set,
    // <Keyword><ID>7</ID>Name</Keyword> gives id 7 and text Name. A number that does not parse
    // leaves the id at 0.
    if (token == ktIdStart) {
        token = next();
        if (token == ktTagCount) {
            bool ok = false;
            const int id = reader.Text().trimmed().toInt(&ok);
            if (ok)
                keyword.id = id;
            token = next();
        }
        if (token == ktIdEnd)
            token = next();
        if (token == ktValueTypeStart) {
            // The value type is read past and not returned; LoadTaggedParagraphs restores it from
            // its records.
            next();
            token = next();
            if (token == ktValueTypeEnd)
                token = next();
        }
    }
    if (token == ktTagCount) {
        keyword.text = reader.Text();
        token = next();
    }
    if (token != ktKeywordEnd)
        return std::nullopt;
    return keyword;
}

// Inserts text whose own line ends become paragraph breaks, as a typed Enter would.
void InsertTextWithBreaks(QTextCursor& cursor, QString text, const QTextCharFormat& format)
{
    // The pair must go first: replacing single carriage returns before it would turn one line end
    // into two paragraph breaks.
    text.replace(kCrLf, QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    cursor.insertText(text, format);
}

// Callers pass level - 1, which is -1 for level 0; that gives an empty string here.
QString Repeat(const QString& text, int times)
{
    return times > 0 ? text.repeated(times) : QString();
}

// Fills the tags a load needs to tell tabs, line breaks and paragraphs apart.
TKeywordTagStrings CompletedForLoad(TKeywordTagStrings tags)
{
    // This default must be settled before the paragraph end, which is chosen to differ from the
    // line break.
    if (tags[ktLineBreak].isEmpty() && tags[ktParaEnd] != QLatin1String("\n"))
        tags[ktLineBreak] = QStringLiteral("<br>");
    // With both tags empty, the break becomes <br> and the paragraph end a CR LF. The note set
    // already uses CR LF for line breaks, so its paragraphs get <p> and </p> instead.
    if (tags[ktParaEnd].isEmpty()) {
        if (tags[ktLineBreak] != kCrLf) {
            tags[ktParaEnd] = kCrLf;
        } else {
            tags[ktParaEnd] = QStringLiteral("</p>");
            if (tags[ktParaStart].isEmpty())
                tags[ktParaStart] = QStringLiteral("<p>");
        }
    }
    if (tags[ktTab].isEmpty())
        tags[ktTab] = QStringLiteral("\t");
    return tags;
}

// Writes level - 1 tabs and then the keyword, with id and value type inside the keyword tags,
// where ReadKeyword looks for them. Each property is left out when the tag set has no tags for it,
// as in the HTML set.
QString KeywordPart(const TKeywordTagStrings& tags, int level, const QString& text, int id, TKeywordValueType type,
                    bool withProperties)
{
    QString out = Repeat(tags[ktTab], level - 1) + tags[ktKeywordStart];
    if (withProperties && (!tags[ktIdStart].isEmpty() || !tags[ktIdEnd].isEmpty()))
        out += tags[ktIdStart] + QString::number(id) + tags[ktIdEnd];
    if (withProperties && (!tags[ktValueTypeStart].isEmpty() || !tags[ktValueTypeEnd].isEmpty()))
        out += tags[ktValueTypeStart] + ValueTypeText(type) + tags[ktValueTypeEnd];
    return out + EscapeTagText(tags, text) + tags[ktKeywordEnd];
}

// One call writes either the end tags or the start tags, so that the caller can put a line break
// between the two. The end tag is taken as startTag + 1, so the enumeration must keep each end
// directly behind its start.
void WriteAttributeChange(QString& out, const TKeywordTagStrings& tags, const TTextAttributes& from, const TTextAttributes& to,
                          bool starting)
{
    const std::pair<bool TTextAttributes::*, int> kinds[] = {
        {&TTextAttributes::emphasized, ktEmphasizedStart},
        {&TTextAttributes::strike, ktStrikeStart},
        {&TTextAttributes::raised, ktRaisedStart},
        {&TTextAttributes::lowered, ktLoweredStart},
    };
    for (const auto& [member, startTag] : kinds) {
        if (starting && !(from.*member) && (to.*member))
            out += tags[startTag];
        if (!starting && (from.*member) && !(to.*member))
            out += tags[startTag + 1];
    }
}

} // namespace

// --- reading ------------------------------------------------------------------------------

void TKeywordDocument::InsertTagged(const QString& text, const TKeywordTagStrings& tags)
{
    // Replaces the selection with the parsed text. The paragraph list is not updated here: callers
    // follow up with RebuildParagraphList or ChangeProcessing before they rely on it.
    QTextCursor cursor = Caret();
    cursor.removeSelectedText();
    TTextAttributes pending;
    bool firstParagraph = true;
    // Evaluated at each insertion, so it sees the attributes pending at that moment. It may add a
    // style to the sheet for a combination not yet there.
    auto format = [&] { return RichCharFormat(m_sheet, StyleWithAttributes(m_sheet, pending)); };
    TKeywordTagReader reader(tags, text);
    while (!reader.AtEnd()) {
        switch (const int token = reader.Next()) {
        case ktParaStart:
            // The first start tag goes on in the caret's paragraph; later ones break. So
            // <p>a</p><p>b</p> makes one break, between a and b.
            if (!firstParagraph)
                cursor.insertBlock();
            firstParagraph = false;
            break;
        case ktParaEnd:
            // In a set without start tags the end tag has to make the break itself, and text
            // ending in one leaves the caret in a new paragraph. With start tags the break waits
            // for the next start.
            if (tags[ktParaStart].isEmpty())
                cursor.insertBlock();
            firstParagraph = false;
            break;
        case ktLineBreak:
            cursor.insertText(QString(kLineBreak), format());
            break;
        case ktTab:
            cursor.insertText(QStringLiteral("\t"), format());
            break;
        case ktEmphasizedStart:
        case ktEmphasizedEnd:
            pending.emphasized = token == ktEmphasizedStart;
            break;
        case ktRaisedStart:
        case ktRaisedEnd:
            pending.raised = token == ktRaisedStart;
            break;
        case ktLoweredStart:
        case ktLoweredEnd:
            pending.lowered = token == ktLoweredStart;
            break;
        case ktStrikeStart:
        case ktStrikeEnd:
            pending.strike = token == ktStrikeStart;
            break;
        case ktTagCount:
            InsertTextWithBreaks(cursor, reader.Text(), format());
            break;
        case ktKeywordStart:
            // A keyword takes the keyword style whatever attributes are pending, and carries its
            // id in the character format. An incomplete or empty keyword inserts nothing.
            if (const auto keyword = ReadKeyword(reader); keyword && !keyword->text.isEmpty()) {
                QTextCharFormat keywordFormat = RichCharFormat(m_sheet, kKeywordTextStyle);
                SetItemTag(keywordFormat, keyword->id);
                InsertTextWithBreaks(cursor, keyword->text, keywordFormat);
            }
            break;
        // Tags that need no action in the document, such as those around value and text, are
        // consumed without inserting anything.
        default:
            break;
        }
    }
    // What follows the insertion is typed in the caret's style, not the last inserted one.
    cursor.setCharFormat(RichCharFormat(m_sheet, kPlainTextStyle));
    SetCaret(cursor);
    m_changed = true;
}

// Replaces the model's tag set for the lifetime of this object; the destructor puts the former one
// back, also on an early return. Nested objects must end in reverse order, which scoping gives.
TKeywordDocument::UsingTagSet::UsingTagSet(TKeywordDocument& model, const TKeywordTagStrings& tags)
    : m_model(model), m_saved(model.m_tags)
{
    m_model.m_tags = tags;
}

TKeywordDocument::UsingTagSet::~UsingTagSet()
{
    m_model.m_tags = m_saved;
}

// No tags are read here: <em> goes in as those four characters. Line ends in the text still split
// paragraphs.
void TKeywordDocument::InsertPlainText(const QString& text)
{
    Bracket bracket(*this, QStringLiteral("InsertText"));
    QTextCursor cursor = Caret();
    cursor.removeSelectedText();
    InsertTextWithBreaks(cursor, text, RichCharFormat(m_sheet, kPlainTextStyle));
    SetCaret(cursor);
    m_changed = true;
    RebuildParagraphList();
}

// The first paragraph joins the caret's paragraph and each further one starts with a break, so
// three paragraphs make two breaks.
void TKeywordDocument::InsertRtfParagraphs(const QList<RichRtfParagraph>& paragraphs)
{
    Bracket bracket(*this, QStringLiteral("InsertRTF"));
    QTextCursor cursor = Caret();
    cursor.removeSelectedText();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        for (const RichRtfRun& run : paragraphs[i]) {
            // Each run starts from the plain style, so font, size and colours stay the editor's;
            // only bold, italic, underline, strikeout and position come from the RTF.
            RichTextStyle style = m_sheet.TextStyle(kPlainTextStyle);
            style.name.clear();
            style.bold = run.bold;
            style.italic = run.italic;
            style.underline = run.underline;
            style.strikeOut = run.strikeOut;
            style.position = run.position;
            cursor.insertText(run.text, RichCharFormat(m_sheet, m_sheet.FindOrAddTextStyle(style)));
        }
    }
    SetCaret(cursor);
    m_changed = true;
    RebuildParagraphList();
}

void TKeywordDocument::InsertKeywordTaggedText(const QString& text)
{
    // Returning before InsertTagged also leaves a selection in place, which it would have removed.
    if (text.isEmpty())
        return;
    Bracket bracket(*this, QStringLiteral("InsertKeywordTaggedText"));
    InsertTagged(text, m_tags);
    RebuildParagraphList();
}

// --- writing ------------------------------------------------------------------------------

TTextAttributes TKeywordDocument::AttributesOfFormat(const QTextCharFormat& format) const
{
    // A format whose style number lies outside the sheet counts as text without attributes.
    const int style = TextStyleOf(format);
    if (style < 0 || style >= m_sheet.TextStyleCount())
        return {};
    return AttributesOf(m_sheet.TextStyle(style));
}

QString TKeywordDocument::WriteTextPart(const QTextBlock& block, int from, int to, const TKeywordTagStrings& tags) const
{
    // The range is [from, to) in block offsets. Each fragment is clipped to it and then split at
    // tabs and line breaks. With plain "ab" followed by emphasized "cd", the range 1 to 3 gives
    // b<em>c</em> in the internal set.
    QString out;
    TTextAttributes open;
    bool breakPending = false;
    auto writeItem = [&](const TTextAttributes& attributes, const QString& text) {
        // The order puts a waiting line break outside the attributes that change around it:
        // emphasized a, a break and plain b give <em>a</em>, the break, then b.
        WriteAttributeChange(out, tags, open, attributes, false);
        if (breakPending)
            out += tags[ktLineBreak];
        breakPending = false;
        WriteAttributeChange(out, tags, open, attributes, true);
        open = attributes;
        out += text;
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(fragment.position() - block.position(), from);
        const int end = std::min(fragment.position() - block.position() + fragment.length(), to);
        if (start >= end)
            continue;
        const TTextAttributes attributes = AttributesOfFormat(fragment.charFormat());
        const QString text = fragment.text().mid(start - (fragment.position() - block.position()), end - start);
        qsizetype runStart = 0;
        // The loop runs one step past the last character so that the final run is written too.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const bool atEnd = i == text.size();
            if (!atEnd && text[i] != QLatin1Char('\t') && text[i] != kLineBreak)
                continue;
            if (i > runStart)
                writeItem(attributes, EscapeTagText(tags, text.mid(runStart, i - runStart)));
            if (!atEnd && text[i] == QLatin1Char('\t'))
                writeItem(attributes, tags[ktTab]);
            else if (!atEnd)
                breakPending = true;
            runStart = i + 1;
        }
    }
    // A break at the end of the range has no later item to write it out, so it is written here
    // before the open attributes are closed.
    if (breakPending)
        out += tags[ktLineBreak];
    WriteAttributeChange(out, tags, open, TTextAttributes{}, false);
    return out;
}

// Offsets count from 0 in the block and the range is half-open. The paragraph is written as up to
// three parts: tabs and keyword, value, and free text, each clipped to the range on its own.
QString TKeywordDocument::WriteParagraph(int index, int from, int to, const TKeywordTagStrings& tags) const
{
    const TParagraph& para = m_paragraphs[index];
    const QTextBlock block = BlockOf(index);
    const QString text = block.text();
    QString keywordPart;
    if (para.IsKeyword()) {
        // What lies before KeywordStart is written as tabs. With KeywordStart 2, a range from 0
        // gives two tabs and one from 1 gives one; a range starting behind it gives none.
        // KeywordPart takes a level, hence the tabs + 1 below.
        const int tabs = std::max(0, std::min(para.KeywordStart, to) - from);
        const int keywordFrom = std::max(from, para.KeywordStart);
        const int keywordTo = std::min(to, para.KeywordEnd);
        if (keywordFrom < keywordTo) {
            // Only a completely covered keyword carries its id and value type; a piece of it is
            // written as keyword text alone.
            const bool whole = keywordFrom == para.KeywordStart && keywordTo == para.KeywordEnd;
            keywordPart = KeywordPart(tags, tabs + 1, text.mid(keywordFrom, keywordTo - keywordFrom), para.KeywordProp.KeywordId,
                                      para.KeywordProp.ValueType, whole);
        } else {
            keywordPart = Repeat(tags[ktTab], tabs);
        }
        // The character at KeywordEnd is the tab that separates keyword and text; it belongs to
        // neither part and is written only when the range covers it.
        if (from <= para.KeywordEnd && to > para.KeywordEnd)
            keywordPart += tags[ktTab];
    }
    QString valuePart;
    int textFrom = std::max(from, para.TextStart);
    if (para.ValueValid) {
        const int valueFrom = std::max(from, para.TextStart);
        const int valueTo = std::min(to, para.FirstLineEnd);
        if (valueFrom < valueTo)
            valuePart = tags[ktValueStart] + EscapeTagText(tags, text.mid(valueFrom, valueTo - valueFrom)) + tags[ktValueEnd];
        // Skips the line break behind the value. With TextStart 5 and FirstLineEnd 9, the value is
        // 5 to 8, the break is 9 and free text starts at 10. The last return writes the break
        // again when both parts have content.
        textFrom = std::max(from, para.FirstLineEnd + 1);
    }
    QString textPart;
    if (textFrom < to)
        textPart = tags[ktTextStart] + WriteTextPart(block, textFrom, to, tags) + tags[ktTextEnd];
    if (valuePart.isEmpty())
        return keywordPart + textPart;
    if (textPart.isEmpty())
        return keywordPart + valuePart;
    return keywordPart + valuePart + tags[ktLineBreak] + textPart;
}

QString TKeywordDocument::GetParaTaggedTextByOffset(bool whole, int index, int startOffset, int endOffset) const
{
    // Offsets are caret positions counting from 1, so start 1 and end 4 cover the first three
    // characters. Values outside the paragraph are clamped, and with whole set both offsets are
    // ignored.
    CheckIndex(index, "ParaNo out of bounds in TZVKeywordRVEdit.GetParaTaggedTextByOffset( ");
    const int length = m_paragraphs[index].Length;
    if (whole)
        return WriteParagraph(index, 0, length, m_tags);
    return WriteParagraph(index, std::clamp(startOffset - 1, 0, length), std::clamp(endOffset - 1, 0, length), m_tags);
}

QString TKeywordDocument::GetParaTaggedText(int index) const
{
    CheckIndex(index, "ParaNo out of bounds in TZVKeywordRVEdit.GetParaTaggedText( ");
    const TParagraph& para = m_paragraphs[index];
    // Free text only, without keyword, value or the tags around the text. ParaRecord stores it
    // this way, and LoadTaggedParagraphs adds those tags again.
    const int from = para.ValueValid ? para.FirstLineEnd + 1 : para.TextStart;
    return from < para.Length ? WriteTextPart(BlockOf(index), from, para.Length, m_tags) : QString();
}

QString TKeywordDocument::GetParaFullTaggedText(int index) const
{
    return m_tags[ktParaStart] + GetParaTaggedTextByOffset(true, index, 0, 0) + m_tags[ktParaEnd];
}

QString TKeywordDocument::GetParaPlainText(int index) const
{
    CheckIndex(index, "ParaNo out of bounds in TZVKeywordRVEdit.GetParaPlainText( ");
    // Uses the plain set whatever m_tags holds, so no attribute or keyword tags appear and nothing
    // is escaped.
    const TKeywordTagStrings& tags = PlainTagSet();
    return tags[ktParaStart] + WriteParagraph(index, 0, m_paragraphs[index].Length, tags) + tags[ktParaEnd];
}

QString TKeywordDocument::GetRangeTaggedText(int startPara, int startOffset, int endPara, int endOffset) const
{
    // Pairs compare by paragraph first and offset second, so a range given backwards is turned
    // round before anything is written.
    if (std::pair(endPara, endOffset) < std::pair(startPara, startOffset)) {
        std::swap(startPara, endPara);
        std::swap(startOffset, endOffset);
    }
    if (std::pair(startPara, startOffset) == std::pair(endPara, endOffset))
        return {};
    const QString& paraStart = m_tags[ktParaStart];
    const QString& paraEnd = m_tags[ktParaEnd];
    if (startPara == endPara) {
        const QString part = GetParaTaggedTextByOffset(false, startPara, startOffset, endOffset);
        // A range inside one paragraph gets no end tag, even when it reaches the paragraph's end,
        // and a start tag only when it begins at the paragraph's start.
        return startOffset <= 1 ? paraStart + part : part;
    }
    QString out;
    if (startOffset <= 1)
        out += GetParaFullTaggedText(startPara);
    else
        out += GetParaTaggedTextByOffset(false, startPara, startOffset, ParaLength(startPara) + 1) + paraEnd;
    for (int para = startPara + 1; para < endPara; ++para)
        out += GetParaFullTaggedText(para);
    // An end offset of 1 takes nothing from the last paragraph, so its start tag is dropped too. A
    // range from (2, 3) to (4, 1) gives the rest of paragraph 2, all of 3 and nothing of 4.
    const QString last = GetParaTaggedTextByOffset(false, endPara, 1, endOffset);
    if (!last.isEmpty())
        out += paraStart + last;
    return out;
}

// --- loading, moving, replacing -----------------------------------------------------------

TKeywordDocument::LoadResult TKeywordDocument::LoadTaggedParagraphs(const QList<TParaRec>& records, bool replaceAll)
{
    // Turns the records into one tagged text, inserts it in a single pass and then writes the
    // keyword properties from the records. New paragraphs take the indexes from firstIndex up to,
    // but not including, nextIndex.
    Bracket bracket(*this, QStringLiteral("LoadTaggedParagraphs"));
    const TKeywordTagStrings tags = CompletedForLoad(m_tags);
    LoadResult result;
    QString text;
    QTextCursor caret = Caret();
    if (replaceAll) {
        caret.select(QTextCursor::Document);
        caret.removeSelectedText();
        // Removing all text still leaves one block, which would keep the format of the old
        // paragraph.
        caret.setBlockFormat(RichBlockFormat(m_sheet, 0));
        m_paragraphs.clear();
    } else {
        const ParaPos pos = PosOf(caret.position());
        result.firstIndex = pos.para;
        // Offset 1 is the paragraph's start, where the records go in front of it. Further right
        // they go behind the whole paragraph, so that it is not split.
        if (pos.offset >= 2) {
            result.firstIndex = pos.para + 1;
            if (pos.para + 1 < m_document.blockCount()) {
                caret.setPosition(BlockOf(pos.para + 1).position());
            } else {
                caret.movePosition(QTextCursor::End);
                // There is no following paragraph to insert before, so the text opens with a
                // paragraph end. Without start tags that breaks at once; with them it makes the
                // first record's start tag break.
                text = tags[ktParaEnd];
            }
        } else {
            caret.setPosition(BlockOf(pos.para).position());
        }
    }
    SetCaret(caret);
    result.nextIndex = result.firstIndex + int(records.size());
    QList<TParagraph> seeds;
    for (const TParaRec& record : records) {
        text += tags[ktParaStart];
        if (record.Level > 0 && !record.KeywordText.isEmpty()) {
            text += KeywordPart(tags, record.Level, record.KeywordText, record.KeywordId, record.ValueType, true) + tags[ktTab];
        }
        if (!record.ValueText.isEmpty())
            text += tags[ktValueStart] + EscapeTagText(tags, record.ValueText) + tags[ktValueEnd];
        if (!record.ValueText.isEmpty() && !record.Text.isEmpty())
            text += tags[ktLineBreak];
        // The record's text is tagged already and goes in unescaped, unlike the keyword and value,
        // which are plain text.
        if (!record.Text.isEmpty())
            text += tags[ktTextStart] + record.Text + tags[ktTextEnd];
        text += tags[ktParaEnd];
        TParagraph seed;
        seed.KeywordText = record.KeywordText;
        seed.Level = record.Level;
        seed.KeywordProp = TKeywordProperties{record.ValueType, record.KeywordId};
        seeds.append(seed);
    }
    // With start tags, a break comes only at the next start, so this one separates the last record
    // from what follows. Without them the last paragraph end has done so and this adds nothing.
    text += tags[ktParaStart];
    const int at = std::clamp(result.firstIndex, 0, int(m_paragraphs.size()));
    for (int i = 0; i < seeds.size(); ++i)
        m_paragraphs.insert(at + i, seeds[i]);
    InsertTagged(text, tags);
    // A tag set without id tags (the note set) loses the ids on the way: the records know them.
    for (int i = 0; i < seeds.size(); ++i) {
        const QTextBlock block = BlockOf(at + i);
        TParagraph para = Analyse(block);
        // The value type comes from here for every tag set, since ReadKeyword does not return it.
        para.KeywordProp = seeds[i].KeywordProp;
        if (para.IsKeyword() && seeds[i].IsKeyword())
            WriteKeywordTag(block, para);
    }
    ChangeProcessing();
    m_styleKeywordsRequested = m_styleParagraphsRequested = true;
    return result;
}

TParaRec TKeywordDocument::ParaRecord(int index) const
{
    CheckIndex(index, "ParaNo out of bounds in TZVKeywordRVEdit.ParaRecord( ");
    const TParagraph& para = m_paragraphs[index];
    TParaRec record;
    record.Level = para.Level;
    record.KeywordText = para.KeywordText;
    record.KeywordId = para.KeywordProp.KeywordId;
    record.ValueType = para.KeywordProp.ValueType;
    record.ValueText = GetValidValueText(index);
    record.Text = GetParaTaggedText(index);
    return record;
}

QList<TParaRec> TKeywordDocument::ParaRecords() const
{
    // Leaves out an empty last paragraph without keyword. A load that replaces everything ends in
    // a break and leaves such a paragraph, so reading back does not give an extra record.
    int count = int(m_paragraphs.size());
    if (count > 0 && !m_paragraphs.last().IsKeyword() && m_paragraphs.last().Length == 0)
        --count;
    QList<TParaRec> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append(ParaRecord(i));
    return records;
}

// The destination is an index in the list as it is after the source has been taken out.
void TKeywordDocument::MoveParaTo(int source, int destination)
{
    CheckIndex(source, "OrigParaNo out of bounds in TZVKeywordRVEdit.MoveParaTo( ");
    CheckIndex(destination, "DestParaNo out of bounds in TZVKeywordRVEdit.MoveParaTo( ");
    const TKeywordTagStrings& tags = InternalTagSet();
    const ParaPos caretPos = PosOf(Caret().position());
    // Written before the removal, and with the internal set, so that id and attributes survive
    // whatever tags the model uses.
    QString text = tags[ktParaStart] + WriteParagraph(source, 0, m_paragraphs[source].Length, tags) + tags[ktParaEnd];
    Bracket bracket(*this, QStringLiteral("MoveParaTo"));
    QTextCursor cursor(&m_document);
    const QTextBlock block = BlockOf(source);
    if (source > 0 && source == m_paragraphs.size() - 1) {
        // The last paragraph has no break behind it, so the one before it is removed instead.
        // Otherwise the removal runs up to the next paragraph's start, and a lone paragraph only
        // loses its text.
        cursor.setPosition(block.position() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else if (source + 1 < m_paragraphs.size()) {
        cursor.setPosition(block.position());
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    RebuildParagraphList();
    // Moving paragraph 0 of three to 2 leaves two paragraphs, so there is none at index 2 to
    // insert before. The break then goes in front of the moved text instead of behind it.
    if (destination == m_paragraphs.size()) {
        text.chop(tags[ktParaEnd].size());
        text.prepend(tags[ktParaEnd]);
    }
    cursor.setPosition(DocumentPosition(destination, 1));
    SetCaret(cursor);
    InsertTagged(text, tags);
    ChangeProcessing();
    cursor.setPosition(DocumentPosition(destination, caretPos.offset));
    SetCaret(cursor);
}

void TKeywordDocument::SetKeywordAndKeywordProp(int index, const QString& keywordText, const TKeywordProperties* props, int level)
{
    if (!IsValidIndex(index))
        return;
    Bracket bracket(*this, QStringLiteral("SetKeywordAndKeywordProp"));
    // Selects tabs, keyword and separating tab together, so the insertion below replaces all of
    // them and leaves value and text alone.
    SelectParaRange(index, 0, m_paragraphs[index].TextStart);
    if (keywordText.isEmpty()) {
        QTextCursor cursor = Caret();
        cursor.removeSelectedText();
        SetCaret(cursor);
        // Without a keyword there is nothing to hold properties, and level 0 skips the block that
        // writes them.
        level = 0;
    } else {
        const TKeywordTagStrings& tags = InternalTagSet();
        // The keyword goes in as ordinary text between tabs: level 3 and Name give two tabs, Name
        // and a tab. The reader undoes the escaping, so a < in the keyword arrives unchanged.
        InsertTagged(Repeat(tags[ktTab], level - 1) + EscapeTagText(tags, keywordText) + tags[ktTab], tags);
    }
    if (props && level > 0) {
        const QTextBlock block = BlockOf(index);
        TParagraph para = Analyse(block);
        para.KeywordProp = *props;
        if (para.IsKeyword())
            WriteKeywordTag(block, para);
        TParagraph& record = m_paragraphs[index];
        record.KeywordText = keywordText;
        record.Level = level;
        record.KeywordProp = *props;
    }
    RebuildParagraphList();
    m_changed = true;
}

void TKeywordDocument::SetFirstLineText(int index, const QString& text)
{
    if (!IsValidIndex(index))
        return;
    Bracket bracket(*this, QStringLiteral("SetFirstLineText"));
    const TParagraph& para = m_paragraphs[index];
    SelectParaRange(index, para.TextStart, para.FirstLineEnd);
    QTextCursor cursor = Caret();
    // Replaces the selected first line in the format found at the caret. An empty text just
    // deletes it, and a line end in the text splits the paragraph.
    InsertTextWithBreaks(cursor, text, cursor.charFormat());
    SetCaret(cursor);
    ChangeProcessing();
}

void TKeywordDocument::SetValueText(int index, const QString& text)
{
    // The index test must come first, as it guards the access to the list. A paragraph that takes
    // no value is left unchanged.
    if (IsValidIndex(index) && m_paragraphs[index].TakesValue())
        SetFirstLineText(index, text);
}

} // namespace qor
