/*
 * Lays out a casebook note as styled rich text, either as one preview document or as a series of
 * journal items. Both renderers step through the keyword rows and read value and body from the row
 * the cursor stands on. Tagged bodies are cut into runs by WriteTaggedText, while BodyWriter
 * decides whether a run opens a paragraph or continues one. Styles are looked up or added in the
 * passed sheet while writing, so rendering also changes the sheet.
 */
#include "NoteRendering.h"

#include "CaseBookNote.h"
#include "DataSet.h"
#include "KeywordTags.h"
#include "NoteStyles.h"
#include "RichFormats.h"
#include "RichStyleSheet.h"
#include "RichWriter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextDocument>

namespace qor {

namespace {

using namespace NoteStyles;

const QString kGreyLineSuffix = QStringLiteral("_GreyLine");
const QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr int kGreyLinePointSize = 2;

int TextStyleOfTag(const QString& tag)
{
    if (tag == u"em")
        return kEmphasizedText;
    if (tag == u"link")
        return kLinkText;
    if (tag == u"sub")
        return kSubscriptText;
    if (tag == u"sup")
        return kSuperscriptText;
    if (tag == u"strike")
        return kStrikeOutText;
    return kBodyText;
}

// Writes runs of body text: the first starts a paragraph unless it continues the current one,
// line breaks start further ones.
class BodyWriter {
public:
    BodyWriter(RichWriter& writer, int paraStyle, bool continues) : m_writer(writer), m_paraStyle(paraStyle), m_started(continues)
    {
    }

    void Run(const QString& text, int textStyle)
    {
        // The pair is matched as one break, so no carriage return stays in the text. Empty parts
        // are kept: two breaks in a row give an empty paragraph between them.
        static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n"));
        const QStringList lines = text.split(kLineBreak);
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line > 0 || !m_started)
                m_writer.AddParagraph(lines[line], textStyle, m_paraStyle);
            else
                m_writer.Append(lines[line], textStyle);
            m_started = true;
        }
        m_lastStyle = textStyle;
    }
    void Tab() { Run(QStringLiteral("\t"), m_lastStyle); }

private:
    RichWriter& m_writer;
    int m_paraStyle;
    bool m_started;
    int m_lastStyle = kBodyText;
};

// Gives the text written since start the item tag.
void TagSince(RichWriter& writer, int start, int tag)
{
    // The copy's anchor stays at the writer's end while its position moves back to start, which
    // selects the new text without moving the writer's own cursor.
    QTextCursor run = writer.Cursor();
    run.setPosition(start, QTextCursor::KeepAnchor);
    QTextCharFormat tagged;
    SetItemTag(tagged, tag);
    run.mergeCharFormat(tagged);
}

void AddTaggedParagraph(RichWriter& writer, const QString& text, int textStyle, int paraStyle, int tag)
{
    writer.AddParagraph(text, textStyle, paraStyle);
    QTextCursor start = writer.Cursor();
    start.movePosition(QTextCursor::StartOfBlock);
    TagSince(writer, start.position(), tag);
}

void AppendTagged(RichWriter& writer, const QString& text, int textStyle, int tag)
{
    const int start = writer.Cursor().position();
    writer.Append(text, textStyle);
    TagSince(writer, start, tag);
}

bool IsSingleNote(TCaseBookNote& note)
{
    return note.Rows().RecordCount() == 1;
}

void WriteTaggedText(RichWriter& writer, const QString& text, bool deleted, int paraStyle, bool continues)
{
    static const QRegularExpression kToken(QStringLiteral("<(/?)(em|link|sub|sup|strike)>|\t"));
    const TKeywordTagStrings& tags = NoteTagSet();
    BodyWriter body(writer, paraStyle, continues);
    QString openTag;
    qsizetype at = 0;
    const auto writeRun = [&](qsizetype end) {
        // An empty run is still written while a tag is open, because it sets the style that a
        // following tab takes over through m_lastStyle.
        if (end > at || !openTag.isEmpty())
            body.Run(UnescapeTagText(tags, text.mid(at, end - at)), deleted ? kStrikeOutText : TextStyleOfTag(openTag));
    };
    // With "b" in an em pair between "a" and "c", the opening tag at 1 writes "a" and moves at to
    // 5, the closing tag at 6 writes "b" emphasized and moves at to 11, and the tail "c" is left
    // for after the loop.
    for (QRegularExpressionMatchIterator tokens = kToken.globalMatch(text); tokens.hasNext();) {
        const QRegularExpressionMatch token = tokens.next();
        const bool closing = !token.captured(1).isEmpty();
        if (token.captured(0) == u"\t") {
            writeRun(token.capturedStart());
            // A tab ends the open tag as well, so text after it is in the body style until another
            // tag opens.
            openTag.clear();
            body.Tab();
        } else if (closing) {
            // A closing tag ends the run it opened; a stray one draws nothing.
            writeRun(token.capturedStart());
            openTag.clear();
        } else {
            writeRun(token.capturedStart());
            // Tags do not nest: a second opening tag replaces the first, and the next closing tag
            // of either name returns to body text.
            openTag = token.captured(2);
        }
        at = token.capturedEnd();
    }
    // Unescaping comes after the split into tokens, so a tag typed with "&lt;" shows as text and
    // does not act as a tag.
    if (at < text.size())
        body.Run(UnescapeTagText(tags, text.mid(at)), deleted ? kStrikeOutText : TextStyleOfTag(openTag));
}

} // namespace

void RenderTaggedText(RichWriter& writer, const QString& text, bool deleted, int paraStyle)
{
    WriteTaggedText(writer, text, deleted, paraStyle, false);
}

void AddGreyLine(RichWriter& writer, RichStyleSheet& sheet, int paraStyle)
{
    // The changes go into copies, so paraStyle and the body style keep their look.
    RichParaStyle line = sheet.ParaStyle(paraStyle);
    line.name += kGreyLineSuffix;
    line.backColor = kSilver;
    line.spaceBefore = 0;
    line.spaceAfter = 0;
    RichTextStyle small = sheet.TextStyle(kBodyText);
    small.pointSize = kGreyLinePointSize;
    const int lineText = sheet.FindOrAddTextStyle(small);
    writer.AddParagraph(QString(), lineText, sheet.FindOrAddParaStyle(line));
}

void RenderNotePreview(TCaseBookNote& note, QTextDocument& document, RichStyleSheet& sheet, const NoteIndents& indents)
{
    AdjustKeywordSpacing(sheet);
    if (!IsSingleNote(note))
        return;
    ApplyIndentSettings(sheet, indents.keywordValueIndent);
    RichWriter writer(document, sheet);
    writer.AddParagraph(note.Title(), kTitleText, kValuePara);
    TCBMKeywordExt& keywords = note.Keywords();
    for (keywords.Rows().First(); !keywords.Rows().Eof(); keywords.Rows().Next()) {
        const QString name = keywords.TermName();
        const QString value = note.GetValueText();
        const QString body = keywords.Text();
        const int nameText = NameTextOfLevel(keywords.Level());
        const bool noSpaceAfter = value.trimmed().isEmpty() && body.trimmed().isEmpty();
        const int namePara = GetIndentedNameParaStyle(sheet, kNamePara, keywords.Level(), noSpaceAfter, indents.keywordIndent);
        WidenValueColumn(sheet, name, namePara, nameText);
        const bool hasValue = !value.trimmed().isEmpty();
        // With -1 the name gets a paragraph to itself, either because it is blank or because
        // nothing would stand beside it.
        const int beside = name.trimmed().isEmpty() || noSpaceAfter
                               ? -1
                               : GetNameLineParaStyle(sheet, namePara, hasValue ? kValuePara : kInfoPara);
        if (beside >= 0) {
            // The value, else the body's first line, on the name's line in the value column.
            AddTaggedParagraph(writer, name, nameText, beside, keywords.CBMKeyID());
            writer.Append(QStringLiteral("\t"), nameText);
            if (hasValue)
                AppendTagged(writer, value, kValueText, keywords.CBMKeyID());
            // Without a value the body continues after the tab; with one it starts below in its
            // own paragraph.
            WriteTaggedText(writer, body, false, kInfoPara, !hasValue);
            continue;
        }
        AddTaggedParagraph(writer, name, nameText, namePara, keywords.CBMKeyID());
        if (hasValue)
            AddTaggedParagraph(writer, value, kValueText, kValuePara, keywords.CBMKeyID());
        RenderTaggedText(writer, body, false, name.trimmed().isEmpty() ? kStandAloneInfoPara : kInfoPara);
    }
    SetTabStops(sheet, kInfoPara);
    // A wide name late in the note can move the column after earlier paragraphs were written, so
    // the document is restyled once all names are known.
    RestyleDocument(document, sheet);
}

void RenderNoteJournalItems(TCaseBookNote& note, RichStyleSheet& sheet, INoteJournalTarget& target)
{
    SetTabStops(sheet, kJournalInfoPara);
    if (!IsSingleNote(note))
        return;
    const bool deleted = note.Deleted();
    QTextDocument view;
    {
        RichWriter writer(view, sheet);
        writer.AddParagraph(note.Title(), deleted ? kStrikeOutText : kTitleText, kJournalTitlePara);
    }
    target.AddItem(QCoreApplication::translate("NoteRendering", "Casebook note"), false, view);
    TCBMKeywordExt& keywords = note.Keywords();
    bool previousNamed = false;
    for (keywords.Rows().First(); !keywords.Rows().Eof(); keywords.Rows().Next()) {
        // One document serves all items, so the target has to copy its content within AddItem; the
        // next round clears it.
        view.clear();
        RichWriter writer(view, sheet);
        const QString name = keywords.TermName();
        const bool named = !name.trimmed().isEmpty();
        // Of several nameless keywords in a row only the first gets the line, because
        // previousNamed is false for the others.
        if (previousNamed && !named)
            AddGreyLine(writer, sheet, kJournalInfoPara);
        const QString value = note.GetValueText();
        if (!value.trimmed().isEmpty())
            writer.AddParagraph(value, deleted ? kStrikeOutText : kValueText, kJournalValuePara);
        RenderTaggedText(writer, keywords.Text(), deleted, kJournalInfoPara);
        const int level = keywords.Level();
        // Levels 0 and 1 get no tab, level 2 gets one and level 3 two; the max keeps level 0 from
        // asking for -1 characters.
        target.AddItem(QString(std::max(level - 1, 0), QLatin1Char('\t')) + name, level > 0, view);
        previousNamed = named;
    }
}

} // namespace qor
