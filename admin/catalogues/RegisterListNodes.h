#pragma once

#include "QorAdminUtils.h"

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// A node below "Registers" whose children are its registers: "New register" runs the register
// dialog and refreshes the node when it saved; "Import".
class TZVRegisterListRootItem : public TZVScopeItem {
public:
    // newRegister: the dialog on a new register of the server; true when it was saved.
    using TNewRegister = std::function<bool(const QString& serverName, const QString& ticket)>;

    TZVRegisterListRootItem(TScopeItems& collection, const QString& caption, const QList<TResultColumn>& columns,
                            TNewRegister newRegister);
    ~TZVRegisterListRootItem() override;

    QAction* ActionNewRegister() const { return m_newRegister; }
    QAction* ActionImport() const { return m_import; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newRegister = nullptr;
    QAction* m_import = nullptr;
};

} // namespace qor
