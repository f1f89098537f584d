#pragma once

#include "SchemaColors.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qor {

// The custom colours of "Color.txt": one "Name=Colour" per line, blank lines allowed. Names
// (any case): "TabBackground", "GroupRow", "GroupRowText" and, per container kind "User",
// "Casebook" or "PatAdm", the kind, a point and "Tab", "TabFont", "TabFontHover", "SlideEnter"
// or "TitleText" ("User.Tab"). A colour is "#RRGGBB" or the settings' integer 0x00BBGGRR in
// decimal. Colours not named keep those of base.

// base with the lines applied; nullopt when any line is not valid.
std::optional<SchemaColors> ParseColorLines(const QStringList& lines, const SchemaColors& base);

// The file's colours over base; nullopt when the file is missing, unreadable or not valid.
std::optional<SchemaColors> ReadColorFile(const QString& fileName, const SchemaColors& base);

} // namespace qor
