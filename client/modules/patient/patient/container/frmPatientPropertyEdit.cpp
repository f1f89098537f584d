/*
 * Wraps the tab host of the patient card in a tool frame and keeps the frame's buttons, modified
 * mark and party in step with it. InitializeFrame hands the host the patient and start command and
 * builds the pages; from then on host changes come back through MarkModified, which refreshes the
 * buttons. Save goes through the base frame, then the host, and on success reloads the party's
 * patient before telling the container. UpdateFromRegister takes another path: it puts a new
 * document into the host and reloads its pages without saving.
 */
#include "frmPatientPropertyEdit.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "FacadeProxy.h"
#include "PatientAttributesContainerFacade.h"
#include "PatientCardDialogs.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVdaModule.h"
#include "frmPatientPropertyTab.h"

#include <QEvent>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcPatientEdit, "qor.patientcard.edit")

constexpr int kSaveButtonTag = 7;
// Compared with the patient's code number type in UpdateButtons; another type keeps Update
// disabled.
constexpr char kClassifiedCodeNumberType[] = "C";
// What the frame tells its container after the party's patient was reloaded.
constexpr int kPatientReloadedState = 4;
const QSize kBackPanelSize(770, 530);

} // namespace

TfrmPatientPropertyEdit::TfrmPatientPropertyEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_host(new TfrmPatientPropertyTab(BackPanel(), bus))
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), QStringLiteral("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), QStringLiteral("&Save"));
    m_btnUpdate = AddTextToolButton(*ToolBar(), QStringLiteral("btnUpdate"), QStringLiteral("Update"));
    QToolButton* reload = AddTextToolButton(*ToolBar(), QStringLiteral("btnRefrech"), QStringLiteral("Reload current tab"));
    SetCaption(QStringLiteral("New Patient attributes"));
    SetCanRefresh(true);
    WorkSpace()->setBackgroundRole(QPalette::Dark);
    // The pages keep the window's roles: under the workspace's dark role their labels and tabs
    // would take its light text colour.
    BackPanel()->setBackgroundRole(QPalette::Window);
    BackPanel()->SetShadowWidth(TZVShadowPanel::kDefaultShadowWidth);
    // The paper is at least its design size and never smaller than the page shown needs: below
    // that the workspace scrolls instead of squeezing the page's fields.
    auto* backLayout = new QGridLayout(BackPanel());
    backLayout->addWidget(m_host, 0, 0);
    const QMargins margins = backLayout->contentsMargins();
    // The minimum applies to the cell inside the margins, so they are taken off first: with
    // margins of 10 on each side the cell is at least 750 by 510, and the panel as a whole 770 by
    // 530.
    backLayout->setColumnMinimumWidth(0, kBackPanelSize.width() - margins.left() - margins.right());
    backLayout->setRowMinimumHeight(0, kBackPanelSize.height() - margins.top() - margins.bottom());
    m_btnSave->setEnabled(false);
    m_btnSave->setProperty("tag", kSaveButtonTag);
    m_btnUpdate->setEnabled(false);

    m_host->SetOnChange([this](TZVPatientPropertyFrame&) { MarkModified(); });
    m_host->SetOnPageShown([this](TZVPatientPropertyFrame& frame) { SetHelpContext(this, HelpContextOf(&frame)); });
    m_host->SetOnPageKeyDown([this](QObject&, int&) { CloseFrame(); });
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmPatientPropertyEdit::SaveClicked);
    connect(reload, &QToolButton::clicked, this, &TfrmPatientPropertyEdit::RefreshData);
    connect(m_btnUpdate, &QToolButton::clicked, this, &TfrmPatientPropertyEdit::UpdateFromRegister);
    // Presses on a scroll area's surface arrive at its viewport, so the filter goes there and not
    // on the workspace itself.
    WorkSpace()->viewport()->installEventFilter(this);
    BackPanel()->installEventFilter(this);
}

TfrmPatientPropertyEdit::~TfrmPatientPropertyEdit()
{
    // An exception leaving a destructor ends the program, so a failed cancel is only logged. The
    // host is still alive here, since child widgets are deleted later by the QWidget destructor.
    try {
        if (!m_saved && m_host->IsModified())
            m_host->CancelPages();
    } catch (const std::exception& error) {
        qCWarning(lcPatientEdit) << "Patient card pages not cancelled:" << error.what();
    }
}

bool TfrmPatientPropertyEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        setFocus(Qt::MouseFocusReason);
    // The press is passed on after the focus change, so taking the focus does not use up the
    // click.
    return TZVToolFrame::eventFilter(watched, event);
}

void TfrmPatientPropertyEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // A party without a patient registers a new one.
    m_host->SetPatientID(Party() ? std::max(PartyPatientID(), 0) : 0);
    m_host->SetStartCommand(Params());
    m_host->BuildPages();
    TZVFrameData* frameData = FrameData();
    // Without a session the server is not asked and the offer stays false, which keeps Update
    // disabled.
    m_registerUpdateOffered = frameData &&
                              FacadeProxy::Call(frameData->Facade(), PatientAttributesContainerFacade::IsUpdateOffered);
    if (ViewState() == TViewState::vsEdit) {
        SetCaption(QStringLiteral("Edit Patient attributes"));
    }
    if (ViewState() == TViewState::vsEdit || ViewState() == TViewState::vsNew)
        UpdateButtons();
    CollectAccelerators(false, false);
}

void TfrmPatientPropertyEdit::UpdateButtons()
{
    const FrameToolBarInput input = FrameToolBarInputOf(*this, true);
    // The tool bar rules may give no answer for this tag; Save then keeps the state it has.
    if (const std::optional<bool> enabled = UpdateFrameToolBar(input).Enabled(kSaveButtonTag))
        m_btnSave->setEnabled(*enabled);
    // Only classified code numbers can be asked from the register.
    m_btnUpdate->setEnabled(m_registerUpdateOffered && Party() &&
                            Party()->Patient().CodeNumberType() == QLatin1String(kClassifiedCodeNumberType));
}

void TfrmPatientPropertyEdit::UpdateFromRegister()
{
    PatientUpdateDialog* update = InstalledPatientUpdateDialog();
    if (!update || !Party())
        return;
    const TZVPatient& patient = Party()->Patient();
    const std::optional<PatientAttributes::TXMLPatientAttributes> stored = update->TakeOverRegisterValues(patient.ID(),
                                                                                                          patient.CodeNumber());
    // No document means nothing was taken over, and the pages keep what they show.
    if (!stored)
        return;
    // The document goes in first, because ReloadPages fills the pages from it.
    m_host->SetPatientDocument(*stored);
    m_host->ReloadPages();
}

void TfrmPatientPropertyEdit::RefreshData()
{
    TZVToolFrame::RefreshData();
    m_host->RefreshCurrentPage();
    // Only the current page was reloaded; another page may still hold edits, and then the frame
    // must stay marked.
    if (!m_host->IsModified())
        ClearModified();
}

bool TfrmPatientPropertyEdit::Save()
{
    // The base frame can refuse the save, in which case the host is not touched.
    if (!TZVToolFrame::Save())
        return false;
    m_saved = m_host->Save();
    if (m_saved) {
        // The party is brought up to date before the notification, so that whoever reacts to it
        // finds the stored patient there.
        ReloadPartyPatient();
        if (DataModule())
            DataModule()->NotifyStateChange(kPatientReloadedState, kPatientReloadedState);
        ClearModified();
    }
    return m_saved;
}

void TfrmPatientPropertyEdit::ReloadPartyPatient()
{
    TZVFrameData* frameData = FrameData();
    // Takes the id from the host, not from the party: after a registration only the host has the
    // new id. The party's old patient data is overwritten.
    if (Party() && frameData)
        Party()->Patient() = frameData->GetPatient(m_host->PatientID());
}

void TfrmPatientPropertyEdit::SaveClicked()
{
    // A failed save leaves the frame open, so the entries are not lost.
    if (Save())
        CloseFrame();
}

bool TfrmPatientPropertyEdit::MarkModified()
{
    // The base class goes first, as UpdateButtons reads the frame's state and would otherwise work
    // from the old mark.
    const bool marked = TZVToolFrame::MarkModified();
    UpdateButtons();
    return marked;
}

void TfrmPatientPropertyEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateButtons();
}

void TfrmPatientPropertyEdit::DoWorkForChanged(const TZVParty* party)
{
    // A change to the party can change the patient's code number type, on which Update depends.
    UpdateButtons();
}

} // namespace qor
