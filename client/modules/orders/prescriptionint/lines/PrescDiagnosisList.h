#pragma once

#include <QList>
#include <QString>
#include <QStyledItemDelegate>

namespace qor {

// Field n (from 1) between the "|" signs of a diagnosis entry, trimmed.
QString DiagnosisField(const QString& text, int n);

// How an entry of the diagnosis list is drawn: its texts at their left offsets, headings in bold.
struct TDiagnosisItemPart {
    int left = 0;
    QString text;

    friend bool operator==(const TDiagnosisItemPart&, const TDiagnosisItemPart&) = default;
};
struct TDiagnosisItemLook {
    bool bold = false;
    QList<TDiagnosisItemPart> parts;
};

// The prompt (index 0) and headings (kind 1) whole at 2 pixels; a diagnosis its date at 6, code at
// 76 and name at 120; a further code (kind -1) only its code and name.
TDiagnosisItemLook DiagnosisItemLook(const QString& text, int kind, int index);

// Draws the items of the diagnosis combo box (the kind as the item's user data) by DiagnosisItemLook.
class TPrescDiagnosisDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace qor
