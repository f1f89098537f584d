/*
 * Prepares a database with two units and sessions at three levels of rights, and offers helpers
 * for calling the address facade and reading its errors. The helpers work through facade calls, so
 * test addresses pass the same path as real ones.
 */
#include "AddressFacadeFixture.h"

#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataSetRows.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "FacadeErrors.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> AddressFacadeTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
           ReportMigrations() + AddressMigrations();
}

void AddressFacadeTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterAddressFacade(dispatcher);
}

void AddressFacadeTest::SetUp()
{
    // The base goes first, since the rows below need its database.
    EmbeddedFacadeTest::SetUp();
    // A skip ends only the function that requests it, so this one has to return by itself.
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    m_unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
    m_otherUnitId = rows.AddUnit(QStringLiteral("Elsewhere"));
    m_userId = rows.AddUser({"nurse", "pw"});
    m_otherUserId = rows.AddUser({"doctor", "pw"});
    // Both ordinary users belong to the same unit; the other unit has no session here.
    m_user = OpenSession(m_userId, m_unitId);
    m_otherUser = OpenSession(m_otherUserId, m_unitId);
    m_unitAdmin = OpenSession(rows.AddUser({"unitadmin", "pw"}), m_unitId, kUnitAdminLevel);
    m_systemAdmin = OpenSession(rows.AddUser({"sysadmin", "pw"}), m_unitId, kSystemAdminLevel);
}

// Returns kNoError if the call succeeds. Other exception types are not caught and fail the test.
int AddressFacadeTest::ErrorCodeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return FacadeErrorCode(error.ErrorCode());
    }
    return kNoError;
}

// The row is built on the table the operation returns, so it has the server's fields, and it is
// not saved yet.
std::unique_ptr<DataSet> AddressFacadeTest::NewRow(const FacadeOp<FacadeDataSet()>& operation, const QVariantHash& values)
{
    return WithRows(Call(m_systemAdmin, operation), {values});
}

int AddressFacadeTest::AddAddress(const QString& name, const QVariant& eid, bool active)
{
    const auto row = NewRow(AddressFacade::GetNewAddress,
                            {{QStringLiteral("Name"), name}, {QStringLiteral("EID"), eid}, {QStringLiteral("Active"), active}});
    return Call(m_systemAdmin, AddressFacade::SaveAddress, FacadeDelta(*row));
}

} // namespace qor::test
