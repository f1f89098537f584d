#pragma once

#include "EmbeddedFacadeFixture.h"
#include "FacadeSession.h"
#include "ScopedEnv.h"
#include "ServerTestData.h"

#include <QTemporaryDir>

namespace qor::test {

// The user and password policy facades on a fresh database: the units Norrby and Söderby, the
// system administrator sys, Norrby's administrator nina, and the plain users anna (Norrby) and
// bo (Söderby), each with a session at the first of their units; with the terms and the tables of
// the code systems. The user data folder is one of its own, where the console's dialogs keep
// their placement.
class AdminUserServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    FacadeSession Sys() const { return {kEmbeddedServerName, m_sys, m_norrby}; }
    FacadeSession Nina() const { return {kEmbeddedServerName, m_nina, m_norrby}; }
    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }

    // The login name's user id, 0 without one.
    int UserIdOf(const QString& loginName);

    QTemporaryDir m_home;
    ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    int m_norrby = 0;
    int m_soderby = 0;
    int m_sysUserId = 0;
    int m_ninaUserId = 0;
    int m_annaUserId = 0;
    int m_boUserId = 0;
    QString m_sys;
    QString m_nina;
    QString m_anna;
};

} // namespace qor::test
