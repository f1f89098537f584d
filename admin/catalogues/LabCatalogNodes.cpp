/*
 * Builds the administration tree of analysis registers: the root lists the registers, a register
 * holds four folders and its analyses as rows, and the group folder holds groups with their member
 * analyses. Each node reads its content in Populate through a remote facade, using its own server
 * name and session ticket. Edits go through a dialog; some dialogs store the data themselves,
 * otherwise the posted row is sent to the facade as a delta. After a write the node, or its parent
 * if the node's own caption may have changed, is read again. The register id travels down the tree
 * as CatID.
 */
#include "LabCatalogNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminLabListFacade.h"
#include "AdminRoutines.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditLabAnalysis.h"
#include "ImportHelpers.h"
#include "LabDialogs.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "RegisterDialogs.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace qor {

namespace facade = AdminLabListFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVLabModule", text);
}

// Creates the facade for the server the node belongs to; callers pass the same node's session
// ticket with each call, so server and ticket match.
TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminLabList::CreateRemote(node.GetServerName());
}

constexpr int kImageAnalysis = 22;

// Reads the current row of the data set, so the position of the caller's loop decides the answer.
QString YesNo(DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1StringView(field)).AsBoolean() ? Translated("Yes") : Translated("No");
}

bool Confirmed(const QString& question)
{
    return ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

// A menu command that refreshes the node when the edit says it wrote.
void ConnectEdit(QAction* action, QMenu* menu, TZVScopeItem& node, const std::function<bool()>& edit)
{
    // The edit is copied into the handler because the caller's function object is a temporary. The
    // node is held by reference, which works because the menu, the context of the connection,
    // belongs to the node. An edit that returns false or throws causes no refresh.
    QObject::connect(action, &QAction::triggered, menu, [&node, edit] {
        RunShowingFailure([&node, edit] {
            if (edit())
                node.Refresh();
        });
    });
}

// A register's child node, which shows as a folder.
void ShowAsChild(TZVScopeItem& node, const QString& text, bool hasChildren)
{
    node.SetText(text);
    // False suits folders whose Populate adds only result rows; the group folder passes true
    // because its groups are tree nodes themselves.
    node.SetHasChildren(hasChildren);
}

} // namespace

// A negative id means a new register: -1 fetches a row from NewLabCatalog, while 7 reads register
// 7. Both cases then share the dialog and the update call. The result is true only after the
// update call, which tells the caller to refresh.
bool TZVLabModule::EditCatalog(const TZVScopeItem& node, int catId)
{
    const TRemoteFacade remote = Remote(node);
    const bool isNew = catId < 0;
    // The one flag selects the facade call and tells RowToEdit which case it has, so the two
    // cannot disagree.
    FacadeDataSet catalog = RowToEdit(isNew ? remote.Call(node.GetSessionTicket(), facade::NewLabCatalog)
                                            : remote.Call(node.GetSessionTicket(), facade::GetLabCatalog, catId),
                                      isNew);
    // Set before LoadRow, so that the dialog starts with a new register as active. An existing
    // register keeps its stored flag.
    if (isNew)
        catalog->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    TZVEditRegName dialog(node.Snapin().MainWindow());
    dialog.setWindowTitle(Translated("Analysis register properties"));
    dialog.LoadRow(*catalog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*catalog);
    // The row must be posted before the delta is taken, since the delta is to carry the finished
    // edit.
    catalog->Post();
    remote.Call(node.GetSessionTicket(), facade::UpdateLabCatalogs, FacadeDelta(*catalog));
    return true;
}

// Works like EditCatalog, with a negative groupId for a new group. The caller also supplies the
// register, because a new group does not know it yet.
bool TZVLabModule::EditGroup(const TZVScopeItem& node, int groupId, int catId)
{
    const TRemoteFacade remote = Remote(node);
    const bool isNew = groupId < 0;
    FacadeDataSet group = RowToEdit(isNew ? remote.Call(node.GetSessionTicket(), facade::NewLabGroup)
                                          : remote.Call(node.GetSessionTicket(), facade::GetLabGroup, groupId),
                                    isNew);
    // A new group starts with these three flags on; they are set before the dialog loads the row,
    // so the user can still change them there.
    if (isNew)
        for (const char* flag : {"Active", "OrderGroup", "ResultGroup"})
            group->FieldByName(QLatin1StringView(flag)).SetAsBoolean(true);
    TZVEditLabGroupName dialog(node.Snapin().MainWindow());
    dialog.setWindowTitle(Translated("Group properties"));
    dialog.LoadRow(*group);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*group);
    // The dialog is not relied on for the register. For a new group this line ties it to its
    // register, and for an existing one it writes the id its node was created with.
    group->FieldByName(QStringLiteral("CatID")).SetAsInteger(catId);
    group->Post();
    remote.Call(node.GetSessionTicket(), facade::UpdateLabGroups, FacadeDelta(*group));
    return true;
}

// The dialog gets server, ticket and keys and does its own reading and storing, so no delta is
// sent here. An analysis is identified by its name within the register; a new one has no name yet,
// hence the separate flag.
bool TZVLabModule::EditAnalysis(const TZVScopeItem& node, int catId, const QString& analysis, bool isNew)
{
    TZVEditLabAnalysis dialog(node.GetServerName(), node.GetSessionTicket(), catId, analysis, isNew, node.Snapin().MainWindow());
    // Load has to come before exec, otherwise the dialog would open without its data.
    dialog.Load();
    return dialog.exec() == QDialog::Accepted;
}

TZVLabCatalogRootItem::TZVLabCatalogRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Analysis registers"));
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newCatalog = AddMenuAction(*m_menu, Translated("New analysis register"), "miNewCatalog");
    m_import = AddMenuAction(*m_menu, Translated("Import"), "miImport");
    ConnectEdit(m_newCatalog, m_menu.get(), *this, [this] { return TZVLabModule::EditCatalog(*this, -1); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
}

TZVLabCatalogRootItem::~TZVLabCatalogRootItem() = default;

void TZVLabCatalogRootItem::Populate()
{
    const FacadeDataSet catalogs = Remote(*this).Call(GetSessionTicket(), facade::GetLabCatalogs);
    // The sort is set before First, so that the loop starts at the first name.
    catalogs->SetSort(QStringLiteral("Name ASC"));
    for (catalogs->First(); !catalogs->Eof(); catalogs->Next()) {
        const bool active = catalogs->FieldByName(QStringLiteral("Active")).AsBoolean();
        // The id and the active flag go into the node at creation, as its later calls need the id
        // without reading the list again.
        auto& catalog = ScopeItems().Add<TZVLabCatalogItem>(catalogs->FieldByName(QStringLiteral("CatID")).AsInteger(), active);
        catalog.SetText(FieldText(*catalogs, "Name"));
        catalog.SetSubItems({ReplaceLineBreaks(FieldText(*catalogs, "Description"))});
        const int image = active ? kImageActiveRegister : kImageInactiveRegister;
        catalog.SetImageIndex(image);
        catalog.SetOpenImageIndex(image);
    }
}

TZVLabCatalogItem::TZVLabCatalogItem(TScopeItems& collection, int catId, bool active)
    : TZVScopeItem(collection), CatID(catId), Active(active)
{
    // True without asking the server, because Populate adds four folders even to a register
    // without analyses.
    SetHasChildren(true);
    Columns = {{Translated("Analysis"), 250},
               {Translated("Unit"), 80},
               {Translated("External code"), 80},
               {Translated("Result only"), 65},
               {Translated("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newAnalysis = AddMenuAction(*m_menu, Translated("New analysis"), "miNewanalysis");
    // The handler reads CatID from the node when it is triggered. The name is left empty because
    // the true flag marks the analysis as new.
    ConnectEdit(m_newAnalysis, m_menu.get(), *this, [this] { return TZVLabModule::EditAnalysis(*this, CatID, QString(), true); });
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExport");
    QObject::connect(m_export, &QAction::triggered, m_menu.get(),
                     [this] { ExportFromNode(*this, [catId = CatID](TFormRegExport& form) { form.ExportLabCatalog(catId); }); });
    ContextMenu = m_menu.get();
    OnScopeProperties = [this] {
        // Caption, description and image of a register are set by the parent's Populate, so
        // refreshing only this node would leave the old ones on display.
        if (TZVLabModule::EditCatalog(*this, CatID))
            ParentNode(*this).Refresh(); // frees this node: nothing may follow
    };
    OnScopeDelete = [this] { return DeleteCatalog(); };
    OnResultProperties = [this](TResultItem& row) {
        // The stored Analysis name is the key for the editor. A row of another type fails the cast
        // and is ignored.
        if (auto* analysis = dynamic_cast<TZVLabAnalysisItem*>(&row);
            analysis && TZVLabModule::EditAnalysis(*this, CatID, analysis->Analysis, false))
            Refresh();
    };
    OnResultDelete = [this](TResultItem& row) { DeleteAnalysis(row); };
}

TZVLabCatalogItem::~TZVLabCatalogItem() = default;

void TZVLabCatalogItem::Populate()
{
    // The folders are added before the analyses are fetched, so they are in place even if that
    // call throws. Their order here is the order in which they are added to the tree. Each takes
    // CatID because it makes its own server calls with it.
    ScopeItems().Add<TZVLabSpecimenRootItem>(CatID);
    ScopeItems().Add<TZVLabLocationRootItem>(CatID);
    ScopeItems().Add<TZVLabAddInfoRootItem>(CatID);
    ScopeItems().Add<TZVLabGroupRootItem>(CatID);
    const FacadeDataSet analyses = Remote(*this).Call(GetSessionTicket(), facade::GetLabAnalyses, CatID);
    analyses->SetSort(QStringLiteral("Analysis ASC"));
    for (analyses->First(); !analyses->Eof(); analyses->Next()) {
        const QString name = FieldText(*analyses, "Analysis");
        // The name is stored in the row as well as shown, since editing and deleting use the
        // stored name as key.
        auto& row = ResultItems().Add<TZVLabAnalysisItem>(CatID, name);
        row.SetText(name);
        row.SetSubItems({FieldText(*analyses, "Unit"), FieldText(*analyses, "ExternalCode"), YesNo(*analyses, "ResultOnly"),
                         ReplaceLineBreaks(FieldText(*analyses, "Description"))});
        row.SetImageIndex(kImageAnalysis);
    }
}

// Returns false if the user declines and true once the server call has returned. It does not
// refresh, as the node itself is what was deleted; the result goes back to the caller of
// OnScopeDelete.
bool TZVLabCatalogItem::DeleteCatalog()
{
    if (!Confirmed(Translated("Do you want to delete catalog: %1 ?").arg(Text())))
        return false;
    Remote(*this).Call(GetSessionTicket(), facade::DeleteLabCatalog, CatID);
    return true;
}

void TZVLabCatalogItem::DeleteAnalysis(const TResultItem& row)
{
    const auto* analysis = dynamic_cast<const TZVLabAnalysisItem*>(&row);
    // The cast is tested first, so that a row of another type raises no question.
    if (!analysis || !Confirmed(Translated("Do you want to delete analysis: %1 ?").arg(analysis->Analysis)))
        return;
    // Name and register id together identify the analysis, so one with the same name in another
    // register is not the one addressed.
    Remote(*this).Call(GetSessionTicket(), facade::DeleteLabAnalysis, analysis->Analysis, CatID);
    Refresh();
}

TZVLabAnalysisItem::TZVLabAnalysisItem(TResultItems& collection, int catId, const QString& analysis)
    : TZVResultItem(collection), CatID(catId), Analysis(analysis)
{
}

TZVLabNamedCodeItem::TZVLabNamedCodeItem(TResultItems& collection, int catId) : TZVResultItem(collection), CatID(catId) {}

// The differences between specimens and locations, so that one node class can serve both. The
// captions are kept untranslated and only marked for translation, because the tables are static
// data; Translated is applied when they are used. newName is an object name and is not translated.
struct TZVLabNamedCodeRootItem::Kind {
    const char* text;
    const char* newCaption;
    const char* newName;
    const char* dialogCaption;
    const char* deleteQuestion;
    FacadeOp<FacadeDataSet()> newRow;
    // Takes the register id first and then the name, whereas the remove function below takes the
    // name first.
    FacadeOp<FacadeDataSet(int, QString)> readRow;
    FacadeOp<FacadeDataSet(int)> readRows;
    FacadeOp<void(FacadeDelta)> update;
    // Deletes the named row that was read; unset: the row is deleted through update.
    void (*remove)(const TRemoteFacade& remote, const QString& ticket, const QString& name, int catId);
};

namespace {

// Specimens have a delete operation of their own on the facade, so remove is set. The lambda
// captures nothing, which lets it convert to the plain function pointer.
const TZVLabNamedCodeRootItem::Kind kSpecimens = {QT_TRANSLATE_NOOP("TZVLabModule", "Specimen"),
                                                  QT_TRANSLATE_NOOP("TZVLabModule", "New specimen"),
                                                  "miNewSpecimen",
                                                  QT_TRANSLATE_NOOP("TZVLabModule", "Specimen properties"),
                                                  QT_TRANSLATE_NOOP("TZVLabModule", "Do you want to delete specimen: %1 ?"),
                                                  facade::NewLabSpecimen,
                                                  facade::GetLabSpecimen,
                                                  facade::GetLabSpecimens,
                                                  facade::UpdateLabSpecimens,
                                                  [](const TRemoteFacade& remote, const QString& ticket, const QString& name,
                                                     int catId) { remote.Call(ticket, facade::DeleteLabSpecimen, name, catId); }};

// The null remove makes EditRow read the location and delete it through UpdateLabLocations.
const TZVLabNamedCodeRootItem::Kind kLocations = {QT_TRANSLATE_NOOP("TZVLabModule", "Location"),
                                                  QT_TRANSLATE_NOOP("TZVLabModule", "New location"),
                                                  "miNewLocation",
                                                  QT_TRANSLATE_NOOP("TZVLabModule", "Location properties"),
                                                  QT_TRANSLATE_NOOP("TZVLabModule", "Do you want to delete location: %1 ?"),
                                                  facade::NewLabLocation,
                                                  facade::GetLabLocation,
                                                  facade::GetLabLocations,
                                                  facade::UpdateLabLocations,
                                                  nullptr};

} // namespace

TZVLabNamedCodeRootItem::TZVLabNamedCodeRootItem(TScopeItems& collection, int catId, const Kind& kind)
    : TZVScopeItem(collection), CatID(catId), m_kind(kind)
{
    ShowAsChild(*this, Translated(kind.text), false);
    Columns = {{Translated("Name"), 250}, {Translated("Code"), 100}};
    m_menu = std::make_unique<QMenu>();
    m_new = AddMenuAction(*m_menu, Translated(kind.newCaption), kind.newName);
    // The empty name is not used in New mode; EditRow fetches a blank row instead.
    ConnectEdit(m_new, m_menu.get(), *this, [this] { return EditRow(New, QString()); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) {
        // The row's text is the Name column filled by Populate and doubles as the lookup key here
        // and in the delete handler. Showing something else in the first column would break both.
        if (EditRow(Edit, row.Text()))
            Refresh();
    };
    OnResultDelete = [this](TResultItem& row) {
        if (EditRow(Delete, row.Text()))
            Refresh();
    };
}

TZVLabNamedCodeRootItem::~TZVLabNamedCodeRootItem() = default;

void TZVLabNamedCodeRootItem::Populate()
{
    // The rows keep the order in which the facade delivers them; no sort is set here, unlike for
    // registers and analyses.
    const FacadeDataSet rows = Remote(*this).Call(GetSessionTicket(), m_kind.readRows, CatID);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto& row = ResultItems().Add<TZVLabNamedCodeItem>(CatID);
        row.SetText(FieldText(*rows, "Name"));
        row.SetSubItems({FieldText(*rows, "Code")});
    }
}

// Serves all three commands. Delete asks, removes and returns before any dialog is created; New
// and Edit differ only in where the row comes from and whether the name can be typed. False means
// that the user declined or cancelled, so callers skip the refresh.
bool TZVLabNamedCodeRootItem::EditRow(Mode mode, const QString& name)
{
    const TRemoteFacade remote = Remote(*this);
    const QString ticket = GetSessionTicket();
    if (mode == Delete) {
        if (!Confirmed(Translated(m_kind.deleteQuestion).arg(name)))
            return false;
        // Specimens go to their own delete call. For locations the row is read first by register
        // and name, and its deletion is sent through the update operation.
        if (m_kind.remove)
            m_kind.remove(remote, ticket, name, CatID);
        else
            DeleteOnlyRow(remote, ticket, remote.Call(ticket, m_kind.readRow, CatID, name), m_kind.update);
        // What DeleteOnlyRow returns is not used, so the node is read again after a confirmed
        // delete unless a call threw.
        return true;
    }
    FacadeDataSet row = RowToEdit(
        mode == New ? remote.Call(ticket, m_kind.newRow) : remote.Call(ticket, m_kind.readRow, CatID, name), mode == New);
    // The same dialog serves locations too; only the window title from the kind tells them apart.
    TZVEditLabSpecimen dialog(Snapin().MainWindow());
    dialog.setWindowTitle(Translated(m_kind.dialogCaption));
    dialog.edtName->setText(row->FieldByName(QStringLiteral("Name")).AsString());
    dialog.edtCode->setText(row->FieldByName(QStringLiteral("Code")).AsString());
    // Analyses name their specimen and locations.
    dialog.edtName->setEnabled(mode == New);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Sets the register on a new row. For an existing row this repeats the id it was read with,
    // and the name is unchanged because its box is disabled.
    row->FieldByName(QStringLiteral("CatID")).SetAsInteger(CatID);
    row->FieldByName(QStringLiteral("Name")).SetAsString(dialog.edtName->text());
    if (!dialog.edtCode->text().isEmpty())
        row->FieldByName(QStringLiteral("Code")).SetAsString(dialog.edtCode->text());
    row->Post();
    remote.Call(ticket, m_kind.update, FacadeDelta(*row));
    return true;
}

TZVLabSpecimenRootItem::TZVLabSpecimenRootItem(TScopeItems& collection, int catId)
    : TZVLabNamedCodeRootItem(collection, catId, kSpecimens)
{
}

TZVLabLocationRootItem::TZVLabLocationRootItem(TScopeItems& collection, int catId)
    : TZVLabNamedCodeRootItem(collection, catId, kLocations)
{
}

TZVLabAddInfoItem::TZVLabAddInfoItem(TResultItems& collection, int catId, int infoTypeId)
    : TZVResultItem(collection), CatID(catId), InfoTypeID(infoTypeId)
{
}

TZVLabAddInfoRootItem::TZVLabAddInfoRootItem(TScopeItems& collection, int catId) : TZVScopeItem(collection), CatID(catId)
{
    ShowAsChild(*this, Translated("Additional info types"), false);
    Columns = {{Translated("Name"), 250}, {Translated("Code"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_new = AddMenuAction(*m_menu, Translated("New additional info type"), "miNewAddInfo");
    // Connected directly and not through ConnectEdit, because EditType refreshes by itself; both
    // together would read the list twice.
    QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { EditType(-1); }); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) {
        if (auto* type = dynamic_cast<TZVLabAddInfoItem*>(&row))
            EditType(type->InfoTypeID);
    };
    OnResultDelete = [this](TResultItem& row) { DeleteType(row); };
}

TZVLabAddInfoRootItem::~TZVLabAddInfoRootItem() = default;

void TZVLabAddInfoRootItem::Populate()
{
    const FacadeDataSet types = Remote(*this).Call(GetSessionTicket(), facade::GetLabAddInfoTypes, CatID);
    for (types->First(); !types->Eof(); types->Next()) {
        // These rows carry a numeric id, so unlike specimens and locations they are edited and
        // deleted by id and not by name.
        auto& row = ResultItems().Add<TZVLabAddInfoItem>(CatID, types->FieldByName(QStringLiteral("InfoTypeID")).AsInteger());
        row.SetText(FieldText(*types, "Name"));
        row.SetSubItems({FieldText(*types, "Code")});
    }
}

// The menu passes -1 for a new type, a row passes its own id. The dialog loads and stores the data
// itself, so all that remains here is to refresh after OK.
void TZVLabAddInfoRootItem::EditType(int infoTypeId)
{
    TZVEditLabAddInfoType dialog(GetServerName(), GetSessionTicket(), CatID, infoTypeId, Snapin().MainWindow());
    dialog.Load();
    if (dialog.exec() == QDialog::Accepted)
        Refresh();
}

void TZVLabAddInfoRootItem::DeleteType(const TResultItem& row)
{
    const auto* type = dynamic_cast<const TZVLabAddInfoItem*>(&row);
    if (!type || !Confirmed(Translated("Do you want to delete additional info type: %1 ?").arg(row.Text())))
        return;
    const TRemoteFacade remote = Remote(*this);
    // The type is read again by id and its deletion sent as an update. The list is refreshed only
    // when DeleteOnlyRow returns true.
    if (DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetLabAddInfoType, type->InfoTypeID),
                      facade::UpdateLabAddInfoTypes))
        Refresh();
}

TZVLabGroupRootItem::TZVLabGroupRootItem(TScopeItems& collection, int catId) : TZVScopeItem(collection), CatID(catId)
{
    ShowAsChild(*this, Translated("Analysis groups"), true);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}, {Translated("Sort order"), 100}};
    m_menu = std::make_unique<QMenu>();
    m_newGroup = AddMenuAction(*m_menu, Translated("New analysis group"), "miNewGroup");
    m_editSortOrder = AddMenuAction(*m_menu, Translated("Edit sort order"), "miEditsortorder");
    ConnectEdit(m_newGroup, m_menu.get(), *this, [this] { return TZVLabModule::EditGroup(*this, -1, CatID); });
    ConnectEdit(m_editSortOrder, m_menu.get(), *this, [this] {
        // In this mode the id handed over is the register's; a group's own menu uses the same
        // dialog with MembersOfGroup and the group id. Mode and id must be changed together.
        TZVEditLabGroupSortOrder dialog(GetServerName(), GetSessionTicket(), TZVEditLabGroupSortOrder::GroupsOfRegister, CatID,
                                        Snapin().MainWindow());
        dialog.Load();
        return dialog.exec() == QDialog::Accepted;
    });
    ContextMenu = m_menu.get();
}

TZVLabGroupRootItem::~TZVLabGroupRootItem() = default;

void TZVLabGroupRootItem::Populate()
{
    const FacadeDataSet groups = Remote(*this).Call(GetSessionTicket(), facade::GetLabGroups, CatID);
    for (groups->First(); !groups->Eof(); groups->Next()) {
        auto& group = ScopeItems().Add<TZVLabGroupItem>(CatID, groups->FieldByName(QStringLiteral("GroupID")).AsInteger());
        group.SetText(FieldText(*groups, "Name"));
        // The group's name fills the first column as its text; these two values follow in the
        // order of the remaining column headings.
        group.SetSubItems({ReplaceLineBreaks(FieldText(*groups, "Description")), FieldText(*groups, "SortOrder")});
        const int image = groups->FieldByName(QStringLiteral("Active")).AsBoolean() ? kImageActiveRegister
                                                                                    : kImageInactiveRegister;
        group.SetImageIndex(image);
        group.SetOpenImageIndex(image);
    }
}

// The analysis name is kept in its own field because the text of a member row is its sort order,
// which cannot serve as a key.
TZVLabGroupAnaItem::TZVLabGroupAnaItem(TResultItems& collection, int catId, int groupId, const QString& analysis)
    : TZVResultItem(collection), CatID(catId), GroupID(groupId), Analysis(analysis)
{
}

TZVLabGroupItem::TZVLabGroupItem(TScopeItems& collection, int catId, int groupId)
    : TZVScopeItem(collection), CatID(catId), GroupID(groupId)
{
    // A group has only result rows, so it is shown without an expander.
    SetHasChildren(false);
    Columns = {{Translated("Sort order"), 100},
               {Translated("Name"), 250},
               {Translated("Result only"), 100},
               {Translated("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_addAnalysis = AddMenuAction(*m_menu, Translated("Add analysis"), "miAddAnalysisToGroup");
    m_editSortOrder = AddMenuAction(*m_menu, Translated("Edit analysis sort order"), "miEditsortorderAnalysis");
    // AddAnalyses refreshes on its own, which is why this item does not use ConnectEdit as the
    // next one does.
    QObject::connect(m_addAnalysis, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddAnalyses(); }); });
    ConnectEdit(m_editSortOrder, m_menu.get(), *this, [this] {
        TZVEditLabGroupSortOrder dialog(GetServerName(), GetSessionTicket(), TZVEditLabGroupSortOrder::MembersOfGroup, GroupID,
                                        Snapin().MainWindow());
        dialog.Load();
        return dialog.exec() == QDialog::Accepted;
    });
    ContextMenu = m_menu.get();
    OnScopeProperties = [this] {
        // The name, description, sort order and image of a group come from the parent's Populate,
        // so it is the parent that must be read again.
        if (TZVLabModule::EditGroup(*this, GroupID, CatID))
            ParentNode(*this).Refresh(); // frees this node: nothing may follow
    };
    OnScopeDelete = [this] { return DeleteGroup(); };
    OnResultDelete = [this](TResultItem& row) { RemoveMember(row); };
}

TZVLabGroupItem::~TZVLabGroupItem() = default;

void TZVLabGroupItem::Populate()
{
    const FacadeDataSet members = Remote(*this).Call(GetSessionTicket(), facade::GetLabGroupAnalyses, GroupID);
    for (members->First(); !members->Eof(); members->Next()) {
        const QString analysis = FieldText(*members, "Analysis");
        auto& row = ResultItems().Add<TZVLabGroupAnaItem>(CatID, GroupID, analysis);
        row.SetText(SortOrderText(members->FieldByName(QStringLiteral("SortOrder")).AsInteger()));
        row.SetSubItems({analysis, YesNo(*members, "ResultOnly"), ReplaceLineBreaks(FieldText(*members, "Description"))});
    }
}

// Appends the chosen analyses at the end of the group. The present members are read from the
// server, not taken from the rows, and serve twice: to find the highest sort order and to tell the
// dialog what is already in the group.
void TZVLabGroupItem::AddAnalyses()
{
    const TRemoteFacade remote = Remote(*this);
    const QString ticket = GetSessionTicket();
    const FacadeDataSet members = remote.Call(ticket, facade::GetLabGroupAnalyses, GroupID);
    // Members with sort orders 1, 2 and 5 give 5, so two added analyses get 6 and 7. An empty
    // group leaves 0 and the first analysis gets 1.
    int highest = 0;
    for (members->First(); !members->Eof(); members->Next())
        highest = std::max(highest, members->FieldByName(QStringLiteral("SortOrder")).AsInteger());
    TZVAddAnaItemList dialog(Snapin().MainWindow());
    dialog.SetCaption(Translated("Add analysis"));
    dialog.SetLabel(Translated("Analysis:"));
    dialog.SetEntries(QStringLiteral("Analysis"), remote.Call(ticket, facade::GetLabAnalyses, CatID), members);
    if (dialog.exec() == QDialog::Accepted) {
        // All chosen analyses are collected in one data set and sent in a single update call. Each
        // row is posted before the next is appended.
        FacadeDataSet added = remote.Call(ticket, facade::NewLabGroupAnalysis);
        int next = highest;
        for (const TNamedId& analysis : dialog.Result()) {
            added->Append();
            added->FieldByName(QStringLiteral("GroupID")).SetAsInteger(GroupID);
            added->FieldByName(QStringLiteral("CatID")).SetAsInteger(CatID);
            added->FieldByName(QStringLiteral("Analysis")).SetAsString(analysis.name);
            // Incremented before use, so the first added row gets a number above the highest one
            // found. The rows are numbered in the order of the dialog's result.
            added->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(++next);
            added->Post();
        }
        remote.Call(ticket, facade::UpdateLabGroupAnalyses, FacadeDelta(*added));
    }
    // Runs after Cancel as well, so the rows then show the members as the server has them now.
    Refresh();
}

bool TZVLabGroupItem::DeleteGroup()
{
    if (!Confirmed(Translated("Do you want to delete group: %1 ?").arg(Text())))
        return false;
    const TRemoteFacade remote = Remote(*this);
    // There is no separate delete call here as there is for registers: the group's row is read by
    // id and its deletion goes through UpdateLabGroups. The outcome is passed on to the caller of
    // OnScopeDelete.
    return DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetLabGroup, GroupID),
                         facade::UpdateLabGroups);
}

// Removes only the membership row of this group; DeleteLabAnalysis, which deletes an analysis from
// the register, is not called.
void TZVLabGroupItem::RemoveMember(const TResultItem& row)
{
    const auto* member = dynamic_cast<const TZVLabGroupAnaItem*>(&row);
    if (!member || !Confirmed(Translated("Do you want to remove analysis: %1 ?").arg(member->Analysis)))
        return;
    const TRemoteFacade remote = Remote(*this);
    // Group, register and analysis name together select the one membership row to delete.
    DeleteOnlyRow(remote, GetSessionTicket(),
                  remote.Call(GetSessionTicket(), facade::GetLabGroupAnalysis, GroupID, CatID, member->Analysis),
                  facade::UpdateLabGroupAnalyses);
    // Refreshes whatever DeleteOnlyRow returned, unlike DeleteType, which refreshes only on true.
    Refresh();
}

} // namespace qor
