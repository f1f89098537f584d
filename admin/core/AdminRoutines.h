#pragma once

#include <QString>
#include <bitset>

namespace qor {

// The display name of a term usage (1 to 63, 1001, 1002); qor::Exception "TermUsageID %d not
// found" for any other id.
QString TermUsageName(int id);
// Whether terms of the usage carry values.
bool TermUsageHasKeywords(int id);
// "Weight" (1) or "Length" (2); qor::Exception "TermType %d not found" otherwise.
QString TermTypeName(int id);

// Whether an info text's link, when it has one, reads <a href="...">...</a>; tells the user
// "Info Url syntax not valid." when it does not.
bool CheckInfoUrlSyntax(const QString& text);

// The name, or the trimmed name in brackets when it is inactive.
QString FormatActiveName(bool active, const QString& name);

// The row text of a sort order: its last three digits, with leading zeros.
QString SortOrderText(int sortOrder);

// The console's password routines, apart from the server's of the same names, which the console
// binary links too.
namespace ConsoleHelpers {

// How many of the classes upper-case letter, lower-case letter, digit and other character
// (codes below 256) occur in the text.
int CountCharClasses(const QString& text);
// Whether a character of the text lies in the set (characters below 256).
bool HasCharInSet(const std::bitset<256>& set, const QString& text);
// A random password of letters and digits, at least 3 long, with an upper-case letter, a
// lower-case letter and a digit, drawn from the system's secure random source.
QString GeneratePassword(int length);

} // namespace ConsoleHelpers

} // namespace qor
