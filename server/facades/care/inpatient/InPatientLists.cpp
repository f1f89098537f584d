/*
 * Reads the lists around stays: the stays of a unit or a patient, the head count per ward, and the
 * lookups of units, wards, rooms, beds and care providers. The stay lists are put together from
 * shared SQL pieces and then pass through one function that fills in the care provider names.
 * Stays are read in their newest version and without deleted ones. Lists that show stays or staff
 * require membership of the unit before they query.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "InPatientStore.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QMap>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

// The join to the head keeps only the newest version, so a stay whose newest version is marked
// deleted drops out entirely. Places are left joined because a stay may have no ward, room or bed.
// UserStr is selected empty and filled by StayList. The text ends inside the WHERE clause with a
// space, so that further AND conditions and the order can be appended.
const QString kStayListSelect = QStringLiteral(
    "SELECT s.stay_id AS IPItemID, s.version AS Version, s.patient_id AS PatientID, s.unit_id AS Unit, "
    "s.located_at_unit AS LocatedAtUnit, s.start_date AS StartDate, s.end_date AS EndDate, "
    "s.out_patient AS OutPatient, s.ward_id AS WardID, s.room_id AS RoomID, s.bed_id AS BedID, "
    "s.why_to_do AS WhyToDo, s.comment AS Comment, COALESCE(w.name, '') AS WardName, "
    "COALESCE(r.name, '') AS RoomName, COALESCE(b.name, '') AS BedName, '' AS UserStr, "
    "(SELECT COUNT(*) FROM ip_stay_attachments a WHERE a.stay_id = s.stay_id AND a.version = s.version) "
    "AS DataRowCount, p.name AS Name, p.code_number AS CodeNumber, p.code_number_type AS CodeNumberType, "
    "p.birth_date AS BirthDate, p.sex AS Sex "
    "FROM ip_stays s JOIN ip_stay_heads h ON h.stay_id = s.stay_id AND h.newest_version = s.version "
    "JOIN patients p ON p.patient_id = s.patient_id LEFT JOIN ip_wards w ON w.ward_id = s.ward_id "
    "LEFT JOIN ip_rooms r ON r.room_id = s.room_id LEFT JOIN ip_beds b ON b.bed_id = s.bed_id "
    "WHERE s.deleted = FALSE AND (s.unit_id = :unit OR s.located_at_unit = :unit) ");
// Stays current at :date.
const QString kCurrentAt = QStringLiteral("AND s.start_date <= :date AND (s.end_date IS NULL OR s.end_date >= :date) ");
// Goes through user_data to the user, because a stay stores the user_data id of the time it was
// saved. A user with a newer user_data row is still matched.
const QString kOfCareProvider = QStringLiteral(
    "AND EXISTS (SELECT 1 FROM ip_stay_care_providers cp JOIN user_data d ON d.user_data_id = cp.user_data_id "
    "WHERE cp.stay_id = s.stay_id AND cp.version = s.version AND d.user_id = :user) ");
const QString kListOrder = QStringLiteral("ORDER BY s.start_date, s.stay_id");

// Each care provider's name followed by ",", in the order of their user data ids.
QString CareProviderNames(CallContext& context, const QString& stayGuid, int version)
{
    // The comma also follows the last name, so two providers give "A,B," and a stay without
    // providers gives an empty text.
    SqlQuery names(context.Db(), QStringLiteral("SELECT d.name FROM ip_stay_care_providers p JOIN user_data d "
                                                "ON d.user_data_id = p.user_data_id WHERE p.stay_id = :id "
                                                "AND p.version = :version ORDER BY p.user_data_id"));
    names.Bind(QStringLiteral("id"), stayGuid).Bind(QStringLiteral("version"), version).Exec();
    QString joined;
    while (names.Next())
        joined += names.Value(0).toString() + QLatin1Char(',');
    return joined;
}

// Runs the prepared query and then one more query per stay for its care providers, using the
// version in the row so that the names belong to the version listed.
FacadeDataSet StayList(CallContext& context, SqlQuery& query)
{
    FacadeDataSet stays = ExecToDataSet(query, StayListFields());
    for (stays->First(); !stays->Eof(); stays->Next()) {
        stays->Edit();
        stays->FieldByName(kUserStr).SetAsString(
            CareProviderNames(context, stays->FieldByName(kIPItemID).AsString(), stays->FieldByName(kVersion).AsInteger()));
        stays->Post();
    }
    // Filling in the names edited the rows, so the edits are accepted here and are not handed out
    // as pending changes. The cursor then goes back to the first row.
    stays->AcceptChanges();
    stays->First();
    return stays;
}

} // namespace

// Lists the stays current at the date that the unit either registered or has placed with it. A
// stay that ends exactly at the date is still included. A care provider id of 0 or below means no
// filter.
FacadeDataSet StayLists::OfUnit(CallContext& context, int unitId, int careProviderUserId, const QDateTime& date)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(),
                   kStayListSelect + kCurrentAt + (careProviderUserId > 0 ? kOfCareProvider : QString()) + kListOrder);
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("date"), date);
    // Bound only when the condition with :user is part of the statement.
    if (careProviderUserId > 0)
        query.Bind(QStringLiteral("user"), careProviderUserId);
    return StayList(context, query);
}

// Has no date condition, so ended and future stays are listed too, but still only those the unit
// registered or has placed with it.
FacadeDataSet StayLists::OfPatient(CallContext& context, int unitId, int patientId)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), kStayListSelect + QStringLiteral("AND s.patient_id = :patient ") + kListOrder);
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("patient"), patientId);
    return StayList(context, query);
}

// Counts the current stays per ward, and how many of them have the given user as a care provider.
// Only stays located at the unit count here, unlike in OfUnit, where those it registered but
// placed elsewhere are listed as well.
FacadeDataSet StayLists::WardSummary(CallContext& context, int unitId, int userId, const QDateTime& date)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT s.ward_id, COALESCE(w.name, ''), CASE WHEN EXISTS (SELECT 1 FROM "
                                                "ip_stay_care_providers cp JOIN user_data d ON d.user_data_id = cp.user_data_id "
                                                "WHERE cp.stay_id = s.stay_id AND cp.version = s.version AND d.user_id = :user) "
                                                "THEN 1 ELSE 0 END FROM ip_stays s JOIN ip_stay_heads h ON h.stay_id = s.stay_id "
                                                "AND h.newest_version = s.version LEFT JOIN ip_wards w ON w.ward_id = s.ward_id "
                                                "WHERE s.deleted = FALSE AND s.located_at_unit = :unit ") +
                                     kCurrentAt);
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("user"), userId).Bind(QStringLiteral("date"), date);
    query.Exec();
    struct Counts {
        QString name;
        int patients = 0;
        int mine = 0;
    };
    // The map is ordered by key, so the row for stays without a ward comes first, followed by the
    // wards by id. Wards without a current stay get no row.
    QMap<int, Counts> wards; // ward id, 0 for stays without a ward
    while (query.Next()) {
        Counts& ward = wards[query.Value(0).isNull() ? 0 : query.Value(0).toInt()];
        ward.name = query.Value(1).toString();
        ++ward.patients;
        // The third column is 1 when the user is a care provider of the stay and 0 otherwise.
        // Three stays in a ward with the user on two of them give 3 patients and 2 of the user's
        // own.
        ward.mine += query.Value(2).toInt();
    }
    auto summary = std::make_unique<DataSet>();
    for (const FieldDef& def : WardSummaryFields())
        summary->AddFieldDef(def);
    for (auto ward = wards.cbegin(); ward != wards.cend(); ++ward) {
        summary->Append();
        // The key 0 is no ward id, so the field is left unset for the row of stays without a ward.
        if (ward.key() > 0)
            summary->FieldByName(kWardID).SetValue(ward.key());
        summary->FieldByName(kWardName).SetAsString(ward->name);
        summary->FieldByName(kPatientCount).SetValue(ward->patients);
        summary->FieldByName(kMyPatientCount).SetValue(ward->mine);
        summary->Post();
    }
    summary->AcceptChanges();
    summary->First();
    return summary;
}

// Offers active units that either have a ward or have the session's user as a member. An inactive
// unit is left out even if it has wards.
FacadeDataSet StayPlaces::Units(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name FROM units u WHERE u.active = TRUE "
                                                "AND (EXISTS (SELECT 1 FROM ip_wards w WHERE w.unit_id = u.unit_id) OR "
                                                "EXISTS (SELECT 1 FROM user_units m WHERE m.unit_id = u.unit_id AND "
                                                "m.user_id = :user)) ORDER BY u.name"));
    query.Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return ExecToDataSet(query, LookupFields(kUnitID));
}

// The three place lookups each list the children of one parent, so a client goes from unit to ward
// to room to bed. The id in the sort order keeps places with equal names in a stable order.
FacadeDataSet StayPlaces::Wards(CallContext& context, int unitId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT ward_id AS WardID, name AS Name FROM ip_wards WHERE unit_id = :parent "
                                                "ORDER BY name, ward_id"));
    query.Bind(QStringLiteral("parent"), unitId);
    return ExecToDataSet(query, LookupFields(kWardID));
}

FacadeDataSet StayPlaces::Rooms(CallContext& context, int wardId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT room_id AS RoomID, name AS Name FROM ip_rooms WHERE ward_id = :parent "
                                                "ORDER BY name, room_id"));
    query.Bind(QStringLiteral("parent"), wardId);
    return ExecToDataSet(query, LookupFields(kRoomID));
}

FacadeDataSet StayPlaces::Beds(CallContext& context, int roomId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT bed_id AS BedID, name AS Name FROM ip_beds WHERE room_id = :parent "
                                                "ORDER BY name, bed_id"));
    query.Bind(QStringLiteral("parent"), roomId);
    return ExecToDataSet(query, LookupFields(kBedID));
}

// The join takes the highest user_data id per user. Without it, a user with three user_data rows
// would appear three times. The list returns user ids, which OfUnit filters by, whereas a saved
// stay names its care providers by user_data id.
FacadeDataSet StayPlaces::CareProviders(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT u.user_id AS UserID, d.name AS Name FROM user_units m JOIN users u ON "
                                  "u.user_id = m.user_id JOIN user_data d ON d.user_id = u.user_id AND d.user_data_id = "
                                  "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
                                  "WHERE m.unit_id = :unit AND u.active = TRUE ORDER BY d.name"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, LookupFields(kUserID));
}

} // namespace qor
