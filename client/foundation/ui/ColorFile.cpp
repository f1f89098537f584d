/*
 * Reads custom colours from text lines into a copy of a SchemaColors. A table built once maps each
 * lower-case name to a function that returns the matching colour field by reference, and
 * ParseColorLines looks up the name and assigns the parsed value through it. The result is all or
 * nothing: one bad line rejects the whole input, and base is never modified.
 */
#include "ColorFile.h"

#include "ColorMath.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace qor {

namespace {

using ColorSlot = std::function<QColor&(SchemaColors&)>;

// The names must be lower case, since ParseColorLines lowers what it looks up. The lambdas state
// QColor& as their result because they would otherwise return a copy.
std::map<QString, ColorSlot> ColorSlots()
{
    std::map<QString, ColorSlot> table{
        {QStringLiteral("tabbackground"), [](SchemaColors& c) -> QColor& { return c.tabBackground; }},
        {QStringLiteral("grouprow"), [](SchemaColors& c) -> QColor& { return c.groupRow; }},
        {QStringLiteral("grouprowtext"), [](SchemaColors& c) -> QColor& { return c.groupRowText; }},
    };
    // The order must match the indexes of SchemaColors::kinds: "casebook." with "tabfont" leads to
    // kinds[1].tabFont.
    const QString kinds[kContainerKindCount] = {QStringLiteral("user."), QStringLiteral("casebook."), QStringLiteral("patadm.")};
    const std::pair<QString, QColor WorkspaceColors::*> members[] = {
        {QStringLiteral("tab"), &WorkspaceColors::tab},
        {QStringLiteral("tabfont"), &WorkspaceColors::tabFont},
        {QStringLiteral("tabfonthover"), &WorkspaceColors::tabFontHover},
        {QStringLiteral("slideenter"), &WorkspaceColors::slideEnter},
        {QStringLiteral("titletext"), &WorkspaceColors::titleText},
    };
    for (int kind = 0; kind < kContainerKindCount; ++kind) {
        for (const auto& [name, member] : members)
            table.emplace(kinds[kind] + name, [kind, member](SchemaColors& c) -> QColor& { return c.kinds[kind].*member; });
    }
    return table;
}

std::optional<QColor> ParseColorValue(const QString& text)
{
    static const QRegularExpression html(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // Eight digits are enough for the largest colour, 16777215, and can never overflow toInt; the
    // check below rejects the rest, such as 16777216.
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,8}$"));
    if (html.match(text).hasMatch())
        return QColor(text);
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value > 0xFFFFFF)
        return std::nullopt;
    // The lowest byte is red here, so "255" is pure red while "#0000FF" is pure blue.
    return ColorFromTColor(value);
}

} // namespace

std::optional<SchemaColors> ParseColorLines(const QStringList& lines, const SchemaColors& base)
{
    static const std::map<QString, ColorSlot> table = ColorSlots();
    SchemaColors result = base;
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return std::nullopt;
        const auto slot = table.find(line.left(equals).trimmed().toLower());
        const std::optional<QColor> color = ParseColorValue(line.mid(equals + 1).trimmed());
        if (slot == table.end() || !color)
            return std::nullopt;
        // A name given twice is no error; the later line wins.
        slot->second(result) = *color;
    }
    return result;
}

std::optional<SchemaColors> ReadColorFile(const QString& fileName, const SchemaColors& base)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // A final line break leaves an empty last line, which ParseColorLines skips.
    return ParseColorLines(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')), base);
}

} // namespace qor
