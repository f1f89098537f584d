#pragma once

#include "RegImport.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace qor {

// The register import of other programs: on the user's session bus as the service
// "org.kavlen.Qor.QorRegImport", object "/QorRegImport", interface "org.kavlen.Qor.IQorRegImport".
namespace regimportbus {
inline constexpr auto kService = "org.kavlen.Qor.QorRegImport";
inline constexpr auto kPath = "/QorRegImport";
inline constexpr auto kInterface = "org.kavlen.Qor.IQorRegImport";
inline constexpr auto kErrorFailed = "org.kavlen.Qor.Error.Failed";
} // namespace regimportbus

// Logs in to the facade computer as the user, imports the register file in the mode (the
// import dialog's ImportRegisterFile) and logs out. A failed log-in and, in imHidden mode, a failed
// import throw; the session then stays open until the server ends it. A missing file imports
// nothing.
void ImportQorData(const QString& userName, const QString& password, const QString& facade, const QString& xmlFile,
                   int journalTypeId, EnumImportMode importMode);

// The bus object of the register import; every call is independent of the others.
class TQorRegImport : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorRegImport")

public:
    using QObject::QObject;

public slots:
    // ImportQorData; a failure answers the caller with its message. A mode other than 0 to 2 is
    // refused.
    void ImportQorData(const QString& UserName, const QString& Password, const QString& Facade, const QString& XMLFile,
                       int JournalTypeID, int ImportMode);
};

// The console's command line of the register import:
//   qor-admin --import-register FILE --user NAME [--server COMPUTER] [--journal-type ID]
//             [--mode hidden|auto|normal]
// The password is the first line of the standard input, never an argument. None when the
// arguments ask for no import; otherwise the exit code: 0 done, 1 failed (the reason on errors),
// 2 wrong arguments.
std::optional<int> RunRegisterImportCommand(const QStringList& arguments, QTextStream& input, QTextStream& errors);

// True when the arguments ask for the import without any window (mode hidden, the default): the
// program's messages then go to the error output, so that nothing waits for a click.
bool IsHiddenRegisterImportCommand(const QStringList& arguments);

// Registers the object and the service on the bus; false when another program has the service.
bool RegisterQorRegImport(QDBusConnection& bus, QObject* owner);

} // namespace qor
