/*
 * Checks the links between units and child care centres as the console manages them: adding,
 * adding again, removing, and the refusals. The links are read back through the facade after the
 * changes, so the tests judge what a client would see and not the stored rows.
 */
#include "ChildCareFacade.h"
#include "ChildCareServer.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildCareFacade;
using namespace ChildCareFacade::Fields;

class ChildCareUnitCentresTest : public test::ChildCareWorld {
protected:
    // Gives one name per returned row, so a link stored twice would show up as a repeated name.
    QStringList UnitCentres(int unitId)
    {
        QStringList names;
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), GetUnitCentres, unitId);
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName(kName).AsString();
        return names;
    }
};

TEST_P(ChildCareUnitCentresTest, TheConsoleLinksACentreToAUnitOnceAndRemovesTheLink)
{
    const int east = AddAddress(QStringLiteral("BVC East"));
    // Makes the address a centre; the plain address further down skips this step and is refused
    // for it.
    AddCentre(east, 0);
    FacadeProxy::Call(Admin(), AddUnitChildCareCentre, m_soderby, east);
    // The repeated call must succeed and leave a single link.
    FacadeProxy::Call(Admin(), AddUnitChildCareCentre, m_soderby, east);
    EXPECT_EQ(UnitCentres(m_soderby), QStringList{"BVC East"});
    FacadeProxy::Call(Admin(), RemoveUnitChildCareCentre, m_soderby, east);
    EXPECT_TRUE(UnitCentres(m_soderby).isEmpty());
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetCentres)->RecordCount(), 1) << "the centre stays in the register";

    const int plainAddress = AddAddress(QStringLiteral("Library"));
    // Each case has one thing wrong and is otherwise a valid request, so the code it expects can
    // be traced to that one fault.
    const struct {
        const char* what;
        FacadeSession session;
        int unitId;
        int addressId;
        int code;
    } cases[] = {
        {"an address that is no centre", Admin(), m_soderby, plainAddress, kAddressMissingCode},
        {"an unknown unit", Admin(), 99999, east, kUnitMissingCode},
        {"no admin level", Anna(), m_soderby, east, kAdminRightsRequiredCode},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(c.session, AddUnitChildCareCentre, c.unitId, c.addressId); }),
                  c.code)
            << c.what;
        // Removing must be refused with the same code as adding, even though no link exists at
        // this point.
        EXPECT_EQ(
            test::FacadeErrorCodeOf([&] { FacadeProxy::Call(c.session, RemoveUnitChildCareCentre, c.unitId, c.addressId); }),
            c.code)
            << c.what;
    }
    // The refused calls must not have left a link behind.
    EXPECT_TRUE(UnitCentres(m_soderby).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildCareUnitCentresTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
