#include "HelpService.h"

#include "AppFolders.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace qor {
namespace {

constexpr const char* kHelpContextProperty = "HelpContext";

class DesktopHelpService final : public HelpService {
public:
    void ShowHelpTopic(int context) override
    {
        QDesktopServices::openUrl(QUrl::fromLocalFile(HelpPagePath(context)));
    }
};

DesktopHelpService g_defaultHelp;
HelpService* g_installedHelp = nullptr;

} // namespace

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

QString HelpPagePath(int context)
{
    const QString page = context == 0 ? QStringLiteral("index") : QString::number(context);
    return GetUserAppDataDir() + QStringLiteral("Help/") + page + QStringLiteral(".html");
}

void SetHelpContext(QWidget* widget, int context)
{
    widget->setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const int context = widget->property(kHelpContextProperty).toInt();
        if (context != 0)
            return context;
    }
    return 0;
}

} // namespace qor
