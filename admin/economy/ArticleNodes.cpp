/*
 * Builds the article part of the economy console: the articles, the combined articles and the
 * article lists of an economy application. Each root node fetches its module's records when
 * populated and adds a child per record it lists; each child fetches its own rows by record id.
 * Editing goes through dialogs started from NewItem or the node handlers, followed by a refresh of
 * the list concerned. The last function stands apart from the tree and renames articles after
 * their single item.
 */
#include "ArticleNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcRecordCommands.h"
#include "EcUnitLinkNodes.h"
#include "EconomyFunctions.h"
#include "EditEcArticle.h"
#include "EditEcCategory.h"
#include "EditEcStructureArticle.h"
#include "MessageDialogs.h"

#include <QCoreApplication>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// All texts share this one translation context whatever class uses them. A text without an entry
// under it appears in its source wording.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

// The facade's rows of the node's kind for the application above.
template <typename Operation>
FacadeDataSet ModuleRows(const TZVScopeItem& node, const Operation& operation)
{
    // Server name and ticket are looked up at each call, so a ticket replaced on the server node
    // is used from the next call on.
    return CoEcAdmin::CreateRemote(node.GetServerName())
        .Call(node.GetSessionTicket(), operation, NearestEcModule(node).EcModuleID());
}

// Like ModuleRows, but the integer is a record id instead of the module's id. Both are plain int,
// so the compiler does not notice when the wrong helper is chosen for an operation.
template <typename Operation>
FacadeDataSet NodeRows(const TZVScopeItem& node, const Operation& operation, int id)
{
    return CoEcAdmin::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), operation, id);
}

// Only the rows of a combined article pass an id; for the others it stays 0.
void AddRow(TZVScopeItem& node, const QString& text, const QStringList& subItems, int id = 0)
{
    TEcResultItem& row = node.ResultItems().Add<TEcResultItem>(id, kImageEcRow);
    row.SetText(text);
    row.SetSubItems(subItems);
}

void RefreshParent(const TScopeItem& node)
{
    // Refreshing the parent rebuilds its children, the calling node among them, so the handlers
    // make this their last step. A missing parent or one of another type is left alone, as the
    // cast gives nullptr.
    if (auto* list = dynamic_cast<TZVScopeItem*>(node.Parent()))
        list->Refresh();
}

// The first active item type of Type 0 that has no pair in the set; none: false.
bool NextWizardType(DataSet& types, const TEcWizardItems& items, int& id, QString& name)
{
    // Each call scans from the start, and progress comes only from the growing set of pairs. With
    // type 3 inactive, type 4 of Type 1 and type 5 active of Type 0, an empty set gives 5; once 5
    // has a pair the result is false. The id is overwritten by each row looked at, so it means
    // something only when the result is true.
    for (types.First(); !types.Eof(); types.Next()) {
        id = types.FieldByName(kEcItemTypeID).AsInteger();
        const bool handled = std::any_of(items.begin(), items.end(),
                                         [id](const TEcWizardItem& item) { return item.ecItemTypeId == id; });
        if (types.FieldByName(kActive).AsBoolean() && types.FieldByName(kType).AsInteger() == 0 && !handled) {
            name = types.FieldByName(kName).AsString();
            return true;
        }
    }
    return false;
}

} // namespace

// Delegates caption and columns, then adds what the Inactive node does not get from its
// constructor: the menu and the mark for children.
TEcArticleRootItem::TEcArticleRootItem(TScopeItems& collection) : TEcArticleRootItem(collection, Translated("Articles"))
{
    ContextMenu = EconomyModuleOf(*this).PMArticle.get();
    // The mark is set only directly below a module node, and before anything has been fetched.
    SetHasChildren(dynamic_cast<const TEcModuleItem*>(Parent()) != nullptr);
    Update();
}

TEcArticleRootItem::TEcArticleRootItem(TScopeItems& collection, const QString& caption) : TEcScopeItem(collection)
{
    SetText(caption);
    Columns = {{Translated("Name"), 250}, {Translated("Article no"), 100}, {Translated("Search code"), 100}};
    Update();
}

void TEcArticleRootItem::Populate()
{
    // Only a node that lists active articles gets the Inactive child. That child inherits this
    // method, so adding it unconditionally would nest another Inactive node at each expansion.
    if (Lists(true))
        ScopeItems().Add<TInactiveEcArticleRootItem>();
    const FacadeDataSet articles = ModuleRows(*this, EcAdminFacade::GetEcArticles);
    for (articles->First(); !articles->Eof(); articles->Next()) {
        // The rows fetched can be active or inactive, and each node keeps its own kind here.
        if (!Lists(articles->FieldByName(kActive).AsBoolean()))
            continue;
        auto& node = ScopeItems().Add<TEcArticleItem>(articles->FieldByName(kEcArticleID).AsInteger(),
                                                      articles->FieldByName(kName).AsString());
        // Sub items fill the columns after Name in order, so the code goes under Article no and
        // the short name under Search code.
        node.SetSubItems({articles->FieldByName(kEcArticleCode).AsString(), articles->FieldByName(kShortName).AsString()});
    }
}

void TEcArticleRootItem::NewItem()
{
    const TEcModuleItem& module = NearestEcModule(*this);
    const FacadeDataSet types = ModuleRows(*this, EcAdminFacade::GetEcItemTypes);
    TEcWizardItems items;
    int typeId = 0;
    QString typeName;
    // A step that does not stop has to leave a pair for its type in items; otherwise
    // NextWizardType would offer the same type again.
    while (NextWizardType(*types, items, typeId, typeName)) {
        if (RunEcArticleWizardStep(typeId, typeName, GetSessionTicket(), GetServerName(), items, module.MainEcItemTypeID()) ==
            kWizardStop) {
            // Stopping drops the answers of earlier steps too; the empty set then keeps the editor
            // below from opening.
            items.clear();
            break;
        }
    }
    // Also empty when no item type qualified, in which case nothing opens.
    if (!items.isEmpty()) {
        int articleId = 0;
        EditEcArticle(articleId, GetSessionTicket(), GetServerName(), true, module.EcModuleID(), items);
    }
    // Runs after a stopped wizard as well, so the list is read again in either case.
    Refresh();
}

TInactiveEcArticleRootItem::TInactiveEcArticleRootItem(TScopeItems& collection)
    : TEcArticleRootItem(collection, Translated("Inactive"))
{
}

TEcArticleItem::TEcArticleItem(TScopeItems& collection, int ecArticleId, const QString& name)
    : TZVScopeItem(collection), m_ecArticleId(ecArticleId)
{
    SetText(name);
    // These columns describe the item rows that Populate adds.
    Columns = {{Translated("ID"), 80},
               {Translated("Name"), 250},
               {Translated("Fee"), 100, Qt::AlignRight},
               {Translated("Reimbursement"), 100, Qt::AlignRight}};
    SetImageIndex(kImageEcRow);
    SetOpenImageIndex(kImageEcRow);
    OnScopeProperties = [this] {
        // The editor works on a copy, so the node keeps its id whatever the dialog does with the
        // variable.
        int id = m_ecArticleId;
        EditEcArticle(id, GetSessionTicket(), GetServerName(), false, NearestEcModule(*this).EcModuleID(), {});
        RefreshParent(*this);
    };
    OnScopeDelete = [this] {
        return DeleteOrInactivateNode(*this, EcAdminFacade::GetEcArticle, EcAdminFacade::SaveEcArticle, m_ecArticleId);
    };
    Update();
}

void TEcArticleItem::Populate()
{
    const FacadeDataSet items = NodeRows(*this, EcAdminFacade::GetEcArticleItems, m_ecArticleId);
    // The item id is the row's own text under the ID column. The sub items follow as name, fee and
    // compensation, the last shown under Reimbursement.
    for (items->First(); !items->Eof(); items->Next())
        AddRow(*this, QString::number(items->FieldByName(kEcItemID).AsInteger()),
               {items->FieldByName(kName).AsString(), EcCurrencyText(items->FieldByName(kFee).AsCurrencyRaw()),
                EcCurrencyText(items->FieldByName(kCompensation).AsCurrencyRaw())});
}

TEcStructArticleRootItem::TEcStructArticleRootItem(TScopeItems& collection) : TEcScopeItem(collection)
{
    SetText(Translated("Combined articles"));
    // Marks the node as expandable without asking the server; the records are fetched when it is
    // populated.
    SetHasChildren(true);
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = {{Translated("Name"), 250}};
    Update();
}

void TEcStructArticleRootItem::Populate()
{
    // There is no filter on the active state here, unlike for plain articles: each row returned
    // becomes a child.
    const FacadeDataSet rows = ModuleRows(*this, EcAdminFacade::GetEcStructureArticles);
    for (rows->First(); !rows->Eof(); rows->Next())
        ScopeItems().Add<TEcStructArticleItem>(rows->FieldByName(kEcStructureArticleID).AsInteger(),
                                               rows->FieldByName(kName).AsString());
}

void TEcStructArticleRootItem::NewItem()
{
    int id = 0;
    EditEcStructureArticle(id, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID());
    Refresh();
}

TEcStructArticleItem::TEcStructArticleItem(TScopeItems& collection, int ecStructureArticleId, const QString& name)
    : TZVScopeItem(collection), m_id(ecStructureArticleId)
{
    SetText(name);
    Columns = {{Translated("Articles"), 250}};
    SetImageIndex(kImageEcRow);
    SetOpenImageIndex(kImageEcRow);
    OnScopeProperties = [this] {
        int id = m_id;
        EditEcStructureArticle(id, GetSessionTicket(), GetServerName(), false, NearestEcModule(*this).EcModuleID());
        RefreshParent(*this);
    };
    OnScopeDelete = [this] { return Delete(); };
    Update();
}

void TEcStructArticleItem::Populate()
{
    const FacadeDataSet articles = NodeRows(*this, EcAdminFacade::GetStructureArticleArticles, m_id);
    for (articles->First(); !articles->Eof(); articles->Next())
        AddRow(*this, articles->FieldByName(kName).AsString(), {}, articles->FieldByName(kEcArticleID).AsInteger());
}

// Deletes in three steps: confirm, look for the article in the module's article lists, then delete
// the record. Returns true only when DeleteRecord succeeded; a refusal, a use found or a failure
// gives false.
bool TEcStructArticleItem::Delete()
{
    if (!Confirmed(Translated("Do you want to delete %1 ?"), Text()))
        return false;
    // Shared by the two places that find the article in use: the scan of the lists and a delete
    // that did not go through.
    const auto showInUse = [this] {
        ShowMessageDlg(Translated("%1 is in use and can not be deleted.").arg(Text()), MsgDlgType::mtError, mbOK);
    };
    try {
        const FacadeDataSet lists = ModuleRows(*this, EcAdminFacade::GetEcCategories);
        for (lists->First(); !lists->Eof(); lists->Next()) {
            // One call for each article list of the module, ended by the first list that holds
            // this article.
            const FacadeDataSet members = NodeRows(*this, EcAdminFacade::GetEcCategoryStructureArticles,
                                                   lists->FieldByName(kEcCategoryID).AsInteger());
            for (members->First(); !members->Eof(); members->Next()) {
                if (members->FieldByName(kEcStructureArticleID).AsInteger() == m_id) {
                    showInUse();
                    return false;
                }
            }
        }
        if (DeleteRecord(*this, EcAdminFacade::GetEcStructureArticle, EcAdminFacade::SaveEcStructureArticle, m_id))
            return true;
        // The delete was not carried out. A record that is still there is reported as in use; when
        // it is no longer found, no message appears.
        if (NodeRows(*this, EcAdminFacade::GetEcStructureArticle, m_id)->RecordCount() == 1)
            showInUse();
    } catch (const std::exception& failure) {
        // A failing call is shown here, so a std::exception from the lookup or the delete does not
        // leave the handler.
        ShowFailure(failure);
        return false;
    }
    Refresh();
    return false;
}

TEcCategoryRootItem::TEcCategoryRootItem(TScopeItems& collection) : TEcScopeItem(collection)
{
    SetText(Translated("Article lists"));
    SetHasChildren(true);
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = {{Translated("Name"), 250}};
    Update();
}

void TEcCategoryRootItem::Populate()
{
    // Each record becomes a child whatever its active state, which the delete handler below relies
    // on.
    const FacadeDataSet rows = ModuleRows(*this, EcAdminFacade::GetEcCategories);
    for (rows->First(); !rows->Eof(); rows->Next())
        ScopeItems().Add<TEcCategoryItem>(rows->FieldByName(kEcCategoryID).AsInteger(), rows->FieldByName(kName).AsString());
}

void TEcCategoryRootItem::NewItem()
{
    int id = 0;
    EditEcCategory(id, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID());
    Refresh();
}

TEcCategoryItem::TEcCategoryItem(TScopeItems& collection, int ecCategoryId, const QString& name)
    : TZVScopeItem(collection), m_id(ecCategoryId)
{
    SetText(name);
    Columns = {{Translated("Name"), 325}, {Translated("Article no"), 100}};
    OnScopeProperties = [this] {
        int id = m_id;
        EditEcCategory(id, GetSessionTicket(), GetServerName(), false, NearestEcModule(*this).EcModuleID());
        RefreshParent(*this);
    };
    // The record is read again only when the first call gave true. If it was merely inactivated
    // the row is still found, IsEmpty is false and so is the handler's result.
    OnScopeDelete = [this] {
        // An inactivated list stays: the list shows inactive article lists too.
        return DeleteOrInactivateNode(*this, EcAdminFacade::GetEcCategory, EcAdminFacade::SaveEcCategory, m_id) &&
               Shown([this] { return NodeRows(*this, EcAdminFacade::GetEcCategory, m_id)->IsEmpty(); });
    };
    Update();
}

// Shows two kinds of members in one list, plain articles first and combined ones after them.
void TEcCategoryItem::Populate()
{
    const FacadeDataSet articles = NodeRows(*this, EcAdminFacade::GetEcCategoryArticles, m_id);
    for (articles->First(); !articles->Eof(); articles->Next())
        AddRow(*this, articles->FieldByName(kName).AsString(), {articles->FieldByName(kEcArticleCode).AsString()});
    const FacadeDataSet combined = NodeRows(*this, EcAdminFacade::GetEcCategoryStructureArticles, m_id);
    // A combined article named "Basket" appears as "Basket (Combined)", with the bracketed word
    // translated. The empty sub item fills the Article no column.
    for (combined->First(); !combined->Eof(); combined->Next())
        AddRow(*this, combined->FieldByName(kName).AsString() + QStringLiteral(" (") + Translated("Combined") + QLatin1Char(')'),
               {QString()});
}

// Collects the renames in the fetched data set and sends them in one save after a single question.
// Until then only the local rows are changed, so answering no leaves the server as it was.
void UpdateOneItemArticleNames(int ecModuleId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
    const FacadeDataSet articles = facade.Call(ticket, EcAdminFacade::GetEcArticles, ecModuleId);
    int renamed = 0;
    for (articles->First(); !articles->Eof(); articles->Next()) {
        const FacadeDataSet items = facade.Call(ticket, EcAdminFacade::GetEcArticleItems,
                                                articles->FieldByName(kEcArticleID).AsInteger());
        // An article without items or with several has no single item to take its name from.
        if (items->RecordCount() != 1)
            continue;
        items->First();
        const QString itemName = items->FieldByName(kName).AsString();
        // Outer blanks do not count as a difference: "Visit " and "Visit" are left alone. When the
        // names do differ, the item's name is stored untrimmed.
        if (articles->FieldByName(kName).AsString().trimmed() == itemName.trimmed())
            continue;
        articles->Edit();
        articles->FieldByName(kName).SetAsString(itemName);
        articles->Post();
        ++renamed;
    }
    // With nothing renamed the question is not asked. Otherwise the count fills %1, so two changed
    // articles ask about 2.
    if (renamed > 0 &&
        Confirmed(Translated("Do you want to confirm updating the name of %1 articles according to its main item?"),
                  QString::number(renamed)))
        facade.Call(ticket, EcAdminFacade::SaveEcArticle, FacadeDelta(*articles));
}

} // namespace qor
