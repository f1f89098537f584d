/*
 * Calls remote facades against the embedded test server to check which machine names reach it and
 * how a mismatched operation is refused. Each test builds its own server world, takes the session
 * ticket from its logged-in server node and passes that ticket with the call.
 */
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "AdminSettingFacades.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeErrors.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The machine names that reach the embedded server: none, blanks, and its name in any case.
TEST(RemoteFacadeTest, AnEmptyNameOrTheLocalNameInAnyCaseReachesTheEmbeddedServer)
{
    test::TAdminServerWorld world;
    const QString ticket = world.LoggedInServer().GetSessionTicket();
    for (const QString& machine : {QString(), QStringLiteral("  "), QStringLiteral("embedded"), QStringLiteral("EMBEDDED")}) {
        const FacadeDataSet setting = CoAdminFramesetSetting::CreateRemote(machine).Call(
            ticket, AdminFramesetSettingFacade::GetSetting, QString(AdminFramesetSettingFacade::kSettingName));
        // ASSERT ends the test here, so the field below is never read from an empty data set.
        ASSERT_EQ(setting->RecordCount(), 1) << machine.toStdString();
        setting->First();
        EXPECT_EQ(setting->FieldByName(QString(kSettingNameField)).AsString(), "Frameset");
    }
}

// An operation of another interface fails as not supported before anything reaches the server.
TEST(RemoteFacadeTest, AnOperationOfAnotherInterfaceIsNotSupported)
{
    test::TAdminServerWorld world;
    const QString ticket = world.LoggedInServer().GetSessionTicket();
    // Counted after the ticket was fetched, so that calls made during set-up do not blur the
    // comparison at the end.
    const qsizetype callsBefore = world.Calls().size();
    try {
        // The machine name is one that reaches the server, so the refusal can only stem from the
        // operation.
        CoAdminDocSetting::CreateRemote(QStringLiteral("embedded"))
            .Call(ticket, AdminFramesetSettingFacade::GetSetting, QStringLiteral("Frameset"));
        ADD_FAILURE() << "the call went through";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kInterfaceNotSupported);
        EXPECT_EQ(error.Message(), "CoAdminDocSetting does not support the interface of AdminFramesetSetting");
    }
    EXPECT_EQ(world.Calls().size(), callsBefore);
}

} // namespace
} // namespace qor
