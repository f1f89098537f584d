#pragma once

#include "ChildDevelop_TableGrid.h"
#include "ZVDataRowOverviewBase.h"

class QTableWidget;
class QTimer;
class QToolButton;

namespace qor {

class TFrozenEdges;
class TZVChildDevelopData;
class TfrmDataRowPreViewRich;

// The overview of the module: every examination of the casebook in one grid, a heading row and
// the content rows per examination, one column per check-up group, the owner and the signing
// state; the selected cell's item in the preview slide (its state kept under "TablePreView").
// The data-row overview's buttons act on the selected cell's examination; arrow keys skip the
// cells without an item. A reload keeps the selected item, except after a row was added or
// deleted.
class TfrmChildDevelopTable : public TZVDataRowOverviewBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 25001;
    // The preview follows the selection after this pause.
    static constexpr int kPreviewDelayMs = 300;

    explicit TfrmChildDevelopTable(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmChildDevelopTable() override;

    QTableWidget& StrGrid() const { return *m_grid; }
    // Row 0 and column 0 over the grid's edges while it has examinations.
    const TFrozenEdges& FixedEdges() const { return *m_edges; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    const ChildDevelopTable::TExaminationGrid& Grid() const { return m_model; }
    // The cell regarded as selected; (0, 0) for none.
    QPoint SelectedCell() const { return m_selected; }
    // The data row id of the selected cell's examination; -1 for none.
    int GetSelectedDataRowID() const { return SelectedRowID(); }

    void InitializeFrame() override;
    void RefreshData() override;
    // The list printout "ChildDevelop_List1" of every examination, by type.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    // Rebuilds the grid from the server's rows. Facade and document errors pass.
    void LoadExaminations();
    // The selected item in the preview, or a cleared preview while the slide is minimised or no
    // item is selected.
    void ShowCellPreview();
    void btnSignClick() override;
    void btnDeleteClick() override;

protected:
    int SelectedRowID() const override;
    bool CanEditSelected() const override { return !m_selected.isNull(); }
    void Reload() override { LoadExaminations(); }
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZVChildDevelopData& ChildDevelopModule() const;
    const ChildDevelopTable::TCDItem* SelectedItem() const;
    void FillGrid();
    void FillItemCell(int column, int row, const ChildDevelopTable::TCDItem& item);
    void SelectCell(QPoint cell);
    void CellChanged(int row, int column);
    void ReloadWithoutReselect();

    QTableWidget* m_grid;
    TFrozenEdges* m_edges = nullptr;
    TfrmDataRowPreViewRich* m_preview;
    QTimer* m_previewTimer;
    ChildDevelopTable::TExaminationGrid m_model;
    QPoint m_selected;
    bool m_skipReselect = false;
    // The arrow key's direction while it moves the cursor; moves without one go up.
    std::optional<ChildDevelopTable::TStep> m_keyStep;
};

} // namespace qor
