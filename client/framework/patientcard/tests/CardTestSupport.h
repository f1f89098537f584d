#pragma once

#include "RecordedHelp.h"
#include "IFramesetContainer.h"
#include "ModuleContexts.h"
#include "TestDataModule.h"
#include "ZVActionManager.h"
#include "ZVBusDispatcher.h"
#include "ZVParty.h"
#include "ZVPatientPropertyFrame.h"
#include "ZVdaModule.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qor {
class TZVFrameData;
}

namespace qor::test {

// What a test module's patient-attribute frame is like.
struct TFrameRecipe {
    int pages = 1;
    bool createsPatient = false;
    // The id its save gives a new patient (creating frames only).
    int newPatientId = 0;
};

// The calls the frames of one test got, in order, each "<module>.<call>".
using TCallLog = QStringList;

// A patient-attribute frame whose pages are changed by the test; it writes its calls to the log.
class TTestPropertyFrame final : public TZVPatientPropertyFrame {
    Q_OBJECT

public:
    TTestPropertyFrame(QWidget* owner, TModuleID moduleId, const TFrameRecipe& recipe, TCallLog& log, TZVBusDispatcher& bus);

    // The user changed the page: its tab gets the mark and the host hears of it.
    void ChangePage(int page);

    // ValidatePage refuses, showing refusedPage.
    bool refuses = false;
    int refusedPage = 0;
    // Runs inside SavePage, after the log entry (to throw, say).
    std::function<void()> onSave;
    // Whether the start command was handed over when the frame was activated, and its text.
    std::optional<QString> startCommandAtActivation;

    QString GetPageCaption(int pageIndex) const override;
    bool IsPageModified(int pageIndex) const override;
    void SetPatientID(int patientId) override;
    void SelectSubPage(int pageIndex) override;
    bool IsModified() override;
    // A reload drops the page marks.
    void LoadPage() override;
    void RefreshPage() override;
    bool ValidatePage() override;
    // A creating frame gives a new patient its id.
    void SavePage() override;
    void CancelPage() override;
    void ActivatePage() override;
    bool CreatesPatient() const override { return m_recipe.createsPatient; }

private:
    void Log(const QString& call) const;

    TFrameRecipe m_recipe;
    TCallLog& m_log;
    QSet<int> m_modifiedPages;
};

// A data module with the given id and contexts; with a recipe it creates a TTestPropertyFrame for
// command kind 11 (a plain widget without one).
class TCardTestModule final : public TTestDataModule {
    Q_OBJECT

public:
    TCardTestModule(TModuleID moduleId, ::qor::ModuleContexts contexts, std::optional<TFrameRecipe> recipe, TCallLog& log,
                    TZVBusDispatcher& bus);

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;

    // The frame made last; nullptr before or once it is freed.
    TTestPropertyFrame* Frame() const { return m_frame; }

private:
    std::optional<TFrameRecipe> m_recipe;
    TCallLog& m_log;
    TZVBusDispatcher& m_bus;
    QPointer<TTestPropertyFrame> m_frame;
};

// A frameset container of the main window holding modules the test adds.
class TCardTestContainer final : public IFramesetContainer {
public:
    explicit TCardTestContainer(ContainerType kind) : m_kind(kind) { party.SetContainer(this); }

    const TZVParty& Party() const override { return party; }
    void ExecuteCommand(const QString& commandText) override { commands.append(commandText); }
    ContainerType Kind() const override { return m_kind; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

    TZVParty party;
    QList<TZVdaModule*> modules;
    QStringList commands;

private:
    ContainerType m_kind;
};

// "My work" and one casebook, the casebook active, as the frame data's containers; the modules
// added to them.
class PatientCardModules {
public:
    PatientCardModules(TZVFrameData& frameData, TZVBusDispatcher& bus);
    ~PatientCardModules();
    PatientCardModules(const PatientCardModules&) = delete;
    PatientCardModules& operator=(const PatientCardModules&) = delete;

    // The module joins the container, after those added before; its party is the container's.
    TCardTestModule& Add(TCardTestContainer& container, TModuleID moduleId, std::optional<TFrameRecipe> recipe,
                         ::qor::ModuleContexts contexts = kContextPatientAttributes);
    // A module the test made itself; kept by the test.
    void AddOwn(TCardTestContainer& container, TZVdaModule& module);

    TCardTestContainer myWork{ContainerType::ctUser};
    TCardTestContainer casebook{ContainerType::ctCasebook};
    TCallLog log;

private:
    TZVFrameData& m_frameData;
    TZVBusDispatcher& m_bus;
    std::vector<std::unique_ptr<TCardTestModule>> m_modules;
};

// The bus messages delivered while it lives, as "message:sender:lParam".
class BusRecorder : public QObject {
    Q_OBJECT

public:
    explicit BusRecorder(TZVBusDispatcher& bus);

    // Delivers what was posted and answers everything recorded so far.
    const QStringList& Drain();

private:
    QStringList m_messages;
};

QString BusText(uint message, TModuleID sender, int lParam);

} // namespace qor::test
