#pragma once

#include "ChildCareKinds.h"
#include "ZVSlideFrame.h"

#include <optional>

class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVSortOrderGroup;
class TZVTreeList;
class TZVTreeListRow;

// The patient's child care records in a casebook or patient administration: "Current" and
// "Previous/Future", each with the groups "Child care centre", "Child health care" and "Child
// care", by start date in the order chosen; the preview of the selected record; New (the
// module's New items), Edit, View, Delete and "Send casebook..." of a centre registration.
class TfrmChildCareOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 123008;
    enum Column { colFrom, colTo, colCentre, colKind, colComment, colPatientID, colGuid, colVersion, kColumnCount };

    explicit TfrmChildCareOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    TZVSortOrderGroup& SortOrder() const { return *m_sortOrder; }
    QToolButton& NewButton() const { return *m_btnNew; }
    QToolButton& EditButton() const { return *m_btnEdit; }
    QToolButton& ViewButton() const { return *m_btnView; }
    QToolButton& DeleteButton() const { return *m_btnDelete; }
    QToolButton& ExportButton() const { return *m_btnExport; }

    void FillList();
    void RefreshList();
    void OpenSelected(TViewState viewState);
    void DeleteSelected();
    void ShowPreview();
    // The GUID text of the selected data row; empty for none or a group row.
    QString GetSelectedItemGUID() const;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void BuildControls();
    void UpdateToolBar();
    void SendCasebook();
    std::optional<TChildCareKind> SelectedKind() const;
    TZVTreeListRow* SelectedRow() const;
    void AddRecords(TChildCareKind kind, DataSet& records, TZVTreeListRow& current, TZVTreeListRow& other);

    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnDelete;
    QToolButton* m_btnExport;
    TZVSortOrderGroup* m_sortOrder;
    TZVTreeList* m_treeList;
    TfrmPreViewRich* m_preview;
};

} // namespace qor
