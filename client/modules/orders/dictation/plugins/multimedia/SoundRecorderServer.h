#pragma once

#include "QorDictation.h"

#include <QPointer>

namespace qor {

class SoundRecorderWindow;

// The dictation plug-in of our own: records and plays through the workstation's sound devices
// in its window under the client's panel. Positions are milliseconds.
class SoundRecorderServer final : public IQorDictationServer {
public:
    ~SoundRecorderServer() override;

    QString GetServerName() override;
    void SetClient(IDictationHost* host) override;
    void OpenFile(const QString& FileName, bool AllowRecord) override;
    void CloseFile() override;
    bool GetCanRecord() override;
    void Initialize() override {}
    int GetPosition() override;
    void SetPosition(int Position) override;
    int GetLength() override;

private:
    SoundRecorderWindow& Window();

    IDictationHost* m_host = nullptr;
    QPointer<SoundRecorderWindow> m_window;
    QString m_fileName;
};

} // namespace qor
