#pragma once

#include "TimeSerieGridData.h"
#include "ZVSlideFrame.h"

#include <memory>

class QComboBox;
class QListWidget;
class QTableView;
class QToolButton;

namespace qor {

class DataSet;
class Timer;
class TTimeSerieGridModel;
class TTimeSerieGridView;
class TZVDropDownMonthCalendar;

// The time series overview: a patient's values of the checked templates over time, one row per
// template row, one column per point in time (or per day, or per value). It prints itself, opens
// a value's own data row, previews it and opens the chart of a row. Opened with "FromLab" or
// "FromMeas" it shows those analyses or measurement terms as ad-hoc rows.
class TfrmTimeSerieOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kFirstColumnWidth = 130;
    static constexpr int kPreviewDelay = 500;
    static constexpr int kValuePreviewMargin = 6;

    explicit TfrmTimeSerieOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmTimeSerieOverView() override;

    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void LoadUserSettings(TRegItem& item) override;

    // Reloads the grid from the checked templates and the date window.
    void Update();
    // The chart of the current row; nothing on a header row.
    void ShowGraph();
    // The view command of the selected value's module.
    void ViewSelected();

    const TTimeSerieGridData& Grid() const { return m_grid; }
    TTimeSerieGridView& StrGrid() const { return *m_strGrid; }
    QListWidget& Templates() const { return *m_templates; }
    QComboBox& ColMode() const { return *m_colMode; }
    QComboBox& PrintOuts() const { return *m_printOuts; }
    TZVDropDownMonthCalendar& From() const { return *m_from; }
    TZVDropDownMonthCalendar& To() const { return *m_to; }
    QToolButton& ViewButton() const { return *m_btnView; }
    QToolButton& GraphButton() const { return *m_btnGraph; }
    Timer& PreviewTimer() const { return *m_timer; }
    // The preview shown (the value module's frame or the value's own text); null for none.
    QWidget* Preview() const { return m_preview; }
    // The data row the preview shows; -1 for none.
    int PreviewDataRowId() const { return m_previewDataRowId; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoPartyFilterChanged() override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    QWidget* BuildOptions();
    void FillTemplateList();
    QList<struct TCheckedTemplate> CheckedTemplates() const;
    void LoadGrid();
    void ClearGrid();
    void OnCellSelected(int col, int row);
    void UpdatePreview();
    void DropPreview();
    // The preview frame of the value's own module; null when it gives none.
    QWidget* ModulePreview(const TTSItemRec& value);
    // The selected value's hint text, for a module without a preview.
    QWidget* ValuePreview();
    void ReloadFromModule(TModuleID senderModuleID);

    QToolButton* m_btnView;
    QToolButton* m_btnGraph;
    QListWidget* m_templates;
    TZVDropDownMonthCalendar* m_from;
    TZVDropDownMonthCalendar* m_to;
    QComboBox* m_colMode;
    QComboBox* m_printOuts;
    TTimeSerieGridView* m_strGrid;
    TTimeSerieGridModel* m_model;
    Timer* m_timer;
    TTimeSerieGridData m_grid;
    std::unique_ptr<DataSet> m_rowSources;
    QList<int> m_storedTemplates;
    QString m_fromLab;
    QString m_fromMeas;
    int m_monthsBack = 1;
    int m_selectedCol = -1;
    int m_selectedRow = -1;
    QWidget* m_preview = nullptr;
    int m_previewDataRowId = -1;
};

} // namespace qor
