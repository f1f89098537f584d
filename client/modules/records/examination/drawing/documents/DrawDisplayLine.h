#pragma once

#include <QString>
#include <optional>

namespace qor {

// The display line of an item row: the kind, "#DRAW#" and the details, nothing between them.
inline const QString kDrawLineMark = QStringLiteral("#DRAW#");

struct TDrawDisplayLine {
    QString kind;
    QString details;
};

inline QString MakeDrawDisplayLine(const QString& kind, const QString& details)
{
    return kind + kDrawLineMark + details;
}

// Split at the first mark; nothing for an empty line. A line without the mark is all kind.
inline std::optional<TDrawDisplayLine> SplitDrawDisplayLine(const QString& line)
{
    if (line.isEmpty())
        return std::nullopt;
    const qsizetype mark = line.indexOf(kDrawLineMark);
    if (mark < 0)
        return TDrawDisplayLine{line, {}};
    return TDrawDisplayLine{line.left(mark), line.mid(mark + kDrawLineMark.size())};
}

} // namespace qor
