/*
 * Shows the keywords bound to one casebook type as catalogue rows and changes that subset on the
 * server. A shared catalogue description gives the base class the columns, fields and the read and
 * remove calls, while the node adds the menu and two ways of adding. Both ways end in
 * AddJournalTypeKeyword with JournalTypeID, which must be set before a command runs. Picked
 * keywords are followed by a full refresh, whereas a newly created one has its row appended at
 * once.
 */
#include "KeywordSubsetNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminJournalTypeKeywordFacade.h"
#include "AdminTermFacade.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditTerm.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"
#include "TermModule.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminJournalTypeKeywordFacade;

namespace {

// Handed to both the term picker and the term editor, so that picked and newly created keywords
// share one usage.
constexpr int kKeywordUsage = 4;

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVCBKeywordsModule", text);
}

TRemoteFacade Remote(const QString& serverName)
{
    return CoAdminJournalTypeKeyword::CreateRemote(serverName);
}

const TCatalogueKind& SubsetKeywords()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // column captions are translated at that moment and do not follow a later change of language.
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("TermID");
        kind.captionField = QStringLiteral("TermName");
        kind.columnFields = {QStringLiteral("Description")};
        kind.createFacade = Remote;
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, facade::GetJournalTypeKeywords, journalTypeId);
        };
        kind.remove = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId, int termId) {
            remote.Call(ticket, facade::RemoveJournalTypeKeyword, journalTypeId, termId);
        };
        return kind;
    }();
    return kind;
}

} // namespace

TZVCBKeywordRootItem::TZVCBKeywordRootItem(TScopeItems& collection) : TZVCatalogueRootItem(collection, SubsetKeywords())
{
    SetText(Translated("Keywords"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    m_menu = std::make_unique<QMenu>();
    m_addKeyword = m_menu->addAction(Translated("Add keyword"));
    m_addKeyword->setObjectName(QStringLiteral("miAddKeyword"));
    m_addNewKeyword = m_menu->addAction(Translated("Add new keyword"));
    m_addNewKeyword->setObjectName(QStringLiteral("miAddNewKeyword"));
    // The menu is the context object of the connection. The node owns the menu, so the captured
    // node pointer is not used after the node is gone.
    QObject::connect(m_addKeyword, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddKeywords(); }); });
    QObject::connect(m_addNewKeyword, &QAction::triggered, m_menu.get(),
                     [this] { RunShowingFailure([this] { AddNewKeyword(); }); });
    m_menu->addSeparator();
    m_export = m_menu->addAction(Translated("Export"));
    m_export->setObjectName(QStringLiteral("miExport"));
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] {
        // The id is copied when the item is triggered, because JournalTypeID is still 0 while the
        // constructor runs.
        ExportFromNode(
            *this, [id = JournalTypeID](TFormRegExport& form) { form.ExportJournalTypeKeywords(id); }, MsgDlgType::mtError);
    });
    m_import = m_menu->addAction(Translated("Import"));
    m_import->setObjectName(QStringLiteral("miImport"));
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this, JournalTypeID); });
    ContextMenu = m_menu.get();
}

TZVCBKeywordRootItem::~TZVCBKeywordRootItem() = default;

QString TZVCBKeywordRootItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to remove keyword %1 from subset?").arg(caption);
}

void TZVCBKeywordRootItem::AddKeywords()
{
    const FacadeDataSet subset = Remote(GetServerName()).Call(GetSessionTicket(), facade::GetJournalTypeKeywords, JournalTypeID);
    TNamedIds chosen;
    for (subset->First(); !subset->Eof(); subset->Next())
        chosen.append({subset->FieldByName(QStringLiteral("TermName")).AsString(),
                       subset->FieldByName(QStringLiteral("TermID")).AsInteger()});
    // The list goes in filled with the present subset and is then what the loop below adds from. A
    // false result leaves both server and rows untouched.
    if (!SelectTerms(GetSessionTicket(), GetServerName(), chosen, kKeywordUsage))
        return;
    for (const TNamedId& keyword : chosen)
        Remote(GetServerName()).Call(GetSessionTicket(), facade::AddJournalTypeKeyword, JournalTypeID, keyword.id);
    Refresh();
}

void TZVCBKeywordRootItem::AddNewKeyword()
{
    TZVEditTerm editor(Snapin().MainWindow());
    editor.Initialize(GetSessionTicket(), GetServerName(), kKeywordUsage, 0);
    // A save made while the editor is open arrives here, so the keyword joins even if the dialog
    // is then cancelled.
    editor.SetAfterSave([this](int termId) { AddKeywordToSubset(termId); });
    if (editor.exec() == QDialog::Accepted)
        AddKeywordToSubset(editor.TermID());
    RefreshKeywordFolder(*this, editor);
}

// A keyword the editor reports twice (saved, then closed with OK) joins once.
void TZVCBKeywordRootItem::AddKeywordToSubset(int termId)
{
    // Zero means that no term was stored; it is also the id given to the editor for a new keyword.
    if (termId == 0)
        return;
    for (int row = 0; row < ResultItems().Count(); ++row)
        if (const auto* item = dynamic_cast<const TZVCatalogueItem*>(&ResultItems().At(row)); item && item->ID() == termId)
            return;
    // The term is read before the binding is written, so a read that throws leaves the subset
    // unchanged.
    const FacadeDataSet term =
        CoAdminTerm::CreateRemote(GetServerName()).Call(GetSessionTicket(), AdminTermFacade::GetTerm, termId);
    Remote(GetServerName()).Call(GetSessionTicket(), facade::AddJournalTypeKeyword, JournalTypeID, termId);
    AddRows(*term);
    // The new row is expected last: with three rows, index 2 is selected. The count check keeps
    // the index from becoming -1.
    if (ResultItems().Count() > 0)
        ResultItems().At(ResultItems().Count() - 1).Select();
}

} // namespace qor
