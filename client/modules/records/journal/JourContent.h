#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QTextDocument;
class QTextDocumentFragment;

namespace qor {

class RichWriter;

// One run of text in one numbered text style of the shared sheet; a tab item is a run "\t".
// A run with a tag is a link to it (RichWriter::AppendLink).
struct TJourRun {
    QString text;
    int textStyle = 0;
    int tag = 0;

    bool operator==(const TJourRun&) const = default;
};

struct TJourParagraph {
    int paraStyle = 0;
    QList<TJourRun> runs;

    bool operator==(const TJourParagraph&) const = default;
};

// The rich content of a rendered journal item: paragraphs of styled runs, kept by style number so
// that every view renders it from the current shared style sheet. Its stored form is versioned;
// content of another form or version does not read back (the row is rendered again).
class TJourContent {
public:
    QList<TJourParagraph> paragraphs;

    bool operator==(const TJourContent&) const = default;

    // One paragraph per line of text, each trimmed; one empty paragraph for a text without lines.
    static TJourContent FromLines(const QString& lines, int textStyle, int paraStyle);
    // Styles and tags the fragment was rendered with; text without a style number takes the
    // given defaults.
    static TJourContent FromFragment(const QTextDocumentFragment& fragment, int defaultTextStyle, int defaultParaStyle);
    // The same of a whole document, read in place as a fragment copy of it reads: an empty first
    // paragraph takes the default paragraph style.
    static TJourContent FromDocument(const QTextDocument& document, int defaultTextStyle, int defaultParaStyle);

    QByteArray Save() const;
    // nullopt for bytes that are not content of this form (unknown version, cut short, sizes
    // beyond the end).
    static std::optional<TJourContent> Load(const QByteArray& bytes);

    // The text of every paragraph, joined by line breaks.
    QString PlainText() const;
    // The paragraphs from the writer's position; the first one continues the writer's fresh block.
    void WriteTo(RichWriter& writer) const;
};

} // namespace qor
