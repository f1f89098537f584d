/*
 * Checks against the fixture's server that the module list comes back in name order and that the
 * call fails once the session has ended.
 */
#include "ExtModuleList.h"
#include "FacadeErrors.h"
#include "FailedCall.h"
#include "FrameDataServerFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::HResultOf;
using test::ServerCode;

QStringList Names(const QList<TExtModuleEntry>& modules)
{
    QStringList names;
    for (const TExtModuleEntry& module : modules) {
        // EXPECT does not stop the test, so the remaining names are still gathered and compared.
        EXPECT_GT(module.ExtModuleID, 0) << module.Name.toStdString();
        names << module.Name;
    }
    return names;
}

class ExtModuleListTest : public test::FrameDataServerTest {};

TEST_F(ExtModuleListTest, ListsTheServersActiveModulesByNameForTheSession)
{
    StartSessionAs("anna");
    EXPECT_EQ(Names(GetExtModuleList(m_frameData.Facade())),
              (QStringList{"Patient summary file", "Patients by birth year list", "Visit note"}));

    // The same facade is asked again, so the ended session accounts for the error code.
    EndServerSession();
    EXPECT_EQ(HResultOf([&] { GetExtModuleList(m_frameData.Facade()); }), ServerCode(kSessionNotFoundCode));
}

} // namespace
} // namespace qor
