/*
 * Builds the tree nodes for shares: the root fetches the share rows and AddShares turns each into
 * a child node, both on Populate and for one newly created share. A share node holds a single
 * child for its casebook types and supplies callbacks for properties and delete. Server calls take
 * the server name and session ticket from the node they are made for. After an edit the parent is
 * refreshed, as the name and module are shown in its list.
 */
#include "ShareNodes.h"

#include "ActionImage.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminShareFacade.h"
#include "Captions.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditShare.h"
#include "FacadeErrors.h"
#include "JournalTypeNodes.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

constexpr int kImageShare = 7;

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVShareRootItem", text);
}

} // namespace

TZVShareModule::TZVShareModule(TZVShareRootItem& node) : PopupMenu(std::make_unique<QMenu>()), m_node(node)
{
    ActionNewShare = new QAction(tr("New shared module"), this);
    ActionNewShare->setObjectName(QStringLiteral("ActionNewShare"));
    ActionNewShare->setToolTip(tr("Create new shared module"));
    SetActionImageIndex(*ActionNewShare, kImageNew);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(ActionNewShare);
    connect(ActionNewShare, &QAction::triggered, this, &TZVShareModule::ActionNewShareExecute);
}

TZVShareModule::~TZVShareModule() = default;

void TZVShareModule::ActionNewShareExecute()
{
    try {
        // EditShare fills in the id of the saved share, which is then used to fetch just that row.
        // The new node is appended without reloading its siblings.
        int shareId = 0;
        if (!EditShare(shareId, m_node, true))
            return;
        const FacadeDataSet share = CoAdminShare::CreateRemote(m_node.GetServerName())
                                        .Call(m_node.GetSessionTicket(), AdminShareFacade::GetShare, shareId);
        m_node.AddShares(*share);
    } catch (const std::exception& failure) {
        // EditShare shows its own failures, so this mostly covers the fetch afterwards: the share
        // is then saved, but its node is missing until the root is populated again.
        ShowFailure(failure);
    }
}

// The module gets a node that is still under construction, which works because its constructor
// only keeps the reference. The root owns the module, so the reference stays valid for the
// module's life.
TZVShareRootItem::TZVShareRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVShareModule>(*this))
{
    SetText(Translated("Shared modules"));
    SetHasChildren(true);
    SetImageIndex(kImageShare);
    SetOpenImageIndex(kImageShare);
    Columns = {{Translated("Name"), 250}, {Translated("Module"), 150}};
    // ContextMenu is a plain pointer; the menu belongs to m_module and lives as long as it does.
    ContextMenu = m_module->PopupMenu.get();
}

TZVShareRootItem::~TZVShareRootItem() = default;

void TZVShareRootItem::Populate()
{
    const FacadeDataSet shares =
        CoAdminShare::CreateRemote(GetServerName()).Call(GetSessionTicket(), AdminShareFacade::GetShares);
    AddShares(*shares);
}

// Appends without clearing or looking for duplicates, so callers pass only rows that have no node
// yet.
void TZVShareRootItem::AddShares(DataSet& shares)
{
    for (shares.First(); !shares.Eof(); shares.Next()) {
        auto& node = ScopeItems().Add<TZVShareScopeItem>(shares.FieldByName(QString(kShareIdField)).AsInteger());
        node.SetText(shares.FieldByName(QString(kShareNameField)).AsString());
        node.SetSubItems({JournalModuleCaption(shares.FieldByName(QString(kShareModuleIdField)).AsInteger())});
    }
}

TZVShareScopeItem::TZVShareScopeItem(TScopeItems& collection, int shareId) : TZVScopeItem(collection), m_shareId(shareId)
{
    SetHasChildren(true);
    SetImageIndex(kImageShare);
    SetOpenImageIndex(kImageShare);
    Columns = {{Translated("Name"), 250}};
    OnScopeProperties = [this] { Properties(); };
    OnScopeDelete = [this] { return Delete(); };
}

void TZVShareScopeItem::Populate()
{
    ScopeItems().Add<TZVJournalTypeRootInShare>(m_shareId);
}

void TZVShareScopeItem::Properties()
{
    // EditShare takes the id by reference, so it gets a copy and m_shareId stays untouched.
    int shareId = m_shareId;
    if (EditShare(shareId, *this, false))
        static_cast<TZVScopeItem*>(Collection().Owner())->Refresh();
}

// True only when the server has deleted the share; answering No, a share in use and other server
// errors handled here give false.
bool TZVShareScopeItem::Delete()
{
    if (ShowMessageDlg(Translated("Do you want to delete share %1 ?").arg(Text()), MsgDlgType::mtConfirmation, mbYes | mbNo) !=
        mrYes)
        return false;
    try {
        CoAdminShare::CreateRemote(GetServerName()).Call(GetSessionTicket(), AdminShareFacade::DeleteShare, m_shareId);
        return true;
    } catch (const EOleException& failure) {
        // A share still in use is an expected refusal and gets its own text; other errors are
        // shown as they came.
        if (FacadeErrorNumber(failure.ErrorCode()) == kShareInUseCode)
            ShowMessageDlg(Translated("Share %1 is in use and can not be deleted").arg(Text()), MsgDlgType::mtCustom, mbOK);
        else
            ShowFailure(failure);
        return false;
    }
}

} // namespace qor
