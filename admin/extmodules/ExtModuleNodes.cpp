/*
 * Lists the integrated software modules of a server and lets them be created, edited, deleted,
 * imported and exported. Changes follow one path: fetch a data set through the remote facade,
 * alter its row, send the delta to SaveExtModules and refresh the node. TfrmExtModule only
 * collects values; FillDialog() and StoreDialog() carry them between its widgets and the row. The
 * result rows hold just an id and a name, so editing and deleting first fetch the module again by
 * its id.
 */
#include "ExtModuleNodes.h"

#include "AdminExtModuleFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminExtModuleFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVExtModule", text);
}

// Ties a check box of the dialog to its field by a pointer to member. FillDialog() and
// StoreDialog() both walk the table, so a new flag needs an entry here and a box created in the
// constructor, but no change in those two.
struct FlagBox {
    QCheckBox* TfrmExtModule::*box;
    const char* field;
};
const FlagBox kFlagBoxes[] = {{&TfrmExtModule::cbCasebook, "Casebook"},
                              {&TfrmExtModule::cbMywork, "Mywork"},
                              {&TfrmExtModule::cbMinimodule, "Minimodule"},
                              {&TfrmExtModule::cbSendTo, "SendTo"}};

QCheckBox* FlagBoxOf(QWidget* owner, const QString& caption, const char* name)
{
    auto* box = new QCheckBox(caption, owner);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The data set must already stand on the module's row, which is why SaveEdited() calls First()
// before this.
void FillDialog(TfrmExtModule& dialog, const DataSet& module)
{
    dialog.EditName->setText(module.FieldByName(QStringLiteral("Name")).AsString());
    dialog.EditClassID->setText(module.FieldByName(QStringLiteral("ClassID")).AsString());
    dialog.MemoTemplate->setPlainText(module.FieldByName(QStringLiteral("Template")).AsString());
    // For the entry with "SendTo", dialog.*flag.box is dialog.cbSendTo, which gets the value of
    // the field SendTo.
    for (const FlagBox& flag : kFlagBoxes)
        (dialog.*flag.box)->setChecked(module.FieldByName(QString::fromLatin1(flag.field)).AsBoolean());
}

// The dialog's values into the current row, which is being edited or appended.
void StoreDialog(DataSet& module, const TfrmExtModule& dialog)
{
    module.FieldByName(QStringLiteral("Name")).SetAsString(dialog.EditName->text());
    module.FieldByName(QStringLiteral("ClassID")).SetAsString(dialog.EditClassID->text());
    module.FieldByName(QStringLiteral("Template")).SetAsString(dialog.MemoTemplate->toPlainText());
    for (const FlagBox& flag : kFlagBoxes)
        module.FieldByName(QString::fromLatin1(flag.field)).SetAsBoolean((dialog.*flag.box)->isChecked());
    // Posting completes the row, so callers take the delta only after this function.
    module.Post();
}

} // namespace

TfrmExtModule::TfrmExtModule(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmExtModule"))
{
    setWindowTitle(tr("Integrated software"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    // QLineEdit cuts text set by code at this length as well as typed text, so the limit also
    // applies to what FillDialog() puts in.
    EditName->setMaxLength(200);
    EditClassID = new QLineEdit(this);
    EditClassID->setObjectName(QStringLiteral("EditClassID"));
    EditClassID->setMaxLength(100);
    MemoTemplate = new QPlainTextEdit(this);
    MemoTemplate->setObjectName(QStringLiteral("MemoTemplate"));
    MemoTemplate->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cbCasebook = FlagBoxOf(this, tr("Casebook"), "cbCasebook");
    cbMywork = FlagBoxOf(this, tr("My work"), "cbMywork");
    cbMinimodule = FlagBoxOf(this, tr("Minimodule"), "cbMinimodule");
    cbSendTo = FlagBoxOf(this, tr("Send to"), "cbSendTo");

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("ClassID:"), EditClassID);
    fields->addRow(tr("Template:"), MemoTemplate);
    // The empty label puts the boxes in the column of the edit fields.
    for (QCheckBox* box : {cbCasebook, cbMywork, cbMinimodule, cbSendTo})
        fields->addRow(QString(), box);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"), QStringLiteral("btnHelp"),
                                                   QStringLiteral("CancelBtn"));
    layout->addWidget(buttons.box);
    // Callers store nothing unless exec() returns QDialog::Accepted, which accept() produces.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(440, 380);
}

TZVExtModule::TZVExtModule(TZVExtModuleRootItem& node)
    : PopupMenuNew(std::make_unique<QMenu>()), PopupMenuExport(std::make_unique<QMenu>())
{
    PopupMenuNew->setObjectName(QStringLiteral("PopupMenuNew"));
    ActionNewExtModule = PopupMenuNew->addAction(Translated("&New integrated software"));
    ActionNewExtModule->setObjectName(QStringLiteral("ActionNewExtModule"));
    connect(ActionNewExtModule, &QAction::triggered, this, [&node] { node.NewExtModule(); });
    ActionImportExtModule = PopupMenuNew->addAction(Translated("Import"));
    ActionImportExtModule->setObjectName(QStringLiteral("ActionImportExtModule"));
    connect(ActionImportExtModule, &QAction::triggered, this, [&node] { ImportIntoNode(node); });

    PopupMenuExport->setObjectName(QStringLiteral("PopupMenuExport"));
    ActionExportExtModule = PopupMenuExport->addAction(Translated("Export"));
    ActionExportExtModule->setObjectName(QStringLiteral("ActionExportExtModule"));
    connect(ActionExportExtModule, &QAction::triggered, this, [this, &node] {
        // The tag is read when the command runs, so it reflects the rows the menu was opened for.
        // With no row or several rows, nothing is exported.
        const TMenuTag tag = MenuTagOf(ActionExportExtModule);
        if (tag.rows.size() != 1)
            return;
        // The cast gives null for a row of another kind, which is then ignored. The lambda copies
        // the id, so the export doesn't depend on the row object.
        if (const auto* row = dynamic_cast<const TZVExtModuleResultItem*>(tag.rows.first()))
            ExportFromNode(node, [id = row->ExtModuleID()](TFormRegExport& form) { form.ExportExtModule(id); });
    });
}

TZVExtModule::~TZVExtModule() = default;

TZVExtModuleResultItem::TZVExtModuleResultItem(TResultItems& collection, int extModuleId, const QString& name)
    : TZVResultItem(collection), m_extModuleId(extModuleId)
{
    SetText(name);
}

// The module is created before the body runs, because the body takes its menus. The node gets
// plain pointers to them, while the module keeps ownership.
TZVExtModuleRootItem::TZVExtModuleRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVExtModule>(*this))
{
    SetText(Translated("Integrated software"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Name"), 250}};
    ContextMenu = m_module->PopupMenuNew.get();
    ResultItemsContextMenu = m_module->PopupMenuExport.get();
    // No refresh is needed here, as SaveEdited() does it after saving; Delete() only reports
    // success, so its handler below refreshes.
    OnResultProperties = [this](TResultItem& row) {
        if (const auto* module = dynamic_cast<const TZVExtModuleResultItem*>(&row))
            Edit(*module);
    };
    OnResultDelete = [this](TResultItem& row) {
        if (const auto* module = dynamic_cast<const TZVExtModuleResultItem*>(&row); module && Delete(*module))
            Refresh();
    };
}

TZVExtModuleRootItem::~TZVExtModuleRootItem() = default;

void TZVExtModuleRootItem::Populate()
{
    // A failure of this call isn't caught here but passes to the caller of Populate().
    const FacadeDataSet rows = CoAdminExtModule::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetExtModules);
    for (rows->First(); !rows->Eof(); rows->Next())
        ResultItems().Add<TZVExtModuleResultItem>(rows->FieldByName(QStringLiteral("ExtModuleID")).AsInteger(),
                                                  rows->FieldByName(QStringLiteral("Name")).AsString());
}

void TZVExtModuleRootItem::NewExtModule()
{
    try {
        TfrmExtModule dialog(Snapin().MainWindow());
        // The dialog comes before the first call to the server, so a cancel leaves nothing to
        // undo.
        if (dialog.exec() != QDialog::Accepted)
            return;
        const TRemoteFacade remote = CoAdminExtModule::CreateRemote(GetServerName());
        const FacadeDataSet module = remote.Call(GetSessionTicket(), facade::GetNewExtModules);
        // StoreDialog() writes to the current row, so the new one has to be appended first.
        module->Append();
        StoreDialog(*module, dialog);
        remote.Call(GetSessionTicket(), facade::SaveExtModules, FacadeDelta(*module));
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// Wraps SaveEdited() so that a failure at any of its steps, from fetching to refreshing, is shown
// instead of leaving the event handler.
void TZVExtModuleRootItem::Edit(const TZVExtModuleResultItem& row)
{
    try {
        SaveEdited(row.ExtModuleID());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

bool TZVExtModuleRootItem::Delete(const TZVExtModuleResultItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to delete external module %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    try {
        const TRemoteFacade remote = CoAdminExtModule::CreateRemote(GetServerName());
        const FacadeDataSet module = remote.Call(GetSessionTicket(), facade::GetExtModule, row.ExtModuleID());
        // If the module is gone by now, for example deleted from another console, the result is
        // false and the handler doesn't refresh.
        if (module->RecordCount() != 1)
            return false;
        module->First();
        // This removes the row only from the local data set; the server learns of it through the
        // delta sent next.
        module->Delete();
        remote.Call(GetSessionTicket(), facade::SaveExtModules, FacadeDelta(*module));
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

// Loads the module afresh, so the dialog starts from the stored values and not from the list.
// Exceptions pass to Edit().
void TZVExtModuleRootItem::SaveEdited(int extModuleId)
{
    const TRemoteFacade remote = CoAdminExtModule::CreateRemote(GetServerName());
    const FacadeDataSet module = remote.Call(GetSessionTicket(), facade::GetExtModule, extModuleId);
    if (module->RecordCount() != 1)
        return;
    module->First();
    TfrmExtModule dialog(Snapin().MainWindow());
    FillDialog(dialog, *module);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Edit mode starts only after OK and must precede StoreDialog(), which sets fields and posts.
    // On a cancel the fetched copy is simply dropped.
    module->Edit();
    StoreDialog(*module, dialog);
    remote.Call(GetSessionTicket(), facade::SaveExtModules, FacadeDelta(*module));
    // The name may have changed, and the list shows it.
    Refresh();
}

} // namespace qor
