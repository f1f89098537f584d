#pragma once

#include "ZVSlideFrame.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVStatusData;
class TZVTreeList;
class TZVTreeListRow;
class TfrmDataRowPreViewRich;
class TzvTerm;

// The patient's status checks in the party's casebook type, by date, with a preview of the focused
// one; New, Edit, View, Sign, Table, Delete and Settings, checked rows for signing, deleting,
// printing and links. "Group by item" lists the values of one template item instead, grouped by
// value, once Update is clicked. Rows of another casebook type are disabled.
class TfrmStatusOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 20001;
    enum TColumn {
        colDate,
        colTemplate,
        colUnitID,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDeleted,
        colJournalTypeID,
        colCreatedBy,
        colOwnedBy,
        colCreated,
        colSectionID,
        colSignedBy,
        colSignedDate,
        colDataRowID,
        colPatientID,
        kColumnCount
    };
    enum TItemColumn { COL_ITEMID, COL_ITEMNAME };

    explicit TfrmStatusOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmStatusOverView() override;

    TZVTreeList& TreeList() const { return *m_list; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }

    // Facade errors pass.
    void InitializeFrame() override;
    void RefreshData() override;
    // Checked rows: a card each ("Status_Card1"), the print dialog for the first only, stopping at
    // a cancelled one; none checked: the list of every status check ("Status_List1").
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVStatusData& Module() const;
    void BuildToolBar();
    QWidget* BuildSelection();
    void SetupColumns();

    // The grouped list after Update while "Group by item" is checked, else the plain list.
    void LoadList();
    // Empties the list and fills it again, the focused row selected again after.
    void RebuildRows(const std::function<void()>& fill);
    void LoadPlainList();
    void LoadGroupedList();
    // A group per value of the term's list with the records of that value by date; an empty one
    // for a value without records when "Show items with no value" is checked.
    void AddValueGroups(DataSet& items, TzvTerm& term, const QString& itemName, const QString& templateName);
    // A group "item - value" per record.
    void AddRecordGroups(DataSet& items, const QString& itemName);
    TZVTreeListRow* AddItemGroup(const QString& caption, bool expanded);
    void AddCheckRow(TZVTreeListRow* group, const DataSet& data);
    // The remembered row selected again: by its DataRowID, else at its index or the last row.
    void Reselect(int dataRowID, int index);

    void RefreshPreview();
    void UpdateToolBar();
    void Run(TModuleCommand command, TViewState viewState, int dataRowID);
    void OpenFocused(TModuleCommand command, TViewState viewState);
    void SignRows();
    void DeleteRows();
    void Update();
    void ItemFilterClicked();
    void FillItemFilter();

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    std::unique_ptr<DataSet> m_items;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnTable;
    QToolButton* m_btnDelete;
    QCheckBox* m_chkItemFilter;
    QCheckBox* m_chkShowNoValue;
    QComboBox* m_cmbTemplates;
    TZVTreeList* m_tlItemFilter;
    QRadioButton* m_rdoAscending;
    QRadioButton* m_rdoDescending;
    bool m_updateRequested = false;
};

} // namespace qor
