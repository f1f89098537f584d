/*
 * Imports a register file within a session of its own: log in, import under the ticket received,
 * log out. The same routine is reached from the command line and from a D-Bus slot, and each entry
 * checks its arguments before starting. Exceptions from the import are turned into an exit code
 * with a text on the one side and an error reply on the other.
 */
#include "QorRegImport.h"

#include "AdminFacades.h"
#include "ComputerModule.h"
#include "SessionFacade.h"

#include <QCommandLineParser>
#include <QDBusMessage>

#include <exception>

namespace qor {

// The ticket from the login is what ties the import and the logout to one session, so the order is
// fixed. Failures leave as exceptions for the callers to translate.
void ImportQorData(const QString& userName, const QString& password, const QString& facade, const QString& xmlFile,
                   int journalTypeId, EnumImportMode importMode)
{
    const LoginResult login = CoSessionFacade::CreateRemote(facade).Call(QString(), SessionFacade::Login, userName, password,
                                                                         QStringLiteral("QorAdmin"), ConsoleVersion(),
                                                                         std::nullopt);
    ImportRegisterFile(login.Ticket, facade, journalTypeId, importMode, xmlFile);
    CoSessionFacade::CreateRemote(facade).Call(login.Ticket, SessionFacade::Logout);
}

void TQorRegImport::ImportQorData(const QString& UserName, const QString& Password, const QString& Facade, const QString& XMLFile,
                                  int JournalTypeID, int ImportMode)
{
    // An error reply is possible only while a D-Bus call is being handled; on a direct C++ call
    // the refusal passes silently.
    const auto refuse = [this](const QString& text) {
        if (calledFromDBus())
            sendErrorReply(QLatin1String(regimportbus::kErrorFailed), text);
    };
    // The number comes from outside, so its range is checked before it is cast to the enum.
    if (ImportMode < imNormal || ImportMode > imHidden)
        return refuse(tr("Unknown import mode %1").arg(ImportMode));
    try {
        qor::ImportQorData(UserName, Password, Facade, XMLFile, JournalTypeID, static_cast<EnumImportMode>(ImportMode));
    } catch (const std::exception& failure) {
        refuse(QString::fromUtf8(failure.what()));
    }
}

namespace {

// The options of the import command line, parsed.
struct TImportCommandLine {
    const QCommandLineOption file{QStringLiteral("import-register"), QString(), QStringLiteral("file")};
    const QCommandLineOption user{QStringLiteral("user"), QString(), QStringLiteral("name")};
    const QCommandLineOption server{QStringLiteral("server"), QString(), QStringLiteral("computer"), QStringLiteral("embedded")};
    const QCommandLineOption journalType{QStringLiteral("journal-type"), QString(), QStringLiteral("id"), QStringLiteral("0")};
    const QCommandLineOption mode{QStringLiteral("mode"), QString(), QStringLiteral("mode"), QStringLiteral("hidden")};
    QCommandLineParser parser;
    bool parsed = false;

    explicit TImportCommandLine(const QStringList& arguments)
    {
        // The options must be known to the parser before it parses. parse() reports an error
        // through its result, whereas process() would end the program.
        parser.addOptions({file, user, server, journalType, mode});
        parsed = parser.parse(arguments);
    }
};

} // namespace

// The mode defaults to hidden, so "--import-register a.xml" alone gives true, while adding "--mode
// auto" gives false.
bool IsHiddenRegisterImportCommand(const QStringList& arguments)
{
    const TImportCommandLine line(arguments);
    return line.parser.isSet(line.file) && line.parser.value(line.mode) == QLatin1String("hidden");
}

// No value means that the arguments are not an import command and the caller should carry on.
// Otherwise the result is an exit code: 0 for done, 1 for a failed import, 2 for wrong arguments.
std::optional<int> RunRegisterImportCommand(const QStringList& arguments, QTextStream& input, QTextStream& errors)
{
    const TImportCommandLine line(arguments);
    const QCommandLineParser& parser = line.parser;
    if (!line.parsed || !parser.isSet(line.file)) {
        if (!parser.isSet(line.file))
            return std::nullopt;
        errors << parser.errorText() << Qt::endl;
        return 2;
    }
    // The position in this list becomes the enum value below, so the order must match
    // EnumImportMode. "auto" gives 1, and an unknown word gives -1 and is refused.
    static const QStringList kModes = {QStringLiteral("normal"), QStringLiteral("auto"), QStringLiteral("hidden")};
    bool journalTypeOk = false;
    const int journalTypeId = parser.value(line.journalType).toInt(&journalTypeOk);
    const qsizetype importMode = kModes.indexOf(parser.value(line.mode));
    if (!parser.isSet(line.user) || !journalTypeOk || importMode < 0) {
        errors << QObject::tr("Usage: --import-register FILE --user NAME [--server COMPUTER] [--journal-type ID] "
                              "[--mode hidden|auto|normal]; the password on the first line of the input")
               << Qt::endl;
        return 2;
    }
    // Read only once the options have passed, and from the input so that the password does not
    // appear among the process arguments.
    const QString password = input.readLine();
    try {
        ImportQorData(parser.value(line.user), password, parser.value(line.server), parser.value(line.file), journalTypeId,
                      static_cast<EnumImportMode>(importMode));
    } catch (const std::exception& failure) {
        errors << QString::fromUtf8(failure.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

bool RegisterQorRegImport(QDBusConnection& bus, QObject* owner)
{
    // The object is registered before the service name, so a client that sees the name finds the
    // object there. If the first step fails, the name is not claimed.
    return bus.registerObject(QLatin1String(regimportbus::kPath), new TQorRegImport(owner), QDBusConnection::ExportAllSlots) &&
           bus.registerService(QLatin1String(regimportbus::kService));
}

} // namespace qor
