#include "MainWindow.h"

#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ImageModules.h"
#include "ZVfrmPopUp.h"
#include "frmMacroRunView.h"
#include "JournalCommand.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "SessionWaitScope.h"
#include "StatusBarPanel.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>

namespace qor {

namespace {

constexpr int kPatientAdministrationTag = -100;
constexpr int kMenuEntryHeight = 19;
constexpr QPoint kMacroViewPlace(50, -10);
constexpr int kOpenCasebookImage = 39;
constexpr int kChangedCasebookImage = 40;

enum class CaseBookOpenState { NotOpen, Open, OpenWithChanges };

// The first casebook (My work aside) of that patient and type decides.
CaseBookOpenState OpenStateOf(const QList<TZVFramesetContainer*>& containers, int patientId, int journalTypeId)
{
    for (qsizetype index = 1; index < containers.size(); ++index) {
        const TZVFramesetContainer& container = *containers[index];
        if (container.Party().Patient().ID() == patientId && container.Party().JournalTypeID() == journalTypeId)
            return container.HasModifiedFrames() ? CaseBookOpenState::OpenWithChanges : CaseBookOpenState::Open;
    }
    return CaseBookOpenState::NotOpen;
}

QIcon OpenStateIcon(CaseBookOpenState state)
{
    switch (state) {
    case CaseBookOpenState::Open:
        return ImageModule2().cxMain_16().GetIcon(kOpenCasebookImage);
    case CaseBookOpenState::OpenWithChanges:
        return ImageModule2().cxMain_16().GetIcon(kChangedCasebookImage);
    case CaseBookOpenState::NotOpen:
        break;
    }
    return {};
}

// Just above the panel: 19 pixels for each entry (two counted as one), 5 more, 10 more for a
// menu of at most one entry.
QPoint MenuPlace(const QWidget& panel, const QMenu& menu)
{
    qsizetype entries = menu.actions().size();
    if (entries == 2)
        entries = 1;
    const int offset = int(entries) * kMenuEntryHeight + 5 + (entries <= 1 ? 10 : 0);
    return panel.mapToGlobal(QPoint(0, -offset));
}

} // namespace

// Panel 2 lists the open casebooks, panel 3 the unit's casebook types for the shown patient.
void TfrmMain::BuildStatusBarMenus()
{
    m_openCaseBooksMenu = new QMenu(this);
    m_openCaseBooksMenu->setObjectName(QStringLiteral("OpenCaseBooksMenu"));
    m_caseBookTypesMenu = new QMenu(this);
    m_caseBookTypesMenu->setObjectName(QStringLiteral("CaseBookTypesMenu"));
    m_macroPopUp = new TZVfrmPopUp(statusBar());
    m_macroPopUp->setObjectName(QStringLiteral("MacroViewPopUp"));
    m_macroPopUp->SetAutoSize(true);
    m_macroView = new TfrmMacroRunView;
    m_macroView->SetOnDone([this](TMacroRunDone done) { MacroViewDone(done); });
    m_macroPopUp->SetContent(m_macroView);
    for (QWidget* panel : {static_cast<QWidget*>(m_macroPanel), static_cast<QWidget*>(m_patientsPanel),
                           static_cast<QWidget*>(m_casebookPanel), static_cast<QWidget*>(statusBar())})
        panel->installEventFilter(this);
}

bool TfrmMain::StatusBarPanelClick(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (!m_statusBarClicksEnabled)
        return true;
    // A click on the bar between two panels counts as one on the macro panel, at the place of
    // the panel clicked last.
    if (watched != statusBar())
        m_clickedPanelLeft = static_cast<QWidget*>(watched)->mapTo(statusBar(), QPoint(0, 0)).x();
    if (watched == m_macroPanel || watched == statusBar()) {
        ShowMacroView();
        return true;
    }
    if (watched == m_patientsPanel) {
        BuildOpenCaseBooksMenu();
        m_openCaseBooksMenu->popup(MenuPlace(*m_patientsPanel, *m_openCaseBooksMenu));
        return true;
    }
    if (watched == m_casebookPanel) {
        ReportingFailures([this] {
            if (m_activeIndex <= 0 || !BuildCaseBookTypesMenu())
                return;
            MarkOpenCaseBookTypes();
            m_caseBookTypesMenu->popup(MenuPlace(*m_casebookPanel, *m_caseBookTypesMenu));
        });
        return true;
    }
    return false;
}

// The steps of the shown container's running macro, just above the panel clicked last.
void TfrmMain::ShowMacroView()
{
    const TZVFramesetContainer* active = HasActiveContainer() ? ActiveContainer() : nullptr;
    if (!active || !active->IsMacroRunning()) {
        m_macroView->Clear();
        return;
    }
    const TContainerMacro& macro = active->Macro();
    m_macroView->SetMacro(macro.Steps(), macro.CurrentStep(), macro.Name(), macro.MacroID());
    m_macroPopUp->ShowAt(QPoint(m_clickedPanelLeft, 0) + kMacroViewPlace, 0);
}

// Goes on from the chosen step through the shown casebook's command, or drops the macro.
void TfrmMain::MacroViewDone(TMacroRunDone done)
{
    m_macroPopUp->HidePopUp();
    if (!HasActiveContainer())
        return;
    TZVFramesetContainer& active = *ActiveContainer();
    if (done == TMacroRunDone::UnloadMacro) {
        active.StopMacro();
        return;
    }
    const QString restart = m_macroView->GetRestartCommand();
    active.StopMacro();
    ReportingFailures([this, restart] { ExecuteCommand(GetJournalCommandPrefix() + restart); });
}

// "Open casebook/Find patient...", then one entry per patient of the open casebooks, with a
// sub-entry per casebook when the patient has more than one; the shown casebook is checked.
void TfrmMain::BuildOpenCaseBooksMenu()
{
    m_openCaseBooksMenu->clear();
    for (QMenu* grouped : m_openCaseBooksMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        delete grouped;
    m_openCaseBooksMenu->addAction(m_actions.act03GetPatient);
    m_openCaseBooksMenu->addSeparator();
    QList<int> patients;
    QList<QList<int>> casebooksOf;
    for (int index = 1; index < ContainerCount(); ++index) {
        const int patientId = m_containers[index]->Party().Patient().ID();
        const qsizetype known = patients.indexOf(patientId);
        if (known >= 0) {
            casebooksOf[known].append(index);
        } else {
            patients.append(patientId);
            casebooksOf.append(QList<int>{index});
        }
    }
    const auto entry = [this](QMenu& menu, const QString& caption, int index) {
        QAction* action = menu.addAction(caption);
        action->setData(index);
        action->setCheckable(true);
        action->setChecked(index == m_activeIndex);
        connect(action, &QAction::triggered, this,
                [this, index] { ReportingFailures([this, index] { ActivateContainer(index, TZVMacroCommand()); }); });
        return action;
    };
    for (const QList<int>& casebooks : std::as_const(casebooksOf)) {
        const QString patientName = m_containers[casebooks.first()]->Party().Patient().Name();
        if (casebooks.size() == 1) {
            entry(*m_openCaseBooksMenu, patientName, casebooks.first());
            continue;
        }
        QMenu* group = m_openCaseBooksMenu->addMenu(patientName);
        group->setParent(m_openCaseBooksMenu, group->windowFlags());
        group->menuAction()->setCheckable(true);
        for (int index : casebooks) {
            const QString name = m_frameData->GetCaseBookName(m_containers[index]->Party().JournalTypeID());
            if (entry(*group, name, index)->isChecked())
                group->menuAction()->setChecked(true);
        }
    }
}

// Built once a login: "Patientadministration" and the unit's casebook types; a failed load leaves
// no half menu behind, so that the next click tries again.
bool TfrmMain::BuildCaseBookTypesMenu()
{
    if (!m_caseBookTypesMenu->isEmpty())
        return true;
    const auto entry = [this](const QString& caption, int journalTypeId) {
        QAction* action = m_caseBookTypesMenu->addAction(caption);
        action->setData(journalTypeId);
        connect(action, &QAction::triggered, this, [this, journalTypeId] { OpenCaseBookType(journalTypeId); });
    };
    try {
        SessionWaitScope busy(*m_frameData);
        const std::unique_ptr<DataSet> types = FacadeProxy::Call({m_userRec.server, m_userRec.ticket},
                                                                 FrameSetFacade::GetJournalTypes, m_frameData->UnitID());
        entry(QStringLiteral("Patientadministration"), kPatientAdministrationTag);
        m_caseBookTypesMenu->addSeparator();
        for (types->First(); !types->Eof(); types->Next())
            entry(types->FieldByName(QStringLiteral("Name")).AsString(),
                  types->FieldByName(QStringLiteral("JournalTypeID")).AsInteger());
    } catch (...) {
        m_caseBookTypesMenu->clear();
        throw;
    }
    return true;
}

// Which of the shown patient's casebooks are open, and which of those hold unsaved changes.
void TfrmMain::MarkOpenCaseBookTypes()
{
    const int patientId = ActiveContainer()->Party().Patient().ID();
    for (QAction* entry : m_caseBookTypesMenu->actions()) {
        if (!entry->isSeparator())
            entry->setIcon(OpenStateIcon(OpenStateOf(m_containers, patientId, entry->data().toInt())));
    }
}

// The shown patient's casebook of that type, with the casebook's default macro.
void TfrmMain::OpenCaseBookType(int journalTypeId)
{
    if (!HasActiveContainer())
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(journalTypeId);
    command.Journal().SetPatientID(ActiveContainer()->Party().Patient().ID());
    command.Journal().SetRunDefaultMacro(true);
    const QString text = command.ToString();
    ReportingFailures([this, text] { ExecuteCommand(text); });
}

} // namespace qor
