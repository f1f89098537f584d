#pragma once

#include "ZVSlideFrame.h"

#include <QStringList>

class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVMeasurementData;
class TZVTreeList;
class TZVTreeListRow;
class TfrmDataRowPreViewRich;

// The casebook's measurements, each with its items below it (read when the row is first
// expanded; the first NodesToExpand rows are expanded at once), in the chosen orders. Rows of
// another casebook type are drawn disabled. Opens, edits, views, signs and deletes the checked
// (else the selected) measurements, prints the list, opens the graph of the selected item's term
// and the time series of the items' terms.
class TfrmMeasurementOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 13001;
    enum TColumn {
        colName,
        colValue,
        colUnit,
        colDate,
        colTime,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colTermID,
        kColumnCount
    };

    explicit TfrmMeasurementOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMeasurementOverView() override;

    TZVTreeList& List() const { return *m_list; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }

    // Closes the frame when the server gives no list. Facade errors pass.
    void InitializeFrame() override;
    void RefreshData() override;
    // The list of every measurement with its items.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

    // The items of the measurement row, read once.
    void LoadItems(TZVTreeListRow& measurement);

private:
    TZVMeasurementData& Module() const;
    QWidget* BuildSortOrders();
    void SetupColumns();
    // False when the server gave no list.
    bool FillList();
    void AddMeasurement(TZVTreeListRow& row, const DataSet& data);
    void AddItem(TZVTreeListRow& row, const DataSet& item, DataSet& values, const TZVTreeListRow& measurement);
    void Reload();
    void UpdateToolBar();
    void ShowPreview();
    TZVTreeListRow* SelectedRow() const;
    // Column 9 of the selected row; -1 without one.
    int SelectedDataRowID() const;
    void Run(TModuleCommand command, TViewState viewState, int dataRowId, const QString& termId = QString());
    void OpenSelected(TModuleCommand command, TViewState viewState);
    void OpenGraph();
    void OpenTimeSerie();
    QStringList TimeSerieTerms() const;
    // Checked item rows only serve the time series.
    QList<const TZVTreeListRow*> CheckedMeasurements() const;
    // The checked measurement rows, else the selected row when it is a measurement.
    QList<const TZVTreeListRow*> MeasurementsToActOn() const;
    void SignRows();
    void DeleteRows();

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnGrid;
    QToolButton* m_btnGraph;
    QToolButton* m_btnDelete;
    QRadioButton* m_rdoMDateDesc;
    QRadioButton* m_rdoMDateAscending;
    QRadioButton* m_rdoIDateDescending;
    QRadioButton* m_rdoIDateAscending;
    QRadioButton* m_rdoISortOrder;
    int m_nodesToExpand = 1;
};

// Installs the overview as the module's mcOverView frame; called at start.
bool RegisterMeasurementOverView();

} // namespace qor
