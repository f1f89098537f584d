/*
 * Fills the console's terminology branch with one folder per named term usage and runs the term
 * list inside each folder. The usages come from the server, while TermKind supplies the columns,
 * texts and server calls that the catalogue base class works with. An active folder and its
 * "Inactive" child share one class and differ in the read call, the menu and whether they add a
 * child. Edits pass through EditTerm, which opens the editor, adds a row for a new term and lets
 * the editor refresh the node. Failures there are shown to the user and do not reach the caller.
 */
#include "TermModule.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminRoutines.h"
#include "AdminTermFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditTerm.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

namespace qor {

namespace facade = AdminTermFacade;

namespace {

// The context string is part of the lookup key for translations; when no translation matches, Qt
// returns the English text itself.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVTermModule", text);
}

// The flag affects nothing but the server call in readRows. Columns, editing, updating and
// questions are the same for active and inactive terms.
TCatalogueKind TermKind(bool active)
{
    TCatalogueKind kind;
    kind.columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    kind.rowImage = kImageTerm;
    kind.keyField = QStringLiteral("TermID");
    kind.captionField = QStringLiteral("TermName");
    kind.columnFields = {QStringLiteral("Description")};
    kind.createFacade = [](const QString& serverName) { return CoAdminTerm::CreateRemote(serverName); };
    kind.readRows = [active](const TRemoteFacade& remote, const QString& ticket, int usageId) {
        return remote.Call(ticket, active ? facade::GetTerms : facade::GetInactiveTerms, usageId);
    };
    kind.readRow = [](const TRemoteFacade& remote, const QString& ticket, int termId) {
        return remote.Call(ticket, facade::GetTerm, termId);
    };
    kind.update = [](const TRemoteFacade& remote, const QString& ticket, DataSet& row) {
        remote.Call(ticket, facade::UpdateTerms, FacadeDelta(row));
    };
    // The unchecked cast holds because both kinds go only to constructors of TZVTermRootItem and
    // its subclass. Giving a kind from here to another node class would make it undefined
    // behaviour.
    kind.edit = [](TZVCatalogueRootItem& node, int termId) { return static_cast<TZVTermRootItem&>(node).EditTerm(termId); };
    kind.deleteQuestion = Translated("Do you want to delete %1 %2 ?");
    kind.inactivateQuestion = Translated("Term %1 %2 is in use. Do you want to inactivate the term ?");
    kind.inUseMessage = Translated("Term %1 %2 is in use and can not be deleted.");
    return kind;
}

const TCatalogueKind& ActiveTerms()
{
    // Built on the first call and kept until the program ends, so the translated texts in it stay
    // in the language that was set at that moment.
    static const TCatalogueKind kind = TermKind(true);
    return kind;
}

const TCatalogueKind& InactiveTerms()
{
    static const TCatalogueKind kind = TermKind(false);
    return kind;
}

// The usages whose folder offers "Export terminology".
bool IsExportableUsage(int termUsageId)
{
    // Both ends of a pair belong to the range: 23 lies in 20 to 25 and is accepted, 5 lies between
    // 4 and 6 and is not. A single usage is written as a pair of equal numbers.
    constexpr std::pair<int, int> kExportable[] = {{1, 4},   {6, 9},   {11, 12}, {15, 15}, {18, 18},
                                                   {20, 25}, {29, 41}, {46, 48}, {50, 50}};
    return std::any_of(std::begin(kExportable), std::end(kExportable),
                       [termUsageId](const auto& range) { return termUsageId >= range.first && termUsageId <= range.second; });
}

// The keyword-type usages with their definitions and values, any other usage its terms.
void ExportUsage(TFormRegExport& form, int termUsageId)
{
    // Each usage named here also lies in a range of IsExportableUsage, which is what enables the
    // menu entry. Usage 23 gets its own export, while 24, in the same range, falls to
    // ExportTerms(24).
    switch (termUsageId) {
    case 4:
        return form.ExportKeywords();
    case 6:
        return form.ExportPatientCodeSystems();
    case 11:
        return form.ExportUserCodeSystems();
    case 15:
        return form.ExportMeasurements();
    case 23:
        return form.ExportAddressCodeSystems();
    case 39:
        return form.ExportUnitCodeSystems();
    default:
        return form.ExportTerms(termUsageId);
    }
}

} // namespace

void BuildTermUsageFolders(const QString& serverName, const QString& ticket, TScopeItems& collection)
{
    const FacadeDataSet usages = CoAdminTerm::CreateRemote(serverName).Call(ticket, facade::GetTermUsages);
    // Names are collected for every usage before the first folder is added, so an exception from
    // TermUsageName leaves the collection as it was.
    QList<std::pair<QString, int>> folders;
    for (usages->First(); !usages->Eof(); usages->Next()) {
        const int id = usages->FieldByName(QStringLiteral("TermUsageID")).AsInteger();
        folders.append({TermUsageName(id), id});
    }
    // Lower-casing both names makes the order ignore case, and the stable sort keeps usages with
    // equal names in the server's order.
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first.toLower(), b.first.toLower()) < 0;
    });
    for (const auto& [name, id] : folders)
        if (!name.isEmpty())
            collection.Add<TZVTermRootItem>(id, name);
}

void RefreshKeywordFolder(TZVScopeItem& node, const TZVEditTerm& termEditor)
{
    constexpr int kKeywordUsage = 4;
    try {
        TScopeItem* above = &node;
        // The walk stops early when a parent is missing. A null result passes through the casts
        // below as null, so a node that sits too high in the tree leads to no refresh and no
        // error.
        for (int level = 0; level < 3 && above; ++level)
            above = above->Parent();
        auto* server = dynamic_cast<TZVScopeItem*>(above);
        auto* terminology = server ? dynamic_cast<TZVScopeItem*>(server->FindChild(QStringLiteral("Terminology"))) : nullptr;
        if (auto* folder = terminology ? dynamic_cast<TZVScopeItem*>(terminology->FindChild(TermUsageName(kKeywordUsage)))
                                       : nullptr)
            termEditor.RefreshAfterEdit(folder, true, true);
    } catch (const std::exception&) {
        // The folder is refreshed when it can be; what was stored stays either way.
    }
}

// The protected constructor runs first and sets usage and images; the menu is made here, so the
// "Inactive" folder has none and its ActionNewTerm returns null.
TZVTermRootItem::TZVTermRootItem(TScopeItems& collection, int termUsageId, const QString& termUsageName)
    : TZVTermRootItem(collection, ActiveTerms(), termUsageId, termUsageName)
{
    SetText(termUsageName);
    SetHasChildren(true);
    m_menu = std::make_unique<QMenu>();
    m_newTerm = m_menu->addAction(Translated("New term"));
    m_newTerm->setObjectName(QStringLiteral("NyTerm1"));
    // The menu is the context object of the connection and belongs to the node, so handlers that
    // capture this are disconnected when the node goes.
    QObject::connect(m_newTerm, &QAction::triggered, m_menu.get(), [this] { EditTerm(0); });
    QAction* exportTerms = AddMenuAction(*m_menu, Translated("Export terminology"), "ExportTerminology");
    exportTerms->setEnabled(IsExportableUsage(termUsageId));
    QObject::connect(exportTerms, &QAction::triggered, m_menu.get(), [this] {
        ExportFromNode(
            *this, [this](TFormRegExport& form) { ExportUsage(form, m_termUsageId); }, MsgDlgType::mtError);
    });
    ContextMenu = m_menu.get();
}

TZVTermRootItem::TZVTermRootItem(TScopeItems& collection, const TCatalogueKind& kind, int termUsageId,
                                 const QString& termUsageName)
    : TZVCatalogueRootItem(collection, kind), m_termUsageId(termUsageId), m_termUsageName(termUsageName)
{
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
}

TZVTermRootItem::~TZVTermRootItem() = default;

void TZVTermRootItem::Populate()
{
    TZVCatalogueRootItem::Populate();
    ScopeItems().Add<TZVInactiveTerm>(m_termUsageId, m_termUsageName);
}

// The result is set as soon as the dialog closes. A failure while opening the editor therefore
// gives false, but one while adding the row or refreshing after OK is shown and still gives true.
bool TZVTermRootItem::EditTerm(int termId)
{
    bool accepted = false;
    try {
        TZVEditTerm editor(Snapin().MainWindow());
        editor.Initialize(GetSessionTicket(), GetServerName(), m_termUsageId, termId);
        editor.SetAfterSave([this](int savedId) { AddTermRow(savedId); });
        accepted = editor.exec() == QDialog::Accepted;
        if (termId == 0 && accepted)
            AddTermRow(editor.TermID());
        editor.RefreshAfterEdit(this, termId == 0, true);
    } catch (const std::exception& failure) {
        ShowMessageDlg(FailureText(failure), MsgDlgType::mtError, mbOK);
    }
    return accepted;
}

void TZVTermRootItem::AddTermRow(int termId)
{
    // The term is read back by its id instead of being taken from the editor, so the row shows
    // what the server stored. A term that is not found adds nothing.
    const FacadeDataSet term = CoAdminTerm::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetTerm, termId);
    term->First();
    if (term->Eof() || !term->FieldByName(QStringLiteral("Active")).AsBoolean())
        return;
    AddRows(*term);
    if (ScopeItems().Count() > 0)
        ScopeItems().At(0).SetImageIndex(kImageActiveRegister);
    ResultItems().At(ResultItems().Count() - 1).Select();
}

TZVInactiveTerm::TZVInactiveTerm(TScopeItems& collection, int termUsageId, const QString& termUsageName)
    : TZVTermRootItem(collection, InactiveTerms(), termUsageId, termUsageName)
{
    SetText(Translated("Inactive"));
}

// Goes straight to the catalogue class, past TZVTermRootItem::Populate, which would put another
// "Inactive" below this one, and so on at every level.
void TZVInactiveTerm::Populate()
{
    TZVCatalogueRootItem::Populate();
}

} // namespace qor
