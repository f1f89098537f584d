/*
 * Creates the main window's actions and connects them to the code they run. BuildActions draws on
 * three sources: the table kContainerActions for commands on the active container,
 * BuildEditActions, and a local helper that binds TfrmMain handlers. All go through m_actions,
 * whose pointers UpdateActions uses without a null check, so the actions must be built before the
 * first state update. Closing a casebook is only requested here: the handler sets m_closeRequested
 * and leaves the work to the event loop.
 */
#include "MainWindow.h"

#include "ActionCategory.h"
#include "Error.h"
#include "FramesetPage.h"
#include "MessageDialogs.h"
#include "ZVDropDownButton.h"
#include "ZVFrame.h"
#include "ZVFramesetContainer.h"

#include <QAction>
#include <QKeySequence>
#include <exception>

namespace qor {

namespace {

// An action that works on the active container.
struct ContainerAction {
    // Names the field of m_actions that BuildContainerActions fills with the new action.
    QAction* TMainActions::*slot;
    // Becomes the object name and is also the key looked up in kActionCategories.
    const char* name;
    const char* caption;
    // Key and modifiers combined into one int; 0 gives an empty key sequence, so no short-cut.
    int shortcut;
    // A plain function pointer, so the lambdas in the table can't capture anything. It takes a
    // reference: the caller has to check first that a container is active.
    void (*run)(TZVFramesetContainer& container);
};

// Uses the same test, frame by frame, as CurrentPageCanRefresh, which decides whether act03Refresh
// is enabled.
void RefreshCurrentPage(TZVFramesetContainer& container)
{
    TZVFramesetPage* page = container.PageAt(container.CurrentPageIndex());
    // Without a current page there is nothing to refresh, and that is no error.
    if (!page)
        return;
    for (TZVFrame* frame : page->Frames()) {
        // One refreshable frame is enough to enable the action, so on a split page the other frame
        // may not be refreshable and is passed over.
        if (frame->CanRefresh())
            frame->RefreshData();
    }
}

// The container's "horizontal" is side by side; "Split horizontally" puts the frames one above
// the other.
const ContainerAction kContainerActions[] = {
    {&TMainActions::act03NoSplit, "act03NoSplit", "No split", 0,
     [](TZVFramesetContainer& container) { container.SetCurrentTabSplit(false); }},
    {&TMainActions::act03SplitH, "act03SplitH", "Split horizontally", 0,
     [](TZVFramesetContainer& container) { container.SplitCurrentTab(false); }},
    {&TMainActions::act03SplitV, "act03SplitV", "Split vertically", 0,
     [](TZVFramesetContainer& container) { container.SplitCurrentTab(true); }},
    {&TMainActions::act03ToggleSplit, "act03ToggleSplit", "Toggle split contents", 0,
     [](TZVFramesetContainer& container) { container.SwapCurrentTabSides(); }},
    {&TMainActions::act03SplitUp, "act03SplitUp", "Split up", 0,
     [](TZVFramesetContainer& container) { container.UnsplitCurrentTab(); }},
    {&TMainActions::act01ToggleFocus, "act01ToggleFocus", "Toggle split focus", 0,
     [](TZVFramesetContainer& container) { container.FocusOtherSide(); }},
    {&TMainActions::act03Refresh, "act03Refresh", "Refresh", 0, RefreshCurrentPage},
    {&TMainActions::act00Refresh, "act00Refresh", "Refresh", 0,
     [](TZVFramesetContainer& container) { container.RefreshFrames(true); }},
    {&TMainActions::act00CtrlPgUp, "act00CtrlPgUp", "act00CtrlPgUp", (Qt::CTRL | Qt::Key_PageUp).toCombined(),
     [](TZVFramesetContainer& container) { container.PreviousPage(); }},
    {&TMainActions::act00CtrlPgDn, "act00CtrlPgDn", "act00CtrlPgDn", (Qt::CTRL | Qt::Key_PageDown).toCombined(),
     [](TZVFramesetContainer& container) { container.NextPage(); }},
    {&TMainActions::act02Print, "act02Print", "Print...", (Qt::CTRL | Qt::Key_P).toCombined(),
     [](TZVFramesetContainer& container) { container.PrintActiveFrame(); }},
};

// The category of each main action, kept in its "Category" property (the short-cut lists show
// it); the entries of the Tools menu keep their commands there instead.
struct ActionCategory {
    // Must equal the object name exactly, case and odd spellings included; otherwise the action
    // ends up without a category.
    const char* name;
    const char* category;
};

// Searched from the top, so the first entry with a given name counts. A new action needs a line
// here as well as its creation.
const ActionCategory kActionCategories[] = {
    {"act03NoSplit", "catSplit"},
    {"act03SplitH", "catSplit"},
    {"act03SplitV", "catSplit"},
    {"act03ToggleSplit", "catSplit"},
    {"act01ToggleFocus", "catSplit"},
    {"act03SplitUp", "catSplit"},
    {"act03ToggleStart_patient", "catRunPat"},
    {"act03NavigatorOnOff", "catRunPat"},
    {"act03NavigatorRefresh", "catRunPat"},
    {"act03Refresh", "catRunPat"},
    {"act00Refresh", "catRunPat"},
    {"act01HideWorkSpace", "catRunPat"},
    {"act03TogleFullScreen", "catRunPat"},
    {"act03GetPatient", "catPatient"},
    {"act03PreviusPatient", "catPatient"},
    {"act03ClosePatient", "catPatient"},
    {"act03SendCaseBook", "catPatient"},
    {"act05UnitNotPrivate", "catPatient"},
    {"act05UnitPrivate", "catPatient"},
    {"act02EditCopy", "catEdit"},
    {"act02EditCut", "catEdit"},
    {"act02EditPaste", "catEdit"},
    {"act02EditSelectAll", "catEdit"},
    {"act03CopyLink", "catEdit"},
    {"act03PasteLink", "catEdit"},
    {"act01SaveJob", "catEdit"},
    {"act00ModulSettings", "catFile"},
    {"act13SelectCareSupply", "catFile"},
    {"act01ChangeUser", "catFile"},
    {"act02Print", "catFile"},
    {"act00Close", "catFile"},
    {"act01Macro", "catMacro"},
    {"act03MakeRunList", "catMacro"},
    {"act03UseDefaultRunList", "catMacro"},
    {"act00MakeCommonRunList", "catMacro"},
    {"act00CtrlPgUp", "catDiv"},
    {"act00CtrlPgDn", "catDiv"},
    {"act00About", "catDiv"},
    {"act00Help", "catDiv"},
    {"act01PreView", "catDiv"},
    {"act01Slide", "catDiv"},
    {"act00SendTo", "catDiv"},
    {"act00AddTools", "Tools"},
    {"Terminate", "Debug"},
};

// A name that is not in the table gives a null string, which NewAction passes on as the category
// without complaint.
QString ActionCategoryOf(const char* name)
{
    for (const ActionCategory& entry : kActionCategories) {
        // Compares the characters, not the pointers: the same literal in two tables need not have
        // the same address.
        if (qstrcmp(entry.name, name) == 0)
            return QLatin1String(entry.category);
    }
    return {};
}

// Throws for an index outside the list instead of reading past it. With three containers 0 to 2
// pass, while -1 and 3 throw.
const TZVFramesetContainer& ContainerAtChecked(const QList<TZVFramesetContainer*>& containers, int index)
{
    if (index < 0 || index >= containers.size())
        throw Exception(QStringLiteral("Container index out of bounds (%1)").arg(index));
    return *containers[index];
}

} // namespace

// Makes an action that the window owns and destroys. Callers still have to store the pointer in
// m_actions and connect the trigger.
QAction* TfrmMain::NewAction(const char* name, const char* caption)
{
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QLatin1String(name));
    // The category is found by the same name that was just set as object name.
    SetActionCategory(*action, ActionCategoryOf(name));
    // Adding the action to the window lets its short-cut work even when no menu or tool bar holds
    // it.
    addAction(action);
    return action;
}

// Has to run before UpdateActions and BuildCareSupplyDropDown, which both dereference pointers set
// here.
void TfrmMain::BuildActions()
{
    BuildContainerActions();
    BuildEditActions();
    // Creates an action, stores it in its field and connects it to a member function. The field is
    // set on return, which is why the tool tip lines below can use it right after their bind call.
    const auto bind = [this](QAction* TMainActions::*slot, const char* name, const char* caption, auto handler) {
        QAction* action = NewAction(name, caption);
        m_actions.*slot = action;
        // The handler is copied into the lambda, as the parameter is gone by the time the action
        // triggers. With the window as context object, the connection ends when the window is
        // destroyed.
        connect(action, &QAction::triggered, this,
                [this, handler] { ReportingFailures([this, handler] { (this->*handler)(); }); });
    };
    bind(&TMainActions::act03ClosePatient, "act03ClosePatient", "Close casebook", &TfrmMain::act03ClosePatientExecute);
    bind(&TMainActions::act03GetPatient, "act03GetPatient", "Open casebook/Find patient...", &TfrmMain::act03GetPatientExecute);
    bind(&TMainActions::act00Help, "act00Help", "Help", &TfrmMain::act00HelpExecute);
    bind(&TMainActions::act03ToggleStart_patient, "act03ToggleStart_patient", "Toggle My work/Casebook",
         &TfrmMain::act03ToggleStart_patientExecute);
    bind(&TMainActions::act03PreviusPatient, "act03PreviusPatient", "Previous casebook", &TfrmMain::act03PreviusPatientExecute);
    bind(&TMainActions::act01ChangeUser, "act01ChangeUser", "Log out/Change user...", &TfrmMain::act01ChangeUserExecute);
    bind(&TMainActions::act00Close, "act00Close", "Exit", &TfrmMain::act00CloseExecute);
    bind(&TMainActions::act01SaveJob, "act01SaveJob", "Save work and exit", &TfrmMain::act01SaveJobExecute);
    bind(&TMainActions::act03MakeRunList, "act03MakeRunList", "Create macro", &TfrmMain::act03MakeRunListExecute);
    bind(&TMainActions::act03UseDefaultRunList, "act03UseDefaultRunList", "Create start macro",
         &TfrmMain::act03UseDefaultRunListExecute);
    bind(&TMainActions::act00MakeCommonRunList, "act00MakeCommonRunList", "Create common startlist",
         &TfrmMain::act00MakeCommonRunListExecute);
    m_actions.act03MakeRunList->setToolTip(QStringLiteral("Create startlist"));
    m_actions.act03UseDefaultRunList->setToolTip(QStringLiteral("Use common startlist"));
    m_actions.act00MakeCommonRunList->setToolTip(QStringLiteral("Create common start macro"));
    // Only the visibility is fixed here; UpdateActions still switches the enabled state of this
    // action along with the shown casebook.
    m_actions.act00MakeCommonRunList->setVisible(false);
    bind(&TMainActions::act00AddTools, "act00AddTools", "Configure Tools...", &TfrmMain::act00AddToolsExecute);
    bind(&TMainActions::act03TogleFullScreen, "act03TogleFullScreen", "Toggle fullscreen", &TfrmMain::ToggleFullScreen);
    m_actions.act03TogleFullScreen->setToolTip(QStringLiteral("Fullscreen on/off"));
    bind(&TMainActions::act13SelectCareSupply, "act13SelectCareSupply", "Select date/care provider...",
         &TfrmMain::act13SelectCareSupplyExecute);
    // BuildCareSupplyDropDown reads this tip again as the hint of the tool bar's editor.
    m_actions.act13SelectCareSupply->setToolTip(QStringLiteral("Select date/care provider"));
    m_actions.act05UnitNotPrivate = NewAction("act05UnitNotPrivate", "Unit not private");
    // The button pointer is read through the window at the moment of the trigger, so the button
    // may be created after the actions. The same goes for the private unit's button below.
    connect(m_actions.act05UnitNotPrivate, &QAction::triggered, this, [this] { m_notPrivateUnitButton->DropDown(); });
    m_actions.act05UnitPrivate = NewAction("act05UnitPrivate", "Unit Private");
    connect(m_actions.act05UnitPrivate, &QAction::triggered, this, [this] { m_privateUnitButton->DropDown(); });
    bind(&TMainActions::act01Macro, "act01Macro", "Macro...", &TfrmMain::act01MacroExecute);
    m_actions.act01Macro->setToolTip(QStringLiteral("Macro."));
    bind(&TMainActions::act00About, "act00About", "About...", &TfrmMain::act00AboutExecute);
    bind(&TMainActions::act00ModulSettings, "act00ModulSettings", "Settings...", &TfrmMain::act00ModulSettingsExecute);
    bind(&TMainActions::act03SendCaseBook, "act03SendCaseBook", "Send CaseBook", &TfrmMain::act03SendCaseBookExecute);
    bind(&TMainActions::act01HideWorkSpace, "act01HideWorkSpace", "Hide/show workspace", &TfrmMain::act01HideWorkSpaceExecute);
    bind(&TMainActions::act03NavigatorOnOff, "act03NavigatorOnOff", "Hide/show navigator", &TfrmMain::act03NavigatorOnOffExecute);
    bind(&TMainActions::act03NavigatorRefresh, "act03NavigatorRefresh", "Refresh navigator",
         &TfrmMain::act03NavigatorRefreshExecute);
    m_actions.Terminate = NewAction("Terminate", "Terminate");
    // Connected directly, without ReportingFailures around it, because this handler is meant to
    // end the program.
    connect(m_actions.Terminate, &QAction::triggered, this, &TfrmMain::TerminateExecute);
}

// Turns each table row into an action whose trigger looks up the active container anew, so it
// follows a switch between casebooks.
void TfrmMain::BuildContainerActions()
{
    for (const ContainerAction& entry : kContainerActions) {
        QAction* action = NewAction(entry.name, entry.caption);
        action->setShortcut(QKeySequence(entry.shortcut));
        m_actions.*entry.slot = action;
        connect(action, &QAction::triggered, this, [this, run = entry.run] {
            ReportingFailures([this, run] {
                // With no active container the command is skipped, but the states are still
                // brought up to date.
                if (TZVFramesetContainer* active = ActiveContainer())
                    run(*active);
                // Runs after the command because splitting or changing pages alters what is
                // possible next. It also corrects the check marks: a click on a checked "Split
                // horizontally" clears the mark by itself, and UpdateSplitActions sets it again if
                // the page is still split that way.
                UpdateActions();
            });
        });
    }
    // Needed for the setChecked calls in UpdateSplitActions, which have no effect on an action
    // that is not checkable.
    m_actions.act03SplitH->setCheckable(true);
    m_actions.act03SplitV->setCheckable(true);
    m_actions.act03Refresh->setToolTip(QStringLiteral("Refresh tab contents from database"));
}

// The close waits for the events already queued, the application's next idle moment.
void TfrmMain::act03ClosePatientExecute()
{
    // The macro is stopped at once, not in the queued step, so it is told to stop before the
    // remaining events are handled.
    if (TZVFramesetContainer* active = ActiveContainer())
        active->StopMacro();
    m_closeRequested = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Two triggers in a row queue two calls. The first one clears the flag in
            // CloseActiveCasebook, so the second finds it false and does not close another
            // casebook.
            if (m_closeRequested)
                ReportingFailures([this] { CloseActiveCasebook(); });
        },
        Qt::QueuedConnection);
}

// An empty command lets the user find the patient and the casebook.
void TfrmMain::act03GetPatientExecute()
{
    ExecuteCommand(QString());
}

// The debug menu's deliberate failure: the container list's index error leaves through the
// crash handler.
void TfrmMain::TerminateExecute() noexcept
{
    // An index of -1 fails the check for a list of any length, so this always throws. As the
    // function is noexcept, the exception can't leave it and std::terminate is called here; the
    // line below is not reached.
    ContainerAtChecked(m_containers, -1);
    std::terminate();
}

// Exit also after an earlier request left the close guard set.
void TfrmMain::act00CloseExecute()
{
    m_closing = false;
    // Goes through the window's close event, so the event's handler still has its say.
    close();
}

} // namespace qor
