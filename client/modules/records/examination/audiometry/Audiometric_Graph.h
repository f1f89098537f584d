#pragma once

#include "ZVSlideFrame.h"

#include <QList>
#include <QPointF>

#include <memory>

class QCategoryAxis;
class QChart;
class QComboBox;
class QLineSeries;
class QValueAxis;

namespace qor {

class DataSet;
class TZVChartView;

// An examination's points on the audiogram: x the frequency's place on the bottom axis (an octave
// 1000 apart, the frequencies between half-way), y the threshold in decibels; only thresholds
// above 0 at the shown frequencies, in ascending frequency.
struct TAudiogram {
    QList<QPointF> right;
    QList<QPointF> left;
};
TAudiogram AudiogramOf(const DataSet& row);
// The bottom axis place of a shown frequency.
int AudiogramX(int frequency);

// "Audiometry graph": the examination of the command's DataRowID drawn as an audiogram, the
// right ear green with circles, the left ear with crosses, over the frequencies, decibels 0 to
// 100 downwards on both sides. "&Marks" labels the points with their values or not; printed as
// "Measurement_Graph1". Every graph command opens a frame of its own.
class TfrmAudiometricGraph : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 19007;

    explicit TfrmAudiometricGraph(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmAudiometricGraph() override;

    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    bool IsSameCommand(const QString&) const override { return false; }

    // Draws the command's examination; whether there was one (else the chart is empty, without
    // axes or title). Facade errors pass.
    bool Draw();
    // The printout's one row: Name "Audiometry" and the chart as a BMP picture on white.
    std::unique_ptr<DataSet> PrintData() const;

    QChart& Chart() const { return *m_chart; }
    QLineSeries& RightEar() const { return *m_right; }
    QLineSeries& LeftEar() const { return *m_left; }
    QComboBox& Marks() const { return *m_cmbMarks; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;

private:
    void ShowAxes(bool shown);
    void ShowMarks(int kind);

    QChart* m_chart;
    TZVChartView* m_view;
    QLineSeries* m_right;
    QLineSeries* m_left;
    QCategoryAxis* m_frequencies;
    QValueAxis* m_decibels;
    QValueAxis* m_decibelsRight;
    QComboBox* m_cmbMarks;
};

} // namespace qor
