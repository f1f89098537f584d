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

// The texts of a binding node, translated in the context of its data module.
struct TBindingTexts {
    const char* context;
    const char* caption;
    const char* newItemName;
    const char* newItemCaption;
    const char* addCaption;
    const char* addLabel;
    const char* removeQuestion; // with the row's caption
};

// What a binding node asks of its facade: the type's entries, every entry, and the operations
// that add and remove a pair, with the casebook type's id first or second.
struct TBindingOperations {
    const TAdminCoClass& coClass;
    const FacadeOp<FacadeDataSet(int)>& bound;
    const FacadeOp<FacadeDataSet()>& all;
    const FacadeOp<void(int, int)>& add;
    const FacadeOp<void(int, int)>& remove;
    bool typeFirst;
};

void CallPair(const TRemoteFacade& remote, const QString& ticket, const FacadeOp<void(int, int)>& change, bool typeFirst,
              int journalTypeId, int id)
{
    if (typeFirst)
        remote.Call(ticket, change, journalTypeId, id);
    else
        remote.Call(ticket, change, id, journalTypeId);
}

TJournalBindingKind BindingKind(const TBindingTexts& texts, const TBindingOperations& operations)
{
    const auto text = [&texts](const char* source) { return Translated(texts.context, source); };
    TJournalBindingKind kind;
    kind.caption = text(texts.caption);
    kind.newItemName = QLatin1String(texts.newItemName);
    kind.newItemCaption = text(texts.newItemCaption);
    kind.addCaption = text(texts.addCaption);
    kind.addLabel = text(texts.addLabel);
    kind.removeQuestion = text(texts.removeQuestion);
    const TAdminCoClass& coClass = operations.coClass;
    kind.rows.createFacade = [&coClass](const QString& serverName) { return TRemoteFacade(coClass, serverName); };
    kind.rows.readRows = [&bound = operations.bound](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
        return remote.Call(ticket, bound, journalTypeId);
    };
    kind.rows.remove = [&remove = operations.remove, typeFirst = operations.typeFirst](const TRemoteFacade& remote,
                                                                                       const QString& ticket, int journalTypeId,
                                                                                       int id) {
        CallPair(remote, ticket, remove, typeFirst, journalTypeId, id);
    };
    kind.readAll = [&all = operations.all](const TRemoteFacade& remote, const QString& ticket) {
        return remote.Call(ticket, all);
    };
    kind.add = [&add = operations.add, typeFirst = operations.typeFirst](const TRemoteFacade& remote, const QString& ticket,
                                                                         int journalTypeId, int id) {
        CallPair(remote, ticket, add, typeFirst, journalTypeId, id);
    };
    return kind;
}

// A register catalogue: one column of the node's caption, the register's name and state image.
TJournalBindingKind RegisterBindingKind(const TBindingTexts& texts, const TBindingOperations& operations, const char* keyField)
{
    TJournalBindingKind kind = BindingKind(texts, operations);
    kind.rows.columns = {{kind.caption, 250}};
    kind.rows.imageOf = RegisterImage;
    kind.rows.keyField = QLatin1String(keyField);
    kind.rows.captionField = QStringLiteral("Name");
    return kind;
}

const TJournalBindingKind& MeasureLists()
{
    static const TJournalBindingKind kind = RegisterBindingKind(
        {"TZVMeasureJournalModule", "Procedures register", "miNewList", "New procedures register", "Add procedures register",
         "Procedures register:", "Do you want to remove procedures-register: %1 ?"},
        {kAdminMeasureClass, measure::GetJournalTypeMeasureLists, measure::GetMeasureLists, measure::AddJournalTypeMeasureList,
         measure::RemoveJournalTypeMeasureList, false},
        "MeasureListID");
    return kind;
}

const TJournalBindingKind& HealthIssuesLists()
{
    static const TJournalBindingKind kind = RegisterBindingKind(
        {"TZVHealthIssuesJournalModule", "Health issues-register", "miNewList", "New Health issues-register",
         "Add Health issues-register", "Health issues-register:", "Do you want to remove Health issues-register: %1 ?"},
        {kAdminHealthIssuesClass, healthissues::GetJournalTypeHealthIssuesLists, healthissues::GetHealthIssuesLists,
         healthissues::AddJournalTypeHealthIssuesList, healthissues::RemoveJournalTypeHealthIssuesList, false},
        "HealthIssuesListID");
    return kind;
}

const TJournalBindingKind& DiaLists()
{
    static const TJournalBindingKind kind =
        RegisterBindingKind({"TZVDiaJournalModule", "Diagnoses-register", "miNewList", "New diagnoses register",
                             "Add diagnoses-register", "Diagnoses-register:", "Do you want to delete diagnoses-register %1 ?"},
                            {kAdminDiaListClass, dialist::GetJournalTypeDiaLists, dialist::GetDiaLists,
                             dialist::AddJournalTypeDiaList, dialist::RemoveJournalTypeDiaList, true},
                            "DiaListID");
    return kind;
}

// The journal symbols, bound to casebook types through the console's symbol-list facade.
const TAdminCoClass kSymbolRegister{"CoAdminSymbolList", symbols::kClassId, symbols::kCoClass};

const TJournalBindingKind& Symbols()
{
    static const TJournalBindingKind kind = [] {
        TJournalBindingKind kind = BindingKind({"TZVSymbolJournalModule", "Symbols", "miNewSymbol", "New symbol", "Add symbol",
                                                "Symbols:", "Do you want to remove symbol: %1 ?"},
                                               {kSymbolRegister, symbols::GetJournalTypeSymbols, symbols::ReadSymbols,
                                                symbols::AddJournalTypeSymbol, symbols::RemoveJournalTypeSymbol, true});
        const auto text = [](const char* source) { return Translated("TZVSymbolJournalModule", source); };
        kind.rows.columns = {{text("Name"), 100}, {text("Description"), 400}};
        kind.rows.rowImage = kImageSymbols;
        kind.rows.keyField = QStringLiteral("SymbolID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.textsOf = [](DataSet& row) {
            return QStringList{row.FieldByName(QStringLiteral("Name")).AsString(),
                               ReplaceLineBreaks(row.FieldByName(QStringLiteral("Description")).AsString())};
        };
        return kind;
    }();
    return kind;
}

const TJournalBindingKind& ContactTypes()
{
    static const TJournalBindingKind kind = [] {
        TJournalBindingKind kind = BindingKind({"TZVContactModule", "Contact types", "miNewContact", "New contact",
                                                "Add contact type", "Contact types:", "Do you want to delete contact type %1 ?"},
                                               {kAdminContactTypeClass, contact::GetJournalTypeContactTypes,
                                                contact::GetContactTypes, contact::AddJournalTypeContactType,
                                                contact::RemoveJournalTypeContactType, false});
        const auto text = [](const char* source) { return Translated("TZVContactModule", source); };
        kind.rows.columns = {{kind.caption, 250}, {text("Description"), 250}, {text("Favorite"), 100}};
        kind.rows.rowImage = kImageTerm;
        kind.rows.keyField = QStringLiteral("TermID");
        kind.rows.captionField = QStringLiteral("TermName");
        kind.rows.columnFields = {QStringLiteral("Description"), QStringLiteral("Favorite")};
        return kind;
    }();
    return kind;
}

// The drawing area's backgrounds, bound to casebook types through the console's drawing facade.
const TAdminCoClass kDrawRegister{"CoAdminDraw", AdminDrawFacade::kClassId, AdminDrawFacade::kCoClass};

const TJournalBindingKind& DrawImages()
{
    static const TJournalBindingKind kind = [] {
        TJournalBindingKind kind = BindingKind({"TZVDrawImageModule", "Drawing backgrounds", "miAddToJournal", "New", "Add image",
                                                "Images:", "Do you want to remove image %1 ?"},
                                               {kDrawRegister, AdminDrawFacade::GetJournalTypeImages,
                                                AdminDrawFacade::GetDrawImages, AdminDrawFacade::AddJournalTypeImage,
                                                AdminDrawFacade::RemoveJournalTypeImage, true});
        const auto text = [](const char* source) { return Translated("TZVDrawImageModule", source); };
        kind.rows.columns = {{text("Name"), 250}, {text("Description"), 250}};
        kind.rows.rowImage = -1;
        kind.rows.keyField = QStringLiteral("ImageID");
        kind.rows.captionField = QStringLiteral("Name");
        kind.rows.columnFields = {QStringLiteral("Description")};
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

TZVDiaJournalRootItem::TZVDiaJournalRootItem(TScopeItems& collection) : TZVJournalBindingRootItem(collection, DiaLists()) {}

TZVSymbolJournalRootItem::TZVSymbolJournalRootItem(TScopeItems& collection) : TZVJournalBindingRootItem(collection, Symbols()) {}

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
