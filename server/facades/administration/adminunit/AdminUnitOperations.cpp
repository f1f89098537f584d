/*
 * Serves unit administration: reading and saving units, their members and their links to casebook
 * types. Reads go through SelectRows with a fixed field list; a save checks the record first and
 * then writes units, unit_addresses and unit_contacts under one id. Registration fixes the level a
 * caller needs, while RequireUnitAdministered in the changing operations decides whether the unit
 * in question is within his reach. Adding members or links looks up the names first, which also
 * proves that both records exist, and records an event when a row was really added.
 */
#include "AdminEvents.h"
#include "AdminOperations.h"
#include "AdminUnitFacade.h"
#include "AdminUnitStore.h"
#include "DataSetField.h"
#include "FieldDefBuilders.h"
#include "FacadeError.h"
#include "OwnerCodes.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AdminUnitFacade;
using namespace Fields;
using namespace FieldDefBuilders;

const QString kUnitScope = QStringLiteral("unit");

// The left join keeps units without an address row in the list. Addresses are stored with empty
// texts for missing values, which NULLIF turns back into nulls. The text ends in a space because
// callers append their own join, condition or order.
const QString kSelectUnitList = QStringLiteral(
    "SELECT u.unit_id AS UnitID, u.name AS Name, NULLIF(a.address1, '') AS Address1, "
    "NULLIF(a.address2, '') AS Address2, NULLIF(a.zip_code, '') AS ZipCode, NULLIF(a.city, '') AS City "
    "FROM units u LEFT JOIN unit_addresses a ON a.unit_id = u.unit_id ");

const QString kSelectUnitLink = QStringLiteral(
    "SELECT 1 FROM journal_type_access WHERE unit_id = :unit AND journal_type_id = :type");

QVariantHash Key(const char* name, const QVariant& value)
{
    return {{QString::fromLatin1(name), value}};
}

FacadeDataSet Units(CallContext& context)
{
    return SelectRows(context, kSelectUnitList + QStringLiteral("ORDER BY u.name, u.unit_id"), UnitListFields());
}

// Rows come in the order of the unit ids, not of the names as in the unit list.
FacadeDataSet UserUnits(CallContext& context, int userId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT m.unit_id AS UnitID, u.name AS Name FROM user_units m "
                                     "JOIN units u ON u.unit_id = m.unit_id WHERE m.user_id = :user ORDER BY m.unit_id"),
                      {Integer(kUnitID), Text(kName, 50)}, Key("user", userId));
}

// The logo columns are generated from 1 to kLogoCount, each under the name LogoField gives it, so
// they match the names the save reads. Fax, e-mail and home page need no NULLIF, because
// StoreContacts already writes null for an empty text.
QString UnitRecordSelect()
{
    QString logos;
    for (int logo = 1; logo <= kLogoCount; ++logo)
        logos += QStringLiteral(", c.logo%1 AS %2").arg(logo).arg(LogoField(logo));
    return QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name, NULLIF(a.address1, '') AS Address1, "
                          "NULLIF(a.address2, '') AS Address2, NULLIF(a.zip_code, '') AS ZipCode, "
                          "NULLIF(a.city, '') AS City, NULLIF(u.country, '') AS Country, NULLIF(a.state, '') AS State, "
                          "NULLIF(a.phone_number, '') AS PhoneNumber, c.fax_number AS FaxNumber, c.email AS Email, "
                          "c.home_page AS HomePage, NULLIF(a.eid, '') AS EID") +
           logos +
           QStringLiteral(" FROM units u LEFT JOIN unit_addresses a ON a.unit_id = u.unit_id "
                          "LEFT JOIN unit_contacts c ON c.unit_id = u.unit_id WHERE u.unit_id = :unit");
}

FacadeDataSet Unit(CallContext& context, int unitId)
{
    return SelectRows(context, UnitRecordSelect(), UnitFields(), Key("unit", unitId));
}

// No stored unit has id 0, so the select finds nothing and the client gets an empty dataset that
// still has the unit's field definitions. The client appends its row to that.
FacadeDataSet NewUnit(CallContext& context)
{
    return Unit(context, 0);
}

// 89 for an EID of blanks only or one another unit has.
void RequireEidFree(CallContext& context, const QString& eid, int unitId)
{
    // Units without an EID are stored with an empty text, so searching for it would find them all
    // as duplicates of one another.
    if (eid.isEmpty())
        return;
    if (eid.trimmed().isEmpty())
        throw FacadeError(kInvalidEidCode);
    // The unit itself is left out, so saving it again with its own EID passes. A new unit comes
    // with id 0, which leaves out none.
    if (!SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM unit_addresses WHERE eid = :eid AND unit_id <> :unit"))
             .Bind(QStringLiteral("eid"), eid)
             .Bind(QStringLiteral("unit"), unitId)
             .ExecScalar()
             .isNull())
        throw FacadeError(kInvalidEidCode);
}

// A missing or cleared field gives an invalid QVariant, which is bound as null and so empties the
// stored column.
QVariant BytesOf(const DataSet& record, const QString& field)
{
    const Field* value = record.FindField(field);
    if (!value || value->IsNull())
        return {};
    return value->AsBytes();
}

// The unit's own row: a new one for id 0; its id.
int StoreUnitRow(CallContext& context, int unitId, const QString& name, const QString& country)
{
    // RETURNING gives the generated id in the same statement; the address and contact rows need
    // it.
    if (unitId == 0)
        return SqlQuery(context.Db(), QStringLiteral("INSERT INTO units (name, country) VALUES (:name, :country) "
                                                     "RETURNING unit_id"))
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("country"), country)
            .ExecScalar()
            .toInt();
    SqlQuery update(context.Db(), QStringLiteral("UPDATE units SET name = :name, country = :country WHERE unit_id = :unit"));
    update.Bind(QStringLiteral("name"), name).Bind(QStringLiteral("country"), country).Bind(QStringLiteral("unit"), unitId);
    // The update counts the rows it matched, even if the values are the same, so 0 means that no
    // unit has this id.
    if (update.Exec().RowsAffected() == 0)
        throw FacadeError(kUnitUnknownCode);
    return unitId;
}

// Deleting and inserting works the same for a unit with or without an address row. The whole row
// is replaced, so the record must carry every address field: one that is missing or null is stored
// as an empty text.
void StoreAddress(CallContext& context, int unitId, const DataSet& record)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM unit_addresses WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, address2, zip_code, city, "
                                                 "state, phone_number, eid) VALUES (:unit, :address1, :address2, :zip, "
                                                 ":city, :state, :phone, :eid)"));
    insert.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("address1"), TextOf(record, kAddress1))
        .Bind(QStringLiteral("address2"), TextOf(record, kAddress2))
        .Bind(QStringLiteral("zip"), TextOf(record, kZipCode))
        .Bind(QStringLiteral("city"), TextOf(record, kCity))
        .Bind(QStringLiteral("state"), TextOf(record, kState))
        .Bind(QStringLiteral("phone"), TextOf(record, kPhoneNumber))
        .Bind(QStringLiteral("eid"), TextOf(record, kEID))
        .Exec();
}

// Gives null for an empty text, since the unit's select reads these columns back without NULLIF.
QVariant NullableTextOf(const DataSet& record, const QString& field)
{
    const QString text = TextOf(record, field);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Replaces the whole contacts row, logos included, so a save must send back the logos that are to
// stay.
void StoreContacts(CallContext& context, int unitId, const DataSet& record)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM unit_contacts WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO unit_contacts (unit_id, fax_number, email, home_page, logo1, "
                                                 "logo2, logo3, logo4) VALUES (:unit, :fax, :email, :home, :logo1, :logo2, "
                                                 ":logo3, :logo4)"));
    insert.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("fax"), NullableTextOf(record, kFaxNumber))
        .Bind(QStringLiteral("email"), NullableTextOf(record, kEmail))
        .Bind(QStringLiteral("home"), NullableTextOf(record, kHomePage));
    // The statement above names its four logo parameters literally, while this loop runs to
    // kLogoCount; the two have to change together, along with the table's columns.
    for (int logo = 1; logo <= kLogoCount; ++logo)
        insert.Bind(QStringLiteral("logo%1").arg(logo), BytesOf(record, LogoField(logo)));
    insert.Exec();
}

// Checks the record's texts, the caller's reach and the EID before the first write, then stores
// the unit's row ahead of its dependent rows. Returns the unit's id, which for a new unit the
// client learns only this way.
int SaveUnitRecord(CallContext& context, const FacadeDataSet& rows)
{
    const DataSet& record = SavedRecord(*rows);
    const QString name = TextOf(record, kName);
    // The name's definition is taken by position, so it must stay second in UnitFields. Checking
    // it before the general text check gives a name that is too long its own code: 51 characters
    // against a size of 50 end here.
    if (name.trimmed().isEmpty() || name.size() > UnitFields().at(1).size)
        throw FacadeError(kUnitNameInvalidCode);
    RequireTextsFit(record, UnitFields(), kTextTooLongCode);
    const int savedId = SavedKey(record, kUnitID);
    // A new unit (0) is the system administrator's.
    RequireUnitAdministered(context, savedId);
    RequireEidFree(context, TextOf(record, kEID), savedId);
    // The contacts refer to units by foreign key, so this row has to exist before they are
    // written.
    const int unitId = StoreUnitRow(context, savedId, name, TextOf(record, kCountry));
    StoreAddress(context, unitId, record);
    StoreContacts(context, unitId, record);
    return unitId;
}

// The unit goes with its address, contacts and codes; 147 while users, casebook types or any
// other record refer to it.
void DeleteUnitRecord(CallContext& context, int unitId)
{
    // The name itself is not used; the call refuses an unknown id, for which the deletes would
    // otherwise run without finding a row.
    NameOf(context, kUnitRecord, unitId);
    // The unit's own records go first, since their references would otherwise refuse the last
    // delete. Owner ids of different scopes can coincide, so the codes are picked by scope as
    // well. What still refuses the delete of units belongs to other records.
    DeleteUnlessInUse(context,
                      {QStringLiteral("DELETE FROM unit_addresses WHERE unit_id = :unit"),
                       QStringLiteral("DELETE FROM unit_contacts WHERE unit_id = :unit"),
                       QStringLiteral("DELETE FROM report_code_values WHERE scope = 'unit' AND owner_id = :unit"),
                       QStringLiteral("DELETE FROM units WHERE unit_id = :unit")},
                      Key("unit", unitId), kUnitInUseCode);
}

// The names are needed for the event, and looking them up first means an unknown unit or user is
// reported as such before the caller's reach is tested.
void AddUserToUnit(CallContext& context, int userId, int unitId)
{
    const QString unitName = NameOf(context, kUnitRecord, unitId);
    const QString userName = NameOf(context, kUserRecord, userId);
    RequireUnitAdministered(context, unitId);
    SqlQuery exists(context.Db(), QStringLiteral("SELECT 1 FROM user_units WHERE user_id = :user AND unit_id = :unit"));
    // A user who is already a member is left alone, and no second event is recorded.
    if (exists.Bind(QStringLiteral("user"), userId).Bind(QStringLiteral("unit"), unitId).Exec().Next())
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO user_units (user_id, unit_id) VALUES (:user, :unit)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("UUni"), AdminEventAction::Insert, unitName, userName, 0);
}

// The inner join narrows the shared unit list to units that have a row for the casebook type,
// whatever its access level.
FacadeDataSet JournalTypeUnits(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      kSelectUnitList + QStringLiteral("JOIN journal_type_access j ON j.unit_id = u.unit_id "
                                                       "WHERE j.journal_type_id = :type ORDER BY u.name, u.unit_id"),
                      UnitListFields(), Key("type", journalTypeId));
}

FacadeDataSet ZipCode(CallContext& context, const QString& zipCode)
{
    // A zip code can have several rows for one city, such as one for each district, and DISTINCT
    // folds them into one.
    return SelectRows(context, QStringLiteral("SELECT DISTINCT city AS City FROM zip_codes WHERE zip_code = :zip ORDER BY city"),
                      {Text(kCity, 50)}, Key("zip", zipCode));
}

// The check OwnerCodes runs for the owner of a code row: the unit must exist, and the caller must
// administer it.
const OwnerCodes::TOwnerKind kUnitCodeOwner{kUnitScope, kUnitID, [](CallContext& context, int unitId) {
                                                NameOf(context, kUnitRecord, unitId);
                                                RequireUnitAdministered(context, unitId);
                                            }};

} // namespace

void RequireJournalTypeInReach(CallContext& context, int journalTypeId)
{
    RequireAdminRights(context);
    const Session& session = context.CurrentSession();
    // A system administrator reaches every unit, so the search for other holders is skipped. For a
    // unit administrator of unit 5, a row of unit 7 with level 1 refuses the type, while one with
    // level 0 does not count as holding it.
    if (session.adminLevel < kSystemAdminLevel) {
        SqlQuery others(context.Db(), QStringLiteral("SELECT 1 FROM journal_type_access WHERE journal_type_id = :type "
                                                     "AND unit_id <> :unit AND access_level > 0"));
        if (others.Bind(QStringLiteral("type"), journalTypeId).Bind(QStringLiteral("unit"), session.unitId).Exec().Next())
            throw FacadeError(kOutsideAdminUnitsCode,
                              QStringLiteral("The casebook type is held by a unit you do not administer"));
    }
    // Reached only when nothing above has thrown, so the note stands for a check that passed.
    context.NoteRightsChecked();
}

void LinkUnitToJournalType(CallContext& context, int journalTypeId, int unitId)
{
    const QString journalTypeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    const QString unitName = NameOf(context, kUnitRecord, unitId);
    // A link opens every casebook of the type to the unit's users.
    RequireUnitAdministered(context, unitId);
    // Administering the unit is not enough: the new link would also open casebooks of other units
    // that use the type.
    RequireJournalTypeInReach(context, journalTypeId);
    SqlQuery exists(context.Db(), kSelectUnitLink);
    exists.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("type"), journalTypeId);
    // An existing link keeps the access level it has; it is neither raised to full access nor
    // recorded again.
    if (exists.Exec().Next())
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO journal_type_access (unit_id, journal_type_id, access_level) "
                                          "VALUES (:unit, :type, :level)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("level"), int(JournalAccess::Sign))
        .Exec();
    RecordAdminEvent(context, QStringLiteral("JUni"), AdminEventAction::Insert, journalTypeName, unitName);
}

// Unlike linking, this does not ask whether other units have the type, because removing the link
// takes access from this unit alone.
void UnlinkUnitFromJournalType(CallContext& context, int journalTypeId, int unitId)
{
    const QString journalTypeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    const QString unitName = NameOf(context, kUnitRecord, unitId);
    RequireUnitAdministered(context, unitId);
    SqlQuery remove(context.Db(), QStringLiteral("DELETE FROM journal_type_access WHERE unit_id = :unit "
                                                 "AND journal_type_id = :type"));
    // The count of deleted rows decides about the event, so removing a link that is not there
    // succeeds without leaving a trace in the events.
    if (remove.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("type"), journalTypeId).Exec().RowsAffected() > 0)
        RecordAdminEvent(context, QStringLiteral("JUni"), AdminEventAction::Delete, journalTypeName, unitName);
}

// Binds each operation to the lowest kind of caller it accepts. Reading is open to administrators
// in general, and deleting a unit is kept to system administrators. Operations registered for a
// unit administrator must test the unit themselves, as the level alone does not tell whose unit is
// changed.
void RegisterAdminUnitFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetUnits, FacadeCaller::Administrator, Units);
    dispatcher.Register(GetUserUnits, FacadeCaller::Administrator, UserUnits);
    dispatcher.Register(GetNewUnit, FacadeCaller::Administrator, NewUnit);
    dispatcher.Register(SaveUnit, FacadeCaller::UnitAdministrator, SaveUnitRecord);
    dispatcher.Register(DeleteUnit, FacadeCaller::SystemAdministrator, DeleteUnitRecord);
    dispatcher.Register(AddUserUnit, FacadeCaller::UnitAdministrator, AddUserToUnit);
    dispatcher.Register(GetUnit, FacadeCaller::Administrator, Unit);
    dispatcher.Register(GetJournalTypeUnits, FacadeCaller::Administrator, JournalTypeUnits);
    dispatcher.Register(AddJournalTypeUnit, FacadeCaller::UnitAdministrator, LinkUnitToJournalType);
    dispatcher.Register(GetZipCode, FacadeCaller::Administrator, ZipCode);
    // The operations fill TOperations by position. Several share the same signature, so the
    // compiler would not notice two of them swapped.
    OwnerCodes::Register(dispatcher, kUnitCodeOwner,
                         {GetUnitCodes, GetUnitCodeTerms, SaveUnitCodes, GetTermValue, GetTermValues, GetTermKey});
}

} // namespace qor
