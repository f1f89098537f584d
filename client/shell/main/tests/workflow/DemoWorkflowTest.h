#pragma once

// The suite's copy of the embedded demo and the main window a test walks through.

#include "MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace qor::test {

// One copy of the embedded demo for the suite, which the program's facade calls reach; per test
// a fresh user folder, and the main window the test opened closed after it.
class DemoWorkflowTest : public ::testing::Test {
protected:
    // From the suite's SetUpTestSuite, once the program's modules are registered: the copy in a
    // file of that name in the suite's folder.
    static void OpenDemoCopy(const char* fileName)
    {
        s_folder.emplace();
        const QString path = s_folder->filePath(QString::fromLatin1(fileName));
        std::shared_ptr<FacadeEndpoint> endpoint = test::OpenEmbeddedDemoCopy(path, QString::fromLatin1(kPassword));
        SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
        s_database.emplace(QStringLiteral("sqlite:") + path);
    }

    static void TearDownTestSuite()
    {
        SetEmbeddedEndpointFactory(nullptr);
        s_database.reset();
        s_folder.reset();
    }

    // The copy as the server wrote it.
    static Database& DemoDatabase() { return *s_database; }

    void TearDown() override
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfrmMain& Window() { return *m_window; }

    QAction& FileMenuEntry(const QString& text)
    {
        for (QAction* entry : Control<QMenu>(Window(), "mnuFile")->actions()) {
            if (entry->text() == text)
                return *entry;
        }
        throw Exception(QStringLiteral("the file menu has no entry ") + text);
    }

    QTemporaryDir m_home;
    ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    std::unique_ptr<TfrmMain> m_window;

private:
    static inline std::optional<QTemporaryDir> s_folder;
    static inline std::optional<Database> s_database;
};

} // namespace qor::test
