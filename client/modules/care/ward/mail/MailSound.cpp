/*
 * Turns a sound alias into a file and plays it. PlayMailSound hands the alias to the installed
 * player if there is one, and otherwise looks up the path and plays it through Qt Multimedia. The
 * folders are read again at each lookup, so sounds added while the program runs are found. The
 * media player, the open resource file and the installed player are kept between calls.
 */
#include "MailSound.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

namespace qor {

namespace {

const QString kShippedSounds = QStringLiteral(":/mail/sounds");
const QStringList kSoundFilePatterns{QStringLiteral("*.wav"), QStringLiteral("*.oga"), QStringLiteral("*.ogg")};

// Base name and path of every sound file, shipped ones first.
QList<std::pair<QString, QString>> SoundFiles()
{
    QStringList folders{kShippedSounds};
    for (const QString& sounds : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("sounds"),
                                                           QStandardPaths::LocateDirectory))
        for (const QString& theme : QDir(sounds).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            folders << QDir(sounds).filePath(theme + QStringLiteral("/stereo"));
    QList<std::pair<QString, QString>> files;
    QStringList names;
    for (const QString& folder : std::as_const(folders))
        for (const QFileInfo& file : QDir(folder).entryInfoList(kSoundFilePatterns, QDir::Files, QDir::Name))
            if (!names.contains(file.completeBaseName())) {
                // The base name runs to the last dot, so "new.mail.wav" is listed as "new.mail".
                // Entries are sorted by name, so of "bell.oga" and "bell.wav" in one folder the
                // first is kept.
                names << file.completeBaseName();
                files.append({file.completeBaseName(), file.filePath()});
            }
    return files;
}

// One sound at a time through the default audio output, owned by the application so that it
// goes before the application does; a failed one beeps.
QMediaPlayer& SharedMediaPlayer()
{
    // The pointer turns null when the application deletes the player, so a later application in
    // the same process gets a new one instead of a dangling pointer.
    static QPointer<QMediaPlayer> player;
    if (!player) {
        player = new QMediaPlayer(qApp);
        player->setAudioOutput(new QAudioOutput(player));
        QObject::connect(player, &QMediaPlayer::errorOccurred, [] { QApplication::beep(); });
    }
    return *player;
}

void PlayThroughMultimedia(const QString& alias)
{
    const QString path = MailSoundFile(alias);
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    QMediaPlayer& player = SharedMediaPlayer();
    // Playback stops first because the file it may still be reading is deleted next.
    player.stop();
    // A shipped sound is read from the program's resources; its file goes with the next sound.
    static QPointer<QFile> resource;
    delete resource;
    if (path.startsWith(u':')) {
        resource = new QFile(path, &player);
        if (!resource->open(QIODevice::ReadOnly)) {
            QApplication::beep();
            return;
        }
        // The data comes from the device; the URL only tells the player what it is.
        // ":/mail/sounds/x.wav" becomes "qrc:/mail/sounds/x.wav".
        player.setSourceDevice(resource, QUrl(QStringLiteral("qrc") + path));
    } else {
        player.setSource(QUrl::fromLocalFile(path));
    }
    player.play();
}

TMailSoundPlayer& InstalledPlayer()
{
    static TMailSoundPlayer player;
    return player;
}

} // namespace

QStringList MailSoundNames()
{
    QStringList names;
    for (const auto& [name, path] : SoundFiles())
        names << name;
    return names;
}

QString MailSoundFile(const QString& alias)
{
    for (const auto& [name, path] : SoundFiles())
        if (name == alias)
            return path;
    return QString();
}

void PlayMailSound(const QString& alias)
{
    // An empty std::function tests as false, which is how an empty player brings back multimedia
    // playback.
    if (const TMailSoundPlayer& player = InstalledPlayer())
        player(alias);
    else
        PlayThroughMultimedia(alias);
}

void SetMailSoundPlayer(TMailSoundPlayer player)
{
    InstalledPlayer() = std::move(player);
}

} // namespace qor
