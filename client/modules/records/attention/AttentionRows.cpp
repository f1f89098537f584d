/*
 * Reads the state, ATC code and discontinued text from a signal's record, so that previews and
 * frames share one rule for each. The functions read the record the data set stands on and don't
 * move it.
 */
#include "AttentionRows.h"

#include "AttentionFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

namespace qor::AttentionRows {

using namespace AttentionFacade::Fields;

bool IsCurrent(const DataSet& row)
{
    return row.FieldByName(kCanceledBy).IsNull();
}

QString AtcCode(const DataSet& row)
{
    return row.FieldByName(kATCCode).AsString().trimmed();
}

QString DiscontinuedText(const DataSet& row)
{
    if (IsCurrent(row))
        return QString();
    // Reached only when CanceledBy is set, so the user lookup always has an ID.
    const QString canceledDate = DateToShortStr(true, row.FieldByName(kCanceledDate).AsDateTime());
    const QString user = SessionFrameData().GetUserByDataID(row.FieldByName(kCanceledBy).AsInteger()).Name();
    return QCoreApplication::translate("AttentionRows", "%1 by %2").arg(canceledDate, user);
}

} // namespace qor::AttentionRows
