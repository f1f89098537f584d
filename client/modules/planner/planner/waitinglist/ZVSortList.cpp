/*
 * Holds a sort order as list items and turns it into sort text or a saved string. Each item keeps
 * its "FIELD=Caption" text and its direction under two data roles, and row order is precedence, so
 * moving an item changes the sort. The static readers take the roles apart for both texts. Adding,
 * loading, toggling, deleting and dropping emit onSortChange themselves, while a keyboard move
 * leaves that to the key release.
 */
#include "ZVSortList.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace qor {

namespace {

constexpr int kDirectionRole = Qt::UserRole;
// The display text is only the caption, so the whole "FIELD=Caption" needs a role of its own or
// the field name would be lost.
constexpr int kItemTextRole = Qt::UserRole + 1;

// 7 rows of 5 pixels, "X" set.
constexpr const char* kDescendingGlyph[] = {"..X..", "..X..", "..X..", "..X..", "XXXXX", ".XXX.", "..X.."};
constexpr const char* kAscendingGlyph[] = {"..X..", ".XXX.", "XXXXX", "..X..", "..X..", "..X..", "..X.."};

// The array reference makes the compiler insist on seven rows; the width of five is not checked,
// so each string needs at least five characters.
void DrawGlyph(QPainter& painter, const QPoint& topLeft, const char* const (&rows)[7])
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[y][x] == 'X')
                painter.drawPoint(topLeft + QPoint(x, y));
}

// The background and focus of the list, the caption at 15 pixels and the direction's arrow.
class SortItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // The style would draw the caption at its own place, so it gets the background without
        // text and the caption is drawn below.
        background.text.clear();
        QStyle* style = background.widget ? background.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);
        // The same painter goes on to the other items, so the pen set here must be undone.
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
        const QRect rect = option.rect;
        // The arrow covers x 5 to 9 of the item, so a caption starting at 15 stays clear of it.
        painter->drawText(rect.adjusted(15, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        const bool descending = index.data(kDirectionRole).toInt() == TZVSortList::sdDescending;
        DrawGlyph(*painter, rect.topLeft() + QPoint(5, 5), descending ? kDescendingGlyph : kAscendingGlyph);
        painter->restore();
    }
};

} // namespace

TZVSortList::TZVSortList(QWidget* parent) : QListWidget(parent)
{
    // setItemDelegate does not take ownership; the list as parent is what deletes the delegate.
    setItemDelegate(new SortItemDelegate(this));
    setSelectionMode(SingleSelection);
    setDragDropMode(InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

QString TZVSortList::FieldName(const QListWidgetItem& item)
{
    return item.data(kItemTextRole).toString().section(u'=', 0, 0);
}

// Takes everything after the first "=", so a caption may contain one: "LEFT=a=b" is field "LEFT"
// with caption "a=b".
QString TZVSortList::Caption(const QListWidgetItem& item)
{
    return item.data(kItemTextRole).toString().section(u'=', 1);
}

TZVSortList::TDirection TZVSortList::Direction(const QListWidgetItem& item)
{
    return item.data(kDirectionRole).toInt() == sdDescending ? sdDescending : sdAscending;
}

// Constructing the item with the list as parent appends it and hands it over. The item text must
// be stored before Caption reads it. No signal is sent here, so a caller adding several items can
// report once.
QListWidgetItem* TZVSortList::AddItem(const QString& itemText, TDirection direction)
{
    auto* item = new QListWidgetItem(this);
    item->setData(kItemTextRole, itemText);
    item->setData(kDirectionRole, int(direction));
    item->setText(Caption(*item));
    // Without ItemIsDropEnabled a dragged item lands between the others and not on top of one.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    return item;
}

// Field names are compared case-sensitively. A field already listed keeps its place and direction,
// and nothing is reported.
void TZVSortList::AddSortField(const QString& caption, const QString& fieldName)
{
    for (int i = 0; i < count(); ++i)
        if (FieldName(*item(i)) == fieldName)
            return;
    AddItem(fieldName + u'=' + caption, sdAscending);
    emit onSortChange(this);
}

QString TZVSortList::GetSortText() const
{
    QStringList keys;
    for (int i = 0; i < count(); ++i)
        keys << FieldName(*item(i)) + (Direction(*item(i)) == sdDescending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return keys.join(u',');
}

QString TZVSortList::GetSavedText() const
{
    QStringList parts;
    for (int i = 0; i < count(); ++i)
        parts << item(i)->data(kItemTextRole).toString() + u',' + QString::number(Direction(*item(i)));
    return parts.join(u';');
}

// Replaces the whole list and reports once, even for an empty text. A part without a number, such
// as "LEFT=Left", reads as 0 and so is ascending.
void TZVSortList::SetSavedText(const QString& text)
{
    clear();
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        const QString itemText = part.section(u',', 0, 0);
        if (!itemText.isEmpty())
            AddItem(itemText, part.section(u',', 1, 1).trimmed().toInt() == sdDescending ? sdDescending : sdAscending);
    }
    emit onSortChange(this);
}

void TZVSortList::ToggleDirection(QListWidgetItem& item)
{
    item.setData(kDirectionRole, Direction(item) == sdAscending ? int(sdDescending) : int(sdAscending));
    emit onSortChange(this);
}

// A step beyond either end is ignored: in a list of three, row 2 with step 1 gives 3 and nothing
// moves.
void TZVSortList::MoveSelected(int step)
{
    const int from = currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= count())
        return;
    // takeItem passes ownership out and insertItem gives it back. With A, B, C and row 0 moving
    // down, B, C remain and inserting at 1 gives B, A, C.
    QListWidgetItem* moved = takeItem(from);
    insertItem(to, moved);
    setCurrentItem(moved);
}

void TZVSortList::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* selected = currentItem();
    // An item can be current without being selected; the keys then keep their usual list
    // behaviour.
    if (!selected || !selected->isSelected()) {
        QListWidget::keyPressEvent(event);
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ToggleDirection(*selected);
    else if (ctrl && event->key() == Qt::Key_Up)
        MoveSelected(-1);
    else if (ctrl && event->key() == Qt::Key_Down)
        MoveSelected(1);
    else if (event->key() == Qt::Key_Delete) {
        // A taken item no longer belongs to the list and has to be deleted here.
        delete takeItem(row(selected));
        emit onSortChange(this);
    } else {
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The Ctrl moves are reported when a key is let go with Ctrl held.
void TZVSortList::keyReleaseEvent(QKeyEvent* event)
{
    QListWidget::keyReleaseEvent(event);
    if (event->modifiers() & Qt::ControlModifier)
        emit onSortChange(this);
}

void TZVSortList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (QListWidgetItem* clicked = itemAt(event->position().toPoint()))
        ToggleDirection(*clicked);
}

void TZVSortList::dropEvent(QDropEvent* event)
{
    // Accepts only drags that began in this list, so foreign data cannot become an item lacking
    // the two roles.
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QListWidget::dropEvent(event);
    emit onSortChange(this);
}

} // namespace qor
