#include "SnapinMainModule.h"

#include "AdminImages.h"
#include "ComputerRootModule.h"
#include "EditDeleSign.h"
#include "QorAdminUtils.h"
#include "SelectUsers.h"

#include <QCoreApplication>
#include <QDir>

namespace qor {

namespace {

// The signing delegation's "..." buttons pick one user with the console's user picker.
std::optional<QList<TChosenUser>> PickSignUser(const QString& ticket, const QString& serverName)
{
    QList<PickedUser> users;
    if (!SelectUsers(ticket, serverName, users, 0, false))
        return std::nullopt;
    QList<TChosenUser> chosen;
    for (const PickedUser& user : users)
        chosen.append({user.userId, user.name});
    return chosen;
}

} // namespace

TZVSnapinMain::TZVSnapinMain()
{
    SetSignUserSelection(PickSignUser);
    FillAdminImages(m_snapin.Images());
    m_snapin.OnExpand = SnapinMainScopeExpand;
    m_snapin.OnHelp = ShowAdminHelp;
    m_root = &m_snapin.Roots().Add<TZVComputerRootItem>();
    m_previousHelp = InstallHelpService(&AdminHelp());
}

TZVSnapinMain::~TZVSnapinMain()
{
    m_root->DeleteChildren();
    // A help installed after this one stays.
    if (&Help() == &AdminHelp())
        InstallHelpService(m_previousHelp);
}

void SnapinMainScopeExpand(TScopeItem& item)
{
    auto* node = dynamic_cast<TZVScopeItem*>(&item);
    // A node that built its content already (a refresh, or its own code) keeps it.
    if (!node || node->Expanded())
        return;
    try {
        node->Populate();
        // A node that could not build its content yet asked to be expanded again.
        node->SetExpanded(node->ExpansionReported());
    } catch (const std::exception& failure) {
        node->ForgetExpansion();
        ShowFailure(failure);
    }
}

DesktopHelpService& AdminHelp()
{
    static DesktopHelpService help(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("QorAdminHelp")));
    return help;
}

void ShowAdminHelp(TScopeItem* item)
{
    const auto* node = dynamic_cast<const TZVScopeItem*>(item);
    AdminHelp().ShowHelpTopic(node ? node->HelpContext() : 0);
}

} // namespace qor
