/*
 * Plays the part of a dictation plug-in without any sound device, logging each contract call
 * before acting on it. SetClient must come before OpenFile, which builds the window under the
 * host's parent window and remembers the file. A click on the button copies the sample sound into
 * that file and tells the host of the change.
 */
#include "RecordedSoundServer.h"

#include <QFile>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>

namespace qor {

// Used when the class is loaded from a library; nobody else holds this log.
RecordedSoundServer::RecordedSoundServer()
    : RecordedSoundServer(QStringLiteral("Recorded sound"), std::make_shared<QStringList>())
{
}

RecordedSoundServer::RecordedSoundServer(QString name, std::shared_ptr<QStringList> calls)
    : m_name(std::move(name)), m_calls(std::move(calls))
{
}

RecordedSoundServer::~RecordedSoundServer()
{
    // A window with a parent is deleted by that parent, and the guarded pointer is then null. Only
    // a window without one is left for the server to delete.
    if (m_window && !m_window->parentWidget())
        delete m_window.data();
}

QString RecordedSoundServer::GetServerName()
{
    m_calls->append(QStringLiteral("GetServerName"));
    return m_name;
}

void RecordedSoundServer::SetClient(IDictationHost* host)
{
    m_calls->append(QStringLiteral("SetClient"));
    m_host = host;
}

void RecordedSoundServer::OpenFile(const QString& FileName, bool AllowRecord)
{
    m_calls->append(QStringLiteral("OpenFile(%1,%2)")
                        .arg(FileName.isEmpty() ? QString() : QStringLiteral("tape"),
                             AllowRecord ? QStringLiteral("record") : QStringLiteral("play")));
    // Built once and kept over later files, so closing and reopening changes only the file name
    // and the button.
    if (!m_window) {
        m_window = new QWidget(m_host->GetParentWindow());
        m_window->setObjectName(QStringLiteral("RecordedSoundWindow"));
        m_window->setFixedSize(240, 40);
        m_record = new QPushButton(QStringLiteral("Record"), m_window);
        m_record->setObjectName(QStringLiteral("btnRecord"));
        QObject::connect(m_record, &QPushButton::clicked, m_record, [this] { Record(); });
    }
    m_fileName = FileName;
    // The empty name sent on connecting leaves the button off even when recording is allowed.
    m_record->setEnabled(AllowRecord && !FileName.isEmpty());
}

void RecordedSoundServer::CloseFile()
{
    m_calls->append(QStringLiteral("CloseFile"));
    // Thrown after logging but before the name is cleared, so a failed close is counted and the
    // file stays held.
    if (m_failClosing)
        throw std::runtime_error("The file cannot be released");
    m_fileName.clear();
    if (m_record)
        m_record->setEnabled(false);
}

bool RecordedSoundServer::GetCanRecord()
{
    m_calls->append(QStringLiteral("GetCanRecord"));
    return m_canRecord;
}

void RecordedSoundServer::Initialize()
{
    m_calls->append(QStringLiteral("Initialize"));
}

int RecordedSoundServer::GetPosition()
{
    m_calls->append(QStringLiteral("GetPosition"));
    return m_position;
}

void RecordedSoundServer::SetPosition(int Position)
{
    m_calls->append(QStringLiteral("SetPosition(%1)").arg(Position));
    m_position = Position;
}

int RecordedSoundServer::GetLength()
{
    m_calls->append(QStringLiteral("GetLength"));
    // Reads the file named by the last OpenFile, so it has to be asked before CloseFile.
    return WaveSeconds(m_fileName);
}

void RecordedSoundServer::Record()
{
    // QFile::copy does not overwrite an existing file, so the old sound has to go first.
    QFile::remove(m_fileName);
    if (!QFile::copy(QStringLiteral(QOR_RECORDED_SOUND), m_fileName))
        throw std::runtime_error("The recorded sound cannot be copied");
    m_host->Changed(true);
}

} // namespace qor
