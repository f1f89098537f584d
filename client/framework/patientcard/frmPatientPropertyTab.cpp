/*
 * Hosts the patient card: it asks modules for their attribute frames, gives each page a tab, and
 * runs loading, validation, saving and cancelling across the frames. BuildPages creates and loads
 * the frames, then shows the start page. All page changes go through ShowPage, whether they come
 * from the tab bar, a frame or the start command. Save validates every frame before storing any,
 * stores the patient-creating frame first for a new patient, and then announces the patient on the
 * bus. Destroying the host without a successful save or a cancel cancels the pages.
 */
#include "frmPatientPropertyTab.h"

#include "BusMessages.h"
#include "FacadeErrors.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleContexts.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"

#include <QLoggingCategory>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcPatientCard, "qor.patientcard")

const char kTabMark[] = "*";

// Hands a frame the start command for as long as its start page is being shown.
class StartCommandLoan {
public:
    // The pointer is taken back in the destructor, so it is cleared even if showing the page
    // throws. The command is a local of ShowStartPage, so a frame must not keep the pointer.
    StartCommandLoan(TZVPatientPropertyFrame& frame, const TZVModuleParamCommand& command) : m_frame(frame)
    {
        m_frame.SetStartCommand(&command);
    }
    ~StartCommandLoan() { m_frame.SetStartCommand(nullptr); }
    // A copy would clear the pointer while the first loan still runs.
    StartCommandLoan(const StartCommandLoan&) = delete;
    StartCommandLoan& operator=(const StartCommandLoan&) = delete;

private:
    TZVPatientPropertyFrame& m_frame;
};

// The context is a bit mask. Modules without an id are left out because StartTab reads miNone as
// "no module asked for".
bool OffersPatientAttributeFrame(const TZVdaModule& module)
{
    return (module.ModuleContexts() & kContextPatientAttributes) && module.ModuleID() != TModuleID::miNone;
}

} // namespace

const char kPatientChangedByOtherUser[] = "Patient data has been changed by an other user, data cant be saved.";
const char kNoPatientCreatingFrame[] =
    "The new patient cannot be registered: no page of the patient card creates the patient record.";
const char kNewPatientNotStored[] = "The new patient was not stored.";

TfrmPatientPropertyTab::TfrmPatientPropertyTab(QWidget* owner, TZVBusDispatcher& bus)
    : QFrame(owner), m_bus(bus), m_tabControl(new QWidget(this)), m_tabBar(new QTabBar(m_tabControl)),
      m_tabLayout(new QVBoxLayout(m_tabControl))
{
    m_tabControl->setObjectName(QStringLiteral("tabPropertyes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabControl);
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->setSpacing(0);
    m_tabLayout->addWidget(m_tabBar);
    // The stretch stays the last item of the layout; AddFrame inserts frames just before it.
    m_tabLayout->addStretch(0);
    m_tabBar->setExpanding(false);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) { ShowPage(index); });
    // After a start command that showed no page, the current tab still opens on a click.
    connect(m_tabBar, &QTabBar::tabBarClicked, this, [this](int index) {
        // currentChanged is not emitted for a click on the tab that is already current, so that
        // case is caught here. The isHidden test keeps a page already on screen from being
        // activated again.
        if (index == m_tabBar->currentIndex() && TabFrame(index) && TabFrame(index)->isHidden())
            ShowPage(index);
    });
}

// The frames are child widgets and still exist here, as QWidget's destructor deletes them later. A
// failed Save leaves m_saved false, so its pages are cancelled too.
TfrmPatientPropertyTab::~TfrmPatientPropertyTab()
{
    if (m_saved || m_cancelled)
        return;
    // An exception leaving a destructor would end the program, so it is logged instead.
    try {
        CancelPages();
    } catch (const std::exception& error) {
        qCWarning(lcPatientCard) << "Patient card pages not cancelled:" << error.what();
    }
}

void TfrmPatientPropertyTab::BuildPages()
{
    // Without frame data the module list stays empty and the card has no tabs.
    TZVFrameData* frameData = FrameData();
    QList<TZVdaModule*> modules;
    if (frameData)
        modules = IsNewPatient() ? frameData->GetMainContainerModules() : frameData->GetActiveContainerModules();
    QList<TZVPatientPropertyFrame*> frames = CreateFrames(modules);
    const auto creator = std::find_if(frames.begin(), frames.end(), [](auto* frame) { return frame->CreatesPatient(); });
    // Moves the creating frame to the front and keeps the order of the rest: A, B, C, D with C
    // creating becomes C, A, B, D. It thereby owns the tab shown when no module is asked for.
    if (creator != frames.end())
        std::rotate(frames.begin(), creator, creator + 1);
    for (TZVPatientPropertyFrame* frame : std::as_const(frames))
        AddFrame(*frame);
    RefreshTabTexts();
    ShowStartPage();
}

QList<TZVPatientPropertyFrame*> TfrmPatientPropertyTab::CreateFrames(const QList<TZVdaModule*>& modules)
{
    QList<TZVPatientPropertyFrame*> frames;
    for (TZVdaModule* module : modules) {
        if (!module || !OffersPatientAttributeFrame(*module))
            continue;
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(module->ModuleID()));
        command.SetCommand(TModuleCommand::mcPatAttributes);
        QWidget* created = nullptr;
        module->CreateFrameForCommand(this, created, command);
        // A module may create nothing or a widget of another type; the latter is deleted here, and
        // deleting nullptr does nothing.
        if (auto* frame = qobject_cast<TZVPatientPropertyFrame*>(created))
            frames.append(frame);
        else
            delete created;
    }
    return frames;
}

// Handlers, patient id, new-patient flag and document are all set before LoadPage, so that a frame
// can rely on them while it loads.
void TfrmPatientPropertyTab::AddFrame(TZVPatientPropertyFrame& frame)
{
    frame.SetOnModified([this](TZVPatientPropertyFrame& sender) { DoFrameModified(sender); });
    frame.SetOnShowPage([this](TZVPatientPropertyFrame& sender, int pageIndex) { ShowFramePage(sender, pageIndex); });
    frame.SetOnPageKeyDown([this](QObject&, int& key) { FramePageKeyDown(key); });
    {
        // The first tab added becomes current and emits currentChanged, which would show the frame
        // before it has its patient and document.
        const QSignalBlocker quiet(m_tabBar);
        for (int page = 0; page < frame.PageCount(); ++page) {
            // m_tabs and the tab bar grow together, so one index serves both. A two-page frame
            // after a one-page frame gets tabs 1 and 2. A frame with no pages gets no entry and
            // takes no part in validating, saving or cancelling.
            m_tabs.append({&frame, frame.GetPageCaption(page), page});
            m_tabBar->addTab(m_tabs.last().caption);
        }
    }
    frame.hide();
    frame.setParent(m_tabControl);
    // Goes in before the trailing stretch; factor 1 against 0 gives the visible frame the spare
    // height.
    m_tabLayout->insertWidget(m_tabLayout->count() - 1, &frame, 1);
    frame.setFocusPolicy(Qt::ClickFocus);
    frame.SetPatientID(m_patientId);
    frame.SetNewPatient(IsNewPatient());
    frame.SetPatientDocument(m_document);
    frame.LoadPage();
}

// No module asked for means the first tab. A module that has no tab here gives -1, and then no
// start page is shown.
int TfrmPatientPropertyTab::StartTab(TModuleID moduleId) const
{
    if (moduleId == TModuleID::miNone)
        return m_tabs.isEmpty() ? -1 : 0;
    for (int index = 0; index < m_tabs.size(); ++index) {
        const Tab& tab = m_tabs.at(index);
        if (tab.page == 0 && tab.frame && tab.frame->ModuleId() == moduleId)
            return index;
    }
    return -1;
}

void TfrmPatientPropertyTab::ShowStartPage()
{
    TZVModuleParamCommand command(m_startCommand);
    const int tab = StartTab(StrToModuleID(command.ParamList().GetParam(QStringLiteral("ModuleID"))));
    if (tab < 0)
        return;
    // Declared after the command, so it is destroyed first and the frame never holds a pointer to
    // a dead command.
    const StartCommandLoan loan(*m_tabs.at(tab).frame, command);
    ShowPage(tab);
}

int TfrmPatientPropertyTab::TabCount() const
{
    return int(m_tabs.size());
}

TZVPatientPropertyFrame* TfrmPatientPropertyTab::TabFrame(int tabIndex) const
{
    // Any index outside the list, -1 included, gives nullptr, so callers need only test the
    // result.
    return tabIndex >= 0 && tabIndex < m_tabs.size() ? m_tabs.at(tabIndex).frame.data() : nullptr;
}

int TfrmPatientPropertyTab::TabPage(int tabIndex) const
{
    return tabIndex >= 0 && tabIndex < m_tabs.size() ? m_tabs.at(tabIndex).page : -1;
}

// Taking only the entries for page 0 lists a frame once, however many tabs it has; otherwise a
// three-page frame would be saved three times.
QList<TZVPatientPropertyFrame*> TfrmPatientPropertyTab::Frames() const
{
    QList<TZVPatientPropertyFrame*> frames;
    for (const Tab& tab : m_tabs)
        if (tab.page == 0 && tab.frame)
            frames.append(tab.frame);
    return frames;
}

int TfrmPatientPropertyTab::FirstTabOf(const TZVPatientPropertyFrame& frame) const
{
    for (int index = 0; index < m_tabs.size(); ++index)
        if (m_tabs.at(index).frame == &frame)
            return index;
    return -1;
}

void TfrmPatientPropertyTab::ShowPage(int tabIndex)
{
    TZVPatientPropertyFrame* frame = TabFrame(tabIndex);
    if (!frame)
        return;
    {
        // Changing the current tab emits currentChanged, which would call ShowPage a second time.
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(tabIndex);
    }
    // The frames share one layout, so the others are hidden before this one appears.
    for (TZVPatientPropertyFrame* other : Frames())
        if (other != frame)
            other->hide();
    frame->show();
    // The page is selected before ActivatePage, so a frame that loads on activation knows which
    // page is wanted.
    frame->SelectSubPage(m_tabs.at(tabIndex).page);
    SetHelpContext(this, HelpContextOf(frame));
    frame->setFocus();
    frame->ActivatePage();
    frame->update();
    if (m_onPageShown)
        m_onPageShown(*frame);
    // Set last: if activating the page throws, refresh and help still go to the tab shown before.
    m_currentTab = tabIndex;
}

void TfrmPatientPropertyTab::ShowFramePage(TZVPatientPropertyFrame& frame, int pageIndex)
{
    const int first = FirstTabOf(frame);
    // A frame's tabs lie side by side, so its page 1 is at tab 3 when its first tab is 2. A
    // negative page index leads to the first page.
    if (first >= 0)
        ShowPage(first + std::max(pageIndex, 0));
}

void TfrmPatientPropertyTab::DoFrameModified(TZVPatientPropertyFrame& frame)
{
    RefreshTabTexts();
    if (m_onChange)
        m_onChange(frame);
}

void TfrmPatientPropertyTab::FramePageKeyDown(int& key)
{
    if (m_onPageKeyDown)
        m_onPageKeyDown(*this, key);
}

void TfrmPatientPropertyTab::RefreshTabTexts()
{
    for (int index = 0; index < m_tabs.size(); ++index) {
        const Tab& tab = m_tabs.at(index);
        const bool marked = tab.frame && tab.frame->IsPageModified(tab.page);
        // Built from the stored caption, not from the tab's present text, so repeated calls do not
        // pile up marks.
        m_tabBar->setTabText(index, marked ? QLatin1String(kTabMark) + tab.caption : tab.caption);
    }
}

bool TfrmPatientPropertyTab::IsModified() const
{
    const QList<TZVPatientPropertyFrame*> frames = Frames();
    // Stops at the first modified frame, so later frames may not be asked.
    return std::any_of(frames.begin(), frames.end(), [](TZVPatientPropertyFrame* frame) { return frame->IsModified(); });
}

void TfrmPatientPropertyTab::RefreshCurrentPage()
{
    TZVPatientPropertyFrame* frame = TabFrame(m_currentTab);
    if (!frame)
        return;
    frame->RefreshPage();
    // A reload can drop the page's edits, so the marks are worked out again.
    RefreshTabTexts();
}

bool TfrmPatientPropertyTab::ShowHelp()
{
    TZVPatientPropertyFrame* frame = TabFrame(m_currentTab);
    if (!frame)
        return false;
    frame->ShowHelp();
    return true;
}

void TfrmPatientPropertyTab::ReloadPages()
{
    for (TZVPatientPropertyFrame* frame : Frames()) {
        frame->SetPatientDocument(m_document);
        frame->LoadPage();
    }
    RefreshTabTexts();
}

bool TfrmPatientPropertyTab::Save()
{
    // Cleared first because an error from SaveFrames may pass through here: nothing is then
    // announced, and the destructor still cancels the pages.
    m_saved = false;
    if (!ValidateFrames())
        return false;
    m_saved = SaveFrames();
    // Frames stored before a concurrent change keep what they stored: the views refresh to it.
    if (m_patientId > 0)
        AnnouncePatient();
    return m_saved;
}

bool TfrmPatientPropertyTab::ValidateFrames()
{
    bool valid = true;
    // ValidatePage stands left of && so that it runs for each frame even after one has refused.
    for (TZVPatientPropertyFrame* frame : Frames())
        valid = frame->ValidatePage() && valid;
    return valid;
}

bool TfrmPatientPropertyTab::SaveFrames()
{
    try {
        return StoreFrames();
    } catch (const EOleException& error) {
        // Only the concurrency conflict becomes a message and a false result; other errors go on
        // to the caller unchanged.
        if (error.ErrorCode() != kConcurrencyViolation)
            throw;
        ShowMessageDlg(QString::fromUtf8(kPatientChangedByOtherUser), MsgDlgType::mtInformation, mbOK);
        return false;
    }
}

TZVPatientPropertyFrame* TfrmPatientPropertyTab::FirstCreatingFrame() const
{
    for (TZVPatientPropertyFrame* frame : Frames())
        if (frame->CreatesPatient())
            return frame;
    return nullptr;
}

// For a new patient the creating frame is saved alone first, because the other frames need the id
// it produces. For an existing patient creator stays nullptr and the loop saves all frames in tab
// order.
bool TfrmPatientPropertyTab::StoreFrames()
{
    TZVPatientPropertyFrame* creator = nullptr;
    if (IsNewPatient()) {
        creator = FirstCreatingFrame();
        if (!creator) {
            ShowMessageDlg(QString::fromUtf8(kNoPatientCreatingFrame), MsgDlgType::mtError, mbOK);
            return false;
        }
        creator->SavePage();
        // The creating frame reports success through its patient id; one still at 0 stops the save
        // before the other frames store anything.
        if (creator->PatientID() <= 0) {
            ShowMessageDlg(QString::fromUtf8(kNewPatientNotStored), MsgDlgType::mtError, mbOK);
            return false;
        }
        // From here on the patient exists: saving again must not register it a second time.
        m_patientId = creator->PatientID();
        m_patientCreated = true;
    }
    for (TZVPatientPropertyFrame* frame : Frames()) {
        if (frame == creator)
            continue;
        // AddFrame gave these frames the id of an unregistered patient, so they get the real one
        // before they save.
        if (creator)
            frame->SetPatientID(m_patientId);
        frame->SavePage();
    }
    return true;
}

// The exchange reads and clears the created flag in one step, so the first post after a
// registration says added and those of later saves say changed.
void TfrmPatientPropertyTab::AnnouncePatient()
{
    // As the patient-attribute container module, which has no endpoint of its own here.
    const uint message = std::exchange(m_patientCreated, false) ? WM_DATAROW_ADDED : WM_DATAROW_CHANGED;
    m_bus.Post(message, ModuleIDToInt(TModuleID::miPatAttribContainer), m_patientId);
}

void TfrmPatientPropertyTab::CancelPages()
{
    for (TZVPatientPropertyFrame* frame : Frames())
        frame->CancelPage();
    // Reached only when no frame threw; after a failed cancel the destructor tries again.
    m_cancelled = true;
}

} // namespace qor
