/*
 * Edits the browser's preferences and the user's links on two stacked pages. ActivatePage loads
 * both once; after that link edits change the data set in m_links, and nothing is stored until
 * SavePage. The list shows names only, so each action on a link first calls LocateSelected to move
 * the data set's cursor to the selected row. LinksChanged marks the edits for SavePage and fills
 * the list again.
 */
#include "WebBrowser_Settings.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "WebBrowserFacade.h"
#include "WebBrowser_Data.h"
#include "WebBrowserSettings.h"
#include "ZVFrameData.h"
#include "frmAddURL.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace WebBrowserFacade::Fields;

constexpr int kHelpContext = 105006;
// The order must match the pages added to m_pages, since one index selects both. The texts are
// only marked for translation here; GetPageCaption translates them when asked.
const char* const kPageCaptions[] = {QT_TRANSLATE_NOOP("TZVWebBrowser_SettingsFrame", "Preferences"),
                                     QT_TRANSLATE_NOOP("TZVWebBrowser_SettingsFrame", "Links")};

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TZVWebBrowser_SettingsFrame::TZVWebBrowser_SettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_pages(new QStackedWidget(this)),
      m_chkDefaultBrowser(new QCheckBox(tr("Use default browser"), this)),
      m_chkNewTab(new QCheckBox(tr("Open new link in new tab"), this)), m_lstLincs(new QListWidget(this)),
      m_memDescription(new QPlainTextEdit(this)), m_btnNew(Button(this, QStringLiteral("btnNew"), tr("&New"))),
      m_btnEdit(Button(this, QStringLiteral("btnEdit"), tr("&Edit"))),
      m_btnDelete(Button(this, QStringLiteral("btnDelete"), tr("&Delete")))
{
    SetCaption(tr("Webbrowser"));
    SetModuleId(TModuleID::miWebBrowser);
    SetHelpContext(this, kHelpContext);
    SetSubPageCount(2);
    m_chkDefaultBrowser->setObjectName(QStringLiteral("chkDefaultBrowser"));
    m_chkNewTab->setObjectName(QStringLiteral("chkNewTab"));
    m_lstLincs->setObjectName(QStringLiteral("lstLincs"));
    m_memDescription->setObjectName(QStringLiteral("memDescription"));
    // The box just displays the selected link's description; changes go through the link dialog.
    m_memDescription->setReadOnly(true);

    auto* preferences = new QWidget(m_pages);
    auto* preferencesLayout = new QVBoxLayout(preferences);
    preferencesLayout->addWidget(m_chkDefaultBrowser);
    preferencesLayout->addWidget(m_chkNewTab);
    preferencesLayout->addStretch();
    auto* links = new QWidget(m_pages);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_btnNew, m_btnEdit, m_btnDelete})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* listAndButtons = new QHBoxLayout;
    listAndButtons->addWidget(m_lstLincs, 1);
    listAndButtons->addLayout(buttons);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->addLayout(listAndButtons);
    linksLayout->addWidget(new QLabel(tr("Description:"), links));
    linksLayout->addWidget(m_memDescription);
    m_pages->addWidget(preferences);
    m_pages->addWidget(links);
    (new QVBoxLayout(this))->addWidget(m_pages);

    // Each binding pairs reading a setting into its box with writing it back, and names the signal
    // that tells of a change by the user.
    BindSetting([this] { m_chkDefaultBrowser->setChecked(Settings().GetDefaultBrowser()); },
                [this] { Settings().SetDefaultBrowser(m_chkDefaultBrowser->isChecked()); })
        .ChangedBy(m_chkDefaultBrowser, &QCheckBox::toggled);
    BindSetting([this] { m_chkNewTab->setChecked(Settings().GetNewTab()); },
                [this] { Settings().SetNewTab(m_chkNewTab->isChecked()); })
        .ChangedBy(m_chkNewTab, &QCheckBox::toggled);
    // With the default browser on, the new tab choice has no effect in the browser frame, so its
    // box is disabled but keeps its value.
    connect(m_chkDefaultBrowser, &QCheckBox::toggled, this, [this](bool on) { m_chkNewTab->setEnabled(!on); });
    connect(m_lstLincs, &QListWidget::currentRowChanged, this, [this] {
        // LocateSelected has to run first: it moves the cursor to the row whose description is
        // read. With no row selected it returns false and the description is emptied.
        m_memDescription->setPlainText(LocateSelected() ? m_links->FieldByName(kDescription).AsString() : QString());
        UpdateButtons();
    });
    connect(m_btnNew, &QPushButton::clicked, this, [this] { ReportingFailures([this] { NewLink(); }); });
    connect(m_btnEdit, &QPushButton::clicked, this, [this] { ReportingFailures([this] { EditLink(); }); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { ReportingFailures([this] { DeleteLink(); }); });
    UpdateButtons();
}

TZVWebBrowser_SettingsFrame::~TZVWebBrowser_SettingsFrame() = default;

TZVWebBrowserSettings TZVWebBrowser_SettingsFrame::Settings() const
{
    // Needs a session with a settings tree. The object is made for each call, so callers do not
    // hold on to it.
    return TZVWebBrowserSettings(WebBrowserSettingsRoot(*SessionFrameData().Settings()));
}

QString TZVWebBrowser_SettingsFrame::GetPageCaption(int index) const
{
    // An index outside 0 and 1 gives the frame's own caption.
    return index >= 0 && index < int(std::size(kPageCaptions)) ? tr(kPageCaptions[index]) : Caption();
}

void TZVWebBrowser_SettingsFrame::SelectSubPage(int index)
{
    m_pages->setCurrentIndex(index);
}

void TZVWebBrowser_SettingsFrame::ActivatePage()
{
    // Loading just once keeps unsaved edits when the user leaves the page and returns.
    if (!IsLoaded()) {
        LoadBoundSettings();
        // Set by hand because toggled is not emitted when the loaded value equals the box's
        // current state.
        m_chkNewTab->setEnabled(!m_chkDefaultBrowser->isChecked());
        m_links = FacadeProxy::Call(SessionFrameData().Facade(), WebBrowserFacade::GetWebLinks);
        FillList();
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVWebBrowser_SettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    SaveBoundSettings();
    // A change of the preferences alone ends here, without sending the links to the facade.
    if (!m_linksChanged || !m_links)
        return;
    FacadeProxy::Call(SessionFrameData().Facade(), WebBrowserFacade::SaveWebLinks, *m_links);
    // The cast gives null when the data module is absent or of another type; the links are then
    // saved without a menu refresh.
    if (auto* module = qobject_cast<TZVWebBrowserData*>(DataModule()))
        module->RefreshLinks();
}

void TZVWebBrowser_SettingsFrame::FillList()
{
    m_lstLincs->clear();
    if (!m_links)
        return;
    // The walk leaves the cursor at the end, so code that reads or changes a link afterwards must
    // locate its row again.
    for (m_links->First(); !m_links->Eof(); m_links->Next()) {
        auto* item = new QListWidgetItem(m_links->FieldByName(kName).AsString(), m_lstLincs);
        const Field& id = m_links->FieldByName(kWebAddressID);
        // A link without an id is given an invalid variant, which tells LocateSelected to search
        // by name.
        item->setData(Qt::UserRole, id.IsNull() ? QVariant() : QVariant(id.AsInteger()));
    }
    // After the refill no row is selected, so the description and the buttons are reset here
    // instead of relying on a row change signal.
    m_memDescription->clear();
    UpdateButtons();
}

bool TZVWebBrowser_SettingsFrame::LocateSelected()
{
    const QListWidgetItem* item = m_lstLincs->currentItem();
    if (!item || !m_links)
        return false;
    const QVariant id = item->data(Qt::UserRole);
    // A link with id 7 is found by 7 whatever its name; one that has no id yet can be found by the
    // listed name alone.
    return id.isValid() ? m_links->Locate(kWebAddressID, id) : m_links->Locate(kName, item->text());
}

void TZVWebBrowser_SettingsFrame::NewLink()
{
    TfrmAddURL dialog(this);
    // The order matters: a cancelled dialog or missing data stops before PutLink, and a false
    // result from PutLink leaves the page unmodified.
    if (dialog.exec() == QDialog::Accepted && m_links && PutLink(*m_links, dialog, SessionFrameData().LoginUser().ID()))
        LinksChanged();
}

void TZVWebBrowser_SettingsFrame::EditLink()
{
    if (!LocateSelected())
        return;
    TfrmAddURL dialog(this);
    dialog.SetLink(m_links->FieldByName(kURL).AsString(), m_links->FieldByName(kName).AsString(),
                   m_links->FieldByName(kDescription).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The cursor is still on the row found above, as the dialog is modal. The row must be in edit
    // state before WriteLink sets its fields.
    m_links->Edit();
    WriteLink(*m_links, dialog);
    LinksChanged();
}

void TZVWebBrowser_SettingsFrame::DeleteLink()
{
    if (!LocateSelected())
        return;
    // Removes the row under the cursor from the data set in memory; the stored links change when
    // SavePage runs.
    m_links->Delete();
    LinksChanged();
}

void TZVWebBrowser_SettingsFrame::LinksChanged()
{
    // Both marks are needed: SetModified gets SavePage past its first check, and m_linksChanged
    // makes it send the links too.
    m_linksChanged = true;
    SetModified(true);
    FillList();
}

void TZVWebBrowser_SettingsFrame::UpdateButtons()
{
    // The current row is -1 when nothing is selected, as after each refill, so Edit and Delete
    // stay disabled until the user picks a link.
    const bool selected = m_lstLincs->currentRow() >= 0;
    m_btnEdit->setEnabled(selected);
    m_btnDelete->setEnabled(selected);
}

} // namespace qor
