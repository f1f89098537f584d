/*
 * Provides the two modules that the shell tests open in place of real ones, and registers them
 * under the lab and book memo ids. A command reaches CreateFrame, which picks the frame by the
 * command's kind and falls back to the shared settings page. Actions, timer ticks and the opening
 * leave their traces in public fields, which a test reads after finding the module with
 * ShellTestModuleOf.
 */
#include "ShellTestModule.h"

#include "ActionHost.h"
#include "ModuleRegistry.h"
#include "OpenModuleCommand.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>

namespace qor::test {

QWidget* NewShellSettingsPage(QWidget* owner, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() != TModuleCommand::mcSettings)
        return nullptr;
    auto* page = new TShellSettingsPage(owner, command.ParamCommand().GetParamsText());
    page->SetModuleId(TModuleID(command.GetModuleID()));
    page->SetCaption(QStringLiteral("Settings of %1").arg(command.GetModuleID()));
    return page;
}

// For any other command the frame is left untouched, so the caller must have set it beforehand.
void TShellTestModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() == TModuleCommand::mcEdit)
        frame = new TShellEditFrame(owner);
    else if (QWidget* page = NewShellSettingsPage(owner, command))
        frame = page;
}

void TShellTestModule::NotifyTimer()
{
    // Counted before the hook runs, so onTick sees its own tick included: 1 at the first.
    ++timerTicks;
    if (onTick)
        onTick();
}

TShellTestModule::TShellTestModule(QObject* owner)
    : TTestDataModule(owner, TModuleID::miLab, kContextMyWork | kContextCasebook | kContextSettings)
{
    SetCaption(QStringLiteral("Laboratory"));
    AddModuleAction(QStringLiteral("act44LabOrder"), QStringLiteral("Lab order"), -1, [this] { ++labOrders; });
    QAction* chart = AddModuleAction(QStringLiteral("act34LabChart"), QStringLiteral("Lab chart"), -1, [] {});
    // The work is connected here and not passed above, because it needs the action itself to look
    // up its host. Without a host the run is only counted; with one, a label is built there and
    // its width of 40 reported back.
    QObject::connect(chart, &QAction::triggered, [this, chart] {
        QWidget* host = ActionHost(*chart);
        if (!host) {
            ++plainChartRuns;
            return;
        }
        auto* control = new QLabel(QStringLiteral("chart"), host);
        control->setObjectName(QStringLiteral("lblLabChart"));
        if (host->layout())
            host->layout()->addWidget(control);
        AnswerActionControl(*chart, kLabChartWidth);
    });
    AddModuleAction(QStringLiteral("act24LabNoBar"), QStringLiteral("Lab without a bar"), -1, [] {});
    // The tag is read when the action fires, not now, so the list holds the value it had at that
    // run.
    QObject::connect(&overviewAction, &QAction::triggered, [this] { overviewTags.append(overviewAction.data().toInt()); });
    QObject::connect(&newItemAction, &QAction::triggered, [this] { newItemTags.append(newItemAction.data().toInt()); });
}

void TShellTestModule::FramesetOpened(bool showPopUps)
{
    TTestDataModule::FramesetOpened(showPopUps);
    // Each main window found overwrites the caption, so the last one counts; with none, the old
    // value stays.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window))
            captionAtOpening = window->windowTitle();
    }
}

TZVNavigatorItem* TShellTestModule::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context != ContainerType::ctCasebook)
        return nullptr;
    return navigator->AddModuleItem(ngCasebook, int(ModuleID()), QString(), &overviewAction, 7, &newItemAction);
}

void TShellSearchModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() == TModuleCommand::mcGetPatient)
        frame = new TShellSearchPage(owner);
    else if (QWidget* page = NewShellSettingsPage(owner, command))
        frame = page;
}

// The ids and contexts repeat what the constructors pass to their base class, so a change has to
// be made in both places.
void RegisterShellTestModules()
{
    RegisterModuleClass(ModuleClass{QStringLiteral("TShellTestModule"), TModuleID::miLab,
                                    kContextMyWork | kContextCasebook | kContextSettings,
                                    [](QObject* owner) -> TZVdaModule* { return new TShellTestModule(owner); }});
    RegisterModuleClass(ModuleClass{QStringLiteral("TShellSearchModule"), TModuleID::miBookMemo,
                                    kContextPatientSearch | kContextMyWork | kContextSettings,
                                    [](QObject* owner) -> TZVdaModule* { return new TShellSearchModule(owner); }});
}

TShellTestModule* ShellTestModuleOf(const QList<TZVdaModule*>& modules)
{
    for (TZVdaModule* module : modules) {
        // dynamic_cast because the class has no Q_OBJECT macro, which qobject_cast would need. The
        // first match wins.
        if (auto* shellModule = dynamic_cast<TShellTestModule*>(module))
            return shellModule;
    }
    return nullptr;
}

} // namespace qor::test
