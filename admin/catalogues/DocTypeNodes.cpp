/*
 * Lists the document templates as rows of one catalogue node and creates, edits, exports and
 * imports them. Editing copies a stored row into a plain value struct for the dialog and, after
 * OK, writes the struct back and sends the row's delta. A new template takes the same way from the
 * dialog on, with a row appended to a set from the server. ValuesOf and WriteValues are the two
 * directions of that copy and have to cover the same fields.
 */
#include "DocTypeNodes.h"

#include "AdminDocTypeFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditDocType.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminDocTypeFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVDocTypeModule", text);
}

TRemoteFacade Remote(const QString& serverName)
{
    return CoAdminDocType::CreateRemote(serverName);
}

// Shared by reference and built once, on the first call, so the column titles and the refusal
// message keep the language in force at that time.
const TCatalogueKind& DocTypes()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("DocTypeID");
        kind.captionField = QStringLiteral("Name");
        kind.columnFields = {QStringLiteral("Description")};
        kind.createFacade = Remote;
        // The key of the node is ignored: the templates form one flat list that does not depend on
        // a parent id.
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int) {
            return remote.Call(ticket, facade::GetDocTypes);
        };
        kind.readRow = [](const TRemoteFacade& remote, const QString& ticket, int docTypeId) {
            return remote.Call(ticket, facade::GetDocType, docTypeId);
        };
        kind.update = [](const TRemoteFacade& remote, const QString& ticket, DataSet& row) {
            remote.Call(ticket, facade::UpdateDocTypes, FacadeDelta(row));
        };
        kind.edit = [](TZVCatalogueRootItem& node, int docTypeId) {
            // A failure while the template is read, edited or stored is shown; the rows stay.
            return Shown([&] { return static_cast<TZVDocTypeRootItem&>(node).EditDocType(docTypeId); });
        };
        kind.refusedMessage = Translated("Could not remove, template is in use.");
        return kind;
    }();
    return kind;
}

TNamedIds NamedIds(DataSet& rows, const char* nameField, const char* keyField)
{
    return NamedIdsOf(rows, QString::fromLatin1(nameField), QString::fromLatin1(keyField));
}

// An empty text is stored as null, not as an empty string.
void SetTextOrNull(Field& field, const QString& text)
{
    if (text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

// Id 0 stands for "none chosen" in the dialog's values and is stored as null, so that no row
// refers to an id 0.
void SetIdOrNull(Field& field, int id)
{
    if (id == 0)
        field.Clear();
    else
        field.SetAsInteger(id);
}

// Reads the row the cursor stands on. A field added here also needs a line in WriteValues,
// otherwise a change made in the dialog is not stored.
TDocTypeValues ValuesOf(DataSet& row)
{
    const auto text = [&row](const char* field) { return row.FieldByName(QString::fromLatin1(field)).AsString(); };
    const auto flag = [&row](const char* field) { return row.FieldByName(QString::fromLatin1(field)).AsBoolean(); };
    const auto id = [&row](const char* field) { return row.FieldByName(QString::fromLatin1(field)).AsInteger(); };
    TDocTypeValues values;
    values.name = text("Name");
    values.description = text("Description");
    values.type = text("Type");
    values.direction = text("Direction");
    values.signWanted = flag("SignWanted");
    values.docWatch = flag("DocWatch");
    values.tbValidated = flag("TBValidated");
    values.tbConfirmed = flag("TBConfirmed");
    values.tbAnswered = flag("TBAnswered");
    values.tbAddressed = flag("TBAddressed");
    values.showAddressDlg = flag("ShowAddressDlg");
    values.docName = text("DocName");
    values.headingId = id("HeadingID");
    values.doneBefore = id("DoneBefore");
    values.docFormId = id("DocFormID");
    values.inputType = id("InputType");
    return values;
}

// An optional field of a new template is left out when empty or 0; one of a stored template is
// cleared then.
void WriteValues(DataSet& row, const TDocTypeValues& values, bool isNew)
{
    // The return type is spelled out because a lambda would otherwise return a Field by value, and
    // the setters would work on a copy.
    const auto field = [&row](const char* name) -> Field& { return row.FieldByName(QString::fromLatin1(name)); };
    // The fields written directly are set for new and stored templates alike, and an empty name is
    // written as an empty string, not as null.
    field("Name").SetAsString(values.name);
    field("Direction").SetAsString(values.direction);
    field("SignWanted").SetAsBoolean(values.signWanted);
    field("DocWatch").SetAsBoolean(values.docWatch);
    field("Type").SetAsString(values.type);
    field("TBValidated").SetAsBoolean(values.tbValidated);
    field("TBConfirmed").SetAsBoolean(values.tbConfirmed);
    field("TBAnswered").SetAsBoolean(values.tbAnswered);
    field("TBAddressed").SetAsBoolean(values.tbAddressed);
    field("ShowAddressDlg").SetAsBoolean(values.showAddressDlg);
    // With an empty description a new row's field is not touched at all, while a stored row's
    // field is cleared, so that text removed in the dialog also disappears from the template.
    const auto text = [&](const char* name, const QString& value) {
        if (!isNew || !value.isEmpty())
            SetTextOrNull(field(name), value);
    };
    // The same rule for ids. Heading 0 on a stored template that had heading 12 clears the field;
    // on a new template the field is skipped.
    const auto id = [&](const char* name, int value) {
        if (!isNew || value != 0)
            SetIdOrNull(field(name), value);
    };
    text("DocName", values.docName);
    text("Description", values.description);
    id("HeadingID", values.headingId);
    id("DoneBefore", values.doneBefore);
    id("DocFormID", values.docFormId);
    // Does not go through the lambda above: a value of 0 clears the field even in a new row.
    SetIdOrNull(field("InputType"), values.inputType);
}

} // namespace

// Fills the form and heading choices of the dialog. It lies outside the unnamed namespace and
// takes server and ticket as arguments, so it works without a node.
void FillDocTypeLists(TfrmDocType& dialog, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade remote = Remote(serverName);
    dialog.SetForms(NamedIds(*remote.Call(ticket, facade::GetDocForms), "FormName", "DocFormID"));
    dialog.SetHeadings(NamedIds(*remote.Call(ticket, facade::GetDocHeadings), "TermName", "TermID"));
}

TZVDocTypeRootItem::TZVDocTypeRootItem(TScopeItems& collection)
    : TZVCatalogueRootItem(collection, DocTypes()), m_menu(std::make_unique<QMenu>())
{
    SetText(Translated("Document templates"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    m_new = AddMenuAction(*m_menu, Translated("New document template"), "miNewDocType");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "Export1");
    m_import = AddMenuAction(*m_menu, Translated("Import"), "Import1");
    // The menu is the connection's context, which ties the lambda and its node pointer to the
    // lifetime of the menu the node owns.
    QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewDocType(); }); });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] {
        RunShowingFailure([this] {
            ExportChosenRows(*this, Translated("Select document templates"), Translated("Document templates"),
                             &TFormRegExport::ExportDocTypes);
        });
    });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
}

// Defaulted where QMenu is complete, as the unique_ptr to the menu requires.
TZVDocTypeRootItem::~TZVDocTypeRootItem() = default;

QString TZVDocTypeRootItem::DeleteQuestion(const QString& caption) const
{
    return Translated("Do you want to delete document template: %1 ?").arg(caption);
}

// Returns true only after the changed row has been sent. Cancelling gives false, and a failed
// server call leaves by exception, which the kind's edit function catches and shows.
bool TZVDocTypeRootItem::EditDocType(int docTypeId)
{
    TfrmDocType dialog(Snapin().MainWindow());
    // The choices go in before SetValues, whose values name the form and the heading by id.
    FillDocTypeLists(dialog, GetServerName(), GetSessionTicket());
    const TRemoteFacade remote = Remote(GetServerName());
    const FacadeDataSet row = remote.Call(GetSessionTicket(), facade::GetDocType, docTypeId);
    // Any count other than one ends the edit without a dialog, for instance 0 when the template
    // has been deleted since the list was read.
    if (row->RecordCount() != 1)
        return false;
    row->First();
    dialog.SetValues(ValuesOf(*row));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The row read before the dialog opened is the one changed, so the delta is built against the
    // values the user was shown. Post has to come before the delta is taken.
    row->Edit();
    WriteValues(*row, dialog.Values(), false);
    row->Post();
    remote.Call(GetSessionTicket(), facade::UpdateDocTypes, FacadeDelta(*row));
    return true;
}

void TZVDocTypeRootItem::NewDocType()
{
    TfrmDocType dialog(Snapin().MainWindow());
    // No SetValues here: the dialog opens with its own defaults, and just the choices are loaded.
    FillDocTypeLists(dialog, GetServerName(), GetSessionTicket());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = Remote(GetServerName());
    // The row set is fetched after OK, so cancelling costs no more than the reading of the two
    // lists.
    const FacadeDataSet row = remote.Call(GetSessionTicket(), facade::NewDocType);
    row->Append();
    // True marks a new row: empty optional texts and ids are left out instead of being cleared.
    WriteValues(*row, dialog.Values(), true);
    row->Post();
    remote.Call(GetSessionTicket(), facade::UpdateDocTypes, FacadeDelta(*row));
    // The new template appears by reading the list again; after an edit this method's counterpart
    // just reports true and leaves the display to its caller.
    Refresh();
}

} // namespace qor
