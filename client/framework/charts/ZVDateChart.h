#pragma once

#include "DateChartAxes.h"

#include <QWidget>

class QChart;
class QComboBox;
class QDateTimeAxis;
class QFrame;
class QGraphicsSimpleTextItem;
class QLineEdit;
class QLineSeries;
class QToolBar;
class QValueAxis;

namespace qor {

class TZVChartView;

// A line of values over dates ("Chart1" with "Series1"): zoom in steps of 5 up to 100 percent,
// value or date marks, scrolling by keys in the key strip "edtFake" (its focus lights
// "pnlFakeFocus" above the chart), a click on the chart focusing that strip, and the chart as a
// picture. The graph frames put it into their work space and its tools into their tool bar.
class TZVDateChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int kZoomStep = 5;
    static constexpr int kMaxZoomLevel = 100;
    static constexpr int kScrollParts = 80;
    enum TMarks { mkNone = 0, mkValue = 1, mkDate = 2 };

    explicit TZVDateChart(QWidget* parent = nullptr);
    ~TZVDateChart() override;

    // "&Marks" with "cmbMarks", then "btnZ1", "btnZ2" and "btnZReset"; each leaves the focus in
    // the key strip.
    void AddTools(QToolBar& toolBar);

    // The points from the first, the dates labelled with their times when withTimes; the axes
    // are shown.
    void ShowPoints(const QList<TDateChartPoint>& points, bool withTimes);
    // No points, axes hidden.
    void Clear();
    void ShowAxes(bool shown);

    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    int ZoomLevel() const { return m_zoomLevel; }
    void SetMarks(TMarks marks);
    TMarks Marks() const;
    // What a key pressed in the key strip does: zoom, marks, reset or scrolling.
    void HandleKey(int key, Qt::KeyboardModifiers modifiers);

    // The chart drawn on that background, in that image format ("PNG", "BMP").
    QByteArray Picture(const char* format, const QColor& background) const;

    QChart& Chart() const { return *m_chart; }
    TZVChartView& ChartView() const { return *m_chartView; }
    QLineSeries& Series() const { return *m_series; }
    QDateTimeAxis& BottomAxis() const { return *m_bottomAxis; }
    QValueAxis& LeftAxis() const { return *m_leftAxis; }
    QComboBox& MarksBox() const { return *m_marks; }
    QLineEdit& FakeFocus() const { return *m_fake; }
    QFrame& FakeFocusStrip() const { return *m_fakeFocusStrip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Undoes every zoom and scroll of the chart; panning stops.
    void UndoZoom();
    void ShowMarks();
    // The date marks sit over their points; placed again when the plot area or a range changes.
    void PlaceDateMarks();
    // As many date labels as fit the plot width.
    void FitDateLabels();

    QChart* m_chart;
    TZVChartView* m_chartView;
    QLineSeries* m_series;
    QDateTimeAxis* m_bottomAxis;
    QValueAxis* m_leftAxis;
    QComboBox* m_marks;
    QLineEdit* m_fake;
    QFrame* m_fakeFocusStrip;
    QList<QGraphicsSimpleTextItem*> m_dateMarks;
    TDateChartAxes m_axes;
    int m_zoomLevel = 0;
};

} // namespace qor
