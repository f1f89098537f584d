/*
 * Lists the stored import programs and lets an administrator add, replace or delete them. Both
 * changes follow one path: fetch the rows as a data set, edit it locally and send the delta back
 * through SaveImportPlugins. The menu command and the delete handler catch failures of their
 * server calls and show them, while StoreProgram lets them pass to ImportProgram. The description
 * doubles as the key that decides whether an import replaces a program.
 */
#include "SchoolImportNodes.h"

#include "AdminFacades.h"
#include "AdminSchoolImportPluginFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "Error.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace qor {

namespace facade = AdminSchoolImportPluginFacade;

namespace {

const TAdminCoClass kSchoolImportPluginClass{"CoAdminSchoolImportPlugin", "{0A412A95-0717-4887-B3C9-88E3030C8451}",
                                             facade::kCoClass};
using CoAdminSchoolImportPlugin = TAdminCoCreator<kSchoolImportPluginClass>;

const QString kId = QStringLiteral("SchoolImportPluginID");
const QString kDescription = QStringLiteral("Description");

QString Translated(const char* text)
{
    return QCoreApplication::translate("TPluginImportRootItem", text);
}

// Throws when the file cannot be opened, so a caller never takes an unreadable file for an empty
// one.
QByteArray ReadWhole(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(Translated("Cannot open file %1").arg(fileName));
    return file.readAll();
}

} // namespace

TPluginImportItem::TPluginImportItem(TResultItems& collection, int schoolImportPluginId, const QString& description)
    : TZVResultItem(collection), m_schoolImportPluginId(schoolImportPluginId)
{
    SetText(description);
}

TPluginImportRootItem::TPluginImportRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_menu(std::make_unique<QMenu>())
{
    SetText(Translated("Class administration import"));
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    m_menu->setObjectName(QStringLiteral("PluginImportRootMenu"));
    QAction* import = m_menu->addAction(Translated("Import"));
    import->setObjectName(QStringLiteral("PluginImportImport"));
    // The menu is the connection's context and belongs to this node, so the captured pointer is
    // not used after the node is gone.
    QObject::connect(import, &QAction::triggered, m_menu.get(), [this] { ImportProgram(); });
    ContextMenu = m_menu.get();
    // Refreshes only when DeleteRow reports true; after a No or a failure the list stays as it is.
    OnResultDelete = [this](TResultItem& row) {
        if (const auto* program = dynamic_cast<const TPluginImportItem*>(&row); program && DeleteRow(*program))
            Refresh();
    };
}

// Defined here because the header only declares QMenu, and unique_ptr needs the complete type to
// delete it.
TPluginImportRootItem::~TPluginImportRootItem() = default;

void TPluginImportRootItem::Populate()
{
    const FacadeDataSet rows =
        CoAdminSchoolImportPlugin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetImportPlugins);
    for (rows->First(); !rows->Eof(); rows->Next())
        ResultItems().Add<TPluginImportItem>(rows->FieldByName(kId).AsInteger(), rows->FieldByName(kDescription).AsString());
}

void TPluginImportRootItem::ImportProgram()
{
    try {
        const QStringList files = Dialogs().ChooseFiles(
            {FileRequest::Kind::Open, QString(), QString(), Translated("Exe files (*.EXE *.exe);;All files (*)"), QString()});
        if (!files.isEmpty())
            StoreProgram(files.first());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    Refresh();
}

void TPluginImportRootItem::StoreProgram(const QString& fileName)
{
    // The suffix is added to the full name: lists.exe needs lists.exe.sig, not lists.sig.
    const QString signatureFile = fileName + QStringLiteral(".sig");
    if (!QFileInfo::exists(signatureFile))
        throw Exception(Translated("The program has no signature file %1 beside it.").arg(signatureFile));
    // Both files are read before the first server call, so an unreadable one leaves the stored
    // programs untouched.
    const QByteArray program = ReadWhole(fileName);
    const QByteArray signature = ReadWhole(signatureFile);
    // Drops the last extension only: lists.2.exe is stored as lists.2 and does not replace lists.
    const QString description = QFileInfo(fileName).completeBaseName();
    const TRemoteFacade programs = CoAdminSchoolImportPlugin::CreateRemote(GetServerName());
    FacadeDataSet rows = programs.Call(GetSessionTicket(), facade::GetImportPlugins);
    if (rows->Locate(kDescription, description)) {
        // The deletion is saved by itself and the rows are fetched anew, so the delta sent at the
        // end holds just the new row.
        rows->Delete();
        programs.Call(GetSessionTicket(), facade::SaveImportPlugins, FacadeDelta(*rows));
        rows = programs.Call(GetSessionTicket(), facade::GetImportPlugins);
    }
    rows->Append();
    rows->FieldByName(QStringLiteral("Exe")).SetAsBytes(program);
    rows->FieldByName(QStringLiteral("Signature")).SetAsBytes(signature);
    rows->FieldByName(kDescription).SetAsString(description);
    rows->Post();
    programs.Call(GetSessionTicket(), facade::SaveImportPlugins, FacadeDelta(*rows));
}

bool TPluginImportRootItem::DeleteRow(const TPluginImportItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to delete import format %1?").arg(row.Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    try {
        const TRemoteFacade programs = CoAdminSchoolImportPlugin::CreateRemote(GetServerName());
        const FacadeDataSet rows = programs.Call(GetSessionTicket(), facade::GetImportPlugins);
        if (rows->Locate(kId, row.SchoolImportPluginID())) {
            rows->Delete();
            programs.Call(GetSessionTicket(), facade::SaveImportPlugins, FacadeDelta(*rows));
        }
        // Also true when the id was no longer found: the row is gone either way, and the caller's
        // refresh takes it off the list.
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
