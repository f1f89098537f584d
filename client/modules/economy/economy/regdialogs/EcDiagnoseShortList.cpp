/*
 * Converts the diagnosis short list between one text and a list of lines, splits a line into code
 * and text, and updates lines by code. The first "." in a line divides code from text throughout.
 * SaveToShortList relies on FindShortListEntry to choose between appending and changing a line.
 */
#include "EcDiagnoseShortList.h"

namespace qor {

namespace {

constexpr QChar kSeparator = u'.';

} // namespace

TShortListDiagnosis SplitShortListEntry(const QString& entry)
{
    const qsizetype point = entry.indexOf(kSeparator);
    if (point < 0)
        return {QString(), entry.trimmed().left(kShortListTextLength)};
    return {entry.left(point).trimmed(), entry.mid(point + 1).trimmed().left(kShortListTextLength)};
}

int FindShortListEntry(const QStringList& entries, const QString& code)
{
    const QString name = code.trimmed();
    for (int i = 0; i < entries.size(); ++i) {
        const qsizetype point = entries.at(i).indexOf(kSeparator);
        if (point >= 0 && entries.at(i).left(point).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void SaveToShortList(QStringList& entries, const QString& code, const QString& text)
{
    const QString trimmedCode = code.trimmed();
    const QString trimmedText = text.trimmed();
    const int found = FindShortListEntry(entries, trimmedCode);
    if (found < 0) {
        if (!trimmedCode.isEmpty() || !trimmedText.isEmpty())
            entries << trimmedCode + QStringLiteral(". ") + trimmedText;
        return;
    }
    const QString entry = entries.at(found);
    const qsizetype point = entry.indexOf(kSeparator);
    // An unchanged text leaves the entry as it is written: "J06. Cold" saved again with "Cold"
    // keeps its space, while "Flu" turns it into "J06.Flu".
    if (entry.mid(point + 1).trimmed() == trimmedText)
        return;
    if (trimmedText.isEmpty())
        entries.removeAt(found);
    else
        entries[found] = entry.left(point) + kSeparator + trimmedText;
}

QString ShortListText(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries)
        text += entry + u'\n';
    return text;
}

QStringList ShortListEntries(const QString& text)
{
    QStringList entries = text.split(u'\n');
    for (QString& entry : entries)
        if (entry.endsWith(u'\r'))
            entry.chop(1);
    // ShortListText ends each entry with a line break, so "a\nb\n" splits into "a", "b" and an
    // empty piece, which is dropped here. An empty text likewise gives an empty list.
    if (!entries.isEmpty() && entries.last().isEmpty())
        entries.removeLast();
    return entries;
}

} // namespace qor
