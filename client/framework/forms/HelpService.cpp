/*
 * Shows help pages through the desktop's own handler for local files and holds the process-wide
 * choice of help service. Callers that ask Help() each time notice a newly installed service at
 * once.
 */
#include "HelpService.h"

#include "DialogService.h"
#include "ZVFrameData.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qor {
namespace {

DesktopHelpService g_defaultHelp;
HelpService* g_installedHelp = nullptr;

} // namespace

DesktopHelpService::DesktopHelpService(QString folder) : m_folder(std::move(folder)) {}

void DesktopHelpService::ShowHelpTopic(int context)
{
    // A missing page and one the desktop cannot open both lead on to the default page.
    for (const int page : {context, 0}) {
        const QString path = PagePath(page);
        if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return;
    }
    if (const TZVFrameData* frameData = FrameData(); frameData && frameData->DebugStart()) {
        MessageRequest message;
        message.text = QString::number(context);
        message.type = MsgDlgType::mtCustom;
        Dialogs().ShowMessage(message);
    }
}

QString DesktopHelpService::PagePath(int context) const
{
    const QString page = context == 0 ? QStringLiteral("index") : QString::number(context);
    // The program folder is looked up here and not in the constructor, because g_defaultHelp is
    // constructed before main creates the application object that applicationDirPath needs.
    return QDir(m_folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/QorHelp") : m_folder)
        .filePath(page + QStringLiteral(".html"));
}

HelpService& Help()
{
    return g_installedHelp ? *g_installedHelp : g_defaultHelp;
}

HelpService* InstallHelpService(HelpService* service)
{
    HelpService* previous = g_installedHelp;
    g_installedHelp = service;
    return previous;
}

} // namespace qor
