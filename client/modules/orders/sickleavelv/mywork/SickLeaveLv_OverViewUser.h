#pragma once

#include "ZVSlideFrame.h"

#include <QDate>

class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVCustomDropDownMonthCalendar;
class TZVSickLeaveLvData;
class TZVTreeList;
class TZVTreeListRow;

// "My work": the certificates the user wrote at the unit (or the whole unit's) in a range of
// days, under "Open" (still undecided) and "Closed", with the days left of open ones, a preview
// of the selected one, its view in the patient's casebook, the casebook itself, and the report
// of the listed certificates by number.
class TfrmSickLeaveLvOverViewUser : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colRecno,
        colLapa,
        colFrom,
        colTo,
        colPatient,
        colCount,
        colDiagnose,
        colDaysLeft,
        colSign,
        colSequenceYear,
        colJournalTypeID,
        colPatientID,
        colDataRowID,
        colInit,
        kColumnCount
    };
    static constexpr int kOpenGroupTag = 10001;
    static constexpr int kClosedGroupTag = 10003;

    explicit TfrmSickLeaveLvOverViewUser(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    void RefreshData() override { Reload(); }
    // "SickLeaveLv_Report1": the listed certificates by Sequence with their patients.
    void Print() override;

    TZVTreeList& TreeList() const { return *m_list; }
    TZVCustomDropDownMonthCalendar& DateFrom() const { return *m_dateFrom; }
    TZVCustomDropDownMonthCalendar& DateTo() const { return *m_dateTo; }
    // The focused certificate's view in its casebook; nothing on a group row.
    void ViewSelected();
    // The focused certificate's casebook with its default macro; nothing on a group row.
    void OpenCasebook();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVSickLeaveLvData& SickLeaveModule() const;
    QWidget* Options();
    std::unique_ptr<DataSet> Certificates() const;
    void FillList();
    void AddLine(TZVTreeListRow& group, const DataSet& certificate);
    void Reload();
    void UpdateToolBar();
    void ShowPreview();
    const TZVTreeListRow* FocusedCertificate() const;

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAscending;
    TZVCustomDropDownMonthCalendar* m_dateFrom;
    TZVCustomDropDownMonthCalendar* m_dateTo;
    QRadioButton* m_rbShowMine;
    QRadioButton* m_rbShowByUnit;
};

// Installs the list as the module's "My work" overview; true once done.
bool RegisterSickLeaveLvOverViewUser();

} // namespace qor
