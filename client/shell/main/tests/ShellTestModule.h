#pragma once

#include "TestDataModule.h"
#include "ZVActionManager.h"
#include "ZVFrame.h"
#include "ZVGetPatientBaseFrame.h"
#include "ZVSettingsFrame.h"
#include "ZVTreeNavigator.h"
#include "ZVdaModule.h"

#include <QAction>

#include <functional>
#include <optional>
#include <utility>

namespace qor::test {

// The edit frame of the shell test module; it counts the refreshes and prints asked of it, gives
// the module menu set on it and decides Copy when told to.
class TShellEditFrame final : public TZVFrame {
    Q_OBJECT

public:
    explicit TShellEditFrame(QWidget* owner) : TZVFrame(owner) {}

    void RefreshData() override { ++refreshes; }
    void Print() override { ++prints; }
    QMenu* GetModuleMenu(QMenu*) override { return moduleMenu; }
    bool ModuleMenuChanged() override { return std::exchange(menuChanged, false); }
    bool CanCopy(bool& decided) override
    {
        decided = copyDecision.has_value();
        return copyDecision.value_or(false);
    }

    int refreshes = 0;
    int prints = 0;
    QMenu* moduleMenu = nullptr;
    bool menuChanged = false;
    std::optional<bool> copyDecision;
};

// The settings page of a shell test module: it counts its saves and keeps the parameter text of
// the command it was made for.
class TShellSettingsPage final : public TZVSettingsFrame {
    Q_OBJECT

public:
    TShellSettingsPage(QWidget* owner, QString paramText) : TZVSettingsFrame(owner), paramText(std::move(paramText)) {}

    void SavePage() override { ++saves; }
    void CancelPage() override {}

    QString paramText;
    int saves = 0;
};

// Makes the module's settings page for mcSettings; nullptr for another command.
QWidget* NewShellSettingsPage(QWidget* owner, const TZVOpenModuleCommand& command);

// A data module of "My work" and the casebooks (the lab module's id): an edit frame for mcEdit,
// a settings page, an action offered in "Send to", a casebook navigator item "Lab results" under
// "Casebook" whose overview and new-item actions count their runs, a timer hook that counts its ticks and
// then runs onTick when set, and a party change it refuses while allowPartyChange is off.
class TShellTestModule final : public TTestDataModule {
public:
    explicit TShellTestModule(QObject* owner);

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    void NotifyTimer() override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // Keeps the main window's caption as the module's pop-ups at the opening would see it.
    void FramesetOpened(bool showPopUps) override;
    bool CanChangeParty() override { return allowPartyChange; }
    // Its one picture, for the command "LabMini".
    TModuleImage GetModuleImage(const QString& commandName) const override
    {
        return commandName == QLatin1String("LabMini") ? TModuleImage{&pictures, 0} : TModuleImage{};
    }
    bool AcceptsModuleMessage(const ModuleDataExchange::TXMLQorModuleDataExchange&, const QString& actionName) override
    {
        offeredActions.append(actionName);
        return acceptsSendTo;
    }

    int timerTicks = 0;
    // "act44LabOrder", the module's patient-bound action offered in "Send to".
    int labOrders = 0;
    // "act34LabChart" builds a label in the host it is given, a tool bar's or the bottom panel's;
    // "act24LabNoBar" builds nothing in the bottom panel.
    static constexpr int kLabChartWidth = 40;
    int plainChartRuns = 0;
    QAction overviewAction{QStringLiteral("Lab results")};
    QAction newItemAction{QStringLiteral("New lab result")};
    // The runs of each with the tag the action had then.
    QList<int> overviewTags;
    QList<int> newItemTags;
    bool acceptsSendTo = true;
    QStringList offeredActions;
    std::function<void()> onTick;
    QString captionAtOpening;
    bool allowPartyChange = true;
    QList<QIcon> pictures;
};

// The search page of the shell search module: it has a selection while a patient is chosen.
class TShellSearchPage final : public TZVGetPatientFrame {
    Q_OBJECT

public:
    explicit TShellSearchPage(QWidget* owner) : TZVGetPatientFrame(owner) {}

    bool HasSelection() override { return !GetSelectedPatients().isEmpty() && GetSelectedPatients().first() >= 0; }
};

// A module of "My work" that offers a patient search page (command kind 9) and a settings page.
class TShellSearchModule final : public TTestDataModule {
public:
    explicit TShellSearchModule(QObject* owner)
        : TTestDataModule(owner, TModuleID::miBookMemo, kContextPatientSearch | kContextMyWork | kContextSettings)
    {
        SetCaption(QStringLiteral("Book memo"));
    }

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
};

// Adds the classes of both test modules to the process's registry once.
void RegisterShellTestModules();

// The test module of a container; nullptr when it has none.
TShellTestModule* ShellTestModuleOf(const QList<TZVdaModule*>& modules);

// The command that opens the module's edit frame of a row.
inline QString ShellEditCommand(int row)
{
    return QStringLiteral("miLab;mcEdit;vsEdit:%1:").arg(row);
}

} // namespace qor::test
