/*
 * Compares styles property by property, leaving out the name.
 */
#include "RichStyles.h"

#include <tuple>

namespace qor {

namespace {

auto LookOf(const RichTextStyle& s)
{
    // The tuple holds references, so it is good only while the style lives. A property missing
    // here would let FindOrAddTextStyle return a style that differs in it.
    return std::tie(s.fontFamily, s.pointSize, s.bold, s.italic, s.underline, s.strikeOut, s.color, s.backColor, s.hoverColor,
                    s.position, s.isLink);
}

auto LookOf(const RichParaStyle& s)
{
    return std::tie(s.alignment, s.leftIndent, s.rightIndent, s.firstIndent, s.spaceBefore, s.spaceAfter, s.lineSpacing,
                    s.backColor, s.tabStops);
}

} // namespace

bool RichTextStyle::SameLook(const RichTextStyle& other) const
{
    return LookOf(*this) == LookOf(other);
}

bool RichParaStyle::SameLook(const RichParaStyle& other) const
{
    return LookOf(*this) == LookOf(other);
}

} // namespace qor
