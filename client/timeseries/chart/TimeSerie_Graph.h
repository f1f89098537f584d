#pragma once

#include "TimeSerieGraphAxes.h"
#include "ZVSlideFrame.h"

class QChart;
class QComboBox;
class QDateTimeAxis;
class QFrame;
class QGraphicsSimpleTextItem;
class QLineEdit;
class QLineSeries;
class QToolButton;
class QValueAxis;

namespace qor {

class TTimeSerieChartView;
class TZVDropDownMonthCalendar;

// The chart of one time series row: a line over time with zoom, keyboard scrolling, value or
// date marks, a date window and printing. Opened by the grid's Graph with "GroupId", "RowId" and
// the graph data document "XMLData"; every Graph opens a frame of its own.
class TfrmTSGraph1 : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 120007;
    static constexpr int kZoomStep = 5;
    static constexpr int kMaxZoomLevel = 100;
    static constexpr int kScrollParts = 80;
    enum TMarks { mkNone = 0, mkValue = 1, mkDate = 2 };

    explicit TfrmTSGraph1(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmTSGraph1() override;

    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    bool IsSameCommand(const QString&) const override { return false; }

    // Draws the points of the date window; whether any was drawn. XmlError for a document that
    // cannot be read.
    bool Draw();
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    void SetMarks(TMarks marks);
    int ZoomLevel() const { return m_zoomLevel; }

    QChart& Chart() const { return *m_chart; }
    TTimeSerieChartView& ChartView() const { return *m_chartView; }
    QLineSeries& Series() const { return *m_series; }
    QDateTimeAxis& BottomAxis() const { return *m_bottomAxis; }
    QValueAxis& LeftAxis() const { return *m_leftAxis; }
    TZVDropDownMonthCalendar& From() const { return *m_from; }
    TZVDropDownMonthCalendar& To() const { return *m_to; }
    QComboBox& Marks() const { return *m_marks; }
    QLineEdit& FakeFocus() const { return *m_fake; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddImageButton(const QString& name, const QString& hint, int image);
    void HandleKey(int key, Qt::KeyboardModifiers modifiers);
    void ShowAxes(bool shown);
    // Undoes every zoom of the chart; panning stops.
    void UndoZoom();
    void ShowMarks();
    // The date marks sit over their points; placed again when the plot area or a range changes.
    void PlaceDateMarks();
    // As many date labels as fit the plot width.
    void FitDateLabels();

    QChart* m_chart;
    TTimeSerieChartView* m_chartView;
    QLineSeries* m_series;
    QDateTimeAxis* m_bottomAxis;
    QValueAxis* m_leftAxis;
    TZVDropDownMonthCalendar* m_from;
    TZVDropDownMonthCalendar* m_to;
    QComboBox* m_marks;
    QLineEdit* m_fake;
    QFrame* m_fakeFocusStrip;
    QList<QGraphicsSimpleTextItem*> m_dateMarks;
    TTimeSerieAxes m_axes;
    int m_groupId = -1;
    int m_rowId = -1;
    QString m_document;
    int m_zoomLevel = 0;
    bool m_firstDraw = true;
};

} // namespace qor
