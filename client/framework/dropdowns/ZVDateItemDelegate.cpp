#include "ZVDateItemDelegate.h"

#include "DateUtils.h"
#include "ZVDateEdit.h"

#include <QDateTime>

namespace qor {

QString TZVDateItemDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return DateToShortStr(value.toDate());
    case QMetaType::QDateTime:
        return DateTimeToStr(value.toDateTime());
    default:
        return QStyledItemDelegate::displayText(value, locale);
    }
}

QWidget* TZVDateItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(Qt::EditRole).typeId() == QMetaType::QDate)
        return new TZVDateEdit(parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

} // namespace qor
