/*
 * Reads, saves and deletes stays, where each change adds a version and leaves the earlier ones as
 * they were. A stay travels as three recordsets: the main row, the attachments and the care
 * providers. Public methods first bring the id to its stored form and check access through the
 * head, and only then read or write. A change claims the next version on the head before it
 * inserts the rows of that version. Failed checks throw a FacadeError, some of them after the
 * claim, so a save must run in a transaction that the error rolls back.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "InPatientStore.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QSet>
#include <QUuid>
#include <optional>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

// Shared by the read of one version and the list of all versions, so both fill the same fields.
// The place names are empty texts where the stay has no ward, room or bed.
const QString kStayColumns = QStringLiteral(
    "s.stay_id AS IPItemID, s.version AS Version, s.patient_id AS PatientID, s.unit_id AS Unit, "
    "s.located_at_unit AS LocatedAtUnit, s.start_date AS StartDate, s.end_date AS EndDate, "
    "s.out_patient AS OutPatient, s.ward_id AS WardID, s.room_id AS RoomID, s.bed_id AS BedID, "
    "s.why_to_do AS WhyToDo, s.comment AS Comment, s.created_by AS CreatedBy, s.created AS Created, "
    "s.deleted AS Deleted, COALESCE(w.name, '') AS WardName, COALESCE(r.name, '') AS RoomName, "
    "COALESCE(b.name, '') AS BedName");
const QString kStayFrom = QStringLiteral(
    " FROM ip_stays s LEFT JOIN ip_wards w ON w.ward_id = s.ward_id LEFT JOIN ip_rooms r ON r.room_id = s.room_id "
    "LEFT JOIN ip_beds b ON b.bed_id = s.bed_id");

// Builds a recordset that has its fields but no rows, which gives a client the structure to fill
// in for a new stay.
FacadeDataSet EmptySet(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

FacadeDataSet SelectOfVersion(CallContext& context, const QString& statement, const QString& stayGuid, int version,
                              const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), stayGuid).Bind(QStringLiteral("version"), version);
    return ExecToDataSet(query, fields);
}

// Makes no access check, so callers go through AccessibleHead first. The order of the three
// recordsets is that of StayRecordsets and must match Empty.
StayRecordsets ReadVersion(CallContext& context, const QString& stayGuid, int version)
{
    return {SelectOfVersion(context,
                            QStringLiteral("SELECT ") + kStayColumns + kStayFrom +
                                QStringLiteral(" WHERE s.stay_id = :id AND s.version = :version"),
                            stayGuid, version, StayFields()),
            SelectOfVersion(context,
                            QStringLiteral("SELECT journal_type_id AS JournalTypeID, module_id AS ModuleID, "
                                           "data_row_id AS DataRowID FROM ip_stay_attachments WHERE stay_id = :id "
                                           "AND version = :version ORDER BY position"),
                            stayGuid, version, AttachmentFields()),
            SelectOfVersion(context,
                            QStringLiteral("SELECT user_data_id AS UserDataID FROM ip_stay_care_providers "
                                           "WHERE stay_id = :id AND version = :version ORDER BY user_data_id"),
                            stayGuid, version, CareProviderFields())};
}

// The units and the patient come from the newest version, so access is judged by where the stay is
// now, even when an older version is read.
struct StoredHead {
    int newestVersion = 0;
    int unitId = 0;
    int locatedAtUnit = 0;
    int patientId = 0;
};

// Joins the head to the row of its newest version. Between ClaimNextVersion and the insert of the
// new row the head names a version that has no row yet, and this would find nothing, so it has to
// run before the claim.
std::optional<StoredHead> FindHead(CallContext& context, const QString& stayGuid)
{
    SqlQuery head(context.Db(), QStringLiteral("SELECT h.newest_version, s.unit_id, s.located_at_unit, s.patient_id "
                                               "FROM ip_stay_heads h "
                                               "JOIN ip_stays s ON s.stay_id = h.stay_id AND s.version = h.newest_version "
                                               "WHERE h.stay_id = :id"));
    head.Bind(QStringLiteral("id"), stayGuid).Exec();
    if (!head.Next())
        return std::nullopt;
    return StoredHead{head.Value(0).toInt(), head.Value(1).toInt(), head.Value(2).toInt(), head.Value(3).toInt()};
}

// The stored stay's head for a member of its registering or placing unit.
StoredHead AccessibleHead(CallContext& context, const QString& stayGuid)
{
    const std::optional<StoredHead> head = FindHead(context, stayGuid);
    if (!head)
        throw FacadeError(kStayNotFoundCode);
    const int userId = context.CurrentSession().userId;
    // Membership of either unit is enough, so a unit that has the patient placed with it can open
    // a stay registered by another.
    if (!IsUnitMember(context.Db(), userId, head->unitId) && !IsUnitMember(context.Db(), userId, head->locatedAtUnit))
        throw FacadeError(kStayOfAnotherUnitCode);
    context.NoteRightsChecked();
    return *head;
}

// The GUID's stored text form; 1040 for a text that is no GUID.
QString StayKey(const QString& text)
{
    // The parser accepts a GUID with or without braces and in either case, while the stored ids
    // are compared as text. So "3f6a2d10-..." has to become "{3F6A2D10-...}" before it is used in
    // a query.
    const QUuid id = QUuid::fromString(text.trimmed());
    if (id.isNull())
        throw FacadeError(kStayNotFoundCode);
    return id.toString(QUuid::WithBraces).toUpper();
}

// Passes a null field on as a null variant, so that it is stored as NULL and not as a zero or an
// empty date.
QVariant ValueOrNull(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QVariant() : value.Value();
}

// A null field reads as empty text, which lets Save treat a missing id and an empty one alike.
QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : rows.FieldByName(field).AsString();
}

// The select has to return a column that cannot be NULL, such as a key, because a NULL in the
// first row would count as no row.
bool Exists(CallContext& context, const QString& select, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), select);
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    return !query.ExecScalar().isNull();
}

// The placement as the save stores it: the unit where the patient is, and the ward, room and
// bed, each of the level above it; 1044 otherwise, 1047 for a unit that does not exist.
struct Placement {
    int locatedAtUnit = 0;
    QVariant wardId;
    QVariant roomId;
    QVariant bedId;
};

// An id of 0 or below means nothing chosen. It becomes NULL, as the foreign keys would refuse a 0.
QVariant PositiveOrNull(const DataSet& rows, const QString& field)
{
    const int value = rows.FieldByName(field).AsInteger();
    return value > 0 ? QVariant(value) : QVariant();
}

Placement CheckedPlacement(CallContext& context, const DataSet& main)
{
    Placement placement{main.FieldByName(kLocatedAtUnit).AsInteger(), PositiveOrNull(main, kWardID),
                        PositiveOrNull(main, kRoomID), PositiveOrNull(main, kBedID)};
    // Without a placing unit the patient is taken to be at the unit of the session.
    if (placement.locatedAtUnit <= 0)
        placement.locatedAtUnit = context.CurrentSession().unitId;
    if (!Exists(context, QStringLiteral("SELECT unit_id FROM units WHERE unit_id = :unit"),
                {{QStringLiteral("unit"), placement.locatedAtUnit}}))
        throw FacadeError(kStayUnitNotFoundCode);
    // A level that is not given passes, but a given one needs its parent. A room without a ward
    // fails, and so does a bed whose room was left out, even if the bed itself exists.
    const auto requireChild = [&context](const QString& select, const QVariant& child, const QVariant& parent) {
        if (child.isNull())
            return;
        if (parent.isNull() || !Exists(context, select, {{QStringLiteral("child"), child}, {QStringLiteral("parent"), parent}}))
            throw FacadeError(kPlacementCode);
    };
    // The ward is checked against the unit where the patient is, not the one that registers the
    // stay. Each further level is checked against the one just verified, so a valid bed implies
    // the right room, ward and unit.
    requireChild(QStringLiteral("SELECT ward_id FROM ip_wards WHERE ward_id = :child AND unit_id = :parent"), placement.wardId,
                 placement.locatedAtUnit);
    requireChild(QStringLiteral("SELECT room_id FROM ip_rooms WHERE room_id = :child AND ward_id = :parent"), placement.roomId,
                 placement.wardId);
    requireChild(QStringLiteral("SELECT bed_id FROM ip_beds WHERE bed_id = :child AND room_id = :parent"), placement.bedId,
                 placement.roomId);
    return placement;
}

// 1043 when another stay that is not deleted holds the bed in a period overlapping
// [start, end); an open end overlaps everything after the start.
void RequireFreeBed(CallContext& context, const QString& stayGuid, const QVariant& bedId, const QDateTime& start,
                    const QVariant& end)
{
    if (bedId.isNull())
        return;
    // Only the newest version of another stay counts, so a bed it has since left is free. The
    // stay's own id is excluded, so it can keep its bed when saved again. The comparison is
    // strict: if another stay ends at 14:00, the bed can be taken from 14:00 but not from 13:59.
    const QString others = QStringLiteral(
        "SELECT s.stay_id FROM ip_stays s JOIN ip_stay_heads h ON h.stay_id = s.stay_id AND "
        "h.newest_version = s.version WHERE s.deleted = FALSE AND s.bed_id = :bed AND s.stay_id <> :id "
        "AND (s.end_date IS NULL OR s.end_date > :start)");
    QVariantHash bindings{{QStringLiteral("bed"), bedId}, {QStringLiteral("id"), stayGuid}, {QStringLiteral("start"), start}};
    QString statement = others;
    // The upper bound is added only for a stay that has an end. Comparing with a NULL end would be
    // unknown in SQL and match no row, and every bed would seem free.
    if (!end.isNull()) {
        statement += QStringLiteral(" AND s.start_date < :end");
        bindings.insert(QStringLiteral("end"), end);
    }
    if (Exists(context, statement, bindings))
        throw FacadeError(kBedOccupiedCode);
}

// The next version of the stay, locking its head: 1 for a new stay; 207 when the version read is
// no longer the newest. The caller has checked the session's access to a stored stay.
int ClaimNextVersion(CallContext& context, const QString& stayGuid, int versionRead, bool isNew)
{
    // A new stay needs its head first, because the version row refers to it. The version sent by
    // the client is not used.
    if (isNew) {
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO ip_stay_heads (stay_id, newest_version) VALUES (:id, 1)"))
            .Bind(QStringLiteral("id"), stayGuid)
            .Exec();
        return 1;
    }
    // The condition on the version read makes check and change one step. If two users both read
    // version 3, the first update sets 4 and changes one row, while the second finds no head at 3,
    // changes none and is refused.
    SqlQuery claim(context.Db(), QStringLiteral("UPDATE ip_stay_heads SET newest_version = :next "
                                                "WHERE stay_id = :id AND newest_version = :read"));
    claim.Bind(QStringLiteral("next"), versionRead + 1)
        .Bind(QStringLiteral("id"), stayGuid)
        .Bind(QStringLiteral("read"), versionRead)
        .Exec();
    if (claim.RowsAffected() != 1)
        throw FacadeError(kStaleStayVersionCode);
    return versionRead + 1;
}

// The stay's patient: one that exists (1042), and for a stored stay the one it was registered
// for (1049); registeredPatient is 0 for a new stay.
int CheckedPatient(CallContext& context, const DataSet& main, int registeredPatient)
{
    // The id is checked before the comparison with the registered patient, so an unknown patient
    // is reported as not found and not as changed.
    const int patientId = main.FieldByName(kPatientID).AsInteger();
    if (patientId < 1 || !Exists(context, QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"),
                                 {{QStringLiteral("id"), patientId}}))
        throw FacadeError(kStayPatientNotFoundCode);
    if (registeredPatient > 0 && registeredPatient != patientId)
        throw FacadeError(kStayPatientChangedCode);
    return patientId;
}

// Makes its checks before the insert: admission time, order of the times, placement, free bed and
// text limits. Unit, author and time of creation are taken from the call and the clock, so what
// the main row holds in those fields is not used.
void InsertStayRow(CallContext& context, const QString& stayGuid, int version, int patientId, const DataSet& main)
{
    if (main.FieldByName(kStartDate).IsNull())
        throw FacadeError(kStayWithoutAdmissionCode);
    const QDateTime start = main.FieldByName(kStartDate).AsDateTime();
    const QVariant end = ValueOrNull(main, kEndDate);
    // An end equal to the start is accepted, and a null end is a stay that is still open.
    if (!end.isNull() && end.toDateTime() < start)
        throw FacadeError(kStayEndsBeforeStartCode);
    const Placement placement = CheckedPlacement(context, main);
    // Comes after the placement check, so the bed is known to exist and to belong to the given
    // room.
    RequireFreeBed(context, stayGuid, placement.bedId, start, end);
    RequireStoredWithinLimits({TextOf(main, kWhyToDo), TextOf(main, kComment)});
    SqlQuery(context.Db(),
             QStringLiteral("INSERT INTO ip_stays (stay_id, version, patient_id, unit_id, located_at_unit, start_date, "
                            "end_date, out_patient, ward_id, room_id, bed_id, why_to_do, comment, created_by, created, "
                            "deleted) VALUES (:id, :version, :patient, :unit, :located, :start, :end, :outPatient, "
                            ":ward, :room, :bed, :why, :comment, :createdBy, :created, FALSE)"))
        .Bind(QStringLiteral("id"), stayGuid)
        .Bind(QStringLiteral("version"), version)
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("unit"), context.ScopeUnitId())
        .Bind(QStringLiteral("located"), placement.locatedAtUnit)
        .Bind(QStringLiteral("start"), start)
        .Bind(QStringLiteral("end"), end)
        .Bind(QStringLiteral("outPatient"), !main.FieldByName(kOutPatient).IsNull() && main.FieldByName(kOutPatient).AsBoolean())
        .Bind(QStringLiteral("ward"), placement.wardId)
        .Bind(QStringLiteral("room"), placement.roomId)
        .Bind(QStringLiteral("bed"), placement.bedId)
        .Bind(QStringLiteral("why"), TextOf(main, kWhyToDo))
        .Bind(QStringLiteral("comment"), TextOf(main, kComment))
        .Bind(QStringLiteral("createdBy"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("created"), Now())
        .Exec();
}

// The module of the linked data row (0 without one); 1051 unless the row exists as a row of the
// patient in that journal type.
int LinkedRowModule(CallContext& context, const QVariant& dataRowId, int journalTypeId, int patientId,
                    const InPatientModuleOfTable& moduleOfTable)
{
    if (dataRowId.isNull())
        return 0;
    // Row, patient and journal type are matched in one query, so the error does not tell which of
    // them failed to fit.
    SqlQuery row(context.Db(), QStringLiteral("SELECT module_table FROM data_rows WHERE data_row_id = :row AND "
                                              "patient_id = :patient AND journal_type_id = :journalType"));
    row.Bind(QStringLiteral("row"), dataRowId)
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("journalType"), journalTypeId)
        .Exec();
    if (!row.Next())
        throw FacadeError(kStayLinkOfAnotherPatientCode);
    return moduleOfTable(row.Value(0).toString());
}

// A linked casebook the unit reads, or a row of the stay's patient in it, with the row's module.
void InsertAttachments(CallContext& context, const QString& stayGuid, int version, int patientId, DataSet& attachments,
                       const InPatientModuleOfTable& moduleOfTable)
{
    // Positions count from 1 in the order of the recordset, and ReadVersion sorts by them, so the
    // links come back in the order they were saved.
    int position = 0;
    for (attachments.First(); !attachments.Eof(); attachments.Next()) {
        const int journalTypeId = attachments.FieldByName(kJournalTypeID).AsInteger();
        // Read access to the casebook is required for each link, before the linked row is looked
        // up.
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
        const QVariant dataRowId = ValueOrNull(attachments, kDataRowID);
        // The module is derived from the stored data row, so the module id that the client sends
        // in the attachment is ignored.
        const int moduleId = LinkedRowModule(context, dataRowId, journalTypeId, patientId, moduleOfTable);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO ip_stay_attachments (stay_id, version, position, "
                                              "journal_type_id, module_id, data_row_id) VALUES (:id, :version, "
                                              ":position, :journalType, :module, :row)"))
            .Bind(QStringLiteral("id"), stayGuid)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("position"), ++position)
            .Bind(QStringLiteral("journalType"), journalTypeId)
            .Bind(QStringLiteral("module"), moduleId)
            .Bind(QStringLiteral("row"), dataRowId)
            .Exec();
    }
}

// Stores the user_data ids and skips repeats, since the primary key allows each only once per
// version. A list of 7, 7 and 9 gives two rows.
void InsertCareProviders(CallContext& context, const QString& stayGuid, int version, DataSet& careProviders)
{
    QSet<int> listed;
    for (careProviders.First(); !careProviders.Eof(); careProviders.Next()) {
        const int userDataId = careProviders.FieldByName(kUserDataID).AsInteger();
        if (listed.contains(userDataId))
            continue;
        if (!Exists(context, QStringLiteral("SELECT user_data_id FROM user_data WHERE user_data_id = :id"),
                    {{QStringLiteral("id"), userDataId}}))
            throw FacadeError(kStayCareProviderNotFoundCode);
        listed.insert(userDataId);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO ip_stay_care_providers (stay_id, version, user_data_id) "
                                              "VALUES (:id, :version, :user)"))
            .Bind(QStringLiteral("id"), stayGuid)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("user"), userDataId)
            .Exec();
    }
}

} // namespace

StayRecordsets StayVersions::Empty()
{
    return {EmptySet(StayFields()), EmptySet(AttachmentFields()), EmptySet(CareProviderFields())};
}

StayRecordsets StayVersions::Get(CallContext& context, const QString& stayGuid, int version)
{
    const QString key = StayKey(stayGuid);
    const StoredHead head = AccessibleHead(context, key);
    // Versions run without gaps from 1 to the newest, so with a newest version of 4 the valid
    // numbers are 1 to 4.
    if (version < 1 || version > head.newestVersion)
        throw FacadeError(kStayNotFoundCode);
    return ReadVersion(context, key, version);
}

StayRecordsets StayVersions::Newest(CallContext& context, const QString& stayGuid)
{
    const QString key = StayKey(stayGuid);
    // The argument is evaluated before the call, so the access check has passed before anything of
    // the stay is read.
    return ReadVersion(context, key, AccessibleHead(context, key).newestVersion);
}

// Returns the main rows of the versions from oldest to newest, including those marked deleted,
// without their attachments and care providers.
FacadeDataSet StayVersions::Versions(CallContext& context, const QString& stayGuid)
{
    const QString key = StayKey(stayGuid);
    AccessibleHead(context, key);
    SqlQuery query(context.Db(), QStringLiteral("SELECT ") + kStayColumns + kStayFrom +
                                     QStringLiteral(" WHERE s.stay_id = :id ORDER BY s.version"));
    query.Bind(QStringLiteral("id"), key);
    return ExecToDataSet(query, StayFields());
}

// Creates a stay when the main row has no id and otherwise adds a version to the stored one.
// Returns the version written.
int StayVersions::Save(CallContext& context, DataSet& main, DataSet& attachments, DataSet& careProviders,
                       const InPatientModuleOfTable& moduleOfTable)
{
    if (main.RecordCount() != 1)
        throw FacadeError(kOneStayAtATimeCode);
    // The helpers read the current record, so the cursor must stand on the single row before they
    // are called.
    main.First();
    const QString given = TextOf(main, kIPItemID).trimmed();
    const bool isNew = given.isEmpty();
    // A new id is made in the same form as StayKey returns, so later lookups find it.
    const QString stayGuid = isNew ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : StayKey(given);
    // For a stored stay, access is checked here, which ClaimNextVersion relies on. The patient id
    // 0 of a new stay turns off the comparison in CheckedPatient.
    const int registeredPatient = isNew ? 0 : AccessibleHead(context, stayGuid).patientId;
    const int patientId = CheckedPatient(context, main, registeredPatient);
    const int version = ClaimNextVersion(context, stayGuid, main.FieldByName(kVersion).AsInteger(), isNew);
    // The version row goes in before the attachments and care providers, which refer to it by stay
    // and version.
    InsertStayRow(context, stayGuid, version, patientId, main);
    InsertAttachments(context, stayGuid, version, patientId, attachments, moduleOfTable);
    InsertCareProviders(context, stayGuid, version, careProviders);
    return version;
}

// Keeps all rows and adds a version marked deleted. If the newest is 3, version 4 becomes a copy
// of it with deleted set to TRUE, the lists then leave the stay out, and versions 1 to 3 can still
// be read.
void StayVersions::Delete(CallContext& context, const QString& stayGuid)
{
    const QString key = StayKey(stayGuid);
    const StoredHead head = AccessibleHead(context, key);
    // The version comes from the head just read, not from the client, so this is refused only if
    // another change has claimed a version in between.
    const int next = ClaimNextVersion(context, key, head.newestVersion, false);
    const QVariantHash bindings{{QStringLiteral("id"), key},
                                {QStringLiteral("read"), head.newestVersion},
                                {QStringLiteral("next"), next}};
    // The statements copy rows from :read to :next for the stay :id and each use all three
    // bindings, so one set serves them all.
    const auto copy = [&context, &bindings](const QString& statement) {
        SqlQuery query(context.Db(), statement);
        for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
            query.Bind(binding.key(), binding.value());
        query.Exec();
    };
    // The stay row is copied first, because the copied attachments and care providers refer to the
    // new version.
    copy(QStringLiteral("INSERT INTO ip_stays (stay_id, version, patient_id, unit_id, located_at_unit, start_date, "
                        "end_date, out_patient, ward_id, room_id, bed_id, why_to_do, comment, created_by, created, "
                        "deleted) SELECT stay_id, :next, patient_id, unit_id, located_at_unit, start_date, end_date, "
                        "out_patient, ward_id, room_id, bed_id, why_to_do, comment, created_by, created, TRUE "
                        "FROM ip_stays WHERE stay_id = :id AND version = :read"));
    copy(QStringLiteral("INSERT INTO ip_stay_attachments (stay_id, version, position, journal_type_id, module_id, "
                        "data_row_id) SELECT stay_id, :next, position, journal_type_id, module_id, data_row_id "
                        "FROM ip_stay_attachments WHERE stay_id = :id AND version = :read"));
    copy(QStringLiteral("INSERT INTO ip_stay_care_providers (stay_id, version, user_data_id) SELECT stay_id, :next, "
                        "user_data_id FROM ip_stay_care_providers WHERE stay_id = :id AND version = :read"));
    // The copy still carries the author and time of the version before, so they are replaced by
    // the user who deletes and the time of the deletion.
    SqlQuery(context.Db(), QStringLiteral("UPDATE ip_stays SET created_by = :user, created = :now "
                                          "WHERE stay_id = :id AND version = :next"))
        .Bind(QStringLiteral("user"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("now"), Now())
        .Bind(QStringLiteral("id"), key)
        .Bind(QStringLiteral("next"), next)
        .Exec();
}

} // namespace qor
