/*
 * Shows the short dosage expressions of a server below one tree node and lets the user create,
 * change, delete, export and import them. Populate lists the expressions as result rows; a row's
 * text, the short dosage, is the key by which DosageProperties and DeleteDosage fetch the
 * expression again. New and changed expressions both pass through SavingShowingRefusal, which runs
 * the dialog in EditDosage and refreshes the node after a save. The node holds no dosage data of
 * its own between these calls.
 */
#include "DrugDosageNodes.h"

#include "AdminDrugDosageFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditDosage.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace qor {

namespace facade = AdminDrugDosageFacade;

namespace {

// Texts are looked up under the context TZVDrugDosageModule, which differs from the name of the
// node class. Under a context without entries, Qt hands back the English source text.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVDrugDosageModule", text);
}

TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminDrugDosage::CreateRemote(node.GetServerName());
}

} // namespace

TZVDrugDosageRootItem::TZVDrugDosageRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Shortdosage expressions"));
    SetImageIndex(kImageActiveRegister);
    SetOpenImageIndex(kImageActiveRegister);
    Columns = {{Translated("Shortdosage"), 100}, {Translated("Dosage text"), 400}};
    m_menu = std::make_unique<QMenu>();
    m_newDosage = AddMenuAction(*m_menu, Translated("New dosage"), "miNewDosage");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExport");
    m_import = AddMenuAction(*m_menu, Translated("Import"), "miImport");
    // The menu is the context object of these connections and a member of the node, so they end
    // with it and the captured this stays valid for as long as an action can fire.
    QObject::connect(m_newDosage, &QAction::triggered, m_menu.get(),
                     [this] { RunShowingFailure([this] { SavingShowingRefusal(QString()); }); });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(),
                     [this] { ExportFromNode(*this, [](TFormRegExport& form) { form.ExportDrugDosages(); }); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) { DosageProperties(row); };
    OnResultDelete = [this](TResultItem& row) { DeleteDosage(row); };
}

TZVDrugDosageRootItem::~TZVDrugDosageRootItem() = default;

void TZVDrugDosageRootItem::Populate()
{
    const FacadeDataSet dosages = Remote(*this).Call(GetSessionTicket(), facade::GetDosages);
    dosages->SetSort(QStringLiteral("ShortDosage ASC"));
    for (dosages->First(); !dosages->Eof(); dosages->Next()) {
        auto& row = ResultItems().Add<TZVResultItem>();
        row.SetText(dosages->FieldByName(QStringLiteral("ShortDosage")).AsString());
        // The row text fills the first of the Columns and the sub-item the second. Line breaks are
        // replaced for the list alone; EditDosage reads the text from the server again.
        row.SetSubItems({ReplaceLineBreaks(dosages->FieldByName(QStringLiteral("MaskText")).AsString())});
        row.SetImageIndex(-1);
    }
}

bool TZVDrugDosageRootItem::EditDosage(const QString& shortDosage)
{
    const TRemoteFacade remote = Remote(*this);
    FacadeDataSet dosage = shortDosage.isEmpty() ? remote.Call(GetSessionTicket(), facade::NewDosage)
                                                 : remote.Call(GetSessionTicket(), facade::GetDosage, shortDosage);
    TZVEditDosage dialog(Snapin().MainWindow());
    dosage->First();
    dialog.edtShortDosage->setText(dosage->FieldByName(QStringLiteral("ShortDosage")).AsString());
    dialog.memDosageText->setPlainText(dosage->FieldByName(QStringLiteral("MaskText")).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // An expression gone meanwhile is saved as a new one.
    if (shortDosage.isEmpty() || dosage->IsEmpty())
        dosage->Append();
    else
        dosage->Edit();
    // The short dosage is written as well, so an existing expression can be renamed here; Edit
    // makes that a change of the fetched row instead of a second row.
    dosage->FieldByName(QStringLiteral("ShortDosage")).SetAsString(dialog.edtShortDosage->text());
    dosage->FieldByName(QStringLiteral("MaskText")).SetAsString(dialog.memDosageText->toPlainText());
    dosage->Post();
    remote.Call(GetSessionTicket(), facade::UpdateDosages, FacadeDelta(*dosage));
    return true;
}

void TZVDrugDosageRootItem::SavingShowingRefusal(const QString& shortDosage)
{
    bool saved = false;
    try {
        saved = EditDosage(shortDosage);
    } catch (const EOleException& error) {
        if (FacadeErrorCode(error.ErrorCode()) != facade::kShortDosageTakenCode)
            throw;
        ShowMessageDlg(Translated("Short dosage already exists"), MsgDlgType::mtCustom, mbOK);
        return;
    }
    // Refresh stays outside the try block, so that an error raised by it is not taken for a
    // refused save. A cancelled dialog leaves the list as it is.
    if (saved)
        Refresh();
}

void TZVDrugDosageRootItem::DosageProperties(TResultItem& row)
{
    SavingShowingRefusal(row.Text());
}

void TZVDrugDosageRootItem::DeleteDosage(TResultItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to delete dosage: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    const TRemoteFacade remote = Remote(*this);
    if (DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetDosage, row.Text()),
                      facade::UpdateDosages))
        Refresh();
}

} // namespace qor
