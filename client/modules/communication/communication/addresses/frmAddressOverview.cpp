/*
 * Shows the address list with a preview and turns the tool bar's buttons into module commands. The
 * list owns the focus, and the frame asks it for the focused address, person or group when needed
 * instead of keeping ids of its own. A new focus arrives through OnAddressChange and updates the
 * buttons and the preview. Notices about changed rows refresh the list, and a notice about changed
 * groups refreshes the group tree.
 */
#include "frmAddressOverview.h"

#include "AddressCard.h"
#include "AddressCommands.h"
#include "AddressDownload.h"
#include "AddressServiceFacades.h"
#include "DefinedMacroCommands.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVFrameData.h"
#include "AddressRegister.h"
#include "AddressPreview.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "PreViewRich.h"
#include "HelpService.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "TicketEncryption.h"
#include "TicketPage.h"
#include "ZVAddressGroup.h"
#include "ZVAddressListFrame.h"
#include "ZVShadowPanel.h"

#include <QMenu>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 111001;
// Has to equal the value the settings page posts after saving a group.
constexpr int kGroupsChanged = 1;

// The button takes its text and enabled state from the action and triggers it when clicked, so the
// list frame, which owns the actions, controls the button without knowing it.
QToolButton* AddActionButton(QToolBar& toolBar, QAction* action)
{
    auto* button = new QToolButton(&toolBar);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar.addWidget(button);
    return button;
}

} // namespace

TfrmAddressOverview::TfrmAddressOverview(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(new TZVAddressListFrame(BackPanel())), m_preview(new TfrmPreViewRich(this))
{
    KeepPreviewState();
    SetCaption(tr("Addresses"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    QToolButton* btnNew = AddTextToolButton(toolBar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    AddActionButton(toolBar, m_list->ActionDeleteAddress())->setObjectName(QStringLiteral("btnDelete"));
    AddActionButton(toolBar, m_list->ActionAddToGroup())->setObjectName(QStringLiteral("btnAdd"));
    AddActionButton(toolBar, m_list->ActionRemoveFromGroup())->setObjectName(QStringLiteral("btnRemove"));
    auto* searchOptions = new QMenu(this);
    searchOptions->setObjectName(QStringLiteral("pmSearchOptions"));
    searchOptions->addActions({m_list->ActionSOStandard(), m_list->ActionSOFullText(), m_list->ActionGuthMatch()});
    searchOptions->addSeparator();
    searchOptions->addAction(m_list->ActionShowInactive());
    searchOptions->addSeparator();
    QAction* download = searchOptions->addAction(tr("Download address"));
    download->setObjectName(QStringLiteral("Downloadaddress1"));
    connect(download, &QAction::triggered, this, [this] { ReportingFailures([this] { DownloadAddress(); }); });
    QToolButton* btnSearchOptions = AddTextToolButton(toolBar, QStringLiteral("btnSearchOptions"), tr("&Alternatives"));
    btnSearchOptions->setMenu(searchOptions);
    btnSearchOptions->setPopupMode(QToolButton::InstantPopup);
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    // No address is focused yet; AddressChanged enables the button later.
    m_btnEdit->setEnabled(false);

    auto* backLayout = new QVBoxLayout(BackPanel());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(m_list);
    WorkSpace()->setWidgetResizable(true);
    PreViewSlide()->SetContent(m_preview);
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);

    connect(btnNew, &QToolButton::clicked, this, [this] { NewAddress(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { EditAddress(); });
    // The preview is kept empty while minimised, so it has to be filled when the slide is opened.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this] { UpdatePreview(); });
}

TfrmAddressOverview::~TfrmAddressOverview()
{
    // Done in this body because the child widgets are destroyed after it, so the list can still be
    // asked for its state.
    m_list->SaveState();
}

void TfrmAddressOverview::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // Both callbacks are in place before Initialize, so a focus set while the list fills already
    // reaches the buttons and the preview.
    m_list->OnAddressChange = [this](int addressId, int) { AddressChanged(addressId); };
    // Goes through the button because click does nothing on a disabled one: a selection without an
    // editable address opens nothing.
    m_list->OnSelect = [this] { m_btnEdit->click(); };
    m_list->Initialize();
    m_list->GroupTree()->Tree()->setFocus();
}

void TfrmAddressOverview::AddressChanged(int addressId)
{
    m_btnEdit->setEnabled(addressId > 0);
    SetCanPrint(addressId > 0);
    UpdatePreview();
}

// Reads the focus from the list, so it serves both a new focus and a change of the slide's state.
// While the slide is minimised no address is read from the register.
void TfrmAddressOverview::UpdatePreview()
{
    const int addressId = m_list->GetFocusedAddressID();
    if (PreViewSlide()->IsMiniMized() || addressId < 0)
        m_preview->Clear();
    else
        RenderAddressPreview(*m_preview, addressId, m_list->GetFocusedPersonID());
}

// New and edit both go out as mcEdit; the view state tells the edit frame which of the two it is,
// and with it the caption and the notice after saving.
void TfrmAddressOverview::RunEditCommand(TViewState viewState, const QList<std::pair<QString, int>>& params)
{
    ExecuteCommand(this, AddressCommandText(TModuleCommand::mcEdit, viewState, params));
}

// Checks the ticket first and the configured service second, and each failed check ends with a
// message. Nothing is encrypted or opened until both have passed.
void TfrmAddressOverview::DownloadAddress()
{
    TZVFrameData& frameData = SessionFrameData();
    const std::optional<TUnitTicket> unit = SessionUnitTicket(frameData.Facade());
    if (!unit) {
        ShowMessageDlg(tr("No authentication ticket is available, action will be aborted"), MsgDlgType::mtError, mbOK);
        return;
    }
    const FacadeDataSet services = FacadeProxy::Call(frameData.Facade(), AdminGantuFacade::GetServices);
    // Gathers every matching row instead of stopping at the first, so that none and several can
    // both be refused: 0 or 2 addresses stop here, exactly 1 goes on.
    QStringList urls;
    for (services->First(); !services->Eof(); services->Next())
        if (services->FieldByName(QStringLiteral("GantuService")).AsString() == AdminGantuFacade::kAddressDownloadService)
            urls << services->FieldByName(QStringLiteral("URL")).AsString();
    if (urls.size() != 1) {
        ShowMessageDlg(tr("No URL is available for this Gantu service, action will be aborted"), MsgDlgType::mtError, mbOK);
        return;
    }
    // The identity is text, so it is turned into UTF-8 bytes before encryption with the ticket.
    const QString info = EncryptWithTicket(IdentityDocument(unit->eid, frameData.LoginUser().ID()).toUtf8(), unit->ticket,
                                           TicketInitVector(frameData.Settings()));
    TZVURLMacroCommand command;
    command.SetURL(AddressDownloadPage(urls.front(), unit->eid, info));
    command.SetSilent(true);
    command.SetCaption(tr("Download address"));
    ExecuteCommand(this, command.GetCommandText());
}

void TfrmAddressOverview::NewAddress()
{
    // The focused group goes along so that the edit frame can hand it to its editor before
    // loading.
    RunEditCommand(TViewState::vsNew, {{QStringLiteral("GroupID"), m_list->GetFocusedGroupID()}});
}

void TfrmAddressOverview::EditAddress()
{
    // Without a focused address there is no id to send, so no command is run.
    if (m_list->GetFocusedAddressID() < 0)
        return;
    RunEditCommand(TViewState::vsEdit, {{QStringLiteral("AddressID"), m_list->GetFocusedAddressID()},
                                        {QStringLiteral("PersonID"), m_list->GetFocusedPersonID()}});
}

void TfrmAddressOverview::Print()
{
    const int addressId = m_list->GetFocusedAddressID();
    if (addressId <= 0)
        return;
    const int personId = m_list->GetFocusedPersonID();
    const auto address = CallAddressRegister(AddressFacade::GetAddress, addressId);
    // The card needs a person dataset in either case; without a focused person GetNewPerson
    // supplies one with no rows.
    const auto person = personId > 0 ? CallAddressRegister(AddressFacade::GetPerson, personId)
                                     : CallAddressRegister(AddressFacade::GetNewPerson);
    PrintAddressCard(Party(), QString::fromLatin1(kAddressCardReport), *address, false, *person);
}

void TfrmAddressOverview::RefreshData()
{
    TZVSlideFrame::RefreshData();
    m_list->RefreshList();
}

void TfrmAddressOverview::DoDataRowChanged(TModuleID, int)
{
    // Neither argument is used: the list is read again whichever row changed.
    m_list->RefreshList();
}

void TfrmAddressOverview::DoDataRowAdded(TModuleID, int)
{
    m_list->RefreshList();
}

void TfrmAddressOverview::DoModuleNotify(int value)
{
    TZVSlideFrame::DoModuleNotify(value);
    if (value != kGroupsChanged)
        return;
    // Read before Refresh, since the rebuilt tree need not keep the focus; the same group is then
    // focused again.
    const int groupId = m_list->GetFocusedGroupID();
    m_list->GroupTree()->Refresh();
    m_list->GroupTree()->FocusGroup(groupId);
}

} // namespace qor
