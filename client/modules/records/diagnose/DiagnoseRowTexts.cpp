#include "DiagnoseRowTexts.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DiagnoseFacade.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

namespace qor::DiagnoseRowTexts {

namespace {

using namespace DiagnoseFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiagnoseRowTexts", text);
}

} // namespace

QStringList ComplementLines(const DataSet& complements)
{
    QStringList lines;
    const std::unique_ptr<DataSet> rows = complements.Clone();
    for (rows->First(); !rows->Eof(); rows->Next())
        lines << rows->FieldByName(kCode).AsString() + u' ' + rows->FieldByName(kName).AsString();
    return lines;
}

bool IsDiscontinued(const DataSet& row)
{
    const Field& cancel = row.FieldByName(kCancelDataRowID);
    return !cancel.IsNull() && cancel.AsInteger() != 0;
}

QString DiscontinuedText(const DataSet& row)
{
    return DateToShortStr(true, row.FieldByName(kCanceledDate).AsDateTime()) + u' ' + Tr("by") + u' ' +
           SessionFrameData().GetUserByDataID(row.FieldByName(kCanceledBy).AsInteger()).Name();
}

QString UserNameAndTitle(int userDataId)
{
    if (userDataId == 0)
        return QString();
    const TZVPerson& user = SessionFrameData().GetUserByDataID(userDataId);
    const QString title = user.Title().trimmed();
    return title.isEmpty() ? user.Name() : user.Name() + QStringLiteral(", ") + title;
}

TPrintTypes PrintTypes(const DataSet& row)
{
    if (row.FieldByName(kChronicDia).AsBoolean()) {
        const QString year = row.FieldByName(kChronicYear).AsString().trimmed();
        const QString since = year.isEmpty() ? QString() : Tr("since") + u' ' + year;
        return {since.isEmpty() ? Tr("Chronic") : Tr("Chronic") + u' ' + since, since};
    }
    const QString kind = row.FieldByName(kMainDia).AsBoolean()  ? Tr("Main diagnosis")
                         : row.FieldByName(kSecDia).AsBoolean() ? Tr("Secondary diagnosis")
                                                                : QString();
    return {kind, kind};
}

} // namespace qor::DiagnoseRowTexts
