#pragma once

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace qor {

// The period of one bar of the timeline.
enum class TScaleType : quint8 { scAuto = 0, scYear = 1, scHalfYear = 2, scQuarter = 3, scMonth = 4 };

// Where the timeline's ticks stand for a control width, a year span and a scale: the time axis
// runs from 1 January of startYear to 1 January of endYear, 35 pixels in from the left and 40
// from the right.
struct TJournalGraphAxis {
    // The effective scale (never scAuto) and its ticks per year.
    TScaleType scale = TScaleType::scYear;
    int ticksPerYear = 1;
    int tickCount = 0;
    double tickWidth = 0;
    double pixelsPerYear = 0;

    static TJournalGraphAxis Of(int width, int startYear, int endYear, TScaleType scale);
    int TickX(int tick) const;
    // The tick a bar of the period starting at date stands at: a month's bar at the tick that
    // ends the month, the other periods' bars at the tick that starts theirs.
    int TickOf(const QDate& date, int startYear) const;
};

// Whether two dates fall into one period of the scale.
bool SamePeriod(const QDate& a, const QDate& b, TScaleType scale);

// One bar of the timeline: a 4-pixel rectangle whose height is its count against the largest
// count, with the count as hint; a click reports it to the graph.
class TZVJournalGraphItem : public QWidget {
    Q_OBJECT

public:
    explicit TZVJournalGraphItem(QWidget* parent = nullptr);

    int Value = 0;
    int Year = 0;
    int Base = 0;
    int TopMargin = 32;
    QDateTime Date;

    int MaxValue() const { return m_maxValue; }
    // Recomputes the height against the largest count.
    void SetMaxValue(int maxValue);
    bool Selected() const { return m_selected; }
    void SetSelected(bool selected);
    void SetColors(const QColor& selected, const QColor& unselected);
    void SetHideSelect(bool hideSelect);
    // The colour the bar is filled with.
    QColor FillColor() const;

signals:
    void Clicked(TZVJournalGraphItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_maxValue = 0;
    bool m_selected = false;
    bool m_hideSelect = false;
    QColor m_selectedColor;
    QColor m_unselectedColor;
};

// The timeline of a patient's journal: one bar per period (year, half-year, quarter or month,
// or chosen by the width) whose height is the number of dates in it, over a year axis from
// StartYear to the end of the current year, with the age in years along the top and a count
// axis at the left. Clicks select a bar or, with MultiSelect, a contiguous run of bars.
class TZVJournalGraph : public QFrame {
    Q_OBJECT

public:
    explicit TZVJournalGraph(QWidget* parent = nullptr);

    // Appends a date; nothing is redrawn before DatesChanged.
    void AddDate(const QDateTime& date);
    // Frees the dates and the bars, clears the selection and repaints.
    void Clear();
    // After adding dates: takes StartYear from the first date with AutoStartYear, builds the bars
    // when there are none, repaints.
    void DatesChanged();

    int YearOfBirth() const { return m_yearOfBirth; }
    void SetYearOfBirth(int year);
    int StartYear() const { return m_startYear; }
    void SetStartYear(int year);
    // The year after the current one: the axis ends on its 1 January.
    static int EndYear();
    TScaleType Scale() const { return m_scale; }
    void SetScale(TScaleType scale);
    // The scale the bars were built with; none before the first build.
    std::optional<TScaleType> ActiveScale() const { return m_activeScale; }
    bool AutoStartYear() const { return m_autoStartYear; }
    void SetAutoStartYear(bool value) { m_autoStartYear = value; }
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool value) { m_multiSelect = value; }
    bool HideSelect() const { return m_hideSelect; }
    void SetHideSelect(bool value);
    void SetColorSelected(const QColor& color);
    void SetColorUnSelected(const QColor& color);
    void SetColorValueScale(const QColor& color);
    void SetColorYearScale(const QColor& color);
    void SetColorBirthScale(const QColor& color);
    const QString& CaptionYear() const { return m_captionYear; }
    void SetCaptionYear(const QString& caption);
    const QString& CaptionBirth() const { return m_captionBirth; }
    void SetCaptionBirth(const QString& caption);

    int RangeFirst() const { return m_rangeFirst; }
    int RangeLast() const { return m_rangeLast; }
    int MaxValue() const { return m_maxValue; }
    // The bars in date order.
    const QList<TZVJournalGraphItem*>& Items() const { return m_items; }
    TJournalGraphAxis Axis() const;

    // What a click on the bar does: the selection changes, then ItemClick is emitted.
    void ClickItem(TZVJournalGraphItem* item);

signals:
    void ItemClick(TZVJournalGraphItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildBars(TScaleType scale);
    void ClearBars();
    // The largest count, the bars rebuilt when the effective scale changed, and their places.
    void LayoutBars();
    void Changed();
    void SelectRun(int index, bool selected);
    void DrawYearAxis(QPainter& painter, const TJournalGraphAxis& axis) const;
    void DrawAgeAxis(QPainter& painter) const;
    void DrawCountAxis(QPainter& painter) const;

    int m_yearOfBirth = 1960;
    int m_startYear = 1960;
    int m_rangeLast = -1;
    int m_rangeFirst = -1;
    QColor m_colorSelected;
    QColor m_colorUnSelected = QColor(192, 192, 192);
    bool m_hideSelect = false;
    bool m_multiSelect = true;
    QString m_captionYear = QStringLiteral("år");
    QString m_captionBirth = QStringLiteral("Ålder");
    int m_maxValue = 0;
    QColor m_colorValueScale = QColor(166, 202, 240);
    QColor m_colorYearScale = QColor(Qt::black);
    QColor m_colorBirthScale = QColor(192, 192, 192);
    TScaleType m_scale = TScaleType::scYear;
    std::optional<TScaleType> m_activeScale;
    bool m_autoStartYear = false;
    QList<TZVJournalGraphItem*> m_items;
    QList<QDateTime> m_dates;
};

} // namespace qor
