/*
 * Places nutrition intervals on an age axis and paints them as bars under a fixed grid. Dates are
 * turned into an age relative to the birth date, and the age into an x on a scale that grows
 * coarser with age. An interval computes its left edge and width when it is created or a date
 * changes, and painting only reads them. The graph owns the intervals; their colours are not
 * derived while painting but set by ColorByState, which has to run again after loading or a change
 * of focus.
 */
#include "NutritionGraph.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qor {

using namespace NutritionGraphLayout;

namespace {

// Top of row 0, which holds the column labels. The kinds use rows 1 and up, so the first kind's
// label is at 30 + 20 = 50.
constexpr int kRowLabelTop = 30;
constexpr int kRowStep = 20;
constexpr int kBarOffset = 3; // bar top below the row label's top
constexpr int kLineBelowLabel = 15;
constexpr int kTextIndent = 5;
constexpr int kTextTop = 5;
constexpr int kColumnLabelTop = 25;
constexpr int kColumnLineTop = 40;
// Ends on the line under the last kind: row 6 starts at 150, and its line is 15 lower, at 165.
constexpr int kColumnLineBottom = 165;
// 130 + 13 * 30 = 520, where the labels change from months to years.
constexpr int kYearX = kLeftMargin + kYearColumn * kColumnWidth;

// One label per column, so the array must keep kLastColumn + 1 entries. The first 13 are months;
// from index 13, kYearColumn, they are years, which is why "2" to "6" occur twice.
const char* const kColumnLabels[kLastColumn + 1] = {"0", "1",  "2",  "3",  "4", "5", "6", "7", "8",
                                                    "9", "10", "12", "18", "2", "3", "4", "5", "6"};

// Indexed by row, and BarTop derives the row from the kind's value, so this order must follow the
// values of TNutritionKind or bars land beside the wrong label.
const char* const kRowLabels[kNutritionKindCount] = {
    QT_TRANSLATE_NOOP("TNutritionGraph", "Breast milk"), QT_TRANSLATE_NOOP("TNutritionGraph", "Mother´s milk substitute"),
    QT_TRANSLATE_NOOP("TNutritionGraph", "Normal diet"), QT_TRANSLATE_NOOP("TNutritionGraph", "Special diet"),
    QT_TRANSLATE_NOOP("TNutritionGraph", "D-vitamines"), QT_TRANSLATE_NOOP("TNutritionGraph", "Other...")};

// The day of the month lowered to what the month has.
QDate Anniversary(const QDate& start, int years, int months)
{
    int year = start.year() + years;
    int month = start.month() + months;
    // One subtraction is enough because months is at most 11: December plus 11 gives 23, which
    // becomes November of the next year.
    if (month > 12) {
        month -= 12;
        ++year;
    }
    // 31 January plus one month becomes 28 or 29 February instead of an invalid date.
    return {year, month, std::min(start.day(), QDate(year, month, 1).daysInMonth())};
}

int RowLabelTop(int row)
{
    return kRowLabelTop + kRowStep * row;
}

} // namespace

int NutritionGraphLayout::BarTop(TNutritionKind kind)
{
    return RowLabelTop(int(kind) + 1) + kBarOffset;
}

TAgeParts AgeParts(const QDate& date, const QDate& birthDate)
{
    // Ordering the two dates makes the span positive, so a date before birth gets the same age as
    // one equally long after it.
    const QDate earlier = std::min(date, birthDate);
    const QDate later = std::max(date, birthDate);
    const qint64 span = earlier.daysTo(later);
    TAgeParts age;
    age.years = WholeMeanYears(double(span));
    age.months = WholeMeanMonths(double(span));
    // The month count covers the whole span, so the months already counted as years are taken off:
    // 30 months with 2 years leaves 6.
    if (age.months > 11)
        age.months -= 12 * age.years;
    // Average months and calendar months can disagree, so the anniversary may fall after the later
    // date. From 1 July to 31 August is 61 days, two average months of about 30.44 days, but the
    // anniversary is 1 September. The difference is -1, and abs makes it 1 day.
    age.days = int(std::abs(Anniversary(earlier, age.years, age.months).daysTo(later)));
    return age;
}

// Each branch starts at the column where the one before it ends, so the axis has no gap. Examples:
// 3 months 12 days gives 130 + 90 + 12 = 232; 11 months gives 130 + 300 + 15 = 445; 18 months
// gives 130 + 330 + 30 = 490, the column labelled "18"; 6 years gives 130 + 390 + 120 = 640, the
// axis end. The divisors 61, 183 and 365 are the days that one column covers in each part.
int AgeToX(const TAgeParts& age)
{
    constexpr double c = kColumnWidth;
    int x = 0;
    if (age.years == 0 && age.months < 10)
        x = kColumnWidth * age.months + age.days;
    else if (age.years == 0)
        x = 10 * kColumnWidth + int(std::floor((age.months - 10) * c / 2 + age.days * c / 61));
    else if (age.years == 1)
        x = 11 * kColumnWidth + int(std::floor(age.months * c / 6 + age.days * c / 183));
    else
        x = 13 * kColumnWidth + (age.years - 2) * kColumnWidth + int(std::floor(age.months * c / 12 + age.days * c / 365));
    return kLeftMargin + x;
}

TNutritionInterval::TNutritionInterval(const QDate& birthDate, int id, const QDate& fromDate, const QDate& toDate)
    : m_id(id), m_birthDate(birthDate), m_fromDate(fromDate), m_toDate(toDate)
{
    Place();
}

// Both values depend on the start date, so they are always computed together; a changed start
// moves the bar and alters its width.
void TNutritionInterval::Place()
{
    m_left = DateToX(m_fromDate);
    m_width = BarWidth(m_toDate, m_fromDate);
}

void TNutritionInterval::SetFromDate(const QDate& date)
{
    m_fromDate = date;
    Place();
}

void TNutritionInterval::SetToDate(const QDate& date)
{
    m_toDate = date;
    Place();
}

int TNutritionInterval::DateToX(const QDate& date) const
{
    return AgeToX(AgeParts(date, m_birthDate));
}

int TNutritionInterval::BarWidth(const QDate& toDate, const QDate& fromDate) const
{
    const int start = DateToX(fromDate);
    if (start > kAxisEnd)
        return 1;
    // Both end pixels count, so an interval from x 232 to 262 is 31 wide and one that starts and
    // ends on the same day is 1 wide.
    return std::min(DateToX(toDate), kAxisEnd) - start + 1;
}

QList<QRect> TNutritionInterval::Bars() const
{
    QList<QRect> bars;
    // Without a valid birth date the stored position has no meaning, so no bar is given out.
    if (!m_visible || !m_birthDate.isValid())
        return bars;
    for (TNutritionKind kind : kNutritionKinds)
        if (Kind(kind))
            bars << QRect(m_left, BarTop(kind), m_width, kBarHeight);
    return bars;
}

TNutritionGraph::TNutritionGraph(QWidget* owner, const QDate& birthDate) : QWidget(owner), m_birthDate(birthDate)
{
    setObjectName(QStringLiteral("NutritionGraph"));
    setMinimumSize(kWidth, kHeight);
    // Tells Qt not to clear the background first, which obliges paintEvent to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TNutritionGraph::~TNutritionGraph() = default;

QSize TNutritionGraph::sizeHint() const
{
    return {kWidth, kHeight};
}

TNutritionInterval& TNutritionGraph::AddInterval(std::unique_ptr<TNutritionInterval> interval)
{
    m_intervals.push_back(std::move(interval));
    update();
    // The reference stays valid when the vector grows, since the intervals live on the heap. It
    // ends with RemoveInterval, Clear or the graph.
    return *m_intervals.back();
}

// Adds to the intervals already present, so a reload needs Clear first or the ids occur twice. The
// new intervals keep their creation colour until ColorByState or SetColors runs.
void TNutritionGraph::LoadFromDataSet(DataSet& rows, bool editable)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto interval = std::make_unique<TNutritionInterval>(m_birthDate,
                                                             rows.FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                                             rows.FieldByName(QStringLiteral("FromDate")).AsDateTime().date(),
                                                             rows.FieldByName(QStringLiteral("ToDate")).AsDateTime().date());
        interval->SetKinds(NutritionFlagsOf(rows));
        interval->SetEditable(editable);
        AddInterval(std::move(interval));
    }
    rows.Last();
}

TNutritionInterval* TNutritionGraph::FindInterval(int id) const
{
    const auto found = std::find_if(m_intervals.begin(), m_intervals.end(),
                                    [id](const std::unique_ptr<TNutritionInterval>& interval) { return interval->ID() == id; });
    return found == m_intervals.end() ? nullptr : found->get();
}

void TNutritionGraph::RemoveInterval(int id)
{
    const auto found = std::find_if(m_intervals.begin(), m_intervals.end(),
                                    [id](const std::unique_ptr<TNutritionInterval>& interval) { return interval->ID() == id; });
    if (found == m_intervals.end())
        return;
    m_intervals.erase(found);
    update();
}

void TNutritionGraph::Clear()
{
    m_intervals.clear();
    update();
}

// Only sets the marks. The bars keep their old colours until ColorByState is called with the
// colours, which the graph does not store for the three states.
void TNutritionGraph::FocusInterval(int id)
{
    for (const std::unique_ptr<TNutritionInterval>& interval : m_intervals)
        interval->SetFocused(interval->ID() == id);
}

QDate TNutritionGraph::LatestToDate() const
{
    QDate latest;
    // A null end date compares lower than any valid one, so it never replaces a valid latest date.
    for (const std::unique_ptr<TNutritionInterval>& interval : m_intervals)
        if (!latest.isValid() || interval->ToDate() > latest)
            latest = interval->ToDate();
    return latest.isValid() ? latest : m_birthDate;
}

void TNutritionGraph::SetColors(const TNutritionColors& colors)
{
    m_backgroundColor = colors.background;
    m_textAndLineColor = colors.textAndLines;
    // Also triggers the repaint that shows the new background and text colours.
    ColorByState(colors);
}

void TNutritionGraph::ColorByState(const TNutritionColors& colors)
{
    for (const std::unique_ptr<TNutritionInterval>& interval : m_intervals)
        interval->SetColor(interval->Focused() ? colors.focused : interval->Editable() ? colors.editable : colors.nonEditable);
    update();
}

void TNutritionGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills the whole widget, since the graph itself covers only 650 by 175 and the widget may be
    // larger.
    painter.fillRect(rect(), palette().window());
    DrawGraph(painter);
    DrawBars(painter);
}

void TNutritionGraph::DrawGraph(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(NutritionColor(m_backgroundColor));
    painter.drawRect(0, 0, kWidth, kHeight);
    // DrawBars later uses the same painter and sets only a pen. With the background brush still
    // active, its drawRect would paint over each bar's colour.
    painter.setBrush(Qt::NoBrush);
    DrawFrame(painter);
    DrawRows(painter);
    DrawColumns(painter);
}

void TNutritionGraph::DrawFrame(QPainter& painter) const
{
    const QColor color = NutritionColor(m_textAndLineColor);
    painter.setPen(QPen(color, 2));
    painter.drawPolyline(QPolygon({{1, 1}, {kWidth - 1, 1}, {kWidth - 1, kHeight - 1}, {1, kHeight - 1}, {1, 1}}));
    painter.setPen(QPen(color, 1));
    painter.drawPolyline(QPolygon({{kLeftMargin, 0}, {kLeftMargin, kHeaderHeight}, {kAxisEnd, kHeaderHeight}, {kAxisEnd, 0}}));
    painter.setPen(QPen(color, 2));
    painter.drawLine(kYearX, 0, kYearX, kHeaderHeight);
    // The year line is split: the part from 20 to 40 is left free for the column label "2", which
    // is drawn at the same x.
    painter.drawLine(kYearX, kColumnLineTop, kYearX, kHeight - 1);
    painter.setPen(QPen(color, 1));
    painter.drawLine(0, 45, kAxisEnd, 45);
    const auto text = [&painter](int x, int y, const char* source) {
        // drawText with a point takes the baseline, so the ascent is added to let callers give the
        // top of the text.
        painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), QCoreApplication::translate("TNutritionGraph", source));
    };
    text(kLeftMargin + kTextIndent, kTextTop, QT_TRANSLATE_NOOP("TNutritionGraph", "Month"));
    text(kYearX + kTextIndent, kTextTop, QT_TRANSLATE_NOOP("TNutritionGraph", "Year"));
    text(kTextIndent, kColumnLabelTop, QT_TRANSLATE_NOOP("TNutritionGraph", "Nutrition"));
}

void TNutritionGraph::DrawRows(QPainter& painter) const
{
    painter.setPen(QPen(NutritionColor(m_textAndLineColor), 1));
    for (int row = 1; row <= kNutritionKindCount; ++row) {
        const int top = RowLabelTop(row);
        painter.drawText(QPoint(kTextIndent, top + painter.fontMetrics().ascent()),
                         QCoreApplication::translate("TNutritionGraph", kRowLabels[row - 1]));
        painter.drawLine(0, top + kLineBelowLabel, kAxisEnd, top + kLineBelowLabel);
    }
}

void TNutritionGraph::DrawColumns(QPainter& painter) const
{
    painter.setPen(QPen(NutritionColor(m_textAndLineColor), 1));
    for (int column = 0; column <= kLastColumn; ++column) {
        const int x = kLeftMargin + kColumnWidth * column;
        painter.drawText(QPoint(x - 2, kColumnLabelTop + painter.fontMetrics().ascent()),
                         QString::fromLatin1(kColumnLabels[column]));
        painter.drawLine(x, kColumnLineTop, x, kColumnLineBottom);
    }
}

void TNutritionGraph::DrawBars(QPainter& painter) const
{
    painter.setPen(QPen(Qt::black, 1));
    // Drawn in the order of the list, so where bars of one kind overlap, the interval added last
    // is on top.
    for (const std::unique_ptr<TNutritionInterval>& interval : m_intervals) {
        const QColor fill = NutritionColor(interval->Color());
        for (const QRect& bar : interval->Bars()) {
            painter.fillRect(bar, fill);
            // A one pixel outline reaches one pixel beyond the rectangle's width and height, so
            // the rectangle is reduced by one to keep the outline inside the filled bar.
            painter.drawRect(bar.adjusted(0, 0, -1, -1));
        }
    }
}

} // namespace qor
