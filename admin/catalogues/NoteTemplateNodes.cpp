/*
 * Shows the note templates of one casebook type as rows and edits them in a separate editor
 * dialog. The editor holds the template and its terms as two datasets, which are filled before it
 * opens and sent together in one call after OK. Creating and editing differ only in where these
 * datasets come from; ShowAndSave does the rest. Both catch failures and show them, so a caller
 * learns only whether something was saved.
 */
#include "NoteTemplateNodes.h"

#include "AdminCBTemplateFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSet.h"
#include "EditCBTemplate.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminCBTemplateFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVCBTemplateModule", text);
}

void ShowError(const std::exception& failure)
{
    ShowMessageDlg(FailureText(failure), MsgDlgType::mtError, mbOK);
}

// A dataset in editing mode is posted before it travels.
void PostPending(DataSet& rows)
{
    if (rows.State() != DataSetState::Browse)
        rows.Post();
}

// No update function is set: a changed template is written by ShowAndSave, together with its
// terms.
const TCatalogueKind& NoteTemplates()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Note templates"), 250}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("TemplateID");
        kind.captionField = QStringLiteral("TemplateName");
        kind.createFacade = [](const QString& serverName) { return CoAdminCBTemplate::CreateRemote(serverName); };
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, facade::GetCBTemplates, journalTypeId);
        };
        kind.readRow = [](const TRemoteFacade& remote, const QString& ticket, int templateId) {
            return remote.Call(ticket, facade::GetCBTemplate, templateId);
        };
        // The unnamed argument is not needed, as the template id alone identifies what to delete.
        kind.remove = [](const TRemoteFacade& remote, const QString& ticket, int, int templateId) {
            remote.Call(ticket, facade::DeleteCBTemplate, templateId);
        };
        // The cast holds because only TZVCBTemplateRootItem passes this file-local table to the
        // base class.
        kind.edit = [](TZVCatalogueRootItem& node, int templateId) {
            return static_cast<TZVCBTemplateRootItem&>(node).EditTemplate(templateId);
        };
        return kind;
    }();
    return kind;
}

} // namespace

TZVCBTemplateRootItem::TZVCBTemplateRootItem(TScopeItems& collection) : TZVCatalogueRootItem(collection, NoteTemplates())
{
    SetText(Translated("Note templates"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    m_menu = std::make_unique<QMenu>();
    m_newTemplate = m_menu->addAction(Translated("New note template"));
    m_newTemplate->setObjectName(QStringLiteral("miNewTemplate"));
    // Needs no RunShowingFailure, because NewTemplate catches and shows its own errors.
    QObject::connect(m_newTemplate, &QAction::triggered, m_menu.get(), [this] { NewTemplate(); });
    m_import = m_menu->addAction(Translated("Import"));
    m_import->setObjectName(QStringLiteral("miImport"));
    // JournalTypeID is read at the click, so a value set after construction counts.
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this, JournalTypeID); });
    ContextMenu = m_menu.get();
    m_rowMenu = std::make_unique<QMenu>();
    AddRowExport(*m_rowMenu, *this, [](TFormRegExport& form, int templateId) { form.ExportNoteTemplate(templateId); });
    ResultItemsContextMenu = m_rowMenu.get();
}

TZVCBTemplateRootItem::~TZVCBTemplateRootItem() = default;

QString TZVCBTemplateRootItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to delete template %1 ?").arg(caption);
}

// The caller must have set Template and TemplateTerms, which are dereferenced after OK. Errors
// from the dialog's preparation or the facade pass on to the caller's catch.
bool TZVCBTemplateRootItem::ShowAndSave(TZVEditCBTemplate& editor)
{
    // Ticket and server name go in before Prepare, so the editor is complete when it starts its
    // own work.
    editor.SessionTicket = GetSessionTicket();
    editor.ServerName = GetServerName();
    editor.Prepare();
    if (editor.exec() != QDialog::Accepted)
        return false;
    PostPending(*editor.Template);
    PostPending(*editor.TemplateTerms);
    CoAdminCBTemplate::CreateRemote(GetServerName())
        .Call(GetSessionTicket(), facade::UpdateCBTemplate, *editor.Template, *editor.TemplateTerms);
    return true;
}

void TZVCBTemplateRootItem::NewTemplate()
{
    // Declared outside the try because it is used again after the catch.
    TZVEditCBTemplate editor(Snapin().MainWindow());
    try {
        const TRemoteFacade remote = CoAdminCBTemplate::CreateRemote(GetServerName());
        editor.Template = remote.Call(GetSessionTicket(), facade::NewCBTemplate);
        // The new row exists only in the local dataset. It is posted with its casebook type before
        // the dialog opens, and Cancel drops it with the editor.
        editor.Template->Append();
        editor.Template->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(JournalTypeID);
        editor.Template->Post();
        editor.TemplateTerms = remote.Call(GetSessionTicket(), facade::NewCBTemplateTerms);
        if (ShowAndSave(editor))
            Refresh();
    } catch (const std::exception& failure) {
        ShowError(failure);
    }
    // Reached after OK, Cancel and a caught failure alike.
    editor.RefreshKeywordFolders(*this);
}

// Does not refresh the node itself; true tells the caller that the template was saved, while
// Cancel and a failure already shown both give false.
bool TZVCBTemplateRootItem::EditTemplate(int templateId)
{
    try {
        TZVEditCBTemplate editor(Snapin().MainWindow());
        const TRemoteFacade remote = CoAdminCBTemplate::CreateRemote(GetServerName());
        editor.Template = remote.Call(GetSessionTicket(), facade::GetCBTemplate, templateId);
        editor.TemplateTerms = remote.Call(GetSessionTicket(), facade::GetCBTemplateTerms, templateId);
        return ShowAndSave(editor);
    } catch (const std::exception& failure) {
        ShowError(failure);
        return false;
    }
}

} // namespace qor
