/*
 * Splits diagnosis entries into their fields and paints them as columns in the diagnosis list.
 * DiagnosisItemLook decides from the entry's text, kind and row what is drawn and where; the
 * delegate's paint only carries that out, so the layout can be checked without a painter.
 */
#include "PrescDiagnosisList.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace qor {

namespace {

constexpr int kWholeLeft = 2;
constexpr int kDateLeft = 6;
constexpr int kCodeLeft = 76;
constexpr int kNameLeft = 120;
constexpr int kHeadingKind = 1;
constexpr int kFurtherCodeKind = -1;

} // namespace

QString DiagnosisField(const QString& text, int n)
{
    // Sections count from 0, so n = 1 is the text after the first "|". In "x|2026-05-01|J06|Cold"
    // field 1 is the date, 2 the code and 3 the name; a missing field comes back empty.
    return text.section(u'|', n, n).trimmed();
}

TDiagnosisItemLook DiagnosisItemLook(const QString& text, int kind, int index)
{
    TDiagnosisItemLook look;
    look.bold = kind == kHeadingKind;
    if (index == 0 || kind == kHeadingKind) {
        look.parts = {{kWholeLeft, text}};
        return look;
    }
    if (kind != kFurtherCodeKind)
        look.parts << TDiagnosisItemPart{kDateLeft, DiagnosisField(text, 1)};
    look.parts << TDiagnosisItemPart{kCodeLeft, DiagnosisField(text, 2)}
               << TDiagnosisItemPart{kNameLeft, DiagnosisField(text, 3)};
    return look;
}

void TPrescDiagnosisDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // With the text cleared, the style draws just the background and selection, and the columns
    // below are not painted over a second copy of the text.
    background.text.clear();
    QStyle* style = background.widget ? background.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);

    const TDiagnosisItemLook look = DiagnosisItemLook(index.data(Qt::DisplayRole).toString(), index.data(Qt::UserRole).toInt(),
                                                      index.row());
    painter->save();
    QFont font = option.font;
    font.setBold(look.bold);
    painter->setFont(font);
    painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    for (qsizetype part = 0; part < look.parts.size(); ++part) {
        const int left = look.parts[part].left;
        // A column ends where the next begins, so the date gets 76 - 6 = 70 pixels and the code
        // 120 - 76 = 44; the last one runs to the row's right edge. Longer text is elided instead
        // of overlapping its neighbour.
        const int right = part + 1 < look.parts.size() ? look.parts[part + 1].left : option.rect.width();
        const QRect cell(option.rect.left() + left, option.rect.top(), right - left, option.rect.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(look.parts[part].text, Qt::ElideRight, cell.width()));
    }
    painter->restore();
}

} // namespace qor
