#pragma once

#include <QString>
#include <QStringList>

namespace qor {

// A macro as the container runs it: the header fields "MacroName=" escaped name, "MacroID=" GUID
// and "MacroStartIndex=" number (that many leading steps are skipped), then the steps, all joined
// by "#".
struct TMacroText {
    QString name;
    QString macroID;
    int startIndex = 0;
    QStringList steps;
};

// Reads the header fields at the front, in any order and case; the other non-empty fields are the
// steps. Text without a header gives only steps. Throws ECommandError for a start index that is
// not a number of zero or more.
TMacroText ReadMacroText(const QString& text);

// The three header fields, then the steps; empty without steps.
QString WriteMacroText(const TMacroText& macro);

} // namespace qor
