#pragma once

#include <QString>
#include <QStringList>

namespace qor {

// Which of the report frame's buttons a command's "BtnState" hides.
inline constexpr int kHideRun = 2;
inline constexpr int kHideLayout = 4;

// Name=value lines (CR LF) are complete when no line has an empty value; an empty text is.
bool ParamsComplete(const QString& text);
// "BtnState", in lower case: "runhide" hides Run, "layouthide" Layout, "hideall" both; a later
// match replaces an earlier one.
int HiddenButtonsOf(const QString& buttonState);
// The names of a library's extra record sets, separated by ";"; empty names are left out.
QStringList RecordSetNames(const QString& list);

} // namespace qor
