#pragma once

#include "ZVSlideFrame.h"

class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVMeasureData;
class TZVTreeList;
class TfrmDataRowPreViewRich;

// The patient's procedures in the casebook by date, oldest first unless "Date descending" is
// chosen (kept in the user's settings), with a preview of the selected one; New, Repeat, Edit,
// View, Sign and Delete of the checked procedures or the selected one, and printing. Rows of
// another casebook type are disabled.
class TfrmMeasureOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 7001;
    enum TColumn {
        colDate, colCode, colName, colInit, colSign, colVersion, colComment, colUnit, colOwnedBy, colDataRowID,
        colJournalTypeID, kColumnCount
    };

    explicit TfrmMeasureOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMeasureOverView() override;

    TZVTreeList& TreeList() const { return *m_list; }

    // Facade errors pass.
    void InitializeFrame() override;
    void RefreshData() override;
    // Checked rows: a card each, the print dialog for the first only, stopping at a cancelled one;
    // none checked: the list of every procedure.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVMeasureData& Module() const;
    void BuildToolBar();
    QWidget* BuildSortOrder();
    void SetupColumns();
    void LoadList();
    void AddMeasure(const DataSet& data);
    void Refresh();
    void UpdatePreview();
    void UpdateToolBar();
    // The rows to act on, unchecked, into the module's repeat list; then a new procedure.
    void RepeatRows();
    void SignRows();
    // After the user confirmed: one save with every deletion, 1043 for each.
    void DeleteRows();

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnNew;
    QToolButton* m_btnCopy;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnDelete;
    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAscending;
};

} // namespace qor
