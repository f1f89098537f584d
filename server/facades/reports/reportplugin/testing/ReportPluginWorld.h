/*
 * Prepares an embedded server for plug-in tests, with the schema, both report facades, the demo
 * data and a nurse's open session. The base class's SetUp runs first because the steps after it
 * use the database.
 */
#pragma once

#include "CoreSchema.h"
#include "EmbeddedFacadeFixture.h"
#include "FoundationDemoData.h"
#include "FacadeSession.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ReportFacadeOperations.h"
#include "ReportPluginDemoData.h"
#include "ReportPluginFacadeOperations.h"
#include "ReportPluginSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor::test {

// The report plug-in server with the demo patients and the demo plug-in, and a nurse of Norrby.
class ReportPluginWorld : public EmbeddedFacadeTest {
protected:
    static inline const QString kDemoPlugin = QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}");

    QList<Migration> Migrations() const override
    {
        // The plug-in tables come last, as they reference patients and users.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ReportMigrations() +
               ReportPluginMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterReportFacade(dispatcher);
        RegisterReportPluginFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be checked for here as
        // well.
        if (IsSkipped())
            return;
        // Brings the patient that the plug-in demo data looks up; in the other order no test
        // patient would be added.
        AddFoundationDemoData(Db());
        ASSERT_GT(AddReportPluginDemoData(Db()), 0);
        CoreRows rows(Db());
        m_norrby = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        m_nurseId = rows.AddUser({"nurse", "pw"});
        m_nurse = {kEmbeddedServerName, OpenSession(m_nurseId, m_norrby)};
    }

    int m_norrby = 0;
    int m_nurseId = 0;
    FacadeSession m_nurse;
};

} // namespace qor::test
