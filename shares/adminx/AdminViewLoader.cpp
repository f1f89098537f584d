#include "AdminViewLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcAdminViews, "qor.admin.views")

QString NotInstalledText(const QString& reason)
{
    return QCoreApplication::translate("TAdminViewLoader", "This view is not installed.\n%1").arg(reason);
}

} // namespace

TAdminViewLoader::TAdminViewLoader()
    : TAdminViewLoader(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libqoradminx.so")))
{
}

TAdminViewLoader::TAdminViewLoader(QString libraryFile) : m_libraryFile(std::move(libraryFile)), m_library(m_libraryFile) {}

AdminViewFactory TAdminViewLoader::Factory()
{
    if (m_tried)
        return m_factory;
    m_tried = true;
    if (!QFileInfo::exists(m_libraryFile)) {
        m_loadError = QCoreApplication::translate("TAdminViewLoader", "The views library %1 was not found.").arg(m_libraryFile);
    } else if (!m_library.load()) {
        m_loadError = QCoreApplication::translate("TAdminViewLoader", "The views library %1 could not be loaded: %2")
                          .arg(m_libraryFile, m_library.errorString());
    } else if (!(m_factory = reinterpret_cast<AdminViewFactory>(m_library.resolve(kAdminViewFactorySymbol)))) {
        m_loadError = QCoreApplication::translate("TAdminViewLoader", "The views library %1 offers no views.").arg(m_libraryFile);
    }
    if (!m_factory)
        qCWarning(lcAdminViews).noquote() << m_loadError;
    return m_factory;
}

std::variant<IAdminViewControl*, QString> TAdminViewLoader::Create(const QString& classId, QWidget* parent)
{
    const AdminViewFactory factory = Factory();
    if (!factory)
        return NotInstalledText(m_loadError);
    if (IAdminViewControl* control = factory(classId.toLatin1().constData(), parent))
        return control;
    return NotInstalledText(
        QCoreApplication::translate("TAdminViewLoader", "The views library has no view of class %1.").arg(classId));
}

} // namespace qor
