#include "TermValueControls.h"

#include "Clock.h"
#include "DateUtils.h"
#include "TermValues.h"
#include "ZvTerm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace qor {

namespace {

constexpr int kMinWidth = 150;
constexpr int kMinHeight = 100;
constexpr int kMinListWidth = 80;
constexpr int kMonthTitleHeight = 41;
constexpr int kMaskEditWidth = 120;

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

TPopupValueList::TPopupValueList(QWidget* parent, int extraWidth) : QListWidget(parent), m_extraWidth(extraWidth)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // No minimum height: a term of one value shows two rows.
    setMinimumWidth(kMinWidth);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit TermClicked(item->data(Qt::UserRole).toInt()); });
}

void TPopupValueList::Fill(TzvTerm& term)
{
    clear();
    QStringList names;
    int widest = kMinListWidth;
    for (const TzvTerm& value : term.GetValues()) {
        if (names.contains(value.termName))
            continue;
        names << value.termName;
        auto* item = new QListWidgetItem(value.termName, this);
        item->setData(Qt::UserRole, value.termId);
        item->setToolTip(value.termName);
        widest = std::max(widest, fontMetrics().horizontalAdvance(value.termName) + verticalScrollBar()->sizeHint().width() + 5);
    }
    const int rowHeight = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    resize(widest + m_extraWidth, rowHeight * std::clamp(int(count()), kMinRows, kMaxRows) + 1);
}

void TPopupValueList::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event)) {
        emit Accepted();
        return;
    }
    QListWidget::keyPressEvent(event);
}

TPopupMultiSelection::TPopupMultiSelection(QWidget* parent)
    : TPopupValueList(parent, QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth))
{
}

QString TPopupMultiSelection::ValueText() const
{
    QStringList checked;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            checked << item(row)->text();
    }
    return checked.join(QLatin1Char(','));
}

void TPopupMultiSelection::SetValueText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* entry = item(row);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        const bool named = std::any_of(parts.begin(), parts.end(), [entry](const QString& part) {
            return part.compare(entry->text(), Qt::CaseInsensitive) == 0;
        });
        entry->setCheckState(named ? Qt::Checked : Qt::Unchecked);
    }
}

TPopupSingleSelection::TPopupSingleSelection(QWidget* parent) : TPopupValueList(parent, 0)
{
    connect(this, &QListWidget::itemDoubleClicked, this, &TPopupSingleSelection::Accepted);
}

QString TPopupSingleSelection::ValueText() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TPopupSingleSelection::SetValueText(const QString& text)
{
    clearSelection();
    QListWidgetItem* chosen = nullptr;
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* entry = item(row);
        if (entry->text().compare(text, Qt::CaseInsensitive) == 0) {
            chosen = entry;
            break;
        }
        if (!chosen && entry->text().startsWith(text, Qt::CaseInsensitive))
            chosen = entry;
    }
    if (!chosen && text.isEmpty() && count() > 0)
        chosen = item(0);
    if (!chosen)
        return;
    setCurrentItem(chosen);
    chosen->setSelected(true);
    emit TermClicked(chosen->data(Qt::UserRole).toInt());
}

TPopupDateSelection::TPopupDateSelection(QWidget* parent) : TZVCustomMonthCalendar(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinWidth, kMinHeight);
    SetWeekNumbers(true);
    setSelectedDate(Today());
    if (QAbstractItemView* days = findChild<QAbstractItemView*>())
        days->viewport()->installEventFilter(this);
    adjustSize();
}

QString TPopupDateSelection::ValueText() const
{
    return DateToShortStr(false, selectedDate().startOfDay());
}

void TPopupDateSelection::SetValueText(const QString& text)
{
    const QDate date = StrToDateFlexible(text);
    if (date.isValid()) {
        setSelectedDate(date);
        setCurrentPage(date.year(), date.month());
    }
}

void TPopupDateSelection::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event)) {
        emit Accepted();
        return;
    }
    TZVCustomMonthCalendar::keyPressEvent(event);
}

bool TPopupDateSelection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QWidget* viewport = static_cast<QWidget*>(watched);
        if (viewport->mapTo(this, mouse->position().toPoint()).y() > kMonthTitleHeight) {
            emit Accepted();
            return true;
        }
    }
    return TZVCustomMonthCalendar::eventFilter(watched, event);
}

TPopupMaskEdit::TPopupMaskEdit(QWidget* parent) : TZVMaskEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(kMaskEditWidth);
}

QString TPopupMaskEdit::ValueText() const
{
    return text().left(kMaxTermValueLength);
}

void TPopupMaskEdit::SetValueText(const QString& text)
{
    setText(text.left(kMaxTermValueLength));
}

void TPopupMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event)) {
        if (text().size() > kMaxTermValueLength)
            emit TooLong();
        else
            emit Accepted();
        return;
    }
    TZVMaskEdit::keyPressEvent(event);
}

void TPopupMaskEdit::focusInEvent(QFocusEvent* event)
{
    TZVMaskEdit::focusInEvent(event);
    deselect();
    end(false);
}

} // namespace qor
