#pragma once

#include "ZVSlideFrame.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVDropDownMonthCalendar;
class TZVSortOrderGroup;
class TZVTreeList;
class TZVTreeListRow;

// "SMS": the records grouped into "Sent" and "Not sent", with a preview of the selected one. In
// a casebook or patient administration the records about the party's patient; in the user's
// container the unit's records, by period with "Filter by date" and "Update". New, Edit (unsent
// ones), Copy (sent ones), View and Delete (the checked rows, else the selected one) and, in the
// user's container, Open Casebook of the record's patient.
class TfrmSMSOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    // Columns of the list.
    enum TColumn { colDate, colTime, colPhone, colTo, colPatient, colComment, colPatientID, colID, colSent, kColumnCount };

    explicit TfrmSMSOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmSMSOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void TogglePreview() override;

    TZVTreeList* List() const { return m_list; }
    TfrmPreViewRich* Preview() const { return m_preview; }

protected:
    void CreateEvents() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    QWidget* BuildOptions();
    bool InUserContainer() const;
    void Reload();
    std::unique_ptr<DataSet> LoadRecords();
    void Fill(DataSet& records);
    void UpdateToolBar();
    void UpdatePreview();
    void PreviewStateChanged(bool miniMized);
    QString SelectedText(int column) const;

    void NewSMS();
    void EditSMS();
    void CopySMS();
    void ViewSMS();
    void DeleteSMS();
    void OpenCasebook();

    TZVTreeList* m_list;
    TfrmPreViewRich* m_preview;
    QToolButton* m_btnEdit;
    QToolButton* m_btnCopy;
    QToolButton* m_btnView;
    QToolButton* m_btnDelete;
    QToolButton* m_btnOpenCasebook;
    TZVSortOrderGroup* m_sortOrder;
    QGroupBox* m_grpFilter;
    QCheckBox* m_chkFilterByDate;
    TZVDropDownMonthCalendar* m_ddcalFrom;
    TZVDropDownMonthCalendar* m_ddcalTo;
    QPushButton* m_btnUpdate;
};

} // namespace qor
