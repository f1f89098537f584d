#pragma once

#include <QString>
#include <QStringList>

namespace qor {

class DataSet;

// What the preview, the journal lines and the printouts read of a diagnosis row.
namespace DiagnoseRowTexts {

// Each complement row as its Code, a blank and its Name, in order.
QStringList ComplementLines(const DataSet& complements);
// CancelDataRowID is set (neither null nor 0).
bool IsDiscontinued(const DataSet& row);
// CanceledDate + " by " + the name of the user CanceledBy.
QString DiscontinuedText(const DataSet& row);
// The name of the user data, followed by ", " and the title when it has one; "" for 0.
QString UserNameAndTitle(int userDataId);

// The printouts' kind columns of a row.
struct TPrintTypes {
    QString type1;
    QString type2;
};
TPrintTypes PrintTypes(const DataSet& row);

} // namespace DiagnoseRowTexts

} // namespace qor
