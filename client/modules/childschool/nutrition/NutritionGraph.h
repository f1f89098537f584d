#pragma once

#include "NutritionRow.h"
#include "NutritionSettings.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>

namespace qor {

class DataSet;

// The layout of the graph, in pixels.
namespace NutritionGraphLayout {
inline constexpr int kWidth = 650;
inline constexpr int kHeight = 175;
inline constexpr int kLeftMargin = 130; // x of age 0
inline constexpr int kColumnWidth = 30;
inline constexpr int kLastColumn = 17;
inline constexpr int kYearColumn = 13; // two years
inline constexpr int kAxisEnd = kLeftMargin + kLastColumn * kColumnWidth;
inline constexpr int kHeaderHeight = 20;
inline constexpr int kBarHeight = 6;
// The top of the kind's bar: 53, 73, ... 153.
int BarTop(TNutritionKind kind);
} // namespace NutritionGraphLayout

// An age as whole years, months (0 to 11) and days, months counted with the average month.
struct TAgeParts {
    int years = 0;
    int months = 0;
    int days = 0;
    bool operator==(const TAgeParts&) const = default;
};

// The age at date; a date before the birth date is measured backwards.
TAgeParts AgeParts(const QDate& date, const QDate& birthDate);
// The x of the age: a column a month in the first ten months, half a column for months ten and
// eleven, a sixth for each month of the second year, then a column a year; age 0 at the margin.
int AgeToX(const TAgeParts& age);

// One nutrition interval in the graph: its id (the DataRowID of a stored row, else the editor's
// counter), its dates, the kinds it has, its colour and its marks. It draws one bar per kind
// set, from its start to its end, cut at the axis end.
class TNutritionInterval {
public:
    TNutritionInterval(const QDate& birthDate, int id, const QDate& fromDate, const QDate& toDate);

    int ID() const { return m_id; }
    QDate FromDate() const { return m_fromDate; }
    QDate ToDate() const { return m_toDate; }
    void SetFromDate(const QDate& date);
    void SetToDate(const QDate& date);
    // The x of the start and the bars' width.
    int Left() const { return m_left; }
    int Width() const { return m_width; }
    // The x of the date on the age axis.
    int DateToX(const QDate& date) const;
    // One pixel for a start beyond the axis end, else from the start to the end (cut at the
    // axis end), both included.
    int BarWidth(const QDate& toDate, const QDate& fromDate) const;

    bool Kind(TNutritionKind kind) const { return m_kinds[size_t(kind)]; }
    void SetKind(TNutritionKind kind, bool value) { m_kinds[size_t(kind)] = value; }
    void SetKinds(const TNutritionFlags& kinds) { m_kinds = kinds; }
    // The bars of the kinds set, in the kinds' order; none while hidden or without a birth date.
    QList<QRect> Bars() const;

    // 0x808080 at creation; a stored colour value (TNutritionColors).
    int Color() const { return m_color; }
    void SetColor(int color) { m_color = color; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool value) { m_visible = value; }
    bool Editable() const { return m_editable; }
    void SetEditable(bool value) { m_editable = value; }
    bool Focused() const { return m_focused; }
    void SetFocused(bool value) { m_focused = value; }

private:
    void Place();

    int m_id;
    QDate m_birthDate;
    QDate m_fromDate;
    QDate m_toDate;
    int m_left = 0;
    int m_width = 0;
    int m_color = TNutritionColors{}.nonEditable;
    bool m_visible = true;
    bool m_editable = false;
    bool m_focused = false;
    TNutritionFlags m_kinds{};
};

// The nutrition intervals of one patient as horizontal bars over the child's age, from birth to
// six years, one row per kind (without a birth date the grid only): the header with "Month" and "Year", the row labels, the
// column labels (months 0 to 10, 12, 18, years 2 to 6) and their lines, then the bars. It takes no mouse input; the frames choose
// intervals in their lists.
class TNutritionGraph : public QWidget {
    Q_OBJECT

public:
    TNutritionGraph(QWidget* owner, const QDate& birthDate);
    ~TNutritionGraph() override;

    QDate BirthDate() const { return m_birthDate; }
    const std::vector<std::unique_ptr<TNutritionInterval>>& Intervals() const { return m_intervals; }
    // Appends the interval; the graph owns it from then on.
    TNutritionInterval& AddInterval(std::unique_ptr<TNutritionInterval> interval);
    // An interval per record, with the record's DataRowID, dates and kinds and the editable
    // mark; the dataset ends on its last record. Nothing is cleared or coloured. A record
    // without one of the fields fails with the dataset's field error.
    void LoadFromDataSet(DataSet& rows, bool editable);
    // The first interval with the id; null for none.
    TNutritionInterval* FindInterval(int id) const;
    // Takes out the first interval with the id; nothing for none.
    void RemoveInterval(int id);
    void Clear();
    // Marks the interval with the id focused and every other not.
    void FocusInterval(int id);
    // The latest end of all intervals; the birth date without intervals (null without one).
    QDate LatestToDate() const;

    // Stores the background and text colours, colours every interval by its state (focused,
    // else editable, else not editable) and repaints.
    void SetColors(const TNutritionColors& colors);
    // Colours every interval by its state with the colours given; repaints.
    void ColorByState(const TNutritionColors& colors);
    int BackgroundColor() const { return m_backgroundColor; }
    int TextAndLineColor() const { return m_textAndLineColor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawGraph(class QPainter& painter) const;
    void DrawFrame(QPainter& painter) const;
    void DrawRows(QPainter& painter) const;
    void DrawColumns(QPainter& painter) const;
    void DrawBars(QPainter& painter) const;

    QDate m_birthDate;
    std::vector<std::unique_ptr<TNutritionInterval>> m_intervals;
    int m_backgroundColor = TNutritionColors{}.background;
    int m_textAndLineColor = TNutritionColors{}.textAndLines;
};

} // namespace qor
