#pragma once

#include "TestDataModule.h"
#include "ZVActionManager.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSlideFrame.h"
#include "ZVdaModule.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace qor::test {

// A data module whose id and contexts a test chooses; it records the commands it is asked to run.
class TTestModule final : public TTestDataModule {
    Q_OBJECT

public:
    TTestModule(TModuleID moduleId, qor::ModuleContexts contexts, TZVBusDispatcher& bus);

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;

    struct Command {
        QObject* sender;
        QString text;
    };
    QList<Command> commands;
};

// A casebook container that answers the working-date question as told and counts the questions.
class TTestContainer final : public IPartyContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return {}; }
    bool ConfirmWorkingDate(TZVParty& party) override;

    bool confirms = true;
    int questions = 0;
};

// A slide frame that keeps the key "Width" in its user item under its prefix "Lab_" and the
// preview state "PreView" in its local item, and records its hooks.
class TTestFrame final : public TZVSlideFrame {
    Q_OBJECT

public:
    explicit TTestFrame(TZVBusDispatcher& bus, QWidget* owner = nullptr, bool keepsPreviewState = true);

    using TZVSlideFrame::ConnectOverviewRows;
    using TZVSlideFrame::PlaceOverviewList;

    QString GetSettingsPrefix() const override { return QStringLiteral("Lab_"); }
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void LoadLocalSettings(TRegItem& item) override;
    void HandleEscape(bool& handled) override;
    bool CanCopy(bool& decided) override;
    bool CanPaste(bool& decided) override;
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    int PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList& rows) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;

    // Written by SaveUserSettings when set.
    std::optional<int> width;
    std::optional<int> loadedWidth;
    bool userItemLoaded = false;
    bool localItemLoaded = false;
    bool handlesEscape = false;
    int escapes = 0;
    // What CanCopy and CanPaste decide.
    bool decidesClipboard = false;
    QString requestIdent;
    QList<int> pastedRowIds;
    // PasteDataRows takes the rows handed to it, or none.
    bool takesRows = true;
    QStringList received;
};

// The session a frame works in: frame data with a settings tree, a bus of its own and a party.
class FrameFixture : public ::testing::Test {
protected:
    FrameFixture();

    // A test frame of module id, bound to a module with contexts, placed but not initialized.
    TTestFrame* NewFrame(TModuleID moduleId = TModuleID::miLab, qor::ModuleContexts contexts = 0, bool keepsPreviewState = true);
    TTestModule& ModuleOf(const TTestFrame& frame);
    TRegItem& Settings() { return *m_frameData.Settings(); }

    TZVFrameData m_frameData;
    TZVBusDispatcher m_bus;
    TZVParty m_party;
    QWidget m_window;
    std::vector<std::unique_ptr<TTestModule>> m_modules;
};

} // namespace qor::test
