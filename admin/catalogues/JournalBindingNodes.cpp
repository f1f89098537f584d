#include "JournalBindingNodes.h"

#include "AdminContactTypeFacade.h"
#include "AdminDiaListFacade.h"
#include "AdminDrawFacade.h"
#include "AdminFacades.h"
#include "AdminHealthIssuesFacade.h"
#include "AdminImages.h"
#include "AdminMeasureFacade.h"
#include "AdminSymbolListFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

namespace contact = AdminContactTypeFacade;
namespace measure = AdminMeasureFacade;
namespace healthissues = AdminHealthIssuesFacade;
namespace dialist = AdminDiaListFacade;
namespace symbols = AdminSymbolListFacade;

QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

int RegisterImage(DataSet& row)
{
    return row.FieldByName(QStringLiteral("Active")).AsBoolean() ? kImageActiveRegister : kImageInactiveRegister;
}

const TJournalBindingKind& MeasureLists()
{
    static const TJournalBindingKind kind = [] {
        const auto text = [](const char* source) { return Translated("TZVMeasureJournalModule", source); };
        TJournalBindingKind kind;
        kind.caption = text("Procedures register");
        kind.rows.columns = {{kind.caption, 250}};
        kind.rows.imageOf = RegisterImage;
        kind.rows.keyField = QStringLiteral("MeasureListID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.createFacade = [](const QString& serverName) { return CoAdminMeasure::CreateRemote(serverName); };
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, measure::GetJournalTypeMeasureLists, journalTypeId);
        };
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int listId) {
            remote.Call(ticket, measure::RemoveJournalTypeMeasureList, listId, journalTypeId);
        };
        kind.newItemName = QStringLiteral("miNewList");
        kind.newItemCaption = text("New procedures register");
        kind.addCaption = text("Add procedures register");
        kind.addLabel = text("Procedures register:");
        kind.removeQuestion = text("Do you want to remove procedures-register: %1 ?");
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return remote.Call(ticket, measure::GetMeasureLists);
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int listId) {
            remote.Call(ticket, measure::AddJournalTypeMeasureList, listId, journalTypeId);
        };
        return kind;
    }();
    return kind;
}

const TJournalBindingKind& HealthIssuesLists()
{
    static const TJournalBindingKind kind = [] {
        const auto text = [](const char* source) { return Translated("TZVHealthIssuesJournalModule", source); };
        TJournalBindingKind kind;
        kind.caption = text("Health issues-register");
        kind.rows.columns = {{kind.caption, 250}};
        kind.rows.imageOf = RegisterImage;
        kind.rows.keyField = QStringLiteral("HealthIssuesListID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.createFacade = [](const QString& serverName) { return CoAdminHealthIssues::CreateRemote(serverName); };
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, healthissues::GetJournalTypeHealthIssuesLists, journalTypeId);
        };
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int listId) {
            remote.Call(ticket, healthissues::RemoveJournalTypeHealthIssuesList, listId, journalTypeId);
        };
        kind.newItemName = QStringLiteral("miNewList");
        kind.newItemCaption = text("New Health issues-register");
        kind.addCaption = text("Add Health issues-register");
        kind.addLabel = text("Health issues-register:");
        kind.removeQuestion = text("Do you want to remove Health issues-register: %1 ?");
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return remote.Call(ticket, healthissues::GetHealthIssuesLists);
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int listId) {
            remote.Call(ticket, healthissues::AddJournalTypeHealthIssuesList, listId, journalTypeId);
        };
        return kind;
    }();
    return kind;
}

const TJournalBindingKind& DiaLists()
{
    static const TJournalBindingKind kind = [] {
        const auto text = [](const char* source) { return Translated("TZVDiaJournalModule", source); };
        TJournalBindingKind kind;
        kind.caption = text("Diagnoses-register");
        kind.rows.columns = {{kind.caption, 250}};
        kind.rows.imageOf = RegisterImage;
        kind.rows.keyField = QStringLiteral("DiaListID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.createFacade = [](const QString& serverName) { return CoAdminDiaList::CreateRemote(serverName); };
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, dialist::GetJournalTypeDiaLists, journalTypeId);
        };
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int listId) {
            remote.Call(ticket, dialist::RemoveJournalTypeDiaList, journalTypeId, listId);
        };
        kind.newItemName = QStringLiteral("miNewList");
        kind.newItemCaption = text("New diagnoses register");
        kind.addCaption = text("Add diagnoses-register");
        kind.addLabel = text("Diagnoses-register:");
        kind.removeQuestion = text("Do you want to delete diagnoses-register %1 ?");
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return remote.Call(ticket, dialist::GetDiaLists);
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int listId) {
            remote.Call(ticket, dialist::AddJournalTypeDiaList, journalTypeId, listId);
        };
        return kind;
    }();
    return kind;
}

// The journal symbols, bound to casebook types through the console's symbol-list facade.
const TAdminCoClass kSymbolRegister{"CoAdminSymbolList", symbols::kClassId, symbols::kCoClass};

const TJournalBindingKind& Symbols()
{
    static const TJournalBindingKind kind = [] {
        const auto text = [](const char* source) { return Translated("TZVSymbolJournalModule", source); };
        TJournalBindingKind kind;
        kind.caption = text("Symbols");
        kind.rows.columns = {{text("Name"), 100}, {text("Description"), 400}};
        kind.rows.rowImage = kImageSymbols;
        kind.rows.keyField = QStringLiteral("SymbolID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.textsOf = [](DataSet& row) {
            return QStringList{row.FieldByName(QStringLiteral("Name")).AsString(),
                               ReplaceLineBreaks(row.FieldByName(QStringLiteral("Description")).AsString())};
        };
        kind.rows.createFacade = [](const QString& serverName) { return TRemoteFacade(kSymbolRegister, serverName); };
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, symbols::GetJournalTypeSymbols, journalTypeId);
        };
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int symbolId) {
            remote.Call(ticket, symbols::RemoveJournalTypeSymbol, journalTypeId, symbolId);
        };
        kind.newItemName = QStringLiteral("miNewSymbol");
        kind.newItemCaption = text("New symbol");
        kind.addCaption = text("Add symbol");
        kind.addLabel = text("Symbols:");
        kind.removeQuestion = text("Do you want to remove symbol: %1 ?");
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return remote.Call(ticket, symbols::ReadSymbols);
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int symbolId) {
            remote.Call(ticket, symbols::AddJournalTypeSymbol, journalTypeId, symbolId);
        };
        return kind;
    }();
    return kind;
}

const TJournalBindingKind& ContactTypes()
{
    static const TJournalBindingKind kind = [] {
        const auto text = [](const char* source) { return Translated("TZVContactModule", source); };
        TJournalBindingKind kind;
        kind.caption = text("Contact types");
        kind.rows.columns = {{kind.caption, 250}, {text("Description"), 250}, {text("Favorite"), 100}};
        kind.rows.rowImage = kImageTerm;
        kind.rows.keyField = QStringLiteral("TermID");
        kind.rows.captionField = QStringLiteral("TermName");
        kind.rows.columnFields = {QStringLiteral("Description"), QStringLiteral("Favorite")};
        kind.rows.createFacade = [](const QString& serverName) { return CoAdminContactType::CreateRemote(serverName); };
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, contact::GetJournalTypeContactTypes, journalTypeId);
        };
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int termId) {
            remote.Call(ticket, contact::RemoveJournalTypeContactType, termId, journalTypeId);
        };
        kind.newItemName = QStringLiteral("miNewContact");
        kind.newItemCaption = text("New contact");
        kind.addCaption = text("Add contact type");
        kind.addLabel = text("Contact types:");
        kind.removeQuestion = text("Do you want to delete contact type %1 ?");
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return remote.Call(ticket, contact::GetContactTypes);
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int termId) {
            remote.Call(ticket, contact::AddJournalTypeContactType, termId, journalTypeId);
        };
        return kind;
    }();
    return kind;
}

// The drawing area's backgrounds, bound to casebook types through the console's drawing facade.
const TAdminCoClass kDrawRegister{"CoAdminDraw", AdminDrawFacade::kClassId, AdminDrawFacade::kCoClass};

const TJournalBindingKind& DrawImages()
{
    static const TJournalBindingKind kind = [] {
        const auto text = [](const char* source) { return Translated("TZVDrawImageModule", source); };
        TJournalBindingKind kind;
        kind.caption = text("Drawing backgrounds");
        kind.rows.columns = {{text("Name"), 250}, {text("Description"), 250}};
        kind.rows.rowImage = -1;
        kind.rows.keyField = QStringLiteral("ImageID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.columnFields = {QStringLiteral("Description")};
        kind.rows.createFacade = [](const QString& serverName) { return TRemoteFacade(kDrawRegister, serverName); };
        kind.rows.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, AdminDrawFacade::GetJournalTypeImages, journalTypeId);
        };
        kind.rows.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int imageId) {
            remote.Call(ticket, AdminDrawFacade::RemoveJournalTypeImage, journalTypeId, imageId);
        };
        kind.newItemName = QStringLiteral("miAddToJournal");
        kind.newItemCaption = text("New");
        kind.addCaption = text("Add image");
        kind.addLabel = text("Images:");
        kind.removeQuestion = text("Do you want to remove image %1 ?");
        kind.readAll = [](const TRemoteFacade& remote, const QString& ticket) {
            return remote.Call(ticket, AdminDrawFacade::GetDrawImages);
        };
        kind.add = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int imageId) {
            remote.Call(ticket, AdminDrawFacade::AddJournalTypeImage, journalTypeId, imageId);
        };
        return kind;
    }();
    return kind;
}

} // namespace

TZVJournalBindingRootItem::TZVJournalBindingRootItem(TScopeItems& collection, const TJournalBindingKind& kind)
    : TZVCatalogueRootItem(collection, kind.rows), m_binding(kind), m_menu(std::make_unique<QMenu>())
{
    SetText(kind.caption);
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    m_new = m_menu->addAction(kind.newItemCaption);
    m_new->setObjectName(kind.newItemName);
    QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddBindings(); }); });
    ContextMenu = m_menu.get();
}

TZVJournalBindingRootItem::~TZVJournalBindingRootItem() = default;

QString TZVJournalBindingRootItem::DeleteQuestion(const QString& caption) const
{
    return m_binding.removeQuestion.arg(caption);
}

void TZVJournalBindingRootItem::AddBindings()
{
    TZVAddItemList dialog(Snapin().MainWindow());
    dialog.SetCaption(m_binding.addCaption);
    dialog.SetLabel(m_binding.addLabel);
    dialog.SetFields(m_binding.rows.captionField, m_binding.rows.keyField);
    const TRemoteFacade remote = m_binding.rows.createFacade(GetServerName());
    dialog.SetEntries(m_binding.readAll(remote, GetSessionTicket()),
                      m_binding.rows.readRows(remote, GetSessionTicket(), JournalTypeID));
    if (dialog.exec() == QDialog::Accepted)
        for (const TNamedId& entry : dialog.Result())
            m_binding.add(remote, GetSessionTicket(), JournalTypeID, entry.id);
    Refresh();
}

TZVMeasureJournalRootItem::TZVMeasureJournalRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, MeasureLists())
{
}

TZVHealthIssuesJournalRootItem::TZVHealthIssuesJournalRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, HealthIssuesLists())
{
}

TZVDiaJournalRootItem::TZVDiaJournalRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, DiaLists())
{
}

TZVSymbolJournalRootItem::TZVSymbolJournalRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, Symbols())
{
}

TZVContactRootItem::TZVContactRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, ContactTypes()), m_rowMenu(std::make_unique<QMenu>())
{
    m_favourite = m_rowMenu->addAction(Translated("TZVContactModule", "Alternate favorite"));
    m_favourite->setObjectName(QStringLiteral("miFavourite"));
    QObject::connect(m_favourite, &QAction::triggered, m_rowMenu.get(), [this] {
        RunShowingFailure([this] {
            const TMenuTag tag = MenuTagOf(m_favourite);
            if (tag.rows.size() == 1)
                AlternateFavourite(dynamic_cast<const TZVCatalogueItem&>(*tag.rows.first()));
        });
    });
    ResultItemsContextMenu = m_rowMenu.get();
}

TZVContactRootItem::~TZVContactRootItem() = default;

void TZVContactRootItem::AlternateFavourite(const TZVCatalogueItem& row)
{
    const TRemoteFacade remote = CoAdminContactType::CreateRemote(GetServerName());
    const FacadeDataSet bound = remote.Call(GetSessionTicket(), contact::GetJournalTypeContactTypes, JournalTypeID);
    for (bound->First(); !bound->Eof(); bound->Next())
        if (bound->FieldByName(QStringLiteral("TermID")).AsInteger() == row.ID()) {
            const bool favourite = bound->FieldByName(QStringLiteral("Favorite")).AsBoolean();
            remote.Call(GetSessionTicket(), contact::SetJournalTypeContactFavorite, row.ID(), JournalTypeID, !favourite);
            break;
        }
    Refresh();
}

TZVJournalDrawImageRootItem::TZVJournalDrawImageRootItem(TScopeItems& collection)
    : TZVJournalBindingRootItem(collection, DrawImages())
{
    SetImageIndex(-1);
    SetOpenImageIndex(-1);
}

} // namespace qor
