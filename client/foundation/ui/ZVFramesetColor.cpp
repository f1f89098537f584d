/*
 * Keeps the colours of the chosen schema and pushes them into the container kinds and the
 * workspace colours. Changes of schema, palette or colour file all end in ApplyColors, which
 * refreshes both together.
 */
#include "ZVFramesetColor.h"

#include "AppFolders.h"
#include "ColorFile.h"
#include "Error.h"

namespace qor {

TZVFramesetColor::TZVFramesetColor(const TZVCustomSettings* settings, const SystemPalette& palette)
    : m_palette(palette), m_divColor(settings, palette)
{
    ApplyColors();
}

void TZVFramesetColor::SetColorSchema(TColorSchema schema)
{
    // Stored first, because ApplyColors picks the colours by m_schema.
    m_schema = schema;
    if (schema == TColorSchema::csCustom)
        ReloadCustomColors();
    else
        ApplyColors();
}

bool TZVFramesetColor::ReloadCustomColors()
{
    // An unusable file leaves this empty, and ApplyColors then falls back to the built-in colours.
    m_customColors = ReadColorFile(GetUserAppDataDir() + QStringLiteral("Color.txt"),
                                   BuiltInSchemaColors(TColorSchema::csCustom, m_palette));
    ApplyColors();
    return m_customColors.has_value();
}

void TZVFramesetColor::SetSystemPalette(const SystemPalette& palette)
{
    m_palette = palette;
    ApplyColors();
}

const TZVWorkspaceColor& TZVFramesetColor::GetWorkspaceColor(int containerKind) const
{
    // Kinds count from 1: kind 2 gives index 1, while 0 gives -1 and is refused.
    const int index = containerKind - kFirstContainerKind;
    if (index < 0 || index >= kContainerKindCount)
        throw Exception(QStringLiteral("There is no container kind %1.").arg(containerKind));
    return m_kinds[index];
}

void TZVFramesetColor::ApplyColors()
{
    const bool custom = m_schema == TColorSchema::csCustom && m_customColors;
    const SchemaColors colors = custom ? *m_customColors : BuiltInSchemaColors(m_schema, m_palette);
    for (int index = 0; index < kContainerKindCount; ++index)
        m_kinds[index].Assign(colors.kinds[index]);
    m_divColor.Apply(colors, m_palette);
}

} // namespace qor
