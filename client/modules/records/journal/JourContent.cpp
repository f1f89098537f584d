/*
 * Builds journal content from plain lines or a Qt document, saves it to a length-prefixed byte
 * form and writes it into a RichWriter. A fragment is first put into a document, so both sources
 * go through the same block and run walk. Save and Load go through the same fields in the same
 * order, so a change to one needs the same change in the other and a new last byte in kMagic.
 */
#include "JourContent.h"

#include "JourBytes.h"
#include "RichFormats.h"
#include "RichWriter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QRegularExpression>

namespace qor {

namespace {

// "QJC" and the form's version.
constexpr char kMagic[] = {'Q', 'J', 'C', 1};

// The size counts UTF-8 bytes, not characters: "é" is stored as the size 2 and then two bytes.
void AppendText(QByteArray& target, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    AppendU32(target, quint32(utf8.size()));
    target.append(utf8);
}

QString ReadText(JourByteReader& reader)
{
    return QString::fromUtf8(reader.ReadBytes(reader.ReadSize()));
}

// Each count announces items of at least minItemSize bytes, so it cannot exceed what is left.
quint32 ReadCount(JourByteReader& reader, int minItemSize)
{
    const quint32 count = reader.ReadU32();
    // The product is taken in 64 bits, because a count of 0x20000000 times 8 would wrap to 0 in 32
    // bits and pass.
    if (quint64(count) * quint64(minItemSize) > quint64(reader.Remaining()))
        throw EJourStreamError(QStringLiteral("Stream read error: %1 items announced").arg(count));
    return count;
}

// These minimums must not exceed what Save writes for an empty run or paragraph, or ReadCount
// would refuse valid content.
constexpr int kRunMinSize = 12;      // text size, style, tag
constexpr int kParagraphMinSize = 8; // style, run count

} // namespace

TJourContent TJourContent::FromLines(const QString& lines, int textStyle, int paraStyle)
{
    TJourContent content;
    // "\r\n" comes first so that it counts as one break: "a\r\nb" gives two lines, not three.
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList split = lines.split(kLineBreak);
    if (lines.isEmpty())
        split = {QString()};
    for (const QString& line : split)
        content.paragraphs.append({paraStyle, {{line.trimmed(), textStyle, 0}}});
    return content;
}

TJourContent TJourContent::FromFragment(const QTextDocumentFragment& fragment, int defaultTextStyle, int defaultParaStyle)
{
    QTextDocument document;
    QTextCursor(&document).insertFragment(fragment);
    return FromDocument(document, defaultTextStyle, defaultParaStyle);
}

TJourContent TJourContent::FromDocument(const QTextDocument& document, int defaultTextStyle, int defaultParaStyle)
{
    TJourContent content;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's length includes its separator, so an empty block has length 1. Only the first
        // block is tested; a later empty one keeps its own paragraph style.
        const bool formatCopied = block != document.begin() || block.length() > 1;
        const int paraStyle = formatCopied ? ParaStyleOf(block.blockFormat()) : -1;
        TJourParagraph paragraph{paraStyle < 0 ? defaultParaStyle : paraStyle, {}};
        // An empty block has no fragments and gives a paragraph without runs, while FromLines
        // stores one empty run for an empty line.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            const int textStyle = TextStyleOf(part.charFormat());
            paragraph.runs.append({part.text(), textStyle < 0 ? defaultTextStyle : textStyle, ItemTagOf(part.charFormat())});
        }
        content.paragraphs.append(std::move(paragraph));
    }
    return content;
}

QByteArray TJourContent::Save() const
{
    // The size is passed because kMagic has no terminating zero.
    QByteArray bytes(kMagic, sizeof kMagic);
    AppendU32(bytes, quint32(paragraphs.size()));
    for (const TJourParagraph& paragraph : paragraphs) {
        AppendU32(bytes, quint32(paragraph.paraStyle));
        AppendU32(bytes, quint32(paragraph.runs.size()));
        for (const TJourRun& run : paragraph.runs) {
            AppendText(bytes, run.text);
            AppendU32(bytes, quint32(run.textStyle));
            AppendU32(bytes, quint32(run.tag));
        }
    }
    return bytes;
}

std::optional<TJourContent> TJourContent::Load(const QByteArray& bytes)
{
    if (!bytes.startsWith(QByteArrayView(kMagic, sizeof kMagic)))
        return std::nullopt;
    try {
        JourByteReader reader(bytes);
        reader.ReadBytes(sizeof kMagic);
        TJourContent content;
        const quint32 paragraphCount = ReadCount(reader, kParagraphMinSize);
        for (quint32 p = 0; p < paragraphCount; ++p) {
            TJourParagraph paragraph{int(reader.ReadU32()), {}};
            const quint32 runCount = ReadCount(reader, kRunMinSize);
            for (quint32 r = 0; r < runCount; ++r) {
                TJourRun run;
                run.text = ReadText(reader);
                run.textStyle = int(reader.ReadU32());
                run.tag = int(reader.ReadU32());
                paragraph.runs.append(std::move(run));
            }
            content.paragraphs.append(std::move(paragraph));
        }
        // Bytes left after the last announced paragraph make the whole content unreadable, just as
        // missing ones do.
        if (!reader.AtEnd())
            return std::nullopt;
        return content;
    } catch (const EJourStreamError&) {
        return std::nullopt;
    }
}

QString TJourContent::PlainText() const
{
    QStringList lines;
    for (const TJourParagraph& paragraph : paragraphs) {
        QString line;
        for (const TJourRun& run : paragraph.runs)
            line += run.text;
        lines << line;
    }
    return lines.join(u'\n');
}

void TJourContent::WriteTo(RichWriter& writer) const
{
    for (const TJourParagraph& paragraph : paragraphs) {
        // A paragraph without runs still gets its block, in text style 0.
        const TJourRun first = paragraph.runs.value(0, {QString(), 0, 0});
        // The paragraph is opened with empty text in the first run's style; the loop then appends
        // every run, the first included, so no text is written twice.
        writer.AddParagraph(QString(), first.textStyle, paragraph.paraStyle);
        for (const TJourRun& run : paragraph.runs) {
            if (run.tag != 0)
                writer.AppendLink(run.text, run.textStyle, run.tag);
            else
                writer.Append(run.text, run.textStyle);
        }
    }
}

} // namespace qor
