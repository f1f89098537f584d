/*
 * Keeps the two-tab strip in step with the container list, where index 0 is "My work" and higher
 * indexes are casebooks. Tab clicks, the toggle action and the previous-casebook action go through
 * ActivateContainer, while SelectTab turns a container index back into one of the two tabs.
 * m_lastCasebookIndex remembers which casebook the single casebook tab leads back to.
 */
#include "MainWindow.h"

#include "BusMessages.h"
#include "ClickLabel.h"
#include "DefinedMacroCommands.h"
#include "MacroCommand.h"
#include "ModuleIds.h"
#include "MessageDialogs.h"
#include "ZVBusDispatcher.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVTabPanel.h"

#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

constexpr int kMyWorkTab = 0;
constexpr int kCasebookTab = 1;

} // namespace

// Tab 0 "My work", tab 1 the casebooks, shown while one is open.
void TfrmMain::BuildTabs(QWidget* holder)
{
    m_tabPanel = new TZVTabPanel(holder);
    m_tabPanel->setObjectName(QStringLiteral("TabPanel"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabPanel);
    // Insertion order gives the tabs their indexes, so it has to match kMyWorkTab and
    // kCasebookTab.
    m_tabPanel->AddTab(QStringLiteral("My work"));
    m_tabPanel->AddTab(QStringLiteral("Casebook"))->SetVisible(false);
    m_tabPanel->SetTabsInitialized(true);
    connect(m_tabPanel, &TZVTabPanel::TabClick, this,
            [this](int tab) { ReportingFailures([this, tab] { tabUserJournalTabClick(tab); }); });
}

void TfrmMain::UpdateCasebookTab()
{
    // "My work" counts as a container too, so a count of 2 means one open casebook.
    m_tabPanel->GetTab(kCasebookTab)->SetVisible(ContainerCount() > 1);
}

// A patient-administration container names the casebook tab "Patient".
void TfrmMain::SelectTab(int index)
{
    UpdateCasebookTab();
    const bool myWork = index == 0;
    // The container list is read only for an index other than 0; index 3, for instance, still
    // selects tab 1.
    const bool patientAdm = !myWork && m_containers[index]->Kind() == ContainerType::ctPatientAdm;
    m_tabPanel->GetTab(kCasebookTab)->SetCaption(patientAdm ? QStringLiteral("Patient") : QStringLiteral("Casebook"));
    m_tabPanel->SetTabIndex(myWork ? kMyWorkTab : kCasebookTab);
    ApplyTabColours();
    const Qt::CursorShape cursor = myWork ? Qt::ArrowCursor : Qt::PointingHandCursor;
    m_lblContainerName->setCursor(cursor);
    m_lblContainerText->setCursor(cursor);
}

// The other tab's container: the casebook shown last, or "My work"; the strip follows once it
// is shown.
void TfrmMain::tabUserJournalTabClick(int tab)
{
    // A click on the tab already shown must not activate its container again.
    if (!HasActiveContainer() || tab == m_tabPanel->TabIndex())
        return;
    ActivateContainer(tab == kMyWorkTab ? 0 : m_lastCasebookIndex, TZVMacroCommand());
}

void TfrmMain::ContainerLabelClick()
{
    if (!HasActiveContainer() || m_activeIndex == 0)
        return;
    TZVViewPatientInfoMacroCommand overview;
    overview.SetPatientID(ActiveContainer()->Party().Patient().ID());
    ReportingFailures([this, &overview] { ExecuteCommand(overview.GetCommandText()); });
}

void TfrmMain::act03ToggleStart_patientExecute()
{
    if (!HasActiveContainer())
        return;
    ActivateContainer(m_activeIndex == 0 ? m_lastCasebookIndex : 0, TZVMacroCommand());
}

void TfrmMain::act03PreviusPatientExecute()
{
    ShowPreviousCasebook(m_lastCasebookIndex);
}

// A refused activation keeps the casebook index it had, within the list.
void TfrmMain::ShowPreviousCasebook(int from)
{
    const int count = ContainerCount();
    if (count < 2)
        return;
    // Steps one casebook down and wraps from index 1 to the last: with 4 containers, 3 leads to 2
    // and 1 leads to 3. The limit count - 1 covers an index left from a longer list, so 6 with 3
    // containers gives 2.
    const int target = from < 2 ? count - 1 : std::min(from - 1, count - 1);
    const int kept = std::min(m_lastCasebookIndex, count - 1);
    m_lastCasebookIndex = target;
    if (!ActivateContainer(target, TZVMacroCommand()))
        m_lastCasebookIndex = kept;
}

void TfrmMain::PostContainerChanged()
{
    ApplicationBus().Post(WM_PARTY_CLOSED, int(TModuleID::miAll), reinterpret_cast<qintptr>(this));
}

} // namespace qor
