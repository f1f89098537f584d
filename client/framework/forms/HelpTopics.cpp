/*
 * Turns a topic name into its number by reading the list from disk at each lookup, so an edited
 * list counts without a restart. Where the developer marker exists, an unknown name is also added
 * to the list, ready for someone to fill in its number.
 */
#include "HelpTopics.h"

#include "AppFolders.h"
#include "DialogService.h"
#include "Error.h"

#include <QFile>
#include <QStringList>

#include <optional>
#include <utility>

namespace qor {

namespace {

const auto kHelpTopicFile = QStringLiteral("QorHelp.hpt");
const auto kDeveloperMarkerFile = QStringLiteral("debug.ini");

// A name the list can hold on a line of its own.
bool IsListableName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('=')) && !name.contains(QLatin1Char('\n')) &&
           !name.contains(QLatin1Char('\r'));
}

// The value part of the line naming name, as written; none when no line names it.
std::optional<QString> FindTopicValue(const QByteArray& content, const QString& name)
{
    // Splitting at the line feed leaves the carriage return of Windows line ends, which trimmed
    // removes: "Print = 120" with such an end gives "120". The first matching line wins.
    for (const QString& line : QString::fromUtf8(content).split(QLatin1Char('\n'))) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        if (separator >= 0 && line.left(separator).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(separator + 1).trimmed();
    }
    return std::nullopt;
}

void AppendUnknownTopic(const QString& path, const QByteArray& content, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        throw Exception(QStringLiteral("Cannot write the help-topic list %1: %2").arg(path, file.errorString()));
    QByteArray line = name.toUtf8() + "=\n";
    // Without this break a list ending in "A=1" would become "A=1B=", which spoils the number of A
    // and hides B.
    if (!content.isEmpty() && !content.endsWith('\n'))
        line.prepend('\n');
    file.write(line);
}

void ReportUnknownTopic(const QString& name)
{
    MessageRequest request;
    request.text = QStringLiteral("Help topic \"%1\" was not in %2 and has been added.").arg(name, kHelpTopicFile);
    request.type = MsgDlgType::mtInformation;
    request.buttons = mbOK;
    request.defaultButton = mbOK;
    Dialogs().ShowMessage(request);
}

} // namespace

int LookupHelpTopic(const QString& name)
{
    if (!IsListableName(name))
        return 0;
    const QString folder = GetUserAppDataDir();
    const QString path = folder + kHelpTopicFile;
    QByteArray content;
    QFile file(path);
    // A list that cannot be opened leaves content empty, so the name counts as unknown.
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    file.close();
    if (const std::optional<QString> value = FindTopicValue(content, name))
        return value->toInt();
    if (QFile::exists(folder + kDeveloperMarkerFile)) {
        // Once added, a name without outer blanks is found with an empty value, which toInt turns
        // into 0, so it is not reported again.
        AppendUnknownTopic(path, content, name);
        ReportUnknownTopic(name);
    }
    return 0;
}

} // namespace qor
