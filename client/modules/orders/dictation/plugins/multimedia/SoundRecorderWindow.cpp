/*
 * Records into a single file and plays it back, with three buttons and a position display. Open
 * chooses the file and whether it may be recorded; after that the buttons drive a recorder and a
 * player that share the file name. Signals from both lead back to UpdateButtons, which works out
 * from their states what may be clicked. Once a recording stops, the file goes to the player and
 * recordingFinished tells the owner.
 */
#include "SoundRecorderWindow.h"

#include <QAudioInput>
#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QPushButton>
#include <QTime>
#include <QUrl>

namespace qor {

namespace {

QPushButton* Button(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

SoundRecorderWindow::SoundRecorderWindow(QWidget* parent)
    : QWidget(parent), m_record(Button("btnRecord", tr("Record"), this)), m_play(Button("btnPlay", tr("Play"), this)),
      m_stop(Button("btnStop", tr("Stop"), this)), m_position(new QLabel(this)), m_player(new QMediaPlayer(this)),
      m_output(new QAudioOutput(this)), m_session(new QMediaCaptureSession(this)), m_input(new QAudioInput(this)),
      m_recorder(new QMediaRecorder(this))
{
    setObjectName(QStringLiteral("SoundRecorderWindow"));
    m_position->setObjectName(QStringLiteral("lblPosition"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (QWidget* control : {static_cast<QWidget*>(m_record), static_cast<QWidget*>(m_play), static_cast<QWidget*>(m_stop),
                             static_cast<QWidget*>(m_position)})
        layout->addWidget(control);
    // Measured after all the controls are in the layout, since the size stays fixed from here on.
    setFixedSize(sizeHint());

    m_player->setAudioOutput(m_output);
    m_session->setAudioInput(m_input);
    m_session->setRecorder(m_recorder);
    QMediaFormat format(QMediaFormat::Wave);
    format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    m_recorder->setMediaFormat(format);

    connect(m_record, &QPushButton::clicked, this, &SoundRecorderWindow::Record);
    connect(m_play, &QPushButton::clicked, m_player, &QMediaPlayer::play);
    connect(m_stop, &QPushButton::clicked, this, &SoundRecorderWindow::Stop);
    connect(m_player, &QMediaPlayer::positionChanged, this, &SoundRecorderWindow::ShowPosition);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &SoundRecorderWindow::UpdateButtons);
    connect(m_recorder, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState state) {
        UpdateButtons();
        // Reached whenever the recorder comes to a stop, so recordingFinished can also follow from
        // Open or Close and not just from the Stop button.
        if (state == QMediaRecorder::StoppedState) {
            m_player->setSource(QUrl::fromLocalFile(m_fileName));
            emit recordingFinished();
        }
    });
    // The signals connected above report changes only, so the first state is set by hand.
    UpdateButtons();
    ShowPosition(0);
}

SoundRecorderWindow::~SoundRecorderWindow() = default;

void SoundRecorderWindow::Open(const QString& fileName, bool allowRecord)
{
    Stop();
    m_fileName = fileName;
    // Without a file name there is nowhere to record to, whatever the caller allows.
    m_allowRecord = allowRecord && !fileName.isEmpty();
    // A missing file has size 0, just like an empty one. Neither is given to the player, so Play
    // stays disabled until there is sound.
    const bool holdsSound = !fileName.isEmpty() && QFileInfo(fileName).size() > 0;
    m_player->setSource(holdsSound ? QUrl::fromLocalFile(fileName) : QUrl());
    UpdateButtons();
    show();
}

void SoundRecorderWindow::Close()
{
    // The empty name stops recorder and player, clears the source and leaves the buttons disabled.
    // The window itself stays visible.
    Open(QString(), false);
}

int SoundRecorderWindow::Position() const
{
    return int(m_player->position());
}

void SoundRecorderWindow::SetPosition(int milliseconds)
{
    m_player->setPosition(milliseconds);
    // Sets the display at once, without relying on the player to report the new position.
    ShowPosition(milliseconds);
}

void SoundRecorderWindow::Record()
{
    // The player lets go of the file before the recorder starts writing to it.
    m_player->stop();
    m_player->setSource(QUrl());
    m_recorder->setOutputLocation(QUrl::fromLocalFile(m_fileName));
    m_recorder->record();
}

void SoundRecorderWindow::Stop()
{
    if (m_recorder->recorderState() != QMediaRecorder::StoppedState)
        m_recorder->stop();
    m_player->stop();
}

void SoundRecorderWindow::UpdateButtons()
{
    const bool recording = m_recorder->recorderState() == QMediaRecorder::RecordingState;
    const bool playing = m_player->playbackState() == QMediaPlayer::PlayingState;
    // With an empty file that may be recorded, only Record is enabled; while recording or playing,
    // only Stop is.
    m_record->setEnabled(m_allowRecord && !recording && !playing);
    m_play->setEnabled(!m_player->source().isEmpty() && !recording && !playing);
    m_stop->setEnabled(recording || playing);
}

void SoundRecorderWindow::ShowPosition(qint64 milliseconds)
{
    // 125000 ms is shown as "02:05"; parts of a second are cut off, so 125900 ms gives the same.
    m_position->setText(QTime(0, 0).addMSecs(int(milliseconds)).toString(QStringLiteral("mm:ss")));
}

} // namespace qor
