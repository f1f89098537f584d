#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace qor {

class IFrameDataServices;
class TSignedProgramFile;

// The environment variable that hands an import program the session ticket: never the command
// line, which every user of the machine can read.
inline constexpr char kImportTicketVariable[] = "QOR_SESSION_TICKET";

// Starts a program without waiting for it; true when it started.
using TStartProgram =
    std::function<bool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)>;
TStartProgram DetachedProgramStarter();

// "Import" of the class overview after the format was chosen: the server's import program of that
// description is saved into heldFile (freeing the frame's previous one), started only when its
// signature verifies against the pinned key, as "<file> N N N <server>" with the ticket in
// kImportTicketVariable; the client does not wait for it. Messages go through the dialog service;
// facade errors pass to the caller.
class TPupilImportLauncher {
public:
    TPupilImportLauncher(const IFrameDataServices& session, QByteArray publicKey, TStartProgram start = DetachedProgramStarter());

    // True when the program was started.
    bool Launch(const QString& format, std::unique_ptr<TSignedProgramFile>& heldFile);

private:
    const IFrameDataServices& m_session;
    QByteArray m_publicKey;
    TStartProgram m_start;
};

} // namespace qor
