/*
 * Keeps the root of the console tree in step with the list of computers in the user's registry.
 * Populate turns the list into server nodes, and the "New computer" command passes the dialog's
 * name to AddComputer, which stores it first and then updates the tree.
 */
#include "ComputerRootModule.h"

#include "AdminImages.h"
#include "AdminRegistry.h"
#include "ComputerModule.h"
#include "SnapinData.h"
#include "ZVComputer.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

TZVComputerRootModule::TZVComputerRootModule(QObject* owner)
    : TZVCommandModule(QStringLiteral("PopupMenu"), owner),
      ActionAddComputer(AddCommand(QStringLiteral("ActionAddComputer"), tr("New computer"), kImageNew))
{
}

TZVComputerRootItem::TZVComputerRootItem(TScopeItems& collection)
    : TZVScopeItem(collection, TreeStop::ComputerRoot), m_module(std::make_unique<TZVComputerRootModule>())
{
    SetText(QCoreApplication::translate("TZVComputerRootItem", "Qor Administration"));
    SetImageIndex(kImageRoot);
    SetOpenImageIndex(kImageRoot);
    Columns = {{QCoreApplication::translate("TZVComputerRootItem", "Name"), 150}};
    ContextMenu = m_module->PopupMenu();
    SetHasChildren(true);
    OnScopeRefresh = nullptr;
    QObject::connect(m_module->ActionAddComputer, &QAction::triggered, m_module.get(), [this] { AddComputerCommand(); });
}

TZVComputerRootItem::~TZVComputerRootItem() = default;

void TZVComputerRootItem::Populate()
{
    // Adds a node for each listed name without looking for existing ones, so it expects an empty
    // node.
    for (const QString& name : ListedComputers())
        ScopeItems().Add<TZVComputerItem>(name);
}

TZVComputerItem* TZVComputerRootItem::FindComputer(const QString& name) const
{
    for (int i = 0; i < ScopeItems().Count(); ++i) {
        auto* computer = dynamic_cast<TZVComputerItem*>(&ScopeItems().At(i));
        if (computer && computer->GetServerName().compare(name, Qt::CaseInsensitive) == 0)
            return computer;
    }
    return nullptr;
}

void TZVComputerRootItem::AddComputer(const QString& name)
{
    AddListedComputer(name);
    // A root not yet expanded needs no node now: Populate reads the stored list later and finds
    // the new name there.
    if (!Expanded())
        return;
    if (TZVComputerItem* existing = FindComputer(name))
        existing->Select();
    else
        ScopeItems().Add<TZVComputerItem>(name);
}

void TZVComputerRootItem::AddComputerCommand()
{
    TZVComputer dialog(Snapin().Images(), Snapin().MainWindow());
    dialog.exec();
    // The result of exec is not needed, since the name is empty unless the dialog was accepted.
    const QString name = dialog.ComputerName();
    if (!name.isEmpty())
        AddComputer(name);
}

} // namespace qor
