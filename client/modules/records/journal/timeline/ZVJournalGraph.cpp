/*
 * Counts journal dates per calendar period and shows the counts as clickable bar widgets over
 * painted axes. AddDate collects the dates; BuildBars sorts them and makes one child widget per
 * run of dates in the same period, and LayoutBars places and scales those widgets.
 * TJournalGraphAxis turns width, year span and scale into tick positions shared by the bar layout
 * and the year axis. A bar's click signal ends in ClickItem, which updates the selection, held
 * both as a flag on each bar and as the index range m_rangeFirst to m_rangeLast.
 */
#include "ZVJournalGraph.h"

#include "Clock.h"
#include "WorkingCopy.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace qor {

namespace {

constexpr int kLeft = 35;
constexpr int kRightGap = 40;
// Width the axes leave for the time span: kLeft + kRightGap.
constexpr int kMargins = 75;
// Upper end of the bars and of the count axis; the count axis also stops this far above the bottom
// edge.
constexpr int kTopMargin = 32;
constexpr int kBarWidth = 4;

int TicksPerYear(TScaleType scale)
{
    switch (scale) {
    case TScaleType::scHalfYear:
        return 2;
    case TScaleType::scQuarter:
        return 4;
    case TScaleType::scMonth:
        return 12;
    case TScaleType::scAuto:
    case TScaleType::scYear:
        break;
    }
    return 1;
}

// Reverse of TicksPerYear; Of uses it to turn scAuto into the concrete scale that the bars are
// grouped by.
TScaleType ScaleOfTicks(int ticksPerYear)
{
    switch (ticksPerYear) {
    case 12:
        return TScaleType::scMonth;
    case 4:
        return TScaleType::scQuarter;
    case 2:
        return TScaleType::scHalfYear;
    default:
        return TScaleType::scYear;
    }
}

// The period's index within its year: half-year, quarter or month (1 to 12).
int PeriodInYear(const QDate& date, TScaleType scale)
{
    // Months count from 1 and the other periods from 0, which is what puts a month's bar one tick
    // later in TickOf. SamePeriod is unaffected, because both of its dates get the same base.
    switch (scale) {
    case TScaleType::scHalfYear:
        return date.month() > 6 ? 1 : 0;
    case TScaleType::scQuarter:
        return (date.month() - 1) / 3;
    case TScaleType::scMonth:
        return date.month();
    case TScaleType::scAuto:
    case TScaleType::scYear:
        break;
    }
    return 0;
}

QString TwoDigitYear(int year)
{
    // Cutting the text rather than taking a remainder keeps the leading zero: 2007 gives "07". It
    // relies on four-digit years.
    return QString::number(year).mid(2, 2);
}

// Text with its top left corner at the point.
void DrawTextAt(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(QRect(x, y, 1000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

} // namespace

TJournalGraphAxis TJournalGraphAxis::Of(int width, int startYear, int endYear, TScaleType scale)
{
    TJournalGraphAxis axis;
    const int years = endYear - startYear;
    if (scale != TScaleType::scAuto) {
        axis.ticksPerYear = TicksPerYear(scale);
    } else if (years == 0) {
        axis.ticksPerYear = 12;
    } else {
        axis.ticksPerYear = 1;
        // Takes the finest division that leaves more than 2 pixels per tick, and whole years if
        // none does. At width 250 over 10 years, months get 175 / 120 = 1.46 pixels and fail,
        // while quarters get 175 / 40 = 4.375 and are chosen.
        for (int ticks : {12, 4, 2}) {
            if (double(width - kMargins) / (double(years) * ticks) > 2) {
                axis.ticksPerYear = ticks;
                break;
            }
        }
    }
    axis.scale = ScaleOfTicks(axis.ticksPerYear);
    axis.tickCount = years * axis.ticksPerYear;
    // With start and end in the same year there are no ticks to divide by, so 12 stands in and the
    // width stays finite.
    axis.tickWidth = double(width - kMargins) / (axis.tickCount == 0 ? 12 : axis.tickCount);
    axis.pixelsPerYear = axis.ticksPerYear * axis.tickWidth;
    return axis;
}

int TJournalGraphAxis::TickX(int tick) const
{
    return RoundHalfEven(tick * tickWidth + kLeft);
}

// With monthly ticks and start year 2020, a date in March 2021 gives 3 + 12 * 1 = 15; with
// quarters it gives 0 + 4 * 1 = 4.
int TJournalGraphAxis::TickOf(const QDate& date, int startYear) const
{
    return PeriodInYear(date, scale) + ticksPerYear * (date.year() - startYear);
}

bool SamePeriod(const QDate& a, const QDate& b, TScaleType scale)
{
    return a.year() == b.year() && PeriodInYear(a, scale) == PeriodInYear(b, scale);
}

// --- TZVJournalGraphItem ---

TZVJournalGraphItem::TZVJournalGraphItem(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    resize(kBarWidth, 0);
}

// Base and TopMargin must be set before the call, and x is kept as it is. The bar grows upwards
// from Base: with Base 70, TopMargin 32 and a count of 2 out of 4, it is 38 * 0.5 = 19 high and
// starts at y 51. A largest count of 0 would divide by zero, so the count itself then serves as
// height.
void TZVJournalGraphItem::SetMaxValue(int maxValue)
{
    m_maxValue = maxValue;
    const int height = maxValue > 0 ? RoundHalfEven((Base - TopMargin) * (double(Value) / maxValue)) : Value;
    setGeometry(x(), Base - height, kBarWidth, height);
}

// ClickItem and SelectRun call this for whole lists of bars, so an unchanged state returns early
// without a repaint.
void TZVJournalGraphItem::SetSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void TZVJournalGraphItem::SetColors(const QColor& selected, const QColor& unselected)
{
    if (m_selectedColor == selected && m_unselectedColor == unselected)
        return;
    m_selectedColor = selected;
    m_unselectedColor = unselected;
    update();
}

void TZVJournalGraphItem::SetHideSelect(bool hideSelect)
{
    if (m_hideSelect == hideSelect)
        return;
    m_hideSelect = hideSelect;
    update();
}

// Hiding the selection affects the colour alone; the selected flag survives and shows again once
// hiding is switched off.
QColor TZVJournalGraphItem::FillColor() const
{
    return m_selected && !m_hideSelect ? m_selectedColor : m_unselectedColor;
}

void TZVJournalGraphItem::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), FillColor());
}

void TZVJournalGraphItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked(this);
}

// --- TZVJournalGraph ---

TZVJournalGraph::TZVJournalGraph(QWidget* parent) : QFrame(parent), m_colorSelected(palette().color(QPalette::Highlight))
{
    resize(250, 100);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

// Read from the clock at each call, so the axis end is not stored anywhere and follows the change
// of year.
int TZVJournalGraph::EndYear()
{
    return Now().date().addYears(1).year();
}

TJournalGraphAxis TZVJournalGraph::Axis() const
{
    return TJournalGraphAxis::Of(width(), m_startYear, EndYear(), m_scale);
}

void TZVJournalGraph::AddDate(const QDateTime& date)
{
    m_dates.append(date);
}

// m_activeScale stays set here, so LayoutBars may see no scale change afterwards; that is why
// DatesChanged builds the bars itself when there are none.
void TZVJournalGraph::Clear()
{
    m_dates.clear();
    ClearBars();
    Changed();
}

void TZVJournalGraph::DatesChanged()
{
    // The start year has to be settled before Changed, because LayoutBars measures bar positions
    // from it.
    if (m_autoStartYear && !m_dates.isEmpty())
        m_startYear = m_dates.first().date().year();
    // Before the first layout there is no active scale to build with. The dates are then only
    // sorted, and LayoutBars, called through Changed, finds the scale different from the empty one
    // and builds the bars.
    if (m_items.isEmpty() && !m_dates.isEmpty()) {
        if (m_activeScale)
            BuildBars(*m_activeScale);
        else
            std::stable_sort(m_dates.begin(), m_dates.end());
    }
    Changed();
}

// The bars are deleted at once, so pointers obtained from Items or ItemClick are invalid
// afterwards. The range is reset with them, since its indexes refer to the deleted list.
void TZVJournalGraph::ClearBars()
{
    qDeleteAll(m_items);
    m_items.clear();
    m_rangeFirst = -1;
    m_rangeLast = -1;
    update();
}

// Leaves the bars without a horizontal place or height, so LayoutBars has to finish the work.
// Sorting comes first because only neighbouring dates are compared.
void TZVJournalGraph::BuildBars(TScaleType scale)
{
    std::stable_sort(m_dates.begin(), m_dates.end());
    ClearBars();
    int start = 0;
    // Runs one step past the last date so that the final run is closed too. By month, 3 January,
    // 20 January and 5 March give a bar of 2 at index 2 and a bar of 1 at index 3.
    for (int index = 0; index <= m_dates.size(); ++index) {
        if (index < m_dates.size() && SamePeriod(m_dates[start].date(), m_dates[index].date(), scale))
            continue;
        // Reached only with no dates at all, as the first date always matches itself.
        if (index == 0)
            break;
        auto* bar = new TZVJournalGraphItem(this);
        bar->SetColors(m_colorSelected, m_colorUnSelected);
        bar->SetHideSelect(m_hideSelect);
        bar->Base = height() - 30;
        bar->TopMargin = kTopMargin;
        bar->Date = m_dates[start];
        bar->Year = bar->Date.date().year();
        bar->Value = index - start;
        bar->setToolTip(QString::number(bar->Value));
        connect(bar, &TZVJournalGraphItem::Clicked, this, &TZVJournalGraph::ClickItem);
        // Qt keeps a child hidden when it is added to an already visible parent, so it must be
        // shown explicitly.
        bar->show();
        m_items.append(bar);
        start = index;
    }
}

// The order matters: a rebuild replaces the bars, the largest count is then taken from the new
// ones, and only after that can heights be set. A rebuild also drops the selection.
void TZVJournalGraph::LayoutBars()
{
    const TJournalGraphAxis axis = Axis();
    if (axis.scale != m_activeScale) {
        m_activeScale = axis.scale;
        BuildBars(axis.scale);
    }
    m_maxValue = 0;
    for (const TZVJournalGraphItem* bar : std::as_const(m_items))
        m_maxValue = std::max(m_maxValue, bar->Value);
    for (TZVJournalGraphItem* bar : std::as_const(m_items)) {
        bar->TopMargin = kTopMargin;
        bar->Base = height() - 30;
        // Only x counts here, as SetMaxValue sets y and height next. With yearly ticks 17.5 pixels
        // wide and start year 2015, a 2019 bar lands at 70 + 35 = 105.
        bar->move(RoundHalfEven(axis.tickWidth * axis.TickOf(bar->Date.date(), m_startYear)) + kLeft, bar->y());
        bar->SetMaxValue(m_maxValue);
    }
}

void TZVJournalGraph::Changed()
{
    LayoutBars();
    update();
}

// Under scAuto a new width can change the effective scale, in which case the bars are rebuilt and
// the selection is lost.
void TZVJournalGraph::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutBars();
}

void TZVJournalGraph::SetYearOfBirth(int year)
{
    if (std::exchange(m_yearOfBirth, year) != year)
        update();
}

void TZVJournalGraph::SetStartYear(int year)
{
    if (std::exchange(m_startYear, year) != year)
        Changed();
}

// Bars are regrouped only if the effective scale differs: going from scAuto, already resolved to
// months, to scMonth keeps the bars and their selection.
void TZVJournalGraph::SetScale(TScaleType scale)
{
    if (std::exchange(m_scale, scale) != scale)
        Changed();
}

void TZVJournalGraph::SetHideSelect(bool value)
{
    m_hideSelect = value;
    for (TZVJournalGraphItem* bar : std::as_const(m_items))
        bar->SetHideSelect(value);
}

void TZVJournalGraph::SetColorSelected(const QColor& color)
{
    m_colorSelected = color;
    for (TZVJournalGraphItem* bar : std::as_const(m_items))
        bar->SetColors(m_colorSelected, m_colorUnSelected);
}

void TZVJournalGraph::SetColorUnSelected(const QColor& color)
{
    m_colorUnSelected = color;
    for (TZVJournalGraphItem* bar : std::as_const(m_items))
        bar->SetColors(m_colorSelected, m_colorUnSelected);
}

void TZVJournalGraph::SetColorValueScale(const QColor& color)
{
    if (std::exchange(m_colorValueScale, color) != color)
        update();
}

void TZVJournalGraph::SetColorYearScale(const QColor& color)
{
    if (std::exchange(m_colorYearScale, color) != color)
        update();
}

void TZVJournalGraph::SetColorBirthScale(const QColor& color)
{
    if (std::exchange(m_colorBirthScale, color) != color)
        update();
}

void TZVJournalGraph::SetCaptionYear(const QString& caption)
{
    if (std::exchange(m_captionYear, caption) != caption)
        update();
}

void TZVJournalGraph::SetCaptionBirth(const QString& caption)
{
    if (std::exchange(m_captionBirth, caption) != caption)
        update();
}

// The item must be one of m_items, since its index drives the selection. With single selection the
// loop overrides the toggle, so the clicked bar ends up selected even if it was before.
void TZVJournalGraph::ClickItem(TZVJournalGraphItem* item)
{
    const int index = int(m_items.indexOf(item));
    item->SetSelected(!item->Selected());
    const bool selected = item->Selected();
    if (!m_multiSelect) {
        for (int other = 0; other < m_items.size(); ++other)
            m_items[other]->SetSelected(other == index);
    } else {
        SelectRun(index, selected);
    }
    // Unselecting a lone bar can leave its index in m_rangeFirst, for example 3 with no last end.
    // Resetting both ends lets the next click start a new run.
    if (std::none_of(m_items.begin(), m_items.end(), [](const TZVJournalGraphItem* bar) { return bar->Selected(); })) {
        m_rangeFirst = -1;
        m_rangeLast = -1;
    }
    emit ItemClick(item);
}

// The run grows to a newly selected bar outside it and shrinks from the nearer end towards a
// bar unselected inside it.
void TZVJournalGraph::SelectRun(int index, bool selected)
{
    int last = m_rangeLast;
    int first = m_rangeFirst;
    // The middle decides which end gives way. In a run from 2 to 6 it is 4: unselecting 3 leaves 4
    // to 6, unselecting 5 leaves 2 to 4.
    const int mid = last > 0 && first >= 0 && last > first ? RoundHalfEven(last - (last - first) / 2.0) : 0;
    // Must be tested before the next case, which would overwrite the only known end. With bar 5
    // alone selected, a click on 2 gives the run 2 to 5.
    if (last == -1 && first >= 0 && index < first) {
        last = first;
        first = index;
    } else if (selected && (first == -1 || (first >= 0 && index < first))) {
        first = index;
    } else if (selected && ((last == -1 && index > first) || (last >= 0 && index > last))) {
        last = index;
    } else if (!selected && first >= 0 && mid >= index) {
        first = index + 1;
        if (first > last || first > m_items.size() - 1)
            first = -1;
    } else if (!selected && last > 0 && mid < index) {
        last = index - 1;
        if (last < first)
            last = -1;
    }
    m_rangeFirst = first;
    m_rangeLast = last;
    // Rewriting the flags of all bars fills the gap between the ends. With one end known, the
    // toggle in ClickItem is enough.
    if (first >= 0 && last >= 0) {
        for (int bar = 0; bar < m_items.size(); ++bar)
            m_items[bar]->SetSelected(bar >= first && bar <= last);
    }
}

void TZVJournalGraph::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    DrawYearAxis(painter, Axis());
    if (m_yearOfBirth != 0)
        DrawAgeAxis(painter);
    // DrawCountAxis divides by the largest count, so it must not run while that is 0.
    if (m_maxValue > 0)
        DrawCountAxis(painter);
}

void TZVJournalGraph::DrawYearAxis(QPainter& painter, const TJournalGraphAxis& axis) const
{
    const int h = height();
    const int w = width();
    const int endYear = EndYear();
    painter.setPen(m_colorYearScale);
    painter.drawLine(kLeft, h - 30, w - kRightGap, h - 30);
    const int captionHeight = painter.fontMetrics().height();
    DrawTextAt(painter, w - 35, h - 30 - RoundHalfEven(captionHeight / 2.0), m_captionYear);
    // Spans under ten years label single years where there is room; longer ones label decades and,
    // with enough space, the fives between. From 1960 to 2025 at 175 pixels a year takes 2.69:
    // decades pass with 26.9 > 20, fives fail with 13.5 > 30.
    const bool shortSpan = endYear - m_startYear + 1 < 10;
    const double pixelsPerYear = axis.pixelsPerYear;
    for (int tick = 0; tick <= axis.tickCount; ++tick) {
        const int x = axis.TickX(tick);
        painter.drawLine(x, h - 30, x, h - 27);
        if (tick % axis.ticksPerYear != 0)
            continue;
        const int year = m_startYear + tick / axis.ticksPerYear;
        const int twoDigitX = RoundHalfEven(tick * axis.tickWidth + 29);
        painter.drawLine(x, h - 30, x, h - 25);
        bool labelled = false;
        if (shortSpan && pixelsPerYear > 15) {
            DrawTextAt(painter, twoDigitX, h - 20, TwoDigitYear(year));
            labelled = true;
        } else if (shortSpan && pixelsPerYear > 5) {
            labelled = true;
            if (year == m_startYear || year == endYear)
                DrawTextAt(painter, twoDigitX, h - 20, TwoDigitYear(year));
        }
        if (year % 10 == 0) {
            painter.drawLine(x, h - 31, x, h - 20);
            if (!labelled && !shortSpan && pixelsPerYear * 10 > 20)
                DrawTextAt(painter, RoundHalfEven(tick * axis.tickWidth + 23), h - 20, QString::number(year));
        } else if (year % 10 == 5) {
            painter.drawLine(x, h - 30, x, h - 23);
            if (!labelled && !shortSpan && pixelsPerYear * 5 > 30)
                DrawTextAt(painter, twoDigitX, h - 20, TwoDigitYear(year));
        }
    }
}

void TZVJournalGraph::DrawAgeAxis(QPainter& painter) const
{
    const int w = width();
    const int endYear = EndYear();
    painter.setPen(m_colorBirthScale);
    painter.drawLine(kLeft, 30, w - kRightGap, 30);
    // A span of at least 1 avoids division by zero when the axis starts in its end year.
    const int span = endYear == m_startYear ? 1 : endYear - m_startYear;
    const double perYear = double(w - kMargins) / span;
    const int textHeight = painter.fontMetrics().height();
    const int startAge = m_startYear - m_yearOfBirth;
    // Marks stand every ten years from the first age on the axis, not at round ages: birth 1960
    // and start 1965 give 5, 15, 25. If the axis starts before birth, the marks begin at the birth
    // year: birth 1964 and start 1960 give offset 4 with age 0.
    int offset = startAge < 0 ? -startAge : 0;
    int age = startAge < 0 ? 0 : startAge;
    for (; offset <= span; offset += 10, age += 10) {
        const int x = RoundHalfEven(perYear * offset + kLeft);
        painter.drawLine(x, 30, x, 20);
        if (perYear * (offset + 5) + kLeft <= w - kRightGap) {
            const int half = RoundHalfEven(perYear * (offset + 5) + kLeft);
            painter.drawLine(half, 30, half, 25);
        }
        DrawTextAt(painter, RoundHalfEven(perYear * offset + 30), 20 - textHeight, QString::number(age));
    }
    DrawTextAt(painter, w - 35, 30 - RoundHalfEven(textHeight / 2.0), m_captionBirth);
}

void TZVJournalGraph::DrawCountAxis(QPainter& painter) const
{
    const int h = height();
    const int w = width();
    painter.setPen(m_colorValueScale);
    painter.drawLine(33, kTopMargin, 33, h - kTopMargin);
    const int halfText = RoundHalfEven(painter.fontMetrics().height() / 2.0);
    DrawTextAt(painter, 15, h - halfText - kTopMargin, QStringLiteral("0"));
    DrawTextAt(painter, 15, kTopMargin - halfText, QString::number(m_maxValue));
    painter.drawLine(30, h - kTopMargin, 33, h - kTopMargin);
    painter.drawLine(30, kTopMargin, 33, kTopMargin);
    const int middle = RoundHalfEven(m_maxValue / 2.0);
    // Largest counts of 1 and 2 get no middle line. For 10 at height 100, the middle 5 gives d =
    // 36 * 0.5 = 18 and a line at y 50, drawn across the plot as a guide.
    if (middle > 1) {
        const int d = RoundHalfEven((h - 64) * (double(middle) / m_maxValue));
        painter.drawLine(30, h - d - kTopMargin, w - kRightGap, h - d - kTopMargin);
        DrawTextAt(painter, 15, h - d - halfText - kTopMargin, QString::number(middle));
    }
}

} // namespace qor
