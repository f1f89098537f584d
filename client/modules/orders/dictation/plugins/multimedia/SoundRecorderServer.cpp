/*
 * Serves the client's dictation calls through one recorder window, created when first needed under
 * the client's parent window. SetClient must come before OpenFile and SetPosition, which throw
 * without a host. CloseFile and GetPosition create no window, and the length is read from the
 * file.
 */
#include "SoundRecorderServer.h"

#include "SoundRecorderWindow.h"
#include "WaveFile.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <stdexcept>

namespace qor {

SoundRecorderServer::~SoundRecorderServer()
{
    // The pointer turns null if the parent has already destroyed the window, and deleting null
    // does nothing.
    delete m_window.data();
}

QString SoundRecorderServer::GetServerName()
{
    return QStringLiteral("Sound recorder");
}

void SoundRecorderServer::SetClient(IDictationHost* host)
{
    m_host = host;
}

void SoundRecorderServer::OpenFile(const QString& FileName, bool AllowRecord)
{
    m_fileName = FileName;
    Window().Open(FileName, AllowRecord && GetCanRecord());
}

void SoundRecorderServer::CloseFile()
{
    m_fileName.clear();
    if (m_window)
        m_window->Close();
}

bool SoundRecorderServer::GetCanRecord()
{
    return !QMediaDevices::audioInputs().isEmpty();
}

int SoundRecorderServer::GetPosition()
{
    return m_window ? m_window->Position() : 0;
}

void SoundRecorderServer::SetPosition(int Position)
{
    Window().SetPosition(Position);
}

int SoundRecorderServer::GetLength()
{
    return WaveSeconds(m_fileName);
}

SoundRecorderWindow& SoundRecorderServer::Window()
{
    if (!m_host)
        throw std::logic_error("The sound recorder has no client");
    if (!m_window) {
        m_window = new SoundRecorderWindow(m_host->GetParentWindow());
        // With the window as context, the connection ends with it.
        QObject::connect(m_window, &SoundRecorderWindow::recordingFinished, m_window, [this] { m_host->Changed(true); });
    }
    return *m_window;
}

} // namespace qor
