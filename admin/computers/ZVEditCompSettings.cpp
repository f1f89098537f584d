/*
 * Shows a server's tiers on the tabs of one dialog, built from a constant table and filled by
 * remote calls. The constructor makes a page per table entry and keeps its widgets in m_controls.
 * SetComputerName then tells every page which server to call, and Initialize stores the session
 * ticket and fills the pages, so the name has to be set first. The Test buttons reuse that stored
 * name and ticket on later clicks. A failing tier affects its own page alone, since each page
 * catches its own exceptions.
 */
#include "ZVEditCompSettings.h"

#include "AdminFacades.h"
#include "AdminSettingFacades.h"
#include "DialogButtons.h"
#include "FacadeErrors.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

// One tier's page: its names and its maintenance operations.
struct TTierPage {
    // Becomes the tab's object name. The object names in this table are how the tests find the
    // controls, so a renamed one breaks those lookups.
    const char* pageName;
    // Source text, not yet translated; it serves as both the tab title and the title of the group
    // box inside the tab.
    const char* caption;
    const char* versionLabelName;
    const char* fieldCaption;
    const char* editName;
    const char* updateName;
    const char* testName;
    const char* editButtonName; // nullptr: the field has no Edit button
    // The table keeps references to this and to the three operations below, not copies, so the
    // objects named in kTierPages must live as long as the table does.
    const TAdminCoClass& coClass;
    const FacadeOp<QString()>& version;
    // Gives the text for the page's field: a server name on the first two pages, the connection
    // string on the data-access page.
    const FacadeOp<QString()>& value;
    // Returns nothing, so a test passes when the call comes back without an exception.
    const FacadeOp<void()>& test;
};

namespace {

// One database holds all data, so the data-access page has one connection string.
const TTierPage kTierPages[] = {
    {"tsFacade", QT_TRANSLATE_NOOP("TZVEditCompSettings", "Facade"), "lblFacadeVersion",
     QT_TRANSLATE_NOOP("TZVEditCompSettings", "Manager server name:"), "edtManagerServer", "btnFacadeUpdate", "btnFacadeTest",
     nullptr, kFacadeMaintClass, FacadeMaintFacade::GetVersion, FacadeMaintFacade::GetConnection, FacadeMaintFacade::Test},
    {"tsManager", QT_TRANSLATE_NOOP("TZVEditCompSettings", "Manager"), "lblManagerVersion",
     QT_TRANSLATE_NOOP("TZVEditCompSettings", "Dataaccess server name:"), "edtDataAccessServer", "btnManagerUpdate",
     "btnManagerTest", nullptr, kManagerMaintClass, ManagerMaintFacade::GetVersion, ManagerMaintFacade::GetConnection,
     ManagerMaintFacade::Test},
    {"tsDataAccess", QT_TRANSLATE_NOOP("TZVEditCompSettings", "Dataaccess"), "lblDataAccessVersion",
     QT_TRANSLATE_NOOP("TZVEditCompSettings", "Connection string Qor:"), "edtConnectionString", "btnDataAccessUpdate",
     "btnDataAccessTest", "btnDataAccesssEdit", kDataAccessMaintClass, DataAccessMaintFacade::GetVersion,
     DataAccessMaintFacade::GetConnection, DataAccessMaintFacade::Test},
};

// The reason goes into the tooltip, so that a greyed button can still explain itself.
void DisableAsFixed(QPushButton& button, const QString& reason)
{
    button.setEnabled(false);
    button.setToolTip(reason);
}

// Translates table text when a page is built, because the table itself only holds marked source
// strings. The context must equal the one given to QT_TRANSLATE_NOOP above; with another one the
// lookup finds nothing and the source text is shown.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEditCompSettings", text);
}

} // namespace

// What one page needs after it is built. The widgets belong to their Qt parents and are only
// pointed to here. The struct is held through a shared_ptr, so its address stays the same when
// m_controls grows, which the Test button's handler relies on.
struct TZVEditCompSettings::PageControls {
    // Refers into kTierPages, which has static storage and so outlives every dialog.
    const TTierPage& page;
    QWidget* tab = nullptr;
    QGroupBox* group = nullptr;
    QLabel* version = nullptr;
    QLineEdit* field = nullptr;
    // Empty until SetComputerName runs; FillPage and Test both connect with it.
    QString serverName;
};

TZVEditCompSettings::TZVEditCompSettings(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditCompSettings"))
{
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(new QLabel(tr("Computername:"), this));
    m_computerName = new QLabel(this);
    m_computerName->setObjectName(QStringLiteral("lblComputerName"));
    nameRow->addWidget(m_computerName, 1);
    layout->addLayout(nameRow);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_pages);
    // m_pages has to exist by now, as AddPage makes each tab its child. The table's order is the
    // order of the tabs.
    for (const TTierPage& page : kTierPages)
        AddPage(page);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("btnClose"));
    // Enter closes the dialog, as Close is its default button.
    close->setDefault(true);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    layout->addWidget(buttons);
    // The height is taken last, when all pages and buttons are in the layout and count towards the
    // size hint.
    resize(520, sizeHint().height());
}

// Builds one page from its table entry and leaves the version and the field empty; the values come
// with Initialize.
void TZVEditCompSettings::AddPage(const TTierPage& page)
{
    // Only the page reference is given; the other members take their default initialisers and are
    // set as the widgets are made.
    auto controls = std::make_shared<PageControls>(PageControls{page});
    controls->tab = new QWidget(m_pages);
    controls->tab->setObjectName(QString::fromLatin1(page.pageName));
    auto* tabLayout = new QVBoxLayout(controls->tab);
    controls->group = new QGroupBox(Translated(page.caption), controls->tab);
    tabLayout->addWidget(controls->group);
    tabLayout->addStretch();
    auto* fields = new QFormLayout(controls->group);
    controls->version = new QLabel(controls->group);
    controls->version->setObjectName(QString::fromLatin1(page.versionLabelName));
    fields->addRow(tr("Version:"), controls->version);
    // The server takes its tiers' connections when it starts and refuses every change, so the
    // field only shows them and Update and Edit stay disabled.
    const QString fixedAtStart = FacadeErrorMessage(kTierFixedAtStartCode);
    controls->field = new QLineEdit(controls->group);
    controls->field->setObjectName(QString::fromLatin1(page.editName));
    controls->field->setReadOnly(true);
    controls->field->setToolTip(fixedAtStart);
    fields->addRow(Translated(page.fieldCaption), controls->field);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* update = new QPushButton(tr("Update"), controls->group);
    update->setObjectName(QString::fromLatin1(page.updateName));
    buttons->addWidget(update);
    auto* test = new QPushButton(tr("Test"), controls->group);
    test->setObjectName(QString::fromLatin1(page.testName));
    buttons->addWidget(test);
    // Of the three entries only the data-access one names an Edit button; the other two have
    // nullptr and get just Update and Test.
    if (page.editButtonName) {
        auto* edit = new QPushButton(tr("Edit"), controls->group);
        edit->setObjectName(QString::fromLatin1(page.editButtonName));
        buttons->addWidget(edit);
        DisableAsFixed(*edit, fixedAtStart);
    }
    DisableAsFixed(*update, fixedAtStart);
    fields->addRow(buttons);
    // The handler captures a reference to the struct and not the shared_ptr. That holds because
    // m_controls keeps the struct alive as long as the dialog, and with the dialog as context
    // object the connection ends with it.
    PageControls& pageControls = *controls;
    connect(test, &QPushButton::clicked, this, [this, &pageControls] { Test(pageControls); });
    m_pages->addTab(controls->tab, Translated(page.caption));
    // Comes last because the move empties the local pointer, which the lines above still use. The
    // struct itself does not move, so the captured reference stays good.
    m_controls.append(std::move(controls));
}

// Only stores and shows the name and makes no call, so pages that are already filled keep their
// values until Initialize runs again.
void TZVEditCompSettings::SetComputerName(const QString& name)
{
    m_computerName->setText(name);
    for (const auto& controls : m_controls)
        controls->serverName = name;
}

void TZVEditCompSettings::Initialize(const QString& ticket)
{
    m_ticket = ticket;
    // All version labels are emptied before the first call, so a tier that fails shows no version
    // instead of one from an earlier filling.
    for (const auto& controls : m_controls)
        controls->version->clear();
    // FillPage handles a failure itself, so the loop goes on: with the first tier down the other
    // two are still asked.
    for (const auto& controls : m_controls)
        FillPage(*controls);
    m_pages->setCurrentIndex(0);
}

// Asks the tier for its version and then for its name or connection string. If the second call
// throws, the version already shown stays, but the page is disabled all the same. The reason is
// not reported; the greyed page is the only sign.
void TZVEditCompSettings::FillPage(PageControls& controls)
{
    try {
        const TRemoteFacade tier(controls.page.coClass, controls.serverName);
        controls.version->setText(tier.Call(m_ticket, controls.page.version));
        controls.field->setText(tier.Call(m_ticket, controls.page.value));
    } catch (const std::exception&) {
        controls.tab->setEnabled(false);
        controls.group->setEnabled(false);
    }
}

// Runs the tier's own test and tells the outcome either way. The exception is caught here because
// this runs as the handler of a button click, and Qt does not support exceptions thrown out of a
// slot.
void TZVEditCompSettings::Test(const PageControls& controls)
{
    try {
        TRemoteFacade(controls.page.coClass, controls.serverName).Call(m_ticket, controls.page.test);
        ShowMessageDlg(tr("Test OK"), MsgDlgType::mtCustom, mbOK);
    } catch (const std::exception& failure) {
        ShowMessageDlg(FailureText(failure), MsgDlgType::mtCustom, mbOK);
    }
}

} // namespace qor
