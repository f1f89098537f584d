/*
 * Moves the editor's settings between the settings item and its struct, and keeps the one
 * installed question about extension points for the whole process.
 */
#include "SickListEditorServices.h"

#include "ZVCustomSettings.h"

namespace qor {

namespace {

// The default for both flag texts, so a setting that was never stored reads as thirteen points
// switched on.
const QString kAllPoints = QStringLiteral("1111111111111");

// A local static is built on first use, so the question can be installed even while other static
// objects are still being set up.
TExtendSectionsAsk& InstalledAsk()
{
    static TExtendSectionsAsk ask;
    return ask;
}

} // namespace

TSickListEditorSettings ReadEditorSettings(TRegItem& item)
{
    const TZVCustomSettings settings(&item);
    return {SickListFlagsFromText(settings.ReadString(QStringLiteral("Mandatory"), kAllPoints)),
            SickListFlagsFromText(settings.ReadString(QStringLiteral("SettingsExtend"), kAllPoints)),
            settings.ReadBool(QStringLiteral("SendToOutBox"), false)};
}

void WriteSendToOutBox(TRegItem& item, bool value)
{
    TZVCustomSettings(&item).WriteBool(QStringLiteral("SendToOutBox"), value);
}

void SetExtendSectionsAsk(TExtendSectionsAsk ask)
{
    InstalledAsk() = std::move(ask);
}

// With nothing installed the first test already gives true, which also avoids calling an empty
// std::function, as that would throw.
bool AskExtendCopyFlags(QWidget* owner, TSickListFlags& flags)
{
    return !InstalledAsk() || InstalledAsk()(owner, flags);
}

} // namespace qor
