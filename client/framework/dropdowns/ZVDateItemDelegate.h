#pragma once

#include <QStyledItemDelegate>

namespace qor {

// A list column of dates in the program's short formats: a date shows as DateToShortStr writes it
// and is edited in a TZVDateEdit; a date and time shows as DateTimeToStr writes it.
class TZVDateItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // An empty date stays empty unless the date box was changed.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace qor
