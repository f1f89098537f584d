/*
 * Supplies the common folder node for lists of registers: caption, columns and the dialog for a
 * new register come from the creator, while the menu with its two actions is built here. It adds
 * no children itself.
 */
#include "RegisterListNodes.h"

#include "AdminImages.h"
#include "CatalogueNodes.h"
#include "NodeExchange.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

TZVRegisterListRootItem::TZVRegisterListRootItem(TScopeItems& collection, const QString& caption,
                                                 const QList<TResultColumn>& columns, TNewRegister newRegister)
    : TZVScopeItem(collection)
{
    SetText(caption);
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    SetHasChildren(true);
    Columns = columns;
    m_menu = std::make_unique<QMenu>();
    m_newRegister = AddMenuAction(*m_menu, QCoreApplication::translate("TZVRegisterList", "New register"), "miNewRegister");
    m_import = AddMenuAction(*m_menu, QCoreApplication::translate("TZVRegisterList", "Import"), "miImport");
    // The callback is moved into the handler and lives as long as the menu's connection. Server
    // name and ticket are asked for at each click, not stored at construction.
    QObject::connect(m_newRegister, &QAction::triggered, m_menu.get(), [this, newRegister = std::move(newRegister)] {
        RunShowingFailure([&] {
            if (newRegister(GetServerName(), GetSessionTicket()))
                Refresh();
        });
    });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
}

// Out of line because QMenu is complete only here.
TZVRegisterListRootItem::~TZVRegisterListRootItem() = default;

} // namespace qor
