/*
 * Turns a schema and the system palette into a full set of colours. IsSystemSchema picks the
 * branch: system schemas take every colour from the palette, while all others get fixed workspace
 * colours and take only the group row colours from the palette.
 */
#include "SchemaColors.h"

namespace qor {

namespace {

SchemaColors SystemSchemaColors(const SystemPalette& palette)
{
    const WorkspaceColors kind{palette.btnFace, palette.btnText, palette.highlight, palette.highlight, palette.windowText};
    // The three container kinds look alike under a system schema.
    return SchemaColors{{kind, kind, kind}, palette.btnFace, palette.btnFace, palette.btnText};
}

SchemaColors QorSchemaColors(const SystemPalette& palette)
{
    const WorkspaceColors user{QColor(0xC9, 0xDA, 0xF0), QColor(0x1F, 0x3A, 0x5F), QColor(0x00, 0x50, 0xA0),
                               QColor(0xE3, 0xEC, 0xF8), QColor(0x1F, 0x3A, 0x5F)};
    const WorkspaceColors casebook{QColor(0xCF, 0xE5, 0xCF), QColor(0x1E, 0x46, 0x20), QColor(0x2E, 0x7D, 0x32),
                                   QColor(0xE6, 0xF2, 0xE6), QColor(0x1E, 0x46, 0x20)};
    const WorkspaceColors patientAdmin{QColor(0xF2, 0xDE, 0xC4), QColor(0x5A, 0x3A, 0x12), QColor(0xA0, 0x52, 0x2D),
                                       QColor(0xF8, 0xEC, 0xDD), QColor(0x5A, 0x3A, 0x12)};
    // The order is the container kind minus 1: user is kind 1 at index 0, patientAdmin kind 3 at
    // index 2.
    return SchemaColors{{user, casebook, patientAdmin}, QColor(0xE9, 0xEE, 0xF4), palette.btnFace, palette.btnText};
}

} // namespace

bool IsSystemSchema(TColorSchema schema)
{
    return schema == TColorSchema::csWindow || schema == TColorSchema::csXPTheme || schema == TColorSchema::csNone;
}

SchemaColors BuiltInSchemaColors(TColorSchema schema, const SystemPalette& palette)
{
    return IsSystemSchema(schema) ? SystemSchemaColors(palette) : QorSchemaColors(palette);
}

} // namespace qor
