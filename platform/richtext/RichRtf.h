#pragma once

#include "RichStyles.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace qor {

// One run of RTF text with its character properties; '\t' is a tab, U+2028 a line break.
struct RichRtfRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    RichVerticalPosition position = RichVerticalPosition::Normal;

    bool SameLook(const RichRtfRun& other) const;
};
using RichRtfParagraph = QList<RichRtfRun>;

// Reads the text of RTF: paragraphs, line breaks, tabs, bold, italic, underline, strike-out,
// super- and subscript; pictures, objects, tables' structure, fields' instructions, notes and
// the header tables are left out. RichTextError when the data is no RTF.
QList<RichRtfParagraph> ReadRtf(const QByteArray& rtf);

// Whether the bytes start as RTF does ("{\rtf").
bool IsRtf(const QByteArray& data);
// The paragraphs ReadRtf reads, as a document's HTML: each run with its properties.
QString RtfToHtml(const QByteArray& rtf);

// RTF of the characters from..to of the document, with the properties ReadRtf reads.
QByteArray WriteRtf(const QTextDocument& document, int from, int to);

} // namespace qor
