/*
 * Reads display values from the current diagnosis record and walks the complement records that
 * belong to it. The walk matches on the row id and moves the cursor of the dataset it is given.
 */
#include "DiagnoseListRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseFacade.h"

#include <QCoreApplication>

namespace qor::DiagnoseListRows {

using namespace DiagnoseFacade::Fields;

int DataRowID(const DataSet& diagnose)
{
    return diagnose.FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

bool IsChronic(const DataSet& diagnose)
{
    return diagnose.FieldByName(kChronicDia).AsBoolean();
}

QString SinceText(const DataSet& diagnose)
{
    const QString year = diagnose.FieldByName(kChronicYear).AsString().trimmed();
    // A year of " 1998 " gives "Since 1998"; one of blanks only gives an empty text.
    return year.isEmpty() ? QString() : QCoreApplication::translate("DiagnoseListRows", "Since") + u' ' + year;
}

QString OneLineComment(const DataSet& diagnose)
{
    // With the carriage return gone first, a Windows line end becomes one space, not two.
    return diagnose.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' ');
}

// Starts from the first record whatever the cursor was, and does not put the cursor back.
int ForEachComplement(DataSet& complements, int dataRowID, const std::function<bool(const DataSet&)>& visit)
{
    int visited = 0;
    for (complements.First(); !complements.Eof(); complements.Next()) {
        if (complements.FieldByName(kDataRowId).AsInteger() != dataRowID)
            continue;
        // Counted before the visit, so the record at which visit stops is included.
        ++visited;
        if (!visit(complements))
            break;
    }
    return visited;
}

int ComplementCount(DataSet& complements, int dataRowID)
{
    return ForEachComplement(complements, dataRowID, [](const DataSet&) { return true; });
}

} // namespace qor::DiagnoseListRows
