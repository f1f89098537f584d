#include "FacadeOp.h"

#include "DateUtils.h"

namespace qor {

QCborValue FacadeCodec<QDate>::Encode(const QDate& value)
{
    const QDateTime midnight(value, QTime(0, 0));
    return FacadeValue::FromDateTime(IsEmptyDate(midnight) ? QDateTime() : midnight);
}

QCborValue FacadeCodec<QList<int>>::Encode(const QList<int>& value)
{
    QCborArray items;
    for (const int item : value)
        items.append(item);
    return items;
}

QList<int> FacadeCodec<QList<int>>::Decode(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborArray array = ArgArray(items, index, role);
    QList<int> values;
    values.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i)
        values.append(ArgInt(array, i, role));
    return values;
}

} // namespace qor
