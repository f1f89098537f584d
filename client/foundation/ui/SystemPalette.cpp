/*
 * Copies the colours the schemas need out of a Qt palette. The result is a snapshot, so a later
 * palette change needs a new call.
 */
#include "SystemPalette.h"

#include <QGuiApplication>
#include <QPalette>

namespace qor {

SystemPalette SystemPalette::FromPalette(const QPalette& palette)
{
    SystemPalette result;
    // Base is the background of text fields, not the QPalette::Window colour of dialogs. The
    // Active group is read throughout, so the result does not depend on which window has the
    // focus.
    result.window = palette.color(QPalette::Active, QPalette::Base);
    result.windowText = palette.color(QPalette::Active, QPalette::Text);
    result.btnFace = palette.color(QPalette::Active, QPalette::Button);
    result.btnText = palette.color(QPalette::Active, QPalette::ButtonText);
    result.highlight = palette.color(QPalette::Active, QPalette::Highlight);
    result.infoBk = palette.color(QPalette::Active, QPalette::ToolTipBase);
    result.infoText = palette.color(QPalette::Active, QPalette::ToolTipText);
    return result;
}

SystemPalette SystemPalette::Current()
{
    return FromPalette(QGuiApplication::palette());
}

} // namespace qor
