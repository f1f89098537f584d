/*
 * Lists the objects of one kind as nodes below a root node and runs their create, edit and delete
 * through the callbacks of a TAdminObjectKind. The root holds a copy of the kind, and the object
 * nodes refer to that copy. AddNodes serves both the full listing and a single new object, while a
 * saved edit refreshes the whole root.
 */
#include "AdminObjectNodes.h"

#include "ActionImage.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QMenu>

namespace qor {

TZVObjectRootModule::TZVObjectRootModule(const TAdminObjectKind& kind) : PopupMenu(std::make_unique<QMenu>())
{
    ActionNew = new QAction(kind.newCommand, this);
    ActionNew->setObjectName(QStringLiteral("ActionNew"));
    ActionNew->setToolTip(kind.newHint);
    if (kind.newImage >= 0)
        SetActionImageIndex(*ActionNew, kind.newImage);
    PopupMenu->addAction(ActionNew);
}

TZVObjectRootModule::~TZVObjectRootModule() = default;

// The module is built from the member m_kind, which works because m_kind is declared, and so
// initialised, before m_module.
TZVObjectRootItem::TZVObjectRootItem(TScopeItems& collection, const TAdminObjectKind& kind)
    : TZVScopeItem(collection), m_kind(kind), m_module(std::make_unique<TZVObjectRootModule>(m_kind))
{
    SetText(kind.rootText);
    SetImageIndex(kind.image);
    SetOpenImageIndex(kind.image);
    Columns = kind.rootColumns;
    ContextMenu = m_module->PopupMenu.get();
    SetHasChildren(true);
    QObject::connect(m_module->ActionNew, &QAction::triggered, m_module.get(), [this] { NewObject(); });
}

TZVObjectRootItem::~TZVObjectRootItem() = default;

// Appends without clearing, so NewObject can add one node beside those already listed.
void TZVObjectRootItem::AddNodes(DataSet& rows)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto& node = ScopeItems().Add<TZVObjectScopeItem>(m_kind, rows.FieldByName(m_kind.keyField).AsInteger());
        m_kind.describe(node, rows);
    }
}

void TZVObjectRootItem::Populate()
{
    // The data set returned by readAll is a temporary that lives until the end of this statement,
    // long enough for AddNodes to walk it.
    AddNodes(*m_kind.readAll(*this));
}

void TZVObjectRootItem::NewObject()
{
    // The dialog receives 0 and writes the new object's id here, which readOne then uses to fetch
    // just that row.
    int id = 0;
    if (m_kind.edit(id, *this, true))
        AddNodes(*m_kind.readOne(*this, id));
}

TZVObjectScopeItem::TZVObjectScopeItem(TScopeItems& collection, const TAdminObjectKind& kind, int id)
    : TZVScopeItem(collection), m_kind(kind), m_id(id)
{
    SetImageIndex(kind.image);
    SetOpenImageIndex(kind.image);
    // Takes the caption of the root's first column, so a kind needs at least one root column.
    Columns = {{kind.rootColumns.first().Caption, 150}};
    SetHasChildren(bool(kind.populate));
    OnScopeProperties = [this] { EditObject(); };
    OnScopeDelete = [this] { return DeleteObject(); };
}

void TZVObjectScopeItem::Populate()
{
    if (m_kind.populate)
        m_kind.populate(*this);
}

void TZVObjectScopeItem::EditObject()
{
    // The dialog takes its id by reference; a local copy keeps m_id unchanged.
    int id = m_id;
    if (m_kind.edit(id, *this, false))
        if (auto* root = dynamic_cast<TZVScopeItem*>(Parent()))
            root->Refresh();
}

bool TZVObjectScopeItem::DeleteObject()
{
    if (ShowMessageDlg(m_kind.deleteQuestion.arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    try {
        m_kind.remove(*this, m_id);
        return true;
    } catch (const EOleException& error) {
        // The kind's own in-use error gets its own message and dialog type, and other server
        // errors go to ShowFailure. Both return false. Exceptions that are not EOleException leave
        // the method.
        if (FacadeErrorNumber(error.ErrorCode()) == m_kind.inUseCode)
            ShowMessageDlg(m_kind.inUseMessage.arg(Text()), m_kind.inUseType, mbOK);
        else
            ShowFailure(error);
        return false;
    }
}

} // namespace qor
