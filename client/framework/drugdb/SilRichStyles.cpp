/*
 * Makes sure that a style sheet holds the text and paragraph styles of the drug-database frames,
 * and returns their numbers. Each style is looked up by name and added only when missing, so a
 * later call on the same sheet reuses what is there.
 */
#include "SilRichStyles.h"

#include "RichStyleSheet.h"
#include "RichStyles.h"

namespace qor {

namespace {

int TextStyleNamed(RichStyleSheet& sheet, RichTextStyle style)
{
    // A style already in the sheet is used as it stands, even if its size or colours differ from
    // those asked for.
    const int found = sheet.FindTextStyle(style.name);
    return found >= 0 ? found : sheet.AddTextStyle(style);
}

int ParaStyleNamed(RichStyleSheet& sheet, const QString& name)
{
    const int found = sheet.FindParaStyle(name);
    if (found >= 0)
        return found;
    RichParaStyle style;
    style.name = name;
    return sheet.AddParaStyle(style);
}

RichTextStyle BoldStyle(const char* name, QColor color, QColor backColor = {})
{
    RichTextStyle style;
    style.name = QLatin1String(name);
    style.pointSize = 10;
    style.bold = true;
    style.color = color;
    style.backColor = backColor;
    return style;
}

} // namespace

SilRichStyles EnsureSilRichStyles(RichStyleSheet& sheet)
{
    RichTextStyle plain;
    plain.name = QStringLiteral("KeyWord_Text");
    // The values fill SilRichStyles by position and are all int, so their order must follow the
    // struct's fields.
    return {TextStyleNamed(sheet, BoldStyle("Titel10Bold", Qt::black)),
            TextStyleNamed(sheet, plain),
            TextStyleNamed(sheet, BoldStyle("InteractionTypeC", Qt::black, Qt::yellow)),
            TextStyleNamed(sheet, BoldStyle("InteractionTypeD", Qt::white, Qt::red)),
            ParaStyleNamed(sheet, QStringLiteral("Interaction")),
            ParaStyleNamed(sheet, QStringLiteral("FassHeader")),
            ParaStyleNamed(sheet, QStringLiteral("JournalText"))};
}

} // namespace qor
