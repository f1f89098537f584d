#include "MailSound.h"

#include "Registry.h"

#include <QApplication>

namespace qor {

namespace {

const QString kEventLabelsKey = QStringLiteral("\\AppEvents\\EventLabels");

TMailSoundPlayer& InstalledPlayer()
{
    static TMailSoundPlayer player;
    return player;
}

} // namespace

QStringList MailSoundNames(const Registry& userRegistry)
{
    return userRegistry.KeyExists(kEventLabelsKey) ? userRegistry.GetKeyNames(kEventLabelsKey) : QStringList();
}

void PlayMailSound(const QString& alias)
{
    if (const TMailSoundPlayer& player = InstalledPlayer())
        player(alias);
    else
        QApplication::beep();
}

void SetMailSoundPlayer(TMailSoundPlayer player)
{
    InstalledPlayer() = std::move(player);
}

} // namespace qor
