#pragma once

#include "CommandModule.h"
#include "QorAdminUtils.h"

#include <memory>

namespace qor {

class TZVComputerItem;

// The commands of the tree's root: "New computer".
class TZVComputerRootModule : public TZVCommandModule {
    Q_OBJECT

public:
    explicit TZVComputerRootModule(QObject* owner = nullptr);

    QAction* const ActionAddComputer;
};

// The root of the console's tree: one server node per computer the user added, or the embedded
// server while there is none.
class TZVComputerRootItem : public TZVScopeItem {
public:
    explicit TZVComputerRootItem(TScopeItems& collection);
    ~TZVComputerRootItem() override;

    void Populate() override;

    // Registers the computer (after the ones listed, the embedded server too) and, once the root
    // is expanded, shows its node: an existing one of that name (any letter case) is selected
    // instead of adding a second.
    void AddComputer(const QString& name);
    // The server node of that name (any letter case); nullptr when there is none.
    TZVComputerItem* FindComputer(const QString& name) const;

    TZVComputerRootModule& Module() const { return *m_module; }

private:
    // "New computer": the name from the dialog added.
    void AddComputerCommand();

    std::unique_ptr<TZVComputerRootModule> m_module;
};

} // namespace qor
