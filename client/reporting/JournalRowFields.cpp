/*
 * Gives a report data set the common fields of a journal row and fills them from a source row.
 * AddJournalRowFields defines the fields and has to run before FillJournalRowFields, which looks
 * them up by name. Ids for casebook, unit and users are turned into names through the session's
 * frame data, while the remaining fields are copied unchanged.
 */
#include "JournalRowFields.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "ZVFrameData.h"

#include <QLocale>

namespace qor {

namespace {

// Each name here must exist in the source row and among the definitions in AddJournalRowFields, as
// the copy uses the same name on both sides.
const QString kCopiedFields[] = {
    QStringLiteral("DataDate"),  QStringLiteral("SignedDate"), QStringLiteral("OwnedBy"), QStringLiteral("SignedBy"),
    QStringLiteral("DataRowId"), QStringLiteral("Version"),    QStringLiteral("Private"), QStringLiteral("UseTime"),
};

// "Name, Title", or the name alone without a title.
QString NameWithTitle(const TZVPerson& user)
{
    const QString title = user.Title().trimmed();
    return title.isEmpty() ? user.Name() : user.Name() + QStringLiteral(", ") + title;
}

// With useTime the time follows the date after a space; otherwise the date stands alone, even if
// the value holds a time.
QString DateTimeText(const QDateTime& dataDate, bool useTime)
{
    const QString date = DateToShortStr(false, dataDate);
    return useTime ? date + QLatin1Char(' ') + TimeToShortStr(dataDate.time()) : date;
}

// The prefix picks the pair of target fields: "OwnedBy" fills "OwnedByName" and "OwnedByInit".
void SetUserFields(DataSet& target, TZVFrameData& frameData, int userDataId, const QString& prefix)
{
    const TZVPerson& user = frameData.GetUserByDataID(userDataId);
    target.FieldByName(prefix + QStringLiteral("Name")).SetAsString(NameWithTitle(user));
    target.FieldByName(prefix + QStringLiteral("Init")).SetAsString(user.Initial().trimmed());
}

} // namespace

void AddJournalRowFields(DataSet& data)
{
    const FieldDef defs[] = {
        {QStringLiteral("JournalTypeName"), FieldType::String, 50},
        {QStringLiteral("OwnedByName"), FieldType::String, 50},
        {QStringLiteral("SignedByName"), FieldType::String, 50},
        {QStringLiteral("OwnedByInit"), FieldType::String, 5},
        {QStringLiteral("SignedByInit"), FieldType::String, 5},
        {QStringLiteral("UnitName"), FieldType::String, 50},
        {QStringLiteral("DataDate"), FieldType::DateTime},
        {QStringLiteral("SignedDate"), FieldType::DateTime},
        {QStringLiteral("OwnedBy"), FieldType::Integer},
        {QStringLiteral("SignedBy"), FieldType::Integer},
        {QStringLiteral("DataRowId"), FieldType::Integer},
        {QStringLiteral("Version"), FieldType::Integer},
        {QStringLiteral("Private"), FieldType::Boolean},
        {QStringLiteral("UseTime"), FieldType::Boolean},
        {QStringLiteral("DateTimeString"), FieldType::String, 20},
    };
    for (const FieldDef& def : defs)
        data.AddFieldDef(def);
}

// The source also needs JournalTypeId and UnitId, which are only translated to names and not
// copied to the target.
void FillJournalRowFields(DataSet& target, const DataSet& source)
{
    TZVFrameData* frameData = &SessionFrameData();
    // Only a browsing data set is switched to editing. A row the caller has just inserted is
    // filled as it stands, and the Post at the end saves it in either case.
    if (target.State() == DataSetState::Browse)
        target.Edit();
    target.FieldByName(QStringLiteral("JournalTypeName"))
        .SetAsString(frameData->GetCaseBookName(source.FieldByName(QStringLiteral("JournalTypeId")).AsInteger()));
    target.FieldByName(QStringLiteral("UnitName"))
        .SetAsString(frameData->GetUnit(source.FieldByName(QStringLiteral("UnitId")).AsInteger()).name);
    SetUserFields(target, *frameData, source.FieldByName(QStringLiteral("OwnedBy")).AsInteger(), QStringLiteral("OwnedBy"));
    SetUserFields(target, *frameData, source.FieldByName(QStringLiteral("SignedBy")).AsInteger(), QStringLiteral("SignedBy"));
    for (const QString& field : kCopiedFields)
        target.FieldByName(field).SetValue(source.FieldByName(field).Value());
    target.FieldByName(QStringLiteral("DateTimeString"))
        .SetAsString(DateTimeText(source.FieldByName(QStringLiteral("DataDate")).AsDateTime(),
                                  source.FieldByName(QStringLiteral("UseTime")).AsBoolean()));
    target.Post();
}

} // namespace qor
