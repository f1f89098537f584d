#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace qor {

// The most a message document (sent or received) may hold. The XML parser's cost and memory grow
// with these, its duplicate check of an element's attributes with their square, so markup beyond
// them is refused before it is parsed. Real messages stay far below.
inline constexpr qint64 kMaxMessageElements = 500000;
inline constexpr qint64 kMaxMessageAttributes = 1000000;
inline constexpr int kMaxMessageElementAttributes = 256;
inline constexpr int kMaxMessageDepth = 128;

// Why the markup is beyond the bounds above, or nothing. One pass over the text, counting start
// tags, the attributes in each (an "=" outside quotes) and the nesting; comments, CDATA sections
// and processing instructions are skipped. Well-formedness is left to the parser.
std::optional<QString> MessageBoundsExceeded(QStringView markup);

} // namespace qor
