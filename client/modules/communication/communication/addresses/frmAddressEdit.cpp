/*
 * Hosts the address property editor in a tool frame with Cancel and Save, for new and for stored
 * addresses. InitializeFrame reads the ids from the command, hands them to the editor and then
 * loads. The editor reports changes through a callback to MarkModified, which updates the Save
 * button. Save stores through the editor, tells the rest of the application and clears the
 * modified state.
 */
#include "frmAddressEdit.h"

#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "ZVAddressPropFrame.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 111002;
// Ties the button to the shared tool bar rules, which UpdateToolBar asks by this tag.
constexpr int kSaveButtonTag = 7;

// Text that is not a whole number gives the fallback: "12" yields 12, while "abc" leaves ok false.
int IntegerParam(const TZVModuleParamCommand& params, const char* name, int fallback)
{
    bool ok = false;
    const int value = params.ParamList().GetParam(QString::fromLatin1(name)).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

TfrmAddressEdit::TfrmAddressEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_frame(new TZVAddressPropFrame(BackPanel()))
{
    SetCaption(tr("New address"));
    SetHelpContext(this, kHelpContext);
    auto* btnCancel = new QToolButton(ToolBar());
    btnCancel->setObjectName(QStringLiteral("btnAvbryt"));
    btnCancel->setText(tr("Cancel"));
    ToolBar()->addWidget(btnCancel);
    m_btnSave = new QToolButton(ToolBar());
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    m_btnSave->setText(tr("&Save"));
    m_btnSave->setProperty("tag", kSaveButtonTag);
    m_btnSave->setEnabled(false);
    ToolBar()->addWidget(m_btnSave);
    auto* backLayout = new QVBoxLayout(BackPanel());
    backLayout->addWidget(m_frame);
    WorkSpace()->setWidgetResizable(true);
    connect(btnCancel, &QToolButton::clicked, this, [this] { CloseFrame(); });
    // A failed save keeps the frame open with the user's entries.
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        if (Save())
            CloseFrame();
    });
}

void TfrmAddressEdit::ParseCommand()
{
    TZVModuleParamCommand params(Params());
    // Each field is its own fallback, so an id without a usable value in the command stays at -1.
    m_addressId = IntegerParam(params, "AddressID", m_addressId);
    m_groupId = IntegerParam(params, "GroupID", m_groupId);
    m_personId = IntegerParam(params, "PersonID", m_personId);
    if (ViewState() == TViewState::vsEdit) {
        SetCaption(tr("Edit address"));
    }
    if (ViewState() == TViewState::vsEdit || ViewState() == TViewState::vsNew)
        UpdateToolBar();
}

void TfrmAddressEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    ParseCommand();
    m_frame->SetOnHelpContextChange([this](int helpContext) { SetHelpContext(this, helpContext); });
    m_frame->SetOnModified([this] { MarkModified(); });
    // LoadAddress takes no arguments, so the ids have to be handed over before it is called.
    m_frame->SetAddressID(m_addressId);
    m_frame->SetGroupID(m_groupId);
    m_frame->SetPersonID(m_personId);
    if (!m_frame->LoadAddress()) {
        CloseFrame();
        return;
    }
    // The name field is on the first page; if the editor opened on another page, the person list
    // gets the focus.
    if (m_frame->Pages()->currentIndex() == 0)
        m_frame->NameEdit()->setFocus();
    else
        m_frame->PersonList()->setFocus();
}

bool TfrmAddressEdit::MarkModified()
{
    // The base class goes first because UpdateToolBar reads the modified state; ClearModified
    // keeps the same order.
    const bool marked = TZVToolFrame::MarkModified();
    UpdateToolBar();
    return marked;
}

void TfrmAddressEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateToolBar();
}

void TfrmAddressEdit::UpdateToolBar()
{
    const FrameToolBarInput input = FrameToolBarInputOf(*this, true);
    // The shared rules win if they give a state for the Save tag; without one the button follows
    // the modified state.
    if (const std::optional<bool> enabled = UpdateFrameToolBar(input).Enabled(kSaveButtonTag))
        m_btnSave->setEnabled(*enabled);
    else
        m_btnSave->setEnabled(IsModified());
}

bool TfrmAddressEdit::Save()
{
    if (!TZVToolFrame::Save())
        return false;
    const int addressId = m_frame->SaveAddress();
    // An id of 0 or below means that no address was stored: no notice goes out and the frame stays
    // modified.
    if (addressId <= 0)
        return false;
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(addressId);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

} // namespace qor
