/*
 * Shows and edits date cells in the program's own formats and leaves other types to the base
 * delegate. For a date cell, setEditorData notes the date the box opened on, and setModelData
 * compares against it before writing.
 */
#include "ZVDateItemDelegate.h"

#include "DateUtils.h"
#include "ZVDateEdit.h"

#include <QDateTime>

namespace qor {

namespace {

// Kept as a property on the editor, so each open editor carries its own date.
const char* const kOpenedOn = "qorOpenedOn";

} // namespace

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
    // An empty QDate still has the QDate type and gets the date box; a QDateTime cell gets the
    // base editor.
    if (index.data(Qt::EditRole).typeId() == QMetaType::QDate)
        return new TZVDateEdit(parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void TZVDateItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    // A date box cannot be empty: it keeps the date it opened on, which an empty cell must not take.
    if (auto* dateEdit = qobject_cast<TZVDateEdit*>(editor))
        dateEdit->setProperty(kOpenedOn, dateEdit->date());
}

void TZVDateItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* dateEdit = qobject_cast<TZVDateEdit*>(editor);
    // An empty cell stays empty while the box still shows its opening date.
    if (dateEdit && !index.data(Qt::EditRole).toDate().isValid() && dateEdit->date() == dateEdit->property(kOpenedOn).toDate())
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace qor
