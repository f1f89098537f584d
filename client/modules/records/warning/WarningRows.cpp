/*
 * Holds the tests and texts for a warning record that the module's frames share. The functions
 * read the record the data set stands on and change nothing.
 */
#include "WarningRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "WarningFacade.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

namespace qor::WarningRows {

using namespace WarningFacade::Fields;

bool IsCurrent(const DataSet& row)
{
    const Field& cancel = row.FieldByName(kCancelDataRowID);
    return cancel.IsNull() || cancel.AsInteger() < 1;
}

QString AtcCode(const DataSet& row)
{
    // A code of blanks counts as no code, so callers testing for empty leave out their ATC line.
    return row.FieldByName(kATCCode).AsString().trimmed();
}

QString DiscontinuedText(const DataSet& row)
{
    const Field& canceledBy = row.FieldByName(kCanceledBy);
    if (canceledBy.IsNull())
        return QString();
    const QString by = QCoreApplication::translate("WarningRows", "by");
    return DateToShortStr(true, row.FieldByName(kCanceledDate).AsDateTime()) + u' ' + by + u' ' +
           SessionFrameData().GetUserByDataID(canceledBy.AsInteger()).Name();
}

} // namespace qor::WarningRows
