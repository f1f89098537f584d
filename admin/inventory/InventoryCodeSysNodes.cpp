/*
 * Builds a two-level part of the admin tree: a root that lists a unit's document kinds, and below
 * it a node per kind whose rows are the coding systems linked to it. The unit only decides which
 * kinds appear; links are read and saved by document kind alone. Adding and deleting go to the
 * server first, and the node is refreshed once the change is reported as made.
 */
#include "InventoryCodeSysNodes.h"

#include "AdminLinkNodes.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"

#include <QAction>
#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

QString Tr(const char* text)
{
    return QCoreApplication::translate("InventoryCodeSysNodes", text);
}

} // namespace

TZVInventoryCodeSysRootItem::TZVInventoryCodeSysRootItem(TScopeItems& collection, int unitId)
    : TZVScopeItem(collection), m_unitId(unitId)
{
    SetText(Tr("code system linking"));
    // Set without asking the server; the children are first read in Populate.
    SetHasChildren(true);
}

void TZVInventoryCodeSysRootItem::Populate()
{
    FacadeDataSet numbers = InventoryOf(*this).Call(GetSessionTicket(), facade::GetDocumentNumbers, m_unitId);
    for (numbers->First(); !numbers->Eof(); numbers->Next())
        ScopeItems()
            .Add<TZVInventoryCodeSysRegItem>(numbers->FieldByName(QStringLiteral("DocType")).AsString())
            .SetText(numbers->FieldByName(QStringLiteral("Description")).AsString());
}

TZVInventoryCodeSysRegItem::TZVInventoryCodeSysRegItem(TScopeItems& collection, const QString& regType)
    : TZVScopeItem(collection), m_regType(regType),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("PopupMenuRegItem"), QStringLiteral("miNewRegItem"),
                                                     Tr("New item")))
{
    Columns = {{Tr("Code system"), 300}};
    ContextMenu = m_module->PopupMenu();
    OnResultDelete = [this](TResultItem& row) { DeleteCodeSysLink(row); };
    // The module serves as context object, so the connection ends when this node destroys it and
    // the captured pointer is not used afterwards.
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddCodeSystems(); });
}

TZVInventoryCodeSysRegItem::~TZVInventoryCodeSysRegItem() = default;

void TZVInventoryCodeSysRegItem::Populate()
{
    FacadeDataSet links = InventoryOf(*this).Call(GetSessionTicket(), facade::GetCodeSysLinks, m_regType);
    links->SetSort(QStringLiteral("TermName ASC"));
    // The row carries the id of the link, not of the coding system, because DeleteCodeSysLink uses
    // it to find the link again.
    for (const TNamedId& link : NamedIdsOf(*links, QStringLiteral("TermName"), QStringLiteral("InventoryCodeSysRegID")))
        ResultItems().Add<TZVLinkResultItem>(link.id).SetText(link.name);
}

void TZVInventoryCodeSysRegItem::AddCodeSystems()
{
    try {
        const TPickerKind picker{QStringLiteral("TZVAddItemList"), Tr("Coding systems"), Tr("Coding systems"),
                                 [](const FacadeSession& session) {
                                     return TermListNamedIds(session, facade::kCodeSystemTermList);
                                 }};
        // Here the id is the coding system's TermID, to be comparable with the picker's entries.
        // The links are read anew, so ones made since the last Populate count too.
        const TNamedIds linked = NamedIdsOf(*InventoryOf(*this).Call(GetSessionTicket(), facade::GetCodeSysLinks, m_regType),
                                            QStringLiteral("TermName"), QStringLiteral("TermID"));
        // The document kind is captured by value, so the function does not depend on this node.
        const auto fill = [regType = m_regType](DataSet& row, const TNamedId& system) {
            row.FieldByName(QStringLiteral("CodeSys")).SetAsInteger(system.id);
            row.FieldByName(QStringLiteral("CodeSysText")).SetAsString(system.name);
            row.FieldByName(QStringLiteral("RegType")).SetAsString(regType);
        };
        if (PickAndSave(*this, picker, linked, facade::NewCodeSysLink, facade::SaveCodeSysLinks, fill))
            Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVInventoryCodeSysRegItem::DeleteCodeSysLink(TResultItem& row)
{
    // The id is taken from the row right away, while the server is asked only when DeleteTheOneRow
    // calls this.
    const auto read = [this, id = MemberIdOf(row)] {
        return InventoryOf(*this).Call(GetSessionTicket(), facade::GetCodeSysLink, id);
    };
    if (DeleteTheOneRow(*this, row, read, facade::SaveCodeSysLinks))
        Refresh();
}

} // namespace qor
