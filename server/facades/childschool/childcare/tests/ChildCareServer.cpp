/*
 * Builds the world that the child care tests run in: a migrated database, a dispatcher that knows
 * the child care facade, and helpers that fill in patients, addresses, centres and registrations.
 * Ids flow from one helper to the next, so an address comes before the centre made of it, and the
 * centre before its responsibles and registrations. Centres, responsibles and addresses are
 * inserted with plain SQL and meet none of the facade's checks, while AddRegistration goes through
 * the facade in Anna's session. SetUp has to run before the helpers, as the database, units and
 * sessions come from it.
 */
#include "ChildCareServer.h"

#include "AddressSchema.h"
#include "ChildCareFacade.h"
#include "ChildCareFacadeOperations.h"
#include "ChildCareSchema.h"
#include "ChildDevelopmentFacade.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "TermSchema.h"

namespace qor::test {

using namespace ChildCareFacade::Fields;

QList<Migration> ChildCareServer::Migrations() const
{
    // Child care comes last, after the users, patients and addresses whose ids its rows hold.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           OutboxMigrations() + AddressMigrations() + ChildCareMigrations();
}

void ChildCareServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterChildCareFacade(dispatcher);
}

void ChildCareWorld::SetUp()
{
    // The base goes first because m_norrby and m_child, used below, are inherited from it.
    CasebookWorld::SetUp();
    // A skip in the base ends only the base's own SetUp, so it is checked again here before the
    // database is touched.
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    m_adminUserId = rows.AddUser({"carl", "pw"});
    const int adminDataId = rows.AddUserData(m_adminUserId, "Carl Admin");
    rows.AddMembership(m_adminUserId, m_norrby, true);
    // The session is opened at Norrby with unit level, which lets tests use Carl as an
    // administrator who has no say over Söderby.
    m_admin = OpenSession(m_adminUserId, m_norrby, kUnitAdminLevel, adminDataId);
    m_childPatient = AddPatient(QStringLiteral("Lindqvist, Elsa"), QDate(2021, 4, 12));
    OfferChildDevelopment(m_child);
}

void ChildCareWorld::OfferChildDevelopment(int journalTypeId)
{
    OfferModule(Db(), journalTypeId, ChildDevelopmentFacade::kChildDevelopModuleID);
}

int ChildCareWorld::AddPatient(const QString& name, const QDate& birthDate, const QString& sex)
{
    // The code number is the birth date plus four zeros: 2021-04-12 gives "202104120000". Two
    // patients born on the same day therefore share a code number.
    return AddTestPatient(Db(), {.name = name,
                                 .codeNumber = birthDate.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("0000"),
                                 .codeNumberType = QStringLiteral("C"),
                                 .birthDate = birthDate,
                                 .sex = sex,
                                 .created = birthDate.startOfDay()});
}

int ChildCareWorld::AddAddress(const QString& name, const QString& city)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city) "
                                         "VALUES (:name, :street, '21120', :city) RETURNING address_id"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("street"), name + QStringLiteral(" street 1"))
        .Bind(QStringLiteral("city"), city)
        .ExecScalar()
        .toInt();
}

void ChildCareWorld::AddCentre(int addressId, int unitId, bool active)
{
    // The centre and its link to a unit are separate rows, so a unitId of 0 gives a centre that
    // belongs to no unit.
    MarkAddress(QStringLiteral("childcare_centres"), addressId, active);
    if (unitId > 0)
        SqlQuery(Db(), QStringLiteral("INSERT INTO childcare_centre_units (address_id, unit_id) VALUES (:address, :unit)"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("unit"), unitId)
            .Exec();
}

void ChildCareWorld::AddResponsible(int centreId, int userId, bool active)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO childcare_responsibles (address_id, user_id, active) "
                                  "VALUES (:address, :user, :active)"))
        .Bind(QStringLiteral("address"), centreId)
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("active"), active)
        .Exec();
}

void ChildCareWorld::MarkAddress(const QString& table, int addressId, bool active)
{
    // A table name cannot be a bound parameter, so it is put into the text. The table must have
    // the columns address_id and active.
    SqlQuery(Db(), QStringLiteral("INSERT INTO %1 (address_id, active) VALUES (:address, :active)").arg(table))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("active"), active)
        .Exec();
}

QString ChildCareWorld::AddRegistration(int patientId, int centreId, const QDate& start, const QDate& end, int personId,
                                        const QString& comment)
{
    FacadeDataSet row = FacadeProxy::Call(Anna(), ChildCareFacade::NewCentreRegistration);
    row->Append();
    row->FieldByName(kPatientID).SetAsInteger(patientId);
    row->FieldByName(kChildCareCentralID).SetAsInteger(centreId);
    row->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
    // An invalid end date, the default, leaves the field unset, and so does a personId of 0 below.
    if (end.isValid())
        row->FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
    if (personId > 0)
        row->FieldByName(kPersonID).SetAsInteger(personId);
    row->FieldByName(kComment).SetAsString(comment);
    row->Post();
    FacadeProxy::Call(Anna(), ChildCareFacade::SaveCentreRegistration, *row);
    // The id is found by reading the patient's registrations back and matching the start date. If
    // several start on that day, the last one in the returned order wins; if none does, the result
    // is a null string.
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), ChildCareFacade::GetPatientCentreRegistrations, patientId);
    QString newest;
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(kStartDate).AsDateTime().date() == start)
            newest = rows->FieldByName(kCCItemID).AsString();
    return newest;
}

} // namespace qor::test
