/*
 * Builds the two in-memory row sets behind a patient's appointment printout, one row per
 * appointment and one per waiting place. Each builder lays out an empty dataset whose copied
 * fields take type and size from the source, then walks the source, appending, filling and posting
 * row by row. Unit, time type and participant texts come through the caller's lookups. Both move
 * the cursor of the dataset passed in and leave it at the end, while the returned one stands on
 * its first row.
 */
#include "PatientAppointmentPrintout.h"

#include "DataSet.h"
#include "PlannerIds.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

namespace qor {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// A dataset with the source's definitions of the fields named, then the extra string fields.
std::unique_ptr<DataSet> PrintDataSet(const DataSet& source, const QStringList& copied,
                                      const QList<std::pair<const char*, int>>& extra = {})
{
    auto rows = std::make_unique<DataSet>();
    // The outer loop runs over the wanted names, so the columns follow that list's order and
    // spelling, not the source's. A name the source lacks adds no column.
    for (const QString& name : copied)
        for (const FieldDef& def : source.FieldDefs())
            if (def.name.compare(name, Qt::CaseInsensitive) == 0)
                rows->AddFieldDef({name, def.type, def.size, false});
    for (const auto& [name, size] : extra)
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::String, size, false});
    return rows;
}

void CopyRecord(const DataSet& source, DataSet& target, const QStringList& fields)
{
    for (const QString& name : fields)
        target.FieldByName(name).SetValue(source.FieldByName(name).Value());
}

} // namespace

QString UnitAddressText(const TZVUnit& unit)
{
    QString text = unit.address1;
    if (!unit.address2.isEmpty())
        text += kLineBreak + unit.address2;
    // Trimming after joining makes three empty parts an empty string, which adds no line. Zip
    // "0150" and city "Oslo" without a state give "0150 Oslo".
    if (const QString place = (unit.zipCode + u' ' + unit.city + u' ' + unit.state).trimmed(); !place.isEmpty())
        text += kLineBreak + place;
    return text;
}

std::unique_ptr<DataSet> PatientAppointmentPrintRows(DataSet& appointments, const PatientPrintLookups& lookups)
{
    const QStringList copied = {QStringLiteral("AppStart"), QStringLiteral("AppStop"), QStringLiteral("Todo"),
                                QStringLiteral("Why")};
    auto rows = PrintDataSet(
        appointments, copied,
        {{"UnitName", 100}, {"UnitPhone", 50}, {"UnitAdress", 100}, {"AppType", 100}, {"Resource", 100}, {"ResourceTitle", 100}});
    for (appointments.First(); !appointments.Eof(); appointments.Next()) {
        rows->Append();
        CopyRecord(appointments, *rows, copied);
        if (const Field& code = appointments.FieldByName("TmCodeID"); !code.IsNull()) {
            const TzvSlotCode* timeType = lookups.findCode(code.AsInteger());
            rows->FieldByName("AppType").SetAsString(timeType ? timeType->Name : QString());
        }
        const int unitId = appointments.FieldByName("UnitID").AsInteger();
        const Field& resource = appointments.FieldByName("TmResourceID");
        const Field& user = appointments.FieldByName("UserID");
        if (!resource.IsNull() || !user.IsNull()) {
            // A resource id wins over a user id when both are set. It is mapped to a planner id
            // first, while a user id is used as it is, so one number can name either kind to
            // findParticipant.
            const int plannerId = resource.IsNull() ? user.AsInteger() : PlannerIdOfResource(resource.AsInteger());
            if (const TzvPlannerResource* participant = lookups.findParticipant(unitId, plannerId)) {
                rows->FieldByName("Resource").SetAsString(participant->GetName());
                rows->FieldByName("ResourceTitle").SetAsString(participant->GetTitle());
            }
        }
        const TZVUnit unit = lookups.unit(unitId);
        rows->FieldByName("UnitName").SetAsString(unit.name);
        rows->FieldByName("UnitPhone").SetAsString(unit.phoneNumber);
        rows->FieldByName("UnitAdress").SetAsString(UnitAddressText(unit));
        rows->Post();
    }
    // Posting leaves the cursor on the last row, so it is moved back for the reader.
    rows->First();
    return rows;
}

std::unique_ptr<DataSet> PatientWaitingPrintRows(DataSet& waitings)
{
    const QStringList copied = {QStringLiteral("Todo"),           QStringLiteral("Why"),
                                QStringLiteral("BookFrom"),       QStringLiteral("BookBefore"),
                                QStringLiteral("TmWaitListName"), QStringLiteral("WaitedSince"),
                                QStringLiteral("Description")};
    auto rows = PrintDataSet(waitings, copied);
    for (waitings.First(); !waitings.Eof(); waitings.Next()) {
        rows->Append();
        CopyRecord(waitings, *rows, copied);
        rows->Post();
    }
    rows->First();
    return rows;
}

} // namespace qor
