/*
 * Holds the process-wide mini dialog in a function-local static, which is empty until
 * SetStatusMiniDialog moves one in.
 */
#include "StatusFrames.h"

namespace qor {

namespace {

TStatusMiniDialog& InstalledMiniDialog()
{
    static TStatusMiniDialog dialog;
    return dialog;
}

} // namespace

void SetStatusMiniDialog(TStatusMiniDialog dialog)
{
    InstalledMiniDialog() = std::move(dialog);
}

const TStatusMiniDialog& StatusMiniDialog()
{
    return InstalledMiniDialog();
}

} // namespace qor
