/*
 * Gives the error log tests a known session and a log of their own. The fixture's constructor
 * redirects QOR_HOME to a temporary folder and its destructor puts the earlier value back, so
 * Log() and LoggedTexts() work on the running test's files. The manual clock makes entry times
 * predictable. The fake context supplies the report values and also holds strings that tests
 * search for in the output.
 */
#pragma once

#include "ErrorLogFile.h"
#include "ErrorReportContext.h"
#include "ManualClock.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace qor::test {

// A session's state, with the secrets the report must never carry next to what it may.
class FakeReportContext final : public ErrorReportContext {
public:
    QString CustomerInfo() const override { return QStringLiteral("Northfield Region"); }
    QString ClientVersion() const override { return QStringLiteral("4.2.1"); }
    QString ServerName() const override { return QStringLiteral("qor-app-01"); }
    QString FacadeVersion() const override { return QStringLiteral("4.2.0"); }
    QString ServerVersion() const override { return QStringLiteral("16.3"); }
    int UserDataID() const override { return 4711; }
    QString LoginName() const override { return QStringLiteral("nurse.k"); }
    int UnitID() const override { return 37; }
    int ActivePartyIndex() const override { return 1; }
    // Container index, patient id and journal type id: container 0 has no patient (-1), and
    // container 2 has the negative type -100, so a report must cope with both.
    QList<PartyIds> Parties() const override { return {{0, -1, 0}, {1, 90211, 315}, {2, 90377, -100}}; }

    // Held by the session, never reported.
    QString Ticket = QStringLiteral("TKT-7f3a9c-secret");
    QString ConnectionString = QStringLiteral("Provider=pg;Password=hunter2");
    QString PatientName = QStringLiteral("Astrid Lindqvist");
    QString PatientCode = QStringLiteral("010170-1234");
};

// QOR_HOME points at a fresh folder and the clock stands still while a test runs.
class ErrorLogFixture : public ::testing::Test {
protected:
    // The initializer reads the old value before the body overwrites it; the other order would
    // save the temporary path.
    ErrorLogFixture() : m_savedHome(SavedHome()) { qputenv("QOR_HOME", m_home.path().toLocal8Bit()); }

    ~ErrorLogFixture() override
    {
        // A variable that was unset is removed again rather than left empty, since the two states
        // differ for later readers.
        if (m_savedHome)
            qputenv("QOR_HOME", *m_savedHome);
        else
            qunsetenv("QOR_HOME");
    }

    static ErrorLogFile Log() { return ErrorLogFile::ForCurrentUser(); }

    QStringList LoggedTexts() const
    {
        QStringList texts;
        for (const ErrorLogEntry& entry : Log().Entries())
            texts.append(entry.Text);
        return texts;
    }

    ManualClock clock{QDateTime(QDate(2024, 3, 9), QTime(14, 5, 30, 250), Qt::UTC)};

private:
    static std::optional<QByteArray> SavedHome()
    {
        if (!qEnvironmentVariableIsSet("QOR_HOME"))
            return std::nullopt;
        return qgetenv("QOR_HOME");
    }

    QTemporaryDir m_home;
    std::optional<QByteArray> m_savedHome;
};

} // namespace qor::test
