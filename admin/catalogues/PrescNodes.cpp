/*
 * Fills the drug form and drug register nodes from the server and carries out their edits and
 * deletes. A Populate reads a data set, sorts it and adds one item per record, which keeps the
 * record's id for later calls. Edits share one path: RecordToEdit supplies the record, a dialog
 * loads and stores it, and after Post its delta goes to the matching update operation. A saved
 * edit is followed by a refresh, while a confirmed delete of a form or drug takes out just its
 * row.
 */
#include "PrescNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminPrescListFacade.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditPresc.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "RegisterDialogs.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminPrescListFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVPrescModule", text);
}

TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminPrescList::CreateRemote(node.GetServerName());
}

QString FieldText(DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field)).AsString();
}

// The one record read, or a new row appended for id 0.
FacadeDataSet RecordToEdit(const TRemoteFacade& remote, const QString& ticket, int id, const FacadeOp<FacadeDataSet()>& fresh,
                           const FacadeOp<FacadeDataSet(int)>& read)
{
    // Id 0 stands for a record that is not stored yet, so fresh takes no id and read does.
    // EditForm(0) calls NewPrescForm and appends a row; EditForm(7) calls GetPrescForm with 7 and
    // opens that row for editing.
    FacadeDataSet record = id == 0 ? remote.Call(ticket, fresh) : remote.Call(ticket, read, id);
    if (id == 0)
        record->Append();
    else {
        // Edit works on the current row, so the cursor is put on the record first.
        record->First();
        record->Edit();
    }
    return record;
}

} // namespace

TZVPrescFormRootItem::TZVPrescFormRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Drug forms"));
    SetImageIndex(kImageActiveRegister);
    SetOpenImageIndex(kImageActiveRegister);
    Columns = {{Translated("Form abbreviation"), 130}, {Translated("Form singular"), 250}, {Translated("Form plural"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newForm = AddMenuAction(*m_menu, Translated("New form"), "miNewForm");
    // The menu is the context object of the connection, so the connection ends when the menu is
    // destroyed. The node owns the menu, and the captured this is therefore not called after the
    // node is gone.
    QObject::connect(m_newForm, &QAction::triggered, m_menu.get(), [this] {
        RunShowingFailure([this] {
            if (EditForm(0))
                Refresh();
        });
    });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) { FormProperties(row); };
    OnResultDelete = [this](TResultItem& row) { DeleteForm(row); };
}

// Defined here because the header only forward-declares QMenu, and unique_ptr needs the complete
// type to delete it.
TZVPrescFormRootItem::~TZVPrescFormRootItem() = default;

void TZVPrescFormRootItem::Populate()
{
    const FacadeDataSet forms = Remote(*this).Call(GetSessionTicket(), facade::GetPrescForms);
    forms->SetSort(QStringLiteral("Form ASC"));
    for (forms->First(); !forms->Eof(); forms->Next()) {
        // The record id goes into the item; FormProperties and DeleteForm read it back through
        // ID().
        auto& row = ResultItems().Add<TZVCatalogueItem>(forms->FieldByName(QStringLiteral("PrescFormID")).AsInteger());
        row.SetText(FieldText(*forms, "Form"));
        // Together with the caption these fill the three Columns of the constructor, so the order
        // here must follow the order there.
        row.SetSubItems({FieldText(*forms, "FormSingular"), FieldText(*forms, "FormPlural")});
        row.SetImageIndex(-1);
    }
}

bool TZVPrescFormRootItem::EditForm(int prescFormId)
{
    const TRemoteFacade remote = Remote(*this);
    FacadeDataSet form = RecordToEdit(remote, GetSessionTicket(), prescFormId, facade::NewPrescForm, facade::GetPrescForm);
    TZVEditPrescForm dialog(Snapin().MainWindow());
    dialog.LoadRow(*form);
    // Cancel leaves before Post and the update call, so nothing is sent to the server, not even
    // for a newly appended row.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*form);
    // Post completes the edit in the local data set; the delta is taken after it so that it holds
    // the dialog's values.
    form->Post();
    remote.Call(GetSessionTicket(), facade::UpdatePrescForms, FacadeDelta(*form));
    return true;
}

void TZVPrescFormRootItem::FormProperties(TResultItem& row)
{
    // A row of another type is ignored, and a cancelled dialog causes no refresh.
    if (auto* form = dynamic_cast<TZVCatalogueItem*>(&row); form && EditForm(form->ID()))
        Refresh();
}

void TZVPrescFormRootItem::DeleteForm(TResultItem& row)
{
    auto* form = dynamic_cast<TZVCatalogueItem*>(&row);
    // The cast is tested first, so a row of another type returns without the question being asked.
    if (!form || ShowMessageDlg(Translated("Do you want to delete form: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                                mbYesNo) != mrYes)
        return;
    const TRemoteFacade remote = Remote(*this);
    bool deleted = false;
    // An EOleException from the read or the update is answered with the message, and the return
    // keeps the row. Other exception types pass on to the caller.
    try {
        deleted = DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetPrescForm, form->ID()),
                                facade::UpdatePrescForms);
    } catch (const EOleException&) {
        ShowMessageDlg(Translated("Selected drug form is in use and can not be deleted."), MsgDlgType::mtError, mbOK);
        return;
    }
    // The row goes only after DeleteOnlyRow has reported success, so the view does not run ahead
    // of the server.
    if (deleted)
        ResultItems().Remove(row);
}

// The last argument creates a register: id 0 makes EditPrescReg append a new record. The lambda
// captures nothing and gets server name and ticket when it is called.
TZVPrescRegRootItem::TZVPrescRegRootItem(TScopeItems& collection)
    : TZVRegisterListRootItem(
          collection, Translated("Drug registers"), {{Translated("Name"), 250}, {Translated("Description"), 450}},
          [](const QString& serverName, const QString& ticket) { return EditPrescReg(0, serverName, ticket); })
{
}

void TZVPrescRegRootItem::Populate()
{
    const FacadeDataSet registers = Remote(*this).Call(GetSessionTicket(), facade::GetPrescRegs);
    registers->SetSort(QStringLiteral("Name ASC"));
    for (registers->First(); !registers->Eof(); registers->Next()) {
        auto& node = ScopeItems().Add<TZVPrescRegItem>(registers->FieldByName(QStringLiteral("PrescRegID")).AsInteger());
        node.SetText(FieldText(*registers, "Name"));
        // The flag only changes how the node is shown; an inactive register gets a node like an
        // active one.
        ShowRegisterState(node, registers->FieldByName(QStringLiteral("Active")).AsBoolean());
        node.SetSubItems({ReplaceLineBreaks(FieldText(*registers, "Description"))});
    }
}

// Takes server name and ticket as arguments because it belongs to no node: the root passes id 0
// for a new register, and RegisterProperties passes its own id.
bool EditPrescReg(int prescRegId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade remote = CoAdminPrescList::CreateRemote(serverName);
    FacadeDataSet reg = RecordToEdit(remote, ticket, prescRegId, facade::NewPrescReg, facade::GetPrescReg);
    TZVEditRegName dialog;
    dialog.setWindowTitle(Translated("Drugregister properties"));
    dialog.LoadRow(*reg);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*reg);
    reg->Post();
    remote.Call(ticket, facade::UpdatePrescRegs, FacadeDelta(*reg));
    return true;
}

TZVPrescRegItem::TZVPrescRegItem(TScopeItems& collection, int prescRegId) : TZVScopeItem(collection), m_prescRegId(prescRegId)
{
    SetHasChildren(true);
    Columns = {{Translated("Drug"), 250}, {Translated("Strength"), 100}, {Translated("Form"), 100}, {Translated("Package"), 100}};
    m_menu = std::make_unique<QMenu>();
    m_newDrug = AddMenuAction(*m_menu, Translated("New drug"), "miNewDrug");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExport");
    QObject::connect(m_newDrug, &QAction::triggered, m_menu.get(), [this] {
        RunShowingFailure([this] {
            if (EditDrug(0))
                Refresh();
        });
    });
    // The export form is supplied by ExportFromNode; the inner lambda only tells it which register
    // to export.
    QObject::connect(m_export, &QAction::triggered, m_menu.get(),
                     [this] { ExportFromNode(*this, [this](TFormRegExport& form) { form.ExportPrescReg(m_prescRegId); }); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) { DrugProperties(row); };
    OnResultDelete = [this](TResultItem& row) { DeleteDrug(row); };
    OnScopeProperties = [this] { RegisterProperties(); };
    // The result is handed back to the caller, which learns from it whether the node is to go;
    // DeleteRegister does not remove the node itself.
    OnScopeDelete = [this] { return DeleteRegister(); };
}

TZVPrescRegItem::~TZVPrescRegItem() = default;

void TZVPrescRegItem::Populate()
{
    // The register id limits the drugs to this register, unlike the form list, which is read
    // whole.
    const FacadeDataSet drugs = Remote(*this).Call(GetSessionTicket(), facade::GetPrescItems, m_prescRegId);
    drugs->SetSort(QStringLiteral("Name ASC"));
    for (drugs->First(); !drugs->Eof(); drugs->Next()) {
        auto& row = ResultItems().Add<TZVCatalogueItem>(drugs->FieldByName(QStringLiteral("PrescItemID")).AsInteger());
        row.SetText(FieldText(*drugs, "Name"));
        row.SetSubItems({FieldText(*drugs, "Strength"), FieldText(*drugs, "Form"), FieldText(*drugs, "Package")});
        row.SetImageIndex(kImageDrug);
    }
}

bool TZVPrescRegItem::EditDrug(int prescItemId)
{
    const TRemoteFacade remote = Remote(*this);
    FacadeDataSet drug = RecordToEdit(remote, GetSessionTicket(), prescItemId, facade::NewPrescItem, facade::GetPrescItem);
    TZVEditPrescRegItem dialog(Snapin().MainWindow());
    // The forms are read anew for each dialog and set before LoadRow, so the choices are there
    // when the drug's own form is loaded.
    dialog.SetForms(*remote.Call(GetSessionTicket(), facade::GetPrescForms));
    dialog.LoadRow(*drug);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*drug);
    // This ties a new drug to the register, and an existing one gets the id of the register it is
    // edited under. It has to come before Post, while the row is still being edited.
    drug->FieldByName(QStringLiteral("PrescRegID")).SetAsInteger(m_prescRegId);
    drug->Post();
    remote.Call(GetSessionTicket(), facade::UpdatePrescItems, FacadeDelta(*drug));
    return true;
}

void TZVPrescRegItem::DrugProperties(TResultItem& row)
{
    if (auto* drug = dynamic_cast<TZVCatalogueItem*>(&row); drug && EditDrug(drug->ID()))
        Refresh();
}

void TZVPrescRegItem::DeleteDrug(TResultItem& row)
{
    auto* drug = dynamic_cast<TZVCatalogueItem*>(&row);
    if (!drug || ShowMessageDlg(Translated("Do you want to delete drug: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                                mbYesNo) != mrYes)
        return;
    const TRemoteFacade remote = Remote(*this);
    // The record is read again by id and then deleted through the update operation. If a call
    // throws, the exception passes on and the row stays.
    if (DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetPrescItem, drug->ID()),
                      facade::UpdatePrescItems))
        ResultItems().Remove(row);
}

void TZVPrescRegItem::RegisterProperties()
{
    // Name, state and description of this node are set by the parent's Populate, so the parent is
    // refreshed and not this node. A parent that is no TZVScopeItem is left alone.
    if (EditPrescReg(m_prescRegId, GetServerName(), GetSessionTicket()))
        if (auto* root = dynamic_cast<TZVScopeItem*>(Parent()))
            root->Refresh();
}

bool TZVPrescRegItem::DeleteRegister()
{
    // Any answer but Yes returns false, and the server is not called.
    if (ShowMessageDlg(Translated("Do you want to delete register: %1 ?").arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return false;
    const TRemoteFacade remote = Remote(*this);
    return DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetPrescReg, m_prescRegId),
                         facade::UpdatePrescRegs);
}

} // namespace qor
