#pragma once

#include "TestPatients.h"

#include "FrameDataServerFixture.h"
#include "ModalDialogs.h"
#include "RecordedHelp.h"
#include "IFramesetContainer.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "TestDataModule.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"
#include "ZVGetPatientBaseFrame.h"
#include "ZVParty.h"

#include <QApplication>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace qor {
class Database;
}

namespace qor::test {

// What the search pages of a test did, kept beyond their lifetime.
struct PageLog {
    QStringList savedStates;
};

// A search page whose answers a test sets and which records what the dialog asked of it.
class TTestSearchPage final : public TZVGetPatientFrame {
    Q_OBJECT

public:
    TTestSearchPage(QWidget* owner, PageLog& log) : TZVGetPatientFrame(owner), m_log(log) {}

    bool HasSelection() override { return hasSelection; }
    bool IsFirstPage() override { return firstPage; }
    void ActivatePage() override;
    void PageEntered() override { ++enteredCount; }
    void SavePageState() override { m_log.savedStates.append(Caption()); }
    // Records the text; a page with a preset match chooses it and asks for acceptance.
    void SearchPresetText() override;
    void TogglePreview() override { ++previewToggles; }
    quint8 GetDoubleRegistration(int patientID) override { return marks.value(patientID, 0); }
    QString GetPatientName(int patientID) override { return names.value(patientID); }

    // The user picks the patients (none for an empty list or [-1]).
    void Choose(const TDynIntegerArray& ids);
    // The user double-clicks the patient's row.
    void ChooseAndAccept(int patientID);
    // The page proposes the casebook with a chosen patient.
    void Propose(int patientID, int journalTypeID);

    bool hasSelection = false;
    bool firstPage = false;
    int activationCount = 0;
    int enteredCount = 0;
    int previewToggles = 0;
    QStringList searchedTexts;
    int presetMatch = -1;
    QHash<int, quint8> marks;
    QHash<int, QString> names;

private:
    PageLog& m_log;
};

// A module of "My work" that contributes a search page with its caption for command kind 9.
class TTestSearchModule final : public TTestDataModule {
    Q_OBJECT

public:
    TTestSearchModule(TModuleID moduleId, qor::ModuleContexts contexts, QString caption, PageLog& log);

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;

    // The page made for the last command; null once the dialog freed it.
    QPointer<TTestSearchPage> page;
    QStringList commands;
    bool offersPage = true;
    // Gives the page its answers as it is made.
    std::function<void(TTestSearchPage&)> preparePage;

private:
    QString m_caption;
    PageLog& m_log;
};

// A frameset container with a party: "My work" holding the test modules, or an open casebook.
class TFindPatientTestContainer final : public IFramesetContainer {
public:
    TFindPatientTestContainer(ContainerType kind, int patientID, int journalTypeID);

    ContainerType Kind() const override { return m_kind; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }
    const TZVParty& Party() const override { return m_party; }
    void ExecuteCommand(const QString&) override {}

    QList<TZVdaModule*> modules;

private:
    ContainerType m_kind;
    TZVParty m_party;
};

// A patient of the search tests: a "P" code number and born on 2 Jan 1970 unless a test says otherwise.
TestPatient SearchedPatient(QString name, QString sex = QString());

// anna's session at her unit with an empty settings tree, "My work" as the only container,
// scripted dialogs and stepped timers.
class FindPatientTest : public FrameDataServerTest {
protected:
    FindPatientTest();
    ~FindPatientTest() override;
    void SetUp() override;
    void TearDown() override;

    TTestSearchModule& AddSearchModule(TModuleID moduleId, const QString& caption,
                                       qor::ModuleContexts contexts = kContextPatientSearch | kContextMyWork);
    // A casebook container of the patient and journal type after "My work".
    void OpenCasebook(int patientID, int journalTypeID);

    TUserModFramesetSettings Settings() const;
    // Adds the patient to the server's database; its id.
    int AddPatient(const TestPatient& patient) const;
    void AddPhoto(int patientID, const QImage& picture) const;
    // The JPEG bytes of a plain picture.
    static QByteArray JpegOf(const QImage& picture);
    // The unit's patient ids as recorded opened, newest first.
    QList<int> RecentPatients() const;

    std::unique_ptr<Database> m_database;
    PageLog m_log;
    ScriptedDialogs m_dialogs;
    ManualTimers m_timers;
    std::vector<std::unique_ptr<TTestSearchModule>> m_modules;
    std::vector<std::unique_ptr<TFindPatientTestContainer>> m_containers;
};

} // namespace qor::test
