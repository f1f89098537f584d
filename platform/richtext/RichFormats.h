#pragma once

#include <QTextFormat>

class QImage;
class QTextCursor;
class QTextDocument;
class QTextImageFormat;

namespace qor {

class RichStyleSheet;

// Format properties that carry a rendered item's style numbers and tag.
inline constexpr int kRichTextStyleProperty = QTextFormat::UserProperty + 1;
inline constexpr int kRichParaStyleProperty = QTextFormat::UserProperty + 2;
inline constexpr int kRichItemTagProperty = QTextFormat::UserProperty + 3;
inline constexpr int kRichColumnPlacedProperty = QTextFormat::UserProperty + 4;

// The look of a style with its number as a property; RichTextError for an unknown number.
QTextCharFormat RichCharFormat(const RichStyleSheet& sheet, int textStyle);
QTextBlockFormat RichBlockFormat(const RichStyleSheet& sheet, int paraStyle);

// -1 for a format that was not rendered from a style.
int TextStyleOf(const QTextCharFormat& format);
int ParaStyleOf(const QTextBlockFormat& format);

void SetItemTag(QTextCharFormat& format, int tag);
// 0 when none is set.
int ItemTagOf(const QTextCharFormat& format);

// The block at the cursor stands in a table column that replaces its style's left indent and
// space before: both stay 0, also when the document is restyled.
void PlaceInColumn(QTextCursor& cursor);

// An image format whose name carries the picture itself (a PNG data URL), so that the picture
// travels with a fragment into another document; the picture's width and height.
QTextImageFormat EmbeddedImageFormat(const QImage& picture);

// Renders every styled block and text of the document again from the sheet, after the sheet
// changed. Anchors, tags and unstyled text stay as they are.
void RestyleDocument(QTextDocument& document, const RichStyleSheet& sheet);

} // namespace qor
