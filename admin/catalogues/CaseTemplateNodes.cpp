/*
 * Describes the case template catalogue to the shared catalogue node and gives that node its two
 * menus. Loading, listing and deleting run in the base class, which calls the lambdas set here
 * with the node's JournalTypeID as key. The description has no edit function, so the base installs
 * no properties handler, and its own remove function makes the base skip deletion by reading and
 * updating a record.
 */
#include "CaseTemplateNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminOccasionTemplateFacade.h"
#include "NodeExchange.h"
#include "RegExport.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminOccasionTemplateFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVCaseTemplateModule", text);
}

const TCatalogueKind& CaseTemplates()
{
    // Built on the first call and kept until the program ends, because each node holds only a
    // reference to it. The captions are therefore translated once, at that first call.
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Case templates"), 250}, {Translated("Description"), 250}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("OccasionTemplateID");
        kind.captionField = QStringLiteral("Name");
        kind.columnFields = {QStringLiteral("Description")};
        kind.createFacade = [](const QString& serverName) { return CoAdminOccasionTemplate::CreateRemote(serverName); };
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, facade::GetOccasionTemplates, journalTypeId);
        };
        kind.remove = [](const TRemoteFacade& remote, const QString& ticket, int, int templateId) {
            remote.Call(ticket, facade::DeleteOccasionTemplate, templateId);
        };
        // The remove function reports a failure by throwing; DeleteRow catches that and shows the
        // text in a box of this type instead of the default error box.
        kind.deleteFailureType = MsgDlgType::mtCustom;
        return kind;
    }();
    return kind;
}

} // namespace

TZVCaseTemplateRootItem::TZVCaseTemplateRootItem(TScopeItems& collection) : TZVCatalogueRootItem(collection, CaseTemplates())
{
    SetText(Translated("Case templates"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    m_menu = std::make_unique<QMenu>();
    m_import = m_menu->addAction(Translated("Import"));
    m_import->setObjectName(QStringLiteral("miImport"));
    // JournalTypeID is read when the command runs, not here, so it can be set after construction.
    // The menu is the connection's context, so the handler goes when the node's menu goes.
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this, JournalTypeID); });
    ContextMenu = m_menu.get();
    m_rowMenu = std::make_unique<QMenu>();
    AddRowExport(*m_rowMenu, *this,
                 [this](TFormRegExport& form, int occasionTemplateId) { form.ExportCaseTemplate(occasionTemplateId); });
    ResultItemsContextMenu = m_rowMenu.get();
}

TZVCaseTemplateRootItem::~TZVCaseTemplateRootItem() = default;

QString TZVCaseTemplateRootItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to delete template: %1 ?").arg(caption);
}

} // namespace qor
