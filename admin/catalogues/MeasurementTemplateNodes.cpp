/*
 * Shows the measurement templates of one casebook type as rows and writes each template together
 * with its ordered terms. A shared table of functions gives the catalogue base class its reading
 * and updating, and sends editing back to this class's own dialog. Creating and editing prepare
 * the row differently but end in the same Save, which writes the template first because the term
 * rows need its id. The casebook type must be set before the node is read or a template is added,
 * as it starts at 0.
 */
#include "MeasurementTemplateNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminMeasurementTemplateFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditMeasurementTemplate.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace qor {

namespace facade = AdminMeasurementTemplateFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVMeasurementTemplate", text);
}

TRemoteFacade Remote(const QString& serverName)
{
    return CoAdminMeasurementTemplate::CreateRemote(serverName);
}

// Built on first use and shared by all nodes of this class. The column titles are translated at
// that moment, so a translator installed later does not change them.
const TCatalogueKind& Templates()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("MeasurementTemplateID");
        kind.captionField = QStringLiteral("Name");
        kind.columnFields = {QStringLiteral("Description")};
        kind.createFacade = Remote;
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int journalTypeId) {
            return remote.Call(ticket, facade::GetMeasurementTemplates, journalTypeId);
        };
        kind.readRow = [](const TRemoteFacade& remote, const QString& ticket, int templateId) {
            return remote.Call(ticket, facade::GetMeasurementTemplate, templateId);
        };
        kind.update = [](const TRemoteFacade& remote, const QString& ticket, DataSet& row) {
            remote.Call(ticket, facade::UpdateMeasurementTemplates, FacadeDelta(row));
        };
        // The cast holds because this table is local to the file and only
        // TMesasurementTemplateRootItem hands it to the base class.
        kind.edit = [](TZVCatalogueRootItem& node, int templateId) {
            return static_cast<TMesasurementTemplateRootItem&>(node).EditTemplate(templateId);
        };
        return kind;
    }();
    return kind;
}

// The terms of the rows; with activeOnly those whose term is still active.
TNamedIds TermsOf(DataSet& rows, bool activeOnly)
{
    // With activeOnly false the condition short-circuits and Active is not read, so such rows need
    // not carry that field. The order of the rows is kept.
    TNamedIds terms;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!activeOnly || rows.FieldByName(QStringLiteral("Active")).AsBoolean())
            terms.append({rows.FieldByName(QStringLiteral("TermName")).AsString(),
                          rows.FieldByName(QStringLiteral("TermID")).AsInteger()});
    return terms;
}

} // namespace

TMesasurementTemplateRootItem::TMesasurementTemplateRootItem(TScopeItems& collection)
    : TZVCatalogueRootItem(collection, Templates()), m_menu(std::make_unique<QMenu>()), m_rowMenu(std::make_unique<QMenu>())
{
    SetText(Translated("Measurement templates"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    m_new = m_menu->addAction(Translated("New measurement template"));
    m_new->setObjectName(QStringLiteral("miNew"));
    m_import = m_menu->addAction(Translated("Import"));
    m_import->setObjectName(QStringLiteral("Import1"));
    QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewTemplate(); }); });
    // The lambda reads m_journalTypeId at the click; at construction it is still 0.
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this, m_journalTypeId); });
    ContextMenu = m_menu.get();
    AddRowExport(*m_rowMenu, *this, [](TFormRegExport& form, int templateId) { form.ExportMeasurementTemplate(templateId); });
    ResultItemsContextMenu = m_rowMenu.get();
}

TMesasurementTemplateRootItem::~TMesasurementTemplateRootItem() = default;

QString TMesasurementTemplateRootItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to delete template %1 ?").arg(caption);
}

void TMesasurementTemplateRootItem::NewTemplate()
{
    const TRemoteFacade remote = Remote(GetServerName());
    TZVEditMeasurementTemplate dialog(Snapin().MainWindow());
    // Offers every term the facade returns, without filtering on Active.
    dialog.SetAllTerms(TermsOf(*remote.Call(GetSessionTicket(), facade::GetMeasurementTerms), false));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The row is fetched only after OK, so Cancel leaves nothing to undo. Append puts it in the
    // state in which Save can write its fields.
    const FacadeDataSet row = remote.Call(GetSessionTicket(), facade::NewMeasurementTemplate);
    row->Append();
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_journalTypeId);
    Save(dialog, *row, true);
    Refresh();
}

bool TMesasurementTemplateRootItem::EditTemplate(int templateId)
{
    const TRemoteFacade remote = Remote(GetServerName());
    TZVEditMeasurementTemplate dialog(Snapin().MainWindow());
    dialog.SetAllTerms(TermsOf(*remote.Call(GetSessionTicket(), facade::GetMeasurementTerms), false));
    // Inactive terms are not preselected, and Save replaces the whole list. With stored terms 3, 5
    // and 8, of which 5 is inactive, the dialog shows 3 and 8; OK stores 3 with Sortorder 0 and 8
    // with 1, even if only the name was changed.
    dialog.SetSelectedTerms(TermsOf(*remote.Call(GetSessionTicket(), facade::GetTemplateTerms, templateId), true));
    const FacadeDataSet row = remote.Call(GetSessionTicket(), facade::GetMeasurementTemplate, templateId);
    // A template deleted in the meantime gives no row; the dialog then does not open and the
    // caller learns that nothing was saved.
    if (row->RecordCount() != 1)
        return false;
    row->First();
    dialog.EditName->setText(row->FieldByName(QStringLiteral("Name")).AsString());
    dialog.MemoDescription->setPlainText(row->FieldByName(QStringLiteral("Description")).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    row->Edit();
    Save(dialog, *row, false);
    return true;
}

// Expects a row already in append or edit mode, since it writes the fields at once and posts.
// Facade errors pass on to the caller.
void TMesasurementTemplateRootItem::Save(const TZVEditMeasurementTemplate& dialog, DataSet& templateRow, bool isNew)
{
    const TRemoteFacade remote = Remote(GetServerName());
    templateRow.FieldByName(QStringLiteral("Name")).SetAsString(dialog.EditName->text());
    const QString description = dialog.MemoDescription->toPlainText();
    Field& descriptionField = templateRow.FieldByName(QStringLiteral("Description"));
    // An emptied description is cleared to null in an existing row; in a new row the field is
    // simply left unwritten.
    if (!description.isEmpty())
        descriptionField.SetAsString(description);
    else if (!isNew)
        descriptionField.Clear();
    templateRow.Post();
    const int savedId = remote.Call(GetSessionTicket(), facade::UpdateMeasurementTemplates, FacadeDelta(templateRow));
    // A new row does not know its id until the server has stored it, so the id comes from the
    // update's result; an existing row carries its own.
    const int templateId = isNew ? savedId : templateRow.FieldByName(QStringLiteral("MeasurementTemplateID")).AsInteger();

    // The stored terms, inactive ones too, are replaced by the chosen ones in their order.
    const FacadeDataSet terms = remote.Call(GetSessionTicket(), facade::GetTemplateTerms, templateId);
    // Each Delete lowers the count, which ends the loop; going to the last row each time avoids
    // relying on where Delete leaves the cursor.
    while (terms->RecordCount() > 0) {
        terms->Last();
        terms->Delete();
    }
    const TNamedIds chosen = dialog.SelectedTerms();
    for (int position = 0; position < chosen.size(); ++position) {
        terms->Append();
        terms->FieldByName(QStringLiteral("MeasurementTemplateID")).SetAsInteger(templateId);
        terms->FieldByName(QStringLiteral("TermID")).SetAsInteger(chosen[position].id);
        terms->FieldByName(QStringLiteral("Sortorder")).SetAsInteger(position);
        terms->Post();
    }
    // Deletions and additions travel in one delta, so the facade gets the whole exchange of terms
    // in a single call.
    remote.Call(GetSessionTicket(), facade::UpdateTemplateTerms, FacadeDelta(*terms));
}

} // namespace qor
