#pragma once

#include <QString>
#include <QStringList>

namespace qor {

// One entry of the diagnosis short list: a code, "." and a text.
struct TShortListDiagnosis {
    QString Code;
    QString Text;
    friend bool operator==(const TShortListDiagnosis&, const TShortListDiagnosis&) = default;
};

inline constexpr int kShortListTextLength = 500;

// Split at the first ".": the trimmed code before it and the trimmed text after it (at most
// kShortListTextLength characters); an entry without "." is all text.
TShortListDiagnosis SplitShortListEntry(const QString& entry);

// The entry whose code (before its first ".") is the trimmed code, case ignored; -1 when none.
int FindShortListEntry(const QStringList& entries, const QString& code);

// Saves the diagnosis into the list: a new code is appended as "code. text"; a listed code with
// another text becomes "code.text", or goes when the text is empty. Nothing is added for an empty
// code and text.
void SaveToShortList(QStringList& entries, const QString& code, const QString& text);

// The entries as one text, each followed by a line break, and back.
QString ShortListText(const QStringList& entries);
QStringList ShortListEntries(const QString& text);

} // namespace qor
