/*
 * Keeps the measurement rows as objects in m_items and lets a table draw and edit them while its
 * own cells stay empty. Two row numbers are in use: the logical row, which indexes m_items and
 * does not change when a row is dragged, and the position in the shown order, which the vertical
 * header translates. The delegate asks the grid for a cell's text, hint and edit link, and a
 * stored value comes back as ItemEdited. Adding or removing a row has to change the table and
 * m_items together, or the two stop matching.
 */
#include "MeasurementItemGrid.h"

#include "DateUtils.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace qor {

namespace {

// Fits a comment into one line: the carriage return becomes a space and the line feed is dropped,
// so a Windows line break between two words shows as one space, not two.
QString Lines(const QString& text)
{
    QString shown = text;
    shown.replace(u'\r', u' ');
    shown.remove(u'\n');
    return shown;
}

} // namespace

// Paints the cells from their row objects and gives their hints.
class TMeasurementGridDelegate final : public TZVEditLinkDelegate {
public:
    explicit TMeasurementGridDelegate(TMeasurementItemGrid& grid) : TZVEditLinkDelegate(&grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class draws the background and selection but no text, since the cells hold
        // none; the text from the row object goes on top.
        QStyledItemDelegate::paint(painter, option, index);
        // The index carries the logical row, while ItemAt and CellText take a position. If logical
        // row 2 was dragged to the top, visualIndex(2) is 0 and ItemAt(0) leads back to
        // m_items[2].
        const int position = m_grid.verticalHeader()->visualIndex(index.row());
        const TZVMeasurementItemRow* item = m_grid.ItemAt(position);
        if (!item)
            return;
        painter->save();
        painter->setPen(item->deviation ? m_grid.HighlightColor() : option.palette.color(QPalette::Text));
        // Two pixels stay free on the left and right, and longer text is elided to the rest: a
        // column of 81 pixels leaves 77.
        QRect area = option.rect.adjusted(2, 2, -2, 0);
        const QString text = m_grid.CellText(position, index.column());
        if (index.column() == kColDeviation)
            painter->drawText(option.rect.adjusted(9, 5, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
        else
            painter->drawText(area, Qt::AlignLeft | Qt::AlignTop,
                              option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const QString hint = m_grid.HintText(m_grid.verticalHeader()->visualIndex(index.row()), index.column());
        if (event->type() != QEvent::ToolTip || hint.isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), hint, view);
        return true;
    }

private:
    TMeasurementItemGrid& m_grid;
};

// The links receive callbacks instead of a row, so the current object and column are looked up at
// the time of the call.
TMeasurementItemGrid::TMeasurementItemGrid(std::function<TzvTerm*(int termId)> term, QWidget* parent)
    : QTableWidget(0, kMeasurementColumnCount, parent),
      m_links({[this] { return CurrentItem(); }, [this] { return currentColumn(); },
               [this](bool changed) {
                   viewport()->update();
                   emit ItemEdited(changed);
               },
               std::move(term)}),
      m_delegate(new TMeasurementGridDelegate(*this))
{
    setHorizontalHeaderLabels({QString(), tr("Name"), tr("Value"), tr("Unit"), tr("Date"), tr("Time"), tr("Dev"), tr("Comment")});
    setColumnHidden(kColObject, true);
    verticalHeader()->setSectionsMovable(true);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionResizeMode(kColName, QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged opens the editor as soon as a cell becomes current, so moving through the
    // grid by keyboard goes from edit to edit.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(m_delegate);
    // A row without an object gets no link; otherwise the column and the value type of the item
    // choose it.
    m_delegate->SetOnGetEditLink([this](const QModelIndex& index) -> TZVEditLink* {
        const TZVMeasurementItemRow* item = ItemOfLogical(index.row());
        return item ? m_links.LinkFor(index.column(), item->value.valueType) : nullptr;
    });
    // Dragging changes the header's visual order only, so m_items needs no reordering here.
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, [this] { emit RowsMoved(); });
    AddEmptyRow();
}

TMeasurementItemGrid::~TMeasurementItemGrid() = default;

void TMeasurementItemGrid::AddEmptyRow()
{
    insertRow(rowCount());
    m_items.emplace_back();
}

// The row count is tested first; a single row that does hold an object is not the initial state.
bool TMeasurementItemGrid::IsInitial() const
{
    return rowCount() == 1 && !m_items.front();
}

int TMeasurementItemGrid::PositionOf(int logicalRow) const
{
    return verticalHeader()->visualIndex(logicalRow);
}

TZVMeasurementItemRow* TMeasurementItemGrid::ItemOfLogical(int logicalRow) const
{
    return logicalRow >= 0 && logicalRow < int(m_items.size()) ? m_items[logicalRow].get() : nullptr;
}

TZVMeasurementItemRow* TMeasurementItemGrid::ItemAt(int position) const
{
    return ItemOfLogical(verticalHeader()->logicalIndex(position));
}

TZVMeasurementItemRow* TMeasurementItemGrid::CurrentItem() const
{
    return ItemOfLogical(currentRow());
}

QList<TZVMeasurementItemRow*> TMeasurementItemGrid::Items() const
{
    QList<TZVMeasurementItemRow*> items;
    for (int position = 0; position < rowCount(); ++position)
        if (TZVMeasurementItemRow* item = ItemAt(position))
            items << item;
    return items;
}

// The initial empty row is reused, so the first object lands in logical row 0. With one object
// present, a second row is added and filled as logical row 1.
int TMeasurementItemGrid::AddItem(std::unique_ptr<TZVMeasurementItemRow> item)
{
    if (!IsInitial())
        AddEmptyRow();
    const int logicalRow = IsInitial() ? 0 : rowCount() - 1;
    m_items[logicalRow] = std::move(item);
    viewport()->update();
    return PositionOf(logicalRow);
}

bool TMeasurementItemGrid::DeleteCurrentItem()
{
    const int row = currentRow();
    if (!ItemOfLogical(row))
        return false;
    // The editor is closed while its row still exists, because closing stores the value into the
    // row object, which the erase below destroys.
    m_delegate->CloseOpenEditor();
    removeRow(row);
    m_items.erase(m_items.begin() + row);
    if (rowCount() == 0)
        AddEmptyRow();
    return true;
}

void TMeasurementItemGrid::Clear()
{
    m_delegate->CloseOpenEditor();
    setRowCount(0);
    m_items.clear();
    AddEmptyRow();
}

void TMeasurementItemGrid::CloseEditor()
{
    m_delegate->CloseOpenEditor();
}

QString TMeasurementItemGrid::CellText(int position, int column) const
{
    const TZVMeasurementItemRow* item = ItemAt(position);
    if (!item)
        return QString();
    switch (column) {
    case kColName:
        return item->name;
    case kColValue:
        // Multiple choice shows all its values, such as "a;b"; the other types except None show
        // the first one only.
        return item->value.valueType == TermInputKind::MultipleChoice ? item->value.JoinedValues(QStringLiteral(";"))
               : item->value.valueType == TermInputKind::None         ? QString()
                                                                      : item->value.FirstValue();
    case kColUnit:
        return item->unit;
    case kColDate:
        return DateToShortStr(item->date);
    case kColTime:
        return TimeToShortStr(item->time);
    case kColDeviation:
        return item->deviation ? QStringLiteral("*") : QString();
    case kColComment:
        return Lines(item->comment);
    default:
        return QString();
    }
}

// Date, time and deviation have no hint. Comments keep their line breaks here, unlike in the cell.
QString TMeasurementItemGrid::HintText(int position, int column) const
{
    const TZVMeasurementItemRow* item = ItemAt(position);
    if (!item)
        return QString();
    switch (column) {
    case kColName:
        return item->description.trimmed().isEmpty() ? item->name : item->name + u'\n' + item->description;
    case kColValue:
        return item->value.IsChoice() ? item->value.JoinedValues(QStringLiteral(";")) : CellText(position, column);
    case kColUnit:
        return item->unit;
    case kColComment:
        return item->comment;
    default:
        return QString();
    }
}

void TMeasurementItemGrid::keyPressEvent(QKeyEvent* event)
{
    const bool back = event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ShiftModifier);
    const bool forward = event->key() == Qt::Key_Tab && !back;
    // Tab leaves the grid only from the comment of the last shown row, and Shift+Tab only from the
    // name of the first, so the test needs the position and not the logical row.
    const int position = PositionOf(currentRow());
    if (forward && position == rowCount() - 1 && currentColumn() == kColComment) {
        focusNextChild();
        return;
    }
    if (back && position == 0 && currentColumn() == kColName) {
        focusPreviousChild();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace qor
