#pragma once

#include <QString>
#include <QWidget>

class QAudioInput;
class QAudioOutput;
class QLabel;
class QMediaCaptureSession;
class QMediaPlayer;
class QMediaRecorder;
class QPushButton;

namespace qor {

// The recorder window: Record, Play and Stop on one WAV file, the position beside them.
// Recording replaces the file's sound; recordingFinished follows when the file is written.
class SoundRecorderWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SoundRecorderWindow(QWidget* parent);
    ~SoundRecorderWindow() override;

    // An empty name holds no file: every button is off.
    void Open(const QString& fileName, bool allowRecord);
    void Close();
    // Milliseconds into the file.
    int Position() const;
    void SetPosition(int milliseconds);

signals:
    void recordingFinished();

private:
    void Record();
    void Stop();
    void UpdateButtons();
    void ShowPosition(qint64 milliseconds);

    QPushButton* m_record;
    QPushButton* m_play;
    QPushButton* m_stop;
    QLabel* m_position;
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QMediaCaptureSession* m_session;
    QAudioInput* m_input;
    QMediaRecorder* m_recorder;
    QString m_fileName;
    bool m_allowRecord = false;
};

} // namespace qor
