#pragma once

#include "StatusTableLayout.h"
#include "ZVSlideFrame.h"

#include <QDateTime>

#include <memory>
#include <optional>

class QComboBox;
class QListWidget;
class QTableWidget;
class QToolButton;

namespace qor {

class TZVDropDownMonthCalendar;
class TFrozenEdges;
class TZVStatusData;
class TfrmDataRowPreViewRich;

// A patient's status-check values over time: a row per template item under its template's
// heading, a column per date (or per status check), for the templates checked in the selection.
// New, Edit, View, Sign and Delete act on the status check under the selected cell, which the
// preview shows; printing gives "Status_Grid1" of every cell shown.
class TfrmStatusTable : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kNameColumnWidth = 210;
    static constexpr int kEmptyNameColumnWidth = 150;

    explicit TfrmStatusTable(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmStatusTable() override;

    QTableWidget& StrGrid() const { return *m_grid; }
    TFrozenEdges& Edges() const { return *m_edges; }
    // The layout of the last rebuild; nullptr before the first.
    const TStatusTableLayout* Layout() const { return m_layout.get(); }
    // The item of the selected value cell; nullptr without one.
    const statustable::TTSItemRec* SelectedItem() const;

    // Facade errors pass.
    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void LoadUserSettings(TRegItem& item) override;
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;

    // The grid again from the server for the checked templates, or one empty cell without any.
    void btnUpdateClick();
    // After leaving a date edit: the information box when the From date lies after the To date,
    // and the focus back to the edit left.
    void ZVDropDownFromExit();
    void ZVDropDownToExit();

protected:
    // The slide panel's state of the base is kept apart from the overview's.
    QString GetSettingsPrefix() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVStatusData& Module() const;
    void BuildToolBar();
    QWidget* BuildSelection();
    void FillTemplates();
    // The stored item values of the checked templates within the date range, their rows first.
    void Rebuild();
    void ShowLayout();
    void SelectCell(int row, int col);
    void UpdateToolBar();
    void RefreshPreview();
    void RunOnSelected(TModuleCommand command, TViewState viewState);
    void SignSelected();
    void DeleteSelected();
    bool FromAfterTo() const;
    void WatchDateExits(QWidget* old, QWidget* now);

    QTableWidget* m_grid;
    // Row 0 and column 0 stay in place while the grid scrolls.
    TFrozenEdges* m_edges;
    TfrmDataRowPreViewRich* m_preview;
    QListWidget* m_chkGrpTemplates;
    TZVDropDownMonthCalendar* m_from;
    TZVDropDownMonthCalendar* m_to;
    QComboBox* m_cmbView;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnDelete;
    std::unique_ptr<TStatusTableLayout> m_layout;
    int m_monthsBack = 12;
    int m_lineHeight = 0;
    int m_dateColWidth = 0;
    QDateTime m_toDate;
    std::optional<QDateTime> m_fromDate;
    int m_selCol = 0;
    int m_selRow = 0;
};

} // namespace qor
