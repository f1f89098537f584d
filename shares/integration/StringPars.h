#pragma once

#include <QChar>
#include <QString>
#include <functional>

namespace qor {

// Field functions over texts split at one separator; fields are numbered from 1.
struct SeparatorFlags {
    bool added_front = false;
    bool added_back = false;
};
// The text made to begin and end with the separator; an empty text becomes the separator alone.
QString AddSeparators(const QString& text, QChar separator, SeparatorFlags& flags);
QString RemoveSeparators(const QString& text, SeparatorFlags flags);
// A leading or trailing separator makes no empty first or last field; two in a row make an
// empty field, which gives the default like a missing one.
QString GetField(const QString& text, int number, QChar separator, const QString& defaultText = {});
// The text without field number and its separator; unchanged when the field does not exist.
QString DeleteField(const QString& text, int number, QChar separator);

// Finds tags (start mark, name, optional separator and parameter, end mark) one after another,
// asks the handler for each replacement and puts it in place of every occurrence of the tag.
class TZVStringPars {
public:
    // (name, parameter, replacement: holds NotHandledText on entry, stop: ends the parse)
    using TagHandler = std::function<void(const QString& tagName, const QString& tagParam, QString& replaceText, bool& stop)>;

    // The most replacements one parse makes; a value that brings its own tag back would grow the
    // text without end.
    static constexpr int kMaxReplacements = 10000;

    QString StartMark = QStringLiteral("<#");
    QString EndMark = QStringLiteral(">");
    // Null: no separator.
    QChar Separator;
    QString NotHandledText;
    TagHandler OnTag;

    void SetText(const QString& text) { m_text = text; }
    const QString& Text() const { return m_text; }
    // The resolved text; false when a handler stopped the parse (the text then holds the
    // replacements made so far). Throws EStringParsError when the replacement bound is reached;
    // a handler's exception passes out.
    bool Parse();
    bool Stopped() const { return m_stopped; }

private:
    QString m_text;
    bool m_stopped = false;
};

// A tag text whose replacements never end.
class EStringParsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One parse over the text with the marks and handler given; the text itself when it was stopped.
QString ParseTags(const QString& text, const QString& startMark, const QString& endMark, QChar separator,
                  const TZVStringPars::TagHandler& handler, const QString& notHandledText = {}, bool* stopped = nullptr);

} // namespace qor
