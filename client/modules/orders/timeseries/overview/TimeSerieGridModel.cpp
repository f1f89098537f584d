/*
 * Presents a laid-out grid as a Qt table and paints its cells. The model keeps a pointer to the
 * grid and answers sizes, texts and hints from it; SetGrid swaps that pointer inside a model
 * reset. The delegate reaches the same grid through the model, because the display text alone does
 * not tell it about headers, attachments, comments or the casebook type. The grid must stay alive
 * and keep its size for as long as the model points to it.
 */
#include "TimeSerieGridModel.h"

#include "DateUtils.h"
#include "ImageModules.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"

#include <QLocale>
#include <QPainter>

namespace qor {

namespace {

// Pixels between the left edge of a cell and its text.
constexpr int kTextIndent = 3;
constexpr int kAttachmentImage = 1;

// The schema's colours of the grid; the palette's without a session.
struct TGridColors {
    QColor groupRow;
    QColor info;
    QColor highlightText;
};

TGridColors Colors(const QPalette& palette)
{
    // Looked up at each paint, so a changed schema shows with the next repaint.
    if (TZVFrameData* frameData = FrameData()) {
        const TZVDivWorkSpaceColor& colors = frameData->FramesetColor().GetDivWorkSpaceColor();
        return {colors.GetGroupRowColor(), colors.GetInfoColor(), colors.GetHighlightTextColor()};
    }
    return {palette.color(QPalette::Button), palette.color(QPalette::ToolTipBase), QColor(Qt::red)};
}

} // namespace

void TTimeSerieGridModel::SetGrid(const TTimeSerieGridData* grid, TZVTimeSerieSettings::TColMode mode)
{
    // The reset makes attached views forget old indexes, and its modelReset signal makes
    // TTimeSerieGridView hide and size its fixed lines again.
    beginResetModel();
    m_grid = grid;
    m_mode = mode;
    endResetModel();
}

int TTimeSerieGridModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent counts zero rows, as does a missing grid.
    return parent.isValid() || !m_grid ? 0 : m_grid->RowCount();
}

int TTimeSerieGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_grid ? 0 : m_grid->ColCount();
}

QString TTimeSerieGridModel::DateText(int col) const
{
    const QDateTime date = m_grid->ColumnDate(col);
    QString text = DateToShortStr(false, date);
    // The time goes on a second line: 14:30 gives two lines, midnight just the date. Seconds are
    // not looked at, so 00:00:20 also counts as midnight.
    if (m_mode != TZVTimeSerieSettings::cmDate && (date.time().hour() != 0 || date.time().minute() != 0))
        text += u'\n' + TimeToShortStr(date.time());
    return text;
}

QVariant TTimeSerieGridModel::data(const QModelIndex& index, int role) const
{
    if (!m_grid || !index.isValid())
        return {};
    const int col = index.column();
    const int row = index.row();
    // Answered before the header cases, so row 0 and column 0 ask the grid for a hint as well.
    if (role == Qt::ToolTipRole)
        return m_grid->HintOf(col, row);
    if (role != Qt::DisplayRole)
        return {};
    if (row == 0)
        return col == 0 ? QString() : DateText(col);
    // Relies on each row below the dates having a record.
    if (col == 0)
        return m_grid->RecordOf(row)->RowName;
    const TTSItemRec* value = m_grid->ValueAt(col, row);
    if (!value)
        return QStringLiteral(" ");
    // A pathological 7.2 in a cell of several values reads "   *7.2".
    return (value->Several ? QStringLiteral("   ") : QString()) + (value->Pathological ? QStringLiteral("*") : QString()) +
           value->Value;
}

void TTimeSerieGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const TTimeSerieGridModel*>(index.model());
    const TTimeSerieGridData* grid = model ? model->Grid() : nullptr;
    // A one-by-one grid has nothing but the blank corner, so nothing is painted.
    if (!grid || (grid->RowCount() == 1 && grid->ColCount() == 1))
        return;
    const TGridColors colors = Colors(option.palette);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Font, pen and brush change below; without the save and restore they would carry over into
    // the next cell.
    painter->save();
    const QRect rect = option.rect;
    if (index.row() == 0) {
        painter->fillRect(rect, colors.groupRow);
        painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
    } else if (index.column() == 0) {
        const bool header = grid->RecordOf(index.row())->IsHeader;
        painter->fillRect(rect, header ? colors.groupRow : colors.info);
        QFont font = option.font;
        font.setBold(header);
        painter->setFont(font);
        painter->drawText(rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    } else if (const TTSItemRec* value = grid->ValueAt(index.column(), index.row())) {
        PaintValue(*painter, option, *value, model->JournalTypeId());
    } else {
        painter->fillRect(rect, option.palette.base());
    }
    painter->restore();
}

// Paints in layers: background, attachment icon, box marks, text, comment corner. The text is
// built from the value itself, not the display text, because the three blanks of a cell of several
// values are replaced by drawn boxes.
void TTimeSerieGridDelegate::PaintValue(QPainter& painter, const QStyleOptionViewItem& option, const TTSItemRec& value,
                                        int journalTypeId) const
{
    const TGridColors colors = Colors(option.palette);
    QRect rect = option.rect;
    painter.fillRect(rect, option.palette.base());
    if (value.HasAttachment) {
        const QIcon icon = ImageModule2().Common_Images16().Icons().value(kAttachmentImage);
        icon.paint(&painter, QRect(rect.right() - 16, rect.top(), 16, 16));
        // Narrows the text area so that a long value does not run under the icon.
        rect.setRight(rect.right() - 16);
    }
    QColor textColor = journalTypeId != value.JournalTypeId ? option.palette.color(QPalette::Disabled, QPalette::Text)
                                                            : option.palette.color(QPalette::Text);
    QString text = value.Value;
    if (value.Pathological) {
        text.prepend(u'*');
        // Set after the casebook colour, so a pathological value is highlighted even when it
        // belongs to another casebook type.
        textColor = colors.highlightText;
    }
    int x = rect.left() + kTextIndent;
    if (value.Several) {
        const int y = rect.top();
        painter.setPen(Qt::gray);
        painter.setBrush(option.palette.base());
        // Two outlined boxes, the second two pixels further right and down. Its filled background
        // covers part of the first, which makes them look stacked.
        painter.drawRect(QRect(QPoint(x - 2, y + 1), QPoint(x + 4, y + 9)));
        painter.drawRect(QRect(QPoint(x, y + 3), QPoint(x + 6, y + 11)));
        // Moves the text by the width of the three blanks that the display text has in this place.
        x += option.fontMetrics.horizontalAdvance(QStringLiteral("   "));
    }
    painter.setPen(textColor);
    painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    if (value.HasComment) {
        // Taken from the full cell, not the narrowed rect, so the mark keeps to the corner beside
        // an icon too. With the right edge at 99 and the top at 0 the points are (98, 3), (94, -1)
        // and (98, -1).
        const QPoint corner = option.rect.topRight();
        const QPoint triangle[] = {{corner.x() - 1, corner.y() + 3},
                                   {corner.x() - 5, corner.y() - 1},
                                   {corner.x() - 1, corner.y() - 1}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.highlightText);
        painter.drawPolygon(triangle, 3);
    }
}

} // namespace qor
