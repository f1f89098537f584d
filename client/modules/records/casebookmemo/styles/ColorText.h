#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace qor {

// A colour in the stored settings' text form: the name of a colour constant where it has one
// ("clBlack"; "clNone" for no colour), else "$" and eight hex digits of 00BBGGRR.
QString ColorToText(const QColor& color);
// nullopt for a text that is neither; "clNone" gives an invalid colour.
std::optional<QColor> ColorFromText(const QString& text);

} // namespace qor
