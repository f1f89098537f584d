/*
 * Finds the mail sounds by name and plays them. SoundFiles gathers the candidates anew on each
 * call, and both the list of names and the lookup of a path go through it, so they agree on which
 * file a name means. PlayMailSound hands the alias to an installed player if there is one, and
 * otherwise to the multimedia player, which beeps when it can't play.
 */
#include "MailSound.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace qor {

namespace {

const QString kShippedSounds = QStringLiteral(":/mail/sounds");
const QStringList kSoundFilePatterns{QStringLiteral("*.wav"), QStringLiteral("*.oga"), QStringLiteral("*.ogg")};

// Base name and path of every sound file, shipped ones first.
QList<std::pair<QString, QString>> SoundFiles()
{
    QStringList folders{kShippedSounds};
    for (const QString& sounds :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("sounds"), QStandardPaths::LocateDirectory))
        for (const QString& theme : QDir(sounds).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            folders << QDir(sounds).filePath(theme + QStringLiteral("/stereo"));
    QList<std::pair<QString, QString>> files;
    QStringList names;
    for (const QString& folder : std::as_const(folders))
        for (const QFileInfo& file : QDir(folder).entryInfoList(kSoundFilePatterns, QDir::Files, QDir::Name))
            if (!names.contains(file.completeBaseName())) {
                names << file.completeBaseName();
                files.append({file.completeBaseName(), file.filePath()});
            }
    return files;
}

// One sound at a time through the default audio output; a failed one beeps.
class MediaSoundPlayer {
public:
    MediaSoundPlayer()
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, [] { QApplication::beep(); });
    }

    void Play(const QString& path)
    {
        m_player.stop();
        m_resource.reset();
        if (path.startsWith(u':')) {
            // The player reads from the open file while it plays, so the file is a member and
            // outlives this call.
            m_resource = std::make_unique<QFile>(path);
            if (!m_resource->open(QIODevice::ReadOnly)) {
                QApplication::beep();
                return;
            }
            // The URL only names the source: ":/mail/sounds/bell.wav" becomes
            // "qrc:/mail/sounds/bell.wav". The data comes from the device.
            m_player.setSourceDevice(m_resource.get(), QUrl(QStringLiteral("qrc") + path));
        } else {
            m_player.setSource(QUrl::fromLocalFile(path));
        }
        m_player.play();
    }

private:
    QMediaPlayer m_player;
    QAudioOutput m_output;
    std::unique_ptr<QFile> m_resource;
};

void PlayThroughMultimedia(const QString& alias)
{
    const QString path = MailSoundFile(alias);
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    // Created at the first sound that has a file and then reused, so that a new sound stops the
    // one before it.
    static MediaSoundPlayer player;
    player.Play(path);
}

TMailSoundPlayer& InstalledPlayer()
{
    // A function-local static, so the player can be installed or asked for at any time, without
    // regard to the order of static initialization.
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
    // An empty std::function tests false, which is how no installed player leads to the multimedia
    // one.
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
