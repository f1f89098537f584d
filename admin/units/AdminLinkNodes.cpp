/*
 * Shows the members linked to one owner as the result rows of a tree node, with its texts,
 * commands and data access all taken from a TAdminLinkKind. Populate turns each linked row into a
 * result item that carries the member's id, and removing or editing a row takes the id back from
 * that item. The commands live in a module owned by the node and call back into it. RemoveLink
 * only reports whether the link went, and its callers do the Refresh.
 */
#include "AdminLinkNodes.h"

#include "ActionImage.h"
#include "DataSetField.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

// The reference cast throws std::bad_cast for a row of another type; Populate adds only
// TZVLinkResultItem rows.
int MemberOf(const TResultItem& row)
{
    return dynamic_cast<const TZVLinkResultItem&>(row).MemberID();
}

} // namespace

TZVLinkModule::TZVLinkModule(const TAdminLinkKind& kind) : PopupMenuInItem(std::make_unique<QMenu>())
{
    ActionAdd = new QAction(kind.addCommand, this);
    ActionAdd->setObjectName(kind.addName);
    ActionAdd->setToolTip(kind.addCommand);
    if (kind.addImage >= 0)
        SetActionImageIndex(*ActionAdd, kind.addImage);
    PopupMenuInItem->addAction(ActionAdd);
    // Without a remove command, ActionRemove and PopupMenuRows stay null. TZVLinkRootItem tests
    // ActionRemove to choose between the row delete handler and the rows' menu.
    if (kind.removeCommand.isEmpty())
        return;
    ActionRemove = new QAction(kind.removeCommand, this);
    ActionRemove->setObjectName(QStringLiteral("ActionRemove"));
    PopupMenuRows = std::make_unique<QMenu>();
    PopupMenuRows->addAction(ActionRemove);
}

TZVLinkModule::~TZVLinkModule() = default;

// The kind is held by reference and read again by later commands, so it must outlive the node.
TZVLinkRootItem::TZVLinkRootItem(TScopeItems& collection, const TAdminLinkKind& kind, int ownerId)
    : TZVScopeItem(collection), m_kind(kind), m_ownerId(ownerId), m_module(std::make_unique<TZVLinkModule>(kind))
{
    SetText(kind.text);
    SetImageIndex(kind.image);
    SetOpenImageIndex(kind.image);
    Columns = kind.columns;
    ContextMenu = m_module->PopupMenuInItem.get();
    if (kind.edit)
        OnResultProperties = [this](TResultItem& row) { EditLink(row); };
    // The module is the connection's context object, so the connection ends with the module that
    // the node owns.
    QObject::connect(m_module->ActionAdd, &QAction::triggered, m_module.get(), [this] { AddLinks(); });
    if (!m_module->ActionRemove) {
        OnResultDelete = [this](TResultItem& row) {
            if (RemoveLink(row))
                Refresh();
        };
        return;
    }
    ResultItemsContextMenu = m_module->PopupMenuRows.get();
    QObject::connect(m_module->ActionRemove, &QAction::triggered, m_module.get(), [this] {
        const TMenuTag tag = MenuTagOf(m_module->ActionRemove);
        // Acts on exactly one tagged row; with none or several the command does nothing.
        if (tag.rows.size() == 1 && RemoveLink(*tag.rows.first()))
            Refresh();
    });
}

TZVLinkRootItem::~TZVLinkRootItem() = default;

void TZVLinkRootItem::Populate()
{
    const FacadeDataSet rows = m_kind.linked(*this, m_ownerId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto& row = ResultItems().Add<TZVLinkResultItem>(rows->FieldByName(m_kind.keyField).AsInteger());
        m_kind.describe(row, *rows);
    }
}

void TZVLinkRootItem::AddLinks()
{
    try {
        const FacadeDataSet rows = m_kind.linked(*this, m_ownerId);
        TNamedIds chosen;
        // The ids already linked go into select through the same list that brings the choice back.
        // After a true result each id then in the list is passed to add, so select determines what
        // stays in it.
        for (rows->First(); !rows->Eof(); rows->Next())
            chosen.append({QString(), rows->FieldByName(m_kind.keyField).AsInteger()});
        if (m_kind.select(*this, m_ownerId, chosen))
            for (const TNamedId& member : chosen)
                m_kind.add(*this, m_ownerId, member.id);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    // Shows the links made before a failure too.
    Refresh();
}

bool TZVLinkRootItem::RemoveLink(TResultItem& row)
{
    if (ShowMessageDlg(m_kind.removeQuestion.arg(row.Text()), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    try {
        m_kind.remove(*this, m_ownerId, MemberOf(row));
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

void TZVLinkRootItem::EditLink(TResultItem& row)
{
    if (m_kind.edit(*this, m_ownerId, MemberOf(row)))
        Refresh();
}

} // namespace qor
