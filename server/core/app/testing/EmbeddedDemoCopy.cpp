/*
 * Fills one demo database per password for the process, then opens the embedded server on a copy
 * of it, so that each caller can change its own file.
 */
#include "EmbeddedDemoCopy.h"

#include "Error.h"
#include "ServerAssembly.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <mutex>

namespace qor::test {

namespace {

QString DemoTemplate(const QString& demoPassword)
{
    static std::mutex mutex;
    static QTemporaryDir folder;
    static QHash<QString, QString> templates;
    // Held while the template is filled, so a second thread asking meanwhile waits for a whole
    // file.
    const std::lock_guard lock(mutex);
    if (!templates.contains(demoPassword)) {
        const QString path = folder.filePath(QStringLiteral("demo%1.db").arg(templates.size()));
        // The server closes its database when the endpoint goes, leaving the file whole.
        OpenEmbeddedServer(path, demoPassword);
        templates.insert(demoPassword, path);
    }
    return templates.value(demoPassword);
}

} // namespace

std::shared_ptr<FacadeEndpoint> OpenEmbeddedDemoCopy(const QString& databasePath, const QString& demoPassword)
{
    // QFile::copy does not overwrite, so an existing file at the path ends here too.
    if (!QFile::copy(DemoTemplate(demoPassword), databasePath))
        throw Exception(QStringLiteral("The demo database could not be copied to %1").arg(databasePath));
    return OpenEmbeddedServer(databasePath, demoPassword);
}

} // namespace qor::test
