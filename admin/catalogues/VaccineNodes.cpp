/*
 * Lists vaccines in two nodes of one class, the active ones in the main node and the rest in its
 * "Inactive" child. Both read the same full list from the server and keep their share according to
 * m_inactive. Editing takes a record from the server into the dialog, writes it back as a delta
 * after OK and reads the node again. Deleting asks first and uses the same update call.
 */
#include "VaccineNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminVaccineFacade.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditVaccine.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminVaccineFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TdmVacc", text);
}

} // namespace

TVaccineRootItem::TVaccineRootItem(TScopeItems& collection, bool inactive) : TZVScopeItem(collection), m_inactive(inactive)
{
    SetText(inactive ? Translated("Inactive") : Translated("Vaccines"));
    const int image = inactive ? kImageInactiveRegister : kImageActiveRegister;
    SetImageIndex(image);
    SetOpenImageIndex(image);
    // The main node is marked as having children before Populate adds the "Inactive" one; that
    // child gets none.
    SetHasChildren(!inactive);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newVaccine = AddMenuAction(*m_menu, Translated("New vaccine"), "miNewVaccine");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExport");
    m_import = AddMenuAction(*m_menu, Translated("Import"), "miImport");
    QObject::connect(m_newVaccine, &QAction::triggered, m_menu.get(), [this] { EditVaccine(0); });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(),
                     [this] { ExportFromNode(*this, [](TFormRegExport& form) { form.ExportVaccines(); }); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) {
        // Result rows arrive as the general type, and a row of another class is ignored because it
        // has no vaccine id.
        if (auto* vaccine = dynamic_cast<TZVCatalogueItem*>(&row))
            EditVaccine(vaccine->ID());
    };
    OnResultDelete = [this](TResultItem& row) { DeleteVaccine(row); };
}

TVaccineRootItem::~TVaccineRootItem() = default;

void TVaccineRootItem::Populate()
{
    // Without this test each "Inactive" node would add one more below itself.
    if (!m_inactive)
        ScopeItems().Add<TVaccineRootItem>(true);
    const FacadeDataSet vaccines = CoAdminVaccine::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetVaccines);
    for (vaccines->First(); !vaccines->Eof(); vaccines->Next()) {
        // Skips the other node's share. In the main node m_inactive is false, so an inactive
        // vaccine compares false == false and is passed over, while an active one is shown; in the
        // "Inactive" node it is the other way round.
        if (vaccines->FieldByName(QStringLiteral("Active")).AsBoolean() == m_inactive)
            continue;
        auto& row = ResultItems().Add<TZVCatalogueItem>(vaccines->FieldByName(QStringLiteral("VaccineID")).AsInteger());
        row.SetText(vaccines->FieldByName(QStringLiteral("Name")).AsString());
        row.SetSubItems({ReplaceLineBreaks(vaccines->FieldByName(QStringLiteral("Description")).AsString())});
        row.SetImageIndex(ImageIndex());
    }
}

// An id of 0 means a new vaccine. The whole course runs inside RunShowingFailure, and the return
// on Cancel leaves just the lambda, before anything is posted or sent.
void TVaccineRootItem::EditVaccine(int vaccineId)
{
    RunShowingFailure([&] {
        const TRemoteFacade remote = CoAdminVaccine::CreateRemote(GetServerName());
        TfrmVaccine dialog(Snapin().MainWindow());
        dialog.SetTerms(*remote.Call(GetSessionTicket(), facade::GetVaccineAdministrations),
                        *remote.Call(GetSessionTicket(), facade::GetVaccineLocations));
        FacadeDataSet vaccine = vaccineId == 0 ? remote.Call(GetSessionTicket(), facade::NewVaccine)
                                               : remote.Call(GetSessionTicket(), facade::GetVaccine, vaccineId);
        // The record is put into insert or edit state before the dialog opens, because StoreRow
        // writes into it and Post then completes the change that FacadeDelta sends. A new vaccine
        // starts out active.
        if (vaccineId == 0) {
            vaccine->Append();
            vaccine->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        } else {
            vaccine->First();
            vaccine->Edit();
        }
        dialog.LoadRow(*vaccine);
        if (dialog.exec() != QDialog::Accepted)
            return;
        dialog.StoreRow(*vaccine);
        vaccine->Post();
        remote.Call(GetSessionTicket(), facade::UpdateVaccines, FacadeDelta(*vaccine));
        Refresh();
    });
}

// The class of the row is tested before the question, so a foreign row brings up no dialog. The
// record is read afresh for the deletion, and the list is read again only if DeleteOnlyRow reports
// success; an exception passes on to the caller.
void TVaccineRootItem::DeleteVaccine(TResultItem& row)
{
    auto* vaccine = dynamic_cast<TZVCatalogueItem*>(&row);
    if (!vaccine || ShowMessageDlg(Translated("Do you want to delete vaccine: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                                   mbYesNo) != mrYes)
        return;
    const TRemoteFacade remote = CoAdminVaccine::CreateRemote(GetServerName());
    if (DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetVaccine, vaccine->ID()),
                      facade::UpdateVaccines))
        Refresh();
}

} // namespace qor
