/*
 * Ends school attendances, child care centre registrations and child health care admissions with
 * today's date and can undo that. The End methods read a row through its facade and hand it to
 * Change, which saves it and puts the old values, with the means to read and save the row again,
 * on m_ended. RunOrGiveBack wraps the work that depends on those ends, and on failure GiveBack
 * empties the list from its end. The list belongs to the object, so ends made before RunOrGiveBack
 * is called are undone too.
 */
#include "CasebookExportRecords.h"

#include "ChildCareFacade.h"
#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor {

namespace {

// An end date of today counts as ended, one of tomorrow does not, and no date means still open.
bool EndedBy(const DataSet& row, const QString& endField, const QDate& day)
{
    const Field& end = row.FieldByName(endField);
    return !end.IsNull() && end.AsDateTime().date() <= day;
}

bool EndsOn(const DataSet& row, const QString& endField, const QDate& day)
{
    const Field& end = row.FieldByName(endField);
    return !end.IsNull() && end.AsDateTime().date() == day;
}

} // namespace

TCasebookExportChanges::TCasebookExportChanges(FacadeSession session, const QDate& today)
    : m_session(std::move(session)), m_today(today)
{
}

void TCasebookExportChanges::Change(DataSet& row, const Values& values, std::function<std::unique_ptr<DataSet>()> read,
                                    std::function<void(DataSet&)> save)
{
    Ended ended{std::move(read), std::move(save), {}};
    row.Edit();
    for (const auto& [name, value] : values) {
        Field& field = row.FieldByName(name);
        ended.before.append({name, field.Value()});
        field.SetValue(value);
    }
    row.Post();
    ended.save(row);
    // Remembered after the save: one that throws leaves no entry, so GiveBack does not touch that
    // row.
    m_ended.append(std::move(ended));
}

bool TCasebookExportChanges::EndSchoolAttendance(int said)
{
    using namespace ClassAdminFacade;
    const FacadeSession session = m_session;
    // The lambdas copy session and said, since they are kept in m_ended and called after this
    // method has returned.
    const auto read = [session, said] { return FacadeProxy::Call(session, GetPupilAttendance, said); };
    const FacadeDataSet attendance = read();
    // An end date still to come does not stop the method: it is replaced by today and comes back
    // if the export fails.
    if (attendance->IsEmpty() || EndedBy(*attendance, Fields::kEndDate, m_today))
        return false;
    Change(*attendance, {{Fields::kEndDate, m_today.startOfDay()}}, read,
           [session](DataSet& row) { FacadeProxy::Call(session, SavePupilAttendances, row); });
    return true;
}

bool TCasebookExportChanges::EndCentreRegistration(const QUuid& itemId)
{
    using namespace ChildCareFacade;
    const FacadeSession session = m_session;
    // QUuid writes its digits in lower case, so the id is turned to upper case for the facade.
    const QString id = itemId.toString(QUuid::WithBraces).toUpper();
    const auto read = [session, id] { return FacadeProxy::Call(session, GetCentreRegistration, id); };
    const FacadeDataSet registration = read();
    // Unlike an attendance, a registration with an end date still to come is left alone.
    if (registration->IsEmpty() || !registration->FieldByName(Fields::kEndDate).IsNull())
        return false;
    Change(*registration, {{Fields::kEndDate, m_today.startOfDay()}}, read,
           [session](DataSet& row) { FacadeProxy::Call(session, SaveCentreRegistration, row); });
    return true;
}

void TCasebookExportChanges::EndChildHealthCare(int patientId, int schoolAddressId)
{
    using namespace ChildCareFacade;
    const FacadeSession session = m_session;
    const FacadeDataSet admissions = FacadeProxy::Call(session, GetPatientAdmissions, patientId);
    QString open;
    // Finds the first admission that is neither ended nor deleted. That row is then read by its
    // id, so that the same read serves for giving it back.
    for (admissions->First(); !admissions->Eof() && open.isEmpty(); admissions->Next())
        if (admissions->FieldByName(Fields::kEndDate).IsNull() && !admissions->FieldByName(Fields::kDeleted).AsBoolean())
            open = admissions->FieldByName(Fields::kCCAdmittedID).AsString();
    if (open.isEmpty())
        return;
    const auto read = [session, open] { return FacadeProxy::Call(session, GetAdmission, open); };
    const FacadeDataSet admission = read();
    if (admission->IsEmpty())
        return;
    // The end date must stay first: GiveBack takes the first remembered field for the end field.
    Values values{{Fields::kEndDate, m_today.startOfDay()}};
    if (schoolAddressId > 0)
        values.append({Fields::kSchoolAddressID, schoolAddressId});
    Change(*admission, values, read, [session](DataSet& row) { FacadeProxy::Call(session, SaveAdmission, row); });
}

bool TCasebookExportChanges::RunOrGiveBack(const std::function<bool()>& act)
{
    bool done = false;
    try {
        done = act();
    } catch (...) {
        GiveBack();
        throw;
    }
    if (!done)
        GiveBack();
    return done;
}

void TCasebookExportChanges::GiveBack()
{
    while (!m_ended.isEmpty()) {
        // Taken off the list before it is read and saved, so that no entry is given back twice.
        const Ended ended = m_ended.takeLast();
        const std::unique_ptr<DataSet> row = ended.read();
        if (row->IsEmpty() || !EndsOn(*row, ended.before.first().first, m_today))
            continue;
        row->Edit();
        for (const auto& [name, value] : ended.before)
            row->FieldByName(name).SetValue(value);
        row->Post();
        ended.save(*row);
    }
}

} // namespace qor
