#pragma once

#include "QorDictation.h"
#include "WaveFile.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QPushButton;
class QWidget;

namespace qor {

// A dictation plug-in for tests: its "recording" (button btnRecord in its window) copies a
// recorded sound file into the open file; the length is read from the WAV header. Every call
// of the contract is written to the call log.
class RecordedSoundServer final : public IQorDictationServer {
public:
    RecordedSoundServer();
    RecordedSoundServer(QString name, std::shared_ptr<QStringList> calls);
    ~RecordedSoundServer() override;

    QString GetServerName() override;
    void SetClient(IDictationHost* host) override;
    void OpenFile(const QString& FileName, bool AllowRecord) override;
    void CloseFile() override;
    bool GetCanRecord() override;
    void Initialize() override;
    int GetPosition() override;
    void SetPosition(int Position) override;
    int GetLength() override;

    IDictationHost* Host() const { return m_host; }
    void SetCanRecord(bool value) { m_canRecord = value; }
    // CloseFile throws from now on.
    void FailClosing() { m_failClosing = true; }
    // What a user playing to a point does.
    void MoveTo(int position) { m_position = position; }

private:
    void Record();

    QString m_name;
    std::shared_ptr<QStringList> m_calls;
    IDictationHost* m_host = nullptr;
    QPointer<QWidget> m_window;
    QPointer<QPushButton> m_record;
    QString m_fileName;
    bool m_canRecord = true;
    int m_position = 0;
    bool m_failClosing = false;
};

} // namespace qor
