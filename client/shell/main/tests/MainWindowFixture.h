#pragma once

#include "ChildControls.h"
#include "Database.h"
#include "EmbeddedDemoCopy.h"
#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "FramesetSettings.h"
#include "LoginForm.h"
#include "MainWindow.h"
#include "ManualTimers.h"
#include "ModalDialogs.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "ServerAssembly.h"
#include "SessionFacade.h"
#include "SessionRights.h"
#include "ShellTestModule.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "Timer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVSettings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace qor::test {

inline constexpr auto kPassword = "main-pw";
inline const QString kServer = QStringLiteral("embedded");
inline const QString kProbePath = QStringLiteral("ShellTest\\Value");

// What the login dialog looked like when it came.
struct SeenDialog {
    QString message;
    bool userNameEnabled = true;
    bool unitEnabled = true;
    QString cancelText;
};

// Types into the login dialog as a user would and presses OK; the unit list loads when the
// password field is left.
inline int LogInAs(TfrmLogin& dialog, const QString& userName)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* user = Control<QLineEdit>(dialog, "edtUserName");
    if (user->isEnabled()) {
        user->clear();
        QTest::keyClicks(user, userName);
    }
    auto* password = Control<QLineEdit>(dialog, "edtPassword");
    password->setFocus();
    QTest::keyClicks(password, QString::fromLatin1(kPassword));
    QTest::keyClick(password, Qt::Key_Tab);
    QTest::mouseClick(Control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    return dialog.result();
}

// Types into the login dialog as LogInAs does and chooses the unit of that name before OK.
inline int LogInAt(TfrmLogin& dialog, const QString& userName, const QString& unit)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* user = Control<QLineEdit>(dialog, "edtUserName");
    user->clear();
    QTest::keyClicks(user, userName);
    auto* password = Control<QLineEdit>(dialog, "edtPassword");
    password->setFocus();
    QTest::keyClicks(password, QString::fromLatin1(kPassword));
    QTest::keyClick(password, Qt::Key_Tab);
    auto* units = Control<QComboBox>(dialog, "cbUnit");
    const int index = units->findText(unit);
    if (index < 0) {
        ADD_FAILURE() << userName.toStdString() << " has no unit " << unit.toStdString();
        return QDialog::Rejected;
    }
    units->setCurrentIndex(index);
    QTest::mouseClick(Control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    return dialog.result();
}

inline int Cancel(TfrmLogin& dialog)
{
    QTest::mouseClick(Control<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    return dialog.result();
}

// A message the bus delivered.
struct BusPost {
    uint msg = 0;
    quintptr wParam = 0;
    qintptr lParam = 0;
};

// One embedded demo server for the suite; a fresh user folder, manual timers and scripted
// dialogs for each test. Each login dialog is answered by the next step of the script.
class MainWindowTest : public ::testing::Test {
protected:
    using DialogStep = std::function<int(TfrmLogin&)>;

    static void SetUpTestSuite()
    {
        RegisterShellTestModules();
        s_folder.emplace();
        std::shared_ptr<FacadeEndpoint> endpoint = test::OpenEmbeddedDemoCopy(s_folder->filePath(QStringLiteral("main.db")),
                                                                              QString::fromLatin1(kPassword));
        OfferTheTestModuleInEveryCasebookType();
        SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
    }

    // Casebooks create the modules their type offers: the shell's test module is offered in each.
    static void OfferTheTestModuleInEveryCasebookType()
    {
        Database database(QStringLiteral("sqlite:") + s_folder->filePath(QStringLiteral("main.db")));
        SqlQuery(database, QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) "
                                          "SELECT journal_type_id, :module FROM journal_types WHERE journal_type_id NOT IN "
                                          "(SELECT journal_type_id FROM journal_type_modules WHERE module_id = :offered)"))
            .Bind(QStringLiteral("module"), ModuleIDToInt(TModuleID::miLab))
            .Bind(QStringLiteral("offered"), ModuleIDToInt(TModuleID::miLab))
            .Exec();
    }

    static void TearDownTestSuite()
    {
        SetEmbeddedEndpointFactory(nullptr);
        s_database.reset();
        s_folder.reset();
    }

    // Messages an earlier test posted go before the probe listens.
    void SetUp() override
    {
        QCoreApplication::sendPostedEvents();
        QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &m_busProbe,
                         [this](uint msg, quintptr wParam, qintptr lParam) {
                             m_busMessages.append(msg);
                             m_busPosts.append({msg, wParam, lParam});
                         });
    }

    TfrmMain& Window()
    {
        if (!m_window) {
            m_window = std::make_unique<TfrmMain>([this](TfrmLogin& dialog) { return AnswerLogin(dialog); });
        }
        return *m_window;
    }

    int AnswerLogin(TfrmLogin& dialog)
    {
        m_seen.push_back({Control<QLabel>(dialog, "lblMessage")->text(), Control<QLineEdit>(dialog, "edtUserName")->isEnabled(),
                          Control<QComboBox>(dialog, "cbUnit")->isEnabled(), Control<QPushButton>(dialog, "btnCancel")->text()});
        if (m_steps.empty()) {
            ADD_FAILURE() << "an unexpected login dialog";
            return QDialog::Rejected;
        }
        DialogStep step = std::move(m_steps.front());
        m_steps.pop_front();
        return step(dialog);
    }

    void ExpectLogin(const QString& userName)
    {
        m_steps.push_back([userName](TfrmLogin& dialog) { return LogInAs(dialog, userName); });
    }
    void ExpectCancel() { m_steps.push_back(Cancel); }

    // Shows the window and lets its first-show login run.
    void ShowAndLogIn(const QString& userName)
    {
        ExpectLogin(userName);
        Window().show();
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(Window().IsLoggedIn());
    }

    // Closes the window, which stores the settings, and logs in with a new one, which reads them.
    void LogInAgain(const QString& userName)
    {
        ASSERT_TRUE(Window().close());
        m_window.reset();
        ShowAndLogIn(userName);
    }

    // The server ends the session; the next facade call reports it through the normal handling.
    void ExpireTheSession()
    {
        FacadeProxy::Call({kServer, Window().UserRec().ticket}, SessionFacade::Logout);
        try {
            FacadeProxy::Call({kServer, Window().UserRec().ticket}, FrameSetFacade::GetAccessLevel, Window().UserRec().unitId, 1);
            ADD_FAILURE() << "the ended session still answers";
        } catch (const std::exception& error) {
            EXPECT_TRUE(HandleFacadeException(error));
        }
    }

    // The server ends the session; the login that follows takes the user again.
    void ReLogInAfterTheSessionEnded(const QString& userName)
    {
        ExpireTheSession();
        ExpectLogin(userName);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    Timer& NotifyTimer() { return *Window().findChild<Timer*>(QStringLiteral("tmrNotify")); }

    static bool TicketIsAlive(const QString& ticket)
    {
        try {
            FacadeProxy::Call({kServer, ticket}, FrameSetFacade::GetAccessLevel, 1, 1);
            return true;
        } catch (const EOleException& error) {
            const int code = FacadeErrorCode(error.ErrorCode());
            EXPECT_TRUE(code == kSessionExpiredCode || code == kSessionNotFoundCode) << error.Message().toStdString();
            return false;
        }
    }

    // The settings stored for the user of the window's session, read as a later login would.
    std::unique_ptr<TRegItem> StoredSettings(const TUserRec& userRec)
    {
        const LoginResult login = FacadeProxy::Call({.serverName = kServer}, SessionFacade::Login, userRec.loginName,
                                                    QString::fromLatin1(kPassword), QStringLiteral("QorClient"),
                                                    QStringLiteral("1.0"), userRec.unitId);
        TUserRec reader = userRec;
        reader.ticket = login.Ticket;
        TZVSettings settings;
        settings.SetUserRec(reader);
        std::unique_ptr<TRegItem> tree = settings.LoadAll();
        FacadeProxy::Call({kServer, login.Ticket}, SessionFacade::Logout);
        return tree;
    }

    static QString ProbeValue(const TRegItem& tree, const QString& branch)
    {
        const TRegItem* item = tree.Find(branch + QLatin1Char('\\') + kProbePath);
        return item ? item->GetValueText() : QString();
    }

    static void WriteProbe(TRegItem& tree, const QString& branch, const QString& value)
    {
        bool create = true;
        tree.FindOrAdd(branch + QLatin1Char('\\') + kProbePath, create)->SetValue(value);
    }

    QTemporaryDir m_home;
    ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    ManualTimers m_timers;
    ScriptedDialogs m_dialogs;
    std::deque<DialogStep> m_steps;
    std::vector<SeenDialog> m_seen;
    QObject m_busProbe;
    QList<uint> m_busMessages;
    QList<BusPost> m_busPosts;
    std::unique_ptr<TfrmMain> m_window;

    static inline std::optional<QTemporaryDir> s_folder;
    // The suite's server database, opened by the tests on first use.
    static inline std::optional<Database> s_database;
};

// The casebooks of the demo data, reached by the command entry of the window.
class ContainerTest : public MainWindowTest {
protected:
    static Database& Db()
    {
        if (!s_database)
            s_database.emplace(QStringLiteral("sqlite:") + s_folder->filePath(QStringLiteral("main.db")));
        return *s_database;
    }

    static int IdOf(const char* statement, const QString& name)
    {
        const QVariant id = SqlQuery(Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("name"), name).ExecScalar();
        EXPECT_FALSE(id.isNull()) << name.toStdString();
        return id.toInt();
    }
    static int JournalType(const char* name)
    {
        return IdOf("SELECT journal_type_id FROM journal_types WHERE name = :name", QString::fromUtf8(name));
    }
    // By the code number as shown; the register stores it without the separator.
    static int PatientByCode(const char* codeNumber)
    {
        return IdOf("SELECT patient_id FROM patients WHERE code_number = :name",
                    QString::fromUtf8(codeNumber).remove(QLatin1Char('-')));
    }
    // A patient of the test's own, made once per code number.
    static int EnsurePatient(const QString& codeNumber)
    {
        const QVariant existing = SqlQuery(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"))
                                      .Bind(QStringLiteral("code"), codeNumber)
                                      .ExecScalar();
        if (!existing.isNull())
            return existing.toInt();
        return AddTestPatient(Db(), {.name = QStringLiteral("Test, Patient ") + codeNumber, .codeNumber = codeNumber});
    }

    // The current data of a demo user.
    static int UserDataId(const char* loginName)
    {
        return IdOf("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                    "WHERE u.login_name = :name",
                    QString::fromLatin1(loginName));
    }

    static QString OpenCommand(int journalTypeId, int patientId)
    {
        return QStringLiteral("Journal:%1:%2#NoPopUp#NoMacro#").arg(journalTypeId).arg(patientId);
    }

    // Opens the casebook with the test module's edit frame and changes the frame.
    TZVFrame* OpenModifiedFrame(int journalTypeId, int patientId)
    {
        Window().ExecuteCommand(OpenCommand(journalTypeId, patientId) + ShellEditCommand(1));
        TZVFramesetContainer* casebook = Window().ActiveContainer();
        TZVFrame* frame = casebook ? casebook->GetActiveFrame() : nullptr;
        EXPECT_NE(frame, nullptr);
        if (frame) {
            EXPECT_TRUE(frame->MarkModified());
        }
        EXPECT_TRUE(casebook && casebook->HasModifiedFrames());
        return frame;
    }

    QAction& Action(const char* name)
    {
        auto* action = Window().findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    void Trigger(const char* name) { Action(name).trigger(); }

    TShellTestModule& TestModuleOf(TZVFramesetContainer& container)
    {
        TShellTestModule* module = ShellTestModuleOf(container.GetModules());
        EXPECT_NE(module, nullptr);
        return *module;
    }

    QList<QString> Messages() const
    {
        QList<QString> texts;
        for (const DialogCall& call : m_dialogs.Calls())
            texts.append(call.text);
        return texts;
    }

    const int m_primaryCare = JournalType("Primary care");
    const int m_almenPraksis = JournalType("Almen praksis"); // the Danish unit's general casebook type
    const int m_childHealth = JournalType("Child health");
    const int m_schoolHealth = JournalType("School health");
    const int m_maerta = PatientByCode("19480312-2383");
};

// Tests that answer modal dialogs from inside their modal loops.
class ModalDialogTest : public ContainerTest {
protected:
    // A test before that ended the program left the request to quit the run loop standing, which
    // would end a modal loop at once; a run loop that quits takes it away.
    void SetUp() override
    {
        ContainerTest::SetUp();
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        QCoreApplication::exec();
    }
};

} // namespace qor::test
