/*
 * Shows plug-in reports in the admin tree in one of two forms, chosen by the access level id the
 * root item is made with: 0 lists the server's reports, another id those of one level. Populate
 * turns the facade's rows into items that carry the report's id, and editing, deleting and
 * exporting start from that id. Changing or deleting a report fetches it anew, alters the fetched
 * data set and sends its delta to the server, while membership of a level has add and remove calls
 * of its own. Edit, AddToAccessLevel and DeleteRow show failures as messages; Populate lets them
 * through to its caller.
 */
#include "PluginReportNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminReportPluginFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QAction>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminReportPluginFacade;

namespace {

// Translations are looked up under this context name, so changing the name would lose the
// translated texts.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TPluginReportRootItem", text);
}

// The owner deletes the memo, as with Qt children in general.
QPlainTextEdit* Memo(QWidget* owner, const char* name)
{
    auto* memo = new QPlainTextEdit(owner);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

// Used for the description and the settings, where an emptied memo is stored as null. SaveEdited
// sets the name without it.
void SetTextOrNull(Field& field, const QString& text)
{
    if (text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

// The id in registry form; a list whose id is no GUID fails.
QString RegistryGuid(const QString& text)
{
    // fromString gives a null id for text it cannot read, but it also accepts a GUID without
    // braces; the test of the first character refuses that form.
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() || !text.startsWith(QLatin1Char('{')))
        throw std::runtime_error(QStringLiteral("%1 is not a plugin report id").arg(text).toStdString());
    // Gives an id one spelling, so that "{ab...}" and "{AB...}" are equal as strings.
    // AddToAccessLevel relies on this when it looks ids up in a list.
    return id.toString(QUuid::WithBraces).toUpper();
}

} // namespace

TZVEditReportPlugin::TZVEditReportPlugin(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditReportPlugin"))
{
    setWindowTitle(tr("Plugin report"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* general = new QWidget(PageControl);
    EditName = new QLineEdit(general);
    EditName->setObjectName(QStringLiteral("EditName"));
    // The limit holds for setText too: a longer stored name appears with its first 100 characters.
    EditName->setMaxLength(100);
    MemoDescription = Memo(general, "MemoDescription");
    auto* fields = new QFormLayout(general);
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Description:"), MemoDescription);
    PageControl->addTab(general, tr("General"));
    MemoSettings = Memo(PageControl, "MemoSettings");
    PageControl->addTab(MemoSettings, tr("Settings"));
    PageControl->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"), QStringLiteral("btnHelp"),
                                                   QStringLiteral("CancelBtn"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(420, 320);
}

TFormAddPluginReport::TFormAddPluginReport(QWidget* owner) : TZVResizeForm(owner)
{
    setObjectName(QStringLiteral("FormAddPluginReport"));
    setWindowTitle(tr("Add plugin report"));
    lbPluginReport = new QListWidget(this);
    lbPluginReport->setObjectName(QStringLiteral("lbPluginReport"));
    // Several reports can be added in one go, so SelectedNumbers returns a list.
    SetMultiSelect(*lbPluginReport, true);
    auto* label = new QLabel(tr("Plugin report:"), this);
    label->setBuddy(lbPluginReport);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"), QStringLiteral("ButtonHelp"),
                                                   QStringLiteral("ButtonCancel"));
    ButtonOK = buttons.ok;
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lbPluginReport, 1);
    layout->addWidget(buttons.box);
    resize(300, 320);
}

// The number is kept as the item's id and need not match its row. With items offered under 0 and
// 2, choosing the second gives 2 although it stands in row 1.
void TFormAddPluginReport::AddItem(const QString& name, int number)
{
    AddNamedIds(*lbPluginReport, {{name, number}});
}

QList<int> TFormAddPluginReport::SelectedNumbers() const
{
    QList<int> numbers;
    for (const TNamedId& item : SelectedNamedIds(*lbPluginReport))
        numbers.append(item.id);
    return numbers;
}

// An id that RegistryGuid refuses throws out of the constructor, so no item exists with an id the
// later calls could not use.
TPluginReportItem::TPluginReportItem(TResultItems& collection, const QString& pluginReportId, const QString& name,
                                     const QString& description)
    : TZVResultItem(collection), m_pluginReportId(RegistryGuid(pluginReportId))
{
    SetText(name);
    // replace works in place, hence the copy of the const parameter: "First\r\nSecond" becomes
    // "First Second".
    QString oneLine = description;
    SetSubItems({oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "))});
}

TPluginReportRootItem::TPluginReportRootItem(TScopeItems& collection, int accessLevelId)
    : TZVScopeItem(collection), m_accessLevelId(accessLevelId)
{
    SetText(Translated("Reports"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    // The handler gets the general row type; a row of another class fails the cast and is ignored.
    OnResultProperties = [this](TResultItem& row) {
        if (const auto* report = dynamic_cast<const TPluginReportItem*>(&row))
            Edit(*report);
    };
    OnResultDelete = [this](TResultItem& row) {
        if (const auto* report = dynamic_cast<const TPluginReportItem*>(&row))
            DeleteRow(*report);
    };
    // The node owns both menus, and the handlers connected below capture the node. Each connection
    // has its menu as context and ends with it, so no handler is called after the node is gone.
    m_rowMenu = std::make_unique<QMenu>();
    m_rowMenu->setObjectName(QStringLiteral("PluginReportMenu"));
    m_export = m_rowMenu->addAction(Translated("Export"));
    m_export->setObjectName(QStringLiteral("ExportPluginReport"));
    QObject::connect(m_export, &QAction::triggered, m_rowMenu.get(), [this] {
        const TMenuTag tag = MenuTagOf(m_export);
        // Export is for a single report; with no row or several rows selected it does nothing.
        if (tag.rows.size() != 1)
            return;
        if (const auto* row = dynamic_cast<const TPluginReportItem*>(tag.rows.first()))
            ExportFromNode(*this, [id = row->PluginReportID()](TFormRegExport& form) { form.ExportPluginReport(id); });
    });
    ResultItemsContextMenu = m_rowMenu.get();
    m_menu = std::make_unique<QMenu>();
    // The server's node gets Import, a level's node gets Add plugin report. The action of the
    // other kind stays null, so ActionAdd returns null on the server's node.
    if (accessLevelId == 0) {
        m_menu->setObjectName(QStringLiteral("PluginReportRootMenu"));
        m_import = m_menu->addAction(Translated("Import"));
        m_import->setObjectName(QStringLiteral("PluginReportImport"));
        QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    } else {
        m_menu->setObjectName(QStringLiteral("PluginReportRootInAccessLevelMenu"));
        m_add = m_menu->addAction(Translated("Add plugin report"));
        m_add->setObjectName(QStringLiteral("MenuItem2"));
        QObject::connect(m_add, &QAction::triggered, m_menu.get(), [this] { AddToAccessLevel(); });
    }
    // A plain pointer is handed over; m_menu stays the owner.
    ContextMenu = m_menu.get();
}

// Defined here because the header only declares QMenu, and unique_ptr needs the complete type to
// delete it.
TPluginReportRootItem::~TPluginReportRootItem() = default;

void TPluginReportRootItem::Populate()
{
    const TRemoteFacade reports = CoAdminReportPlugin::CreateRemote(GetServerName());
    // Both calls have to return the columns PluginReportID, Name and Description, as one loop
    // reads either result. The loop only appends; nothing is cleared here first.
    const FacadeDataSet rows = m_accessLevelId == 0
                                   ? reports.Call(GetSessionTicket(), facade::GetPluginReports)
                                   : reports.Call(GetSessionTicket(), facade::GetAccessLevelPluginReports, m_accessLevelId);
    for (rows->First(); !rows->Eof(); rows->Next())
        ResultItems().Add<TPluginReportItem>(rows->FieldByName(QStringLiteral("PluginReportID")).AsString(),
                                             rows->FieldByName(QStringLiteral("Name")).AsString(),
                                             rows->FieldByName(QStringLiteral("Description")).AsString());
}

// The whole course from loading to saving runs inside this one handler, so a failure at any stage
// ends in a message instead of leaving the menu or property handler as an exception.
void TPluginReportRootItem::Edit(const TPluginReportItem& row)
{
    try {
        SaveEdited(row.PluginReportID());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TPluginReportRootItem::SaveEdited(const QString& pluginReportId)
{
    // Read from the server instead of the row, which has no settings and holds the description
    // with its line breaks replaced.
    const FacadeDataSet report =
        CoAdminReportPlugin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetPluginReport, pluginReportId);
    report->First();
    // No record comes back if, for example, the report was deleted after the list was read; there
    // is then nothing to edit and no dialog opens.
    if (report->IsEmpty())
        return;
    TZVEditReportPlugin dialog(Snapin().MainWindow());
    dialog.EditName->setText(report->FieldByName(QStringLiteral("Name")).AsString());
    dialog.MemoDescription->setPlainText(report->FieldByName(QStringLiteral("Description")).AsString());
    dialog.MemoSettings->setPlainText(report->FieldByName(QStringLiteral("Settings")).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The fields are changed between Edit and Post, and the delta is taken after Post so that it
    // contains the finished change.
    report->Edit();
    report->FieldByName(QStringLiteral("Name")).SetAsString(dialog.EditName->text());
    SetTextOrNull(report->FieldByName(QStringLiteral("Description")), dialog.MemoDescription->toPlainText());
    SetTextOrNull(report->FieldByName(QStringLiteral("Settings")), dialog.MemoSettings->toPlainText());
    report->Post();
    CoAdminReportPlugin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::SavePluginReports, FacadeDelta(*report));
    // Stands last because pluginReportId refers to a string inside the row, and a refresh may
    // replace the rows.
    Refresh();
}

void TPluginReportRootItem::AddToAccessLevel()
{
    try {
        const QString server = GetServerName();
        const QString ticket = GetSessionTicket();
        const FacadeDataSet all = CoAdminReportPlugin::CreateRemote(server).Call(ticket, facade::GetPluginReports);
        const FacadeDataSet ofLevel = CoAdminReportPlugin::CreateRemote(server).Call(ticket, facade::GetAccessLevelPluginReports,
                                                                                     m_accessLevelId);
        // Ids from both lists go through RegistryGuid, so a difference in letter case cannot make
        // a report of the level look like a missing one.
        QStringList levelIds;
        for (ofLevel->First(); !ofLevel->Eof(); ofLevel->Next())
            levelIds << RegistryGuid(ofLevel->FieldByName(QStringLiteral("PluginReportID")).AsString());
        // Each offered item keeps the position of its report among all.
        QStringList ids;
        TFormAddPluginReport dialog(Snapin().MainWindow());
        for (all->First(); !all->Eof(); all->Next()) {
            const QString id = RegistryGuid(all->FieldByName(QStringLiteral("PluginReportID")).AsString());
            if (!levelIds.contains(id))
                dialog.AddItem(all->FieldByName(QStringLiteral("Name")).AsString(), int(ids.size()));
            // Appended for offered and skipped reports alike, and after AddItem has used the size
            // as the position. With A, B and C on the server and B already in the level, A is
            // offered under 0 and C under 2, and ids.at(2) is C.
            ids << id;
        }
        if (dialog.exec() != QDialog::Accepted)
            return;
        // One call for each chosen report. A call that throws goes to the handler below; the
        // additions before it have already been made.
        for (const int position : dialog.SelectedNumbers())
            CoAdminReportPlugin::CreateRemote(server).Call(ticket, facade::AddAccessLevelPluginReport, ids.at(position),
                                                           m_accessLevelId);
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TPluginReportRootItem::DeleteRow(const TPluginReportItem& row)
{
    // The wording tells the user which of two effects follows: the report itself is deleted from
    // the server, or it merely leaves this access level.
    const QString question = m_accessLevelId == 0 ? Translated("Do you want to delete plugin report %1?")
                                                  : Translated("Do you want to remove plugin report %1?");
    if (ShowMessageDlg(question.arg(row.Text()), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    try {
        // The same test as for the question, so that what is done matches what was asked.
        if (m_accessLevelId == 0)
            DeleteReport(row.PluginReportID());
        else
            CoAdminReportPlugin::CreateRemote(GetServerName())
                .Call(GetSessionTicket(), facade::RemoveAccessLevelPluginReport, row.PluginReportID(), m_accessLevelId);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    Refresh();
}

void TPluginReportRootItem::DeleteReport(const QString& pluginReportId)
{
    const TRemoteFacade reports = CoAdminReportPlugin::CreateRemote(GetServerName());
    const FacadeDataSet report = reports.Call(GetSessionTicket(), facade::GetPluginReport, pluginReportId);
    // Unless exactly one record comes back nothing is deleted. This is no failure to DeleteRow,
    // which goes on to refresh the node.
    if (report->RecordCount() != 1)
        return;
    report->First();
    // Removes the record from the fetched data set alone; the server learns of it through the
    // delta sent next, the same way an edit is saved.
    report->Delete();
    reports.Call(GetSessionTicket(), facade::SavePluginReports, FacadeDelta(*report));
}

} // namespace qor
