/*
 * Builds the tree nodes for the footer lines of the document kinds and the commands that add, edit
 * and delete them. The root makes its children from a fixed table without asking the server, and
 * each child passes its kind code to every read of its list and to the dialog. Rows carry the key
 * of their line, which edit and delete take back through MemberIdOf.
 */
#include "InventoryFooterNodes.h"

#include "AdminLinkNodes.h"
#include "DataSetField.h"
#include "EditFooter.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"

#include <QAction>
#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

// The context must stay equal to the one in the QT_TRANSLATE_NOOP marks of the table, or the
// captions are not found in the translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("InventoryFooterNodes", text);
}

// The document kinds with footer lines: caption and code.
const std::pair<const char*, const char*> kFooterKinds[] = {
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Goods recieved node"), "GRN"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Request quotation"), "RQ"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Sales order"), "SO"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Transfer"), "TFR"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Customer invoice"), "INV"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Customer stock return"), "CSR"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Supplier stock return"), "SSR"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Adjustment"), "ADJ"},
    {QT_TRANSLATE_NOOP("InventoryFooterNodes", "Delivery order"), "DO"},
};

} // namespace

TZVInventoryFooterRootItem::TZVInventoryFooterRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Tr("Inventory discount and other cost"));
    SetHasChildren(true);
}

void TZVInventoryFooterRootItem::Populate()
{
    // The code goes to the child and only the caption is translated: the "Transfer" node keeps
    // "TFR" in any language.
    for (const auto& [caption, regType] : kFooterKinds)
        ScopeItems().Add<TZVInventoryFooterRegItem>(QString::fromLatin1(regType)).SetText(Tr(caption));
}

TZVInventoryFooterRegItem::TZVInventoryFooterRegItem(TScopeItems& collection, const QString& regType)
    : TZVScopeItem(collection), m_regType(regType),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("PopupMenuRegItem"), QStringLiteral("miNewRegItem"),
                                                     Tr("New item")))
{
    Columns = {{Tr("SortOrder"), 100}, {Tr("Name"), 100}};
    ContextMenu = m_module->PopupMenu();
    // The handlers capture this and take the row they act on as an argument, so they hold no row
    // between calls.
    OnResultProperties = [this](TResultItem& row) { EditFooterLine(row); };
    OnResultDelete = [this](TResultItem& row) { DeleteFooterLine(row); };
    // The module is the context object of the connection, so the connection ends with the module
    // the node owns and the lambda is not called on a destroyed node.
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { NewFooterLine(); });
}

TZVInventoryFooterRegItem::~TZVInventoryFooterRegItem() = default;

void TZVInventoryFooterRegItem::Populate()
{
    FacadeDataSet lines = InventoryOf(*this).Call(GetSessionTicket(), facade::GetFooters, m_regType);
    for (lines->First(); !lines->Eof(); lines->Next()) {
        // The key stored here must be InventoryFooterRegID, since GetFooter and the dialog are
        // later called with it.
        auto& row = ResultItems().Add<TZVLinkResultItem>(lines->FieldByName(QStringLiteral("InventoryFooterRegID")).AsInteger());
        // The sort order is the row's text and so also the caption in the delete question: a line
        // with order 3 is asked about as "3".
        row.SetText(QString::number(lines->FieldByName(QStringLiteral("SortOrder")).AsInteger()));
        row.SetSubItems({lines->FieldByName(QStringLiteral("ItemName")).AsString()});
    }
}

void TZVInventoryFooterRegItem::NewFooterLine()
{
    // Key 0 stands for a new line; editing passes the key of the row instead. The list is read
    // again whatever the dialog's outcome.
    ShowFooterDialog(GetSessionTicket(), GetServerName(), m_regType, 0);
    Refresh();
}

void TZVInventoryFooterRegItem::EditFooterLine(TResultItem& row)
{
    ShowFooterDialog(GetSessionTicket(), GetServerName(), m_regType, MemberIdOf(row));
    Refresh();
}

void TZVInventoryFooterRegItem::DeleteFooterLine(TResultItem& row)
{
    // The key is copied into the lambda now, while the read itself runs only after the user has
    // said Yes.
    const auto read = [this, id = MemberIdOf(row)] { return InventoryOf(*this).Call(GetSessionTicket(), facade::GetFooter, id); };
    if (DeleteTheOneRow(*this, row, read, facade::SaveFooters))
        Refresh();
}

} // namespace qor
