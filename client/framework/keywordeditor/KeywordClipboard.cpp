/*
 * Turns the caret's selection into clipboard data and puts clipboard data back into the model.
 * Copying fills one QMimeData with the formats asked for; pasting picks the richest allowed one
 * and falls back to plain text when RTF cannot be read. Keyword text travels as tagged text in the
 * internal tag set, encoded and decoded here byte by byte.
 */
#include "KeywordClipboard.h"

#include "KeywordDocument.h"
#include "RichRtf.h"
#include "RichTextError.h"

#include <QMimeData>
#include <QTextDocument>

namespace qor {

namespace {

const QString kRtfMimeType = QStringLiteral("text/rtf");

// ReadRtf finishes before the insertion begins, so input it rejects leaves the model as it was,
// and the false result lets the caller try plain text.
bool PasteRtf(TKeywordDocument& model, const QByteArray& rtf)
{
    try {
        model.InsertRtfParagraphs(ReadRtf(rtf));
        return true;
    } catch (const RichTextError&) {
        return false;
    }
}

} // namespace

QString KeywordTextMimeType()
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"CF_KEYWORDTEXT\"");
}

QByteArray EncodeKeywordText(const QString& tagged)
{
    QByteArray block;
    // Two bytes for each UTF-16 unit plus the two NULs: "A" becomes the six bytes 41 00 00 00 00
    // 00.
    block.reserve((tagged.size() + 2) * 2);
    for (QChar c : tagged + QString(2, QChar(0))) {
        block.append(char(c.unicode() & 0xFF));
        block.append(char(c.unicode() >> 8));
    }
    return block;
}

QString DecodeKeywordText(const QByteArray& block)
{
    QString text;
    text.reserve(block.size() / 2);
    // An odd last byte has no partner and is ignored, so 41 00 42 reads as "A".
    for (qsizetype i = 0; i + 1 < block.size(); i += 2) {
        // Without the quint8 casts a byte from 0x80 up could be sign-extended and spoil the other
        // half of the unit.
        const char16_t c = char16_t(quint8(block[i]) | (quint8(block[i + 1]) << 8));
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

QMimeData* CreateKeywordMimeData(TKeywordDocument& model, TCopyOptions options)
{
    const QTextCursor caret = model.Caret();
    if (!caret.hasSelection())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    if (options & (TCopyOption::coCopyText | TCopyOption::coCopyUnicodeText)) {
        QString text = caret.selectedText();
        // QTextCursor::selectedText separates paragraphs with U+2029 and keeps soft breaks as
        // U+2028, which other programs would not read as line ends.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        data->setText(text);
    }
    if (options & TCopyOption::coCopyRTF)
        data->setData(kRtfMimeType, WriteRtf(model.Document(), caret.selectionStart(), caret.selectionEnd()));
    if (options & TCopyOption::coCopyKeywordText) {
        const auto start = model.PosOf(caret.selectionStart());
        const auto end = model.PosOf(caret.selectionEnd());
        const TKeywordDocument::UsingTagSet internal(model, InternalTagSet());
        data->setData(KeywordTextMimeType(),
                      EncodeKeywordText(model.GetRangeTaggedText(start.para, start.offset, end.para, end.offset)));
    }
    // Ownership passes to the caller.
    return data.release();
}

bool CanPasteKeywordMime(const QMimeData& data, TPasteOptions options)
{
    return (data.hasText() && (options & (TPasteOption::poPasteText | TPasteOption::poPasteUnicodeText))) ||
           (data.hasFormat(KeywordTextMimeType()) && (options & TPasteOption::poPasteKeywordText)) ||
           (data.hasFormat(kRtfMimeType) && (options & TPasteOption::poPasteRTF));
}

bool PasteKeywordMime(TKeywordDocument& model, const QMimeData& data, TPasteOptions options)
{
    TKeywordDocument::Bracket bracket(model, QStringLiteral("Paste"));
    bool pasted = false;
    if (data.hasFormat(KeywordTextMimeType()) && (options & TPasteOption::poPasteKeywordText)) {
        const TKeywordDocument::UsingTagSet internal(model, InternalTagSet());
        model.InsertKeywordTaggedText(DecodeKeywordText(data.data(KeywordTextMimeType())));
        pasted = true;
    } else if (data.hasFormat(kRtfMimeType) && (options & TPasteOption::poPasteRTF)) {
        pasted = PasteRtf(model, data.data(kRtfMimeType));
    }
    // Reached after failed RTF as well as when no richer format applied.
    if (!pasted && data.hasText() && (options & (TPasteOption::poPasteText | TPasteOption::poPasteUnicodeText))) {
        model.InsertPlainText(data.text());
        pasted = true;
    }
    // ProcessAll nests inside the "Paste" bracket, so the styling it requests runs once, when that
    // bracket closes on return.
    if (pasted)
        model.ProcessAll();
    return pasted;
}

} // namespace qor
