/*
 * Declares the frame that lists one day's appointments and carries out the front desk's actions on
 * them. The choices in the slide panel become a FilterLists, ReadReceptionList turns that into a
 * dataset, and FillRow writes the records into rows, which stand under group rows in status order.
 * Toolbar actions work on the selected row or on the checked ones. Changes made elsewhere arrive
 * through the Do... overrides of the bus, and added rows are gathered by m_reloadTimer before the
 * list is read again.
 */
#pragma once

#include "ReceptionRows.h"
#include "ZVSlideFrame.h"

#include <QList>
#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace qor {

class DataSet;
class IReceptionHost;
class TfrmPreViewRich;
class TZVDropDownMonthCalendar;
class TZVPlannerSettings;
class TZVTreeList;
class TZVTreeListRow;

// The front desk's list of one day: the appointments of the chosen units, users and time types,
// by time or grouped by status, with arrival marks, cancelling and deleting.
class TfrmplannerReception : public TZVSlideFrame {
    Q_OBJECT
public:
    // Columns of the list.
    enum Column {
        // The values are cell indexes from 0, and a group row carries its caption in cell 0, so a
        // column placed before this one would move the captions too.
        colTime,
        colCode,
        colArrived,
        colNotified,
        colMarks,
        colDescription,
        colDataRows,
        colParticipants,
        colUnit,
        colID,
        colPatientCount,
        colLinkID,
        colArrivedMark,
        colNoDescription,
        colReason,
        // Stays last: as the values run on from 0 it equals the number of columns, here 15.
        colCount
    };
    // Milliseconds that m_reloadTimer waits, so that a burst of added rows costs one read of the
    // server instead of one per row.
    static constexpr int kReloadDelay = 500;
    static constexpr int kHelpContext = 116009;

    // The host is kept as a reference, so it must outlive the frame.
    explicit TfrmplannerReception(IReceptionHost& host, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    // Defined out of line because TZVPlannerSettings is only forward-declared here, and the
    // unique_ptr member needs the complete type to delete it.
    ~TfrmplannerReception() override;

    // Empty without a selected appointment row.
    QString GetSelectedAppointmentID() const;
    QString GetSelectedLinkID() const;
    bool IsSelectedArrived() const;

    TZVTreeList* List() const { return m_list; }
    QDate SelectedDate() const;
    void SetSelectedDate(const QDate& date);

    void InitializeFrame() override;
    QString GetSettingsPrefix() const override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    void RefreshData() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    void RefreshList();
    void ReloadList();
    void UpdateButtons();
    void ToggleArrivedOfSelection();
    void CancelOrUncancel();
    void DeleteSelection();
    void OpenCasebook();
    void SendToModule();
    void RunDefaultAction();

protected:
    void DoDataRowChanged(TModuleID senderModuleId, int dataRowId) override;
    void DoDataRowSigned(TModuleID senderModuleId, int dataRowId) override;
    void DoDataRowAdded(TModuleID senderModuleId, int dataRowId) override;
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;

private:
    struct FilterLists {
        QList<int> unitIds;
        QList<int> userIds;
        QList<int> codeIds;
    };

    void BuildToolBar();
    void BuildSlidePanel();
    void BuildList();
    void FillFilterLists(const TRegItem* branch);
    void FillUnits();
    void FillTimeTypes();
    void FillUsers();
    // No value means there is nothing to ask for, as when a filter is switched on with nothing
    // checked; an empty list inside a value means that filter does not restrict.
    std::optional<FilterLists> GetFilterLists() const;
    // The day's records of the filters, by start.
    std::unique_ptr<DataSet> ReadReceptionList(const FilterLists& filters) const;
    // The group rows of the status order (Arrived, Not arrived, Cancelled); none in time order.
    QList<TZVTreeListRow*> PrepareColumnsAndGroups();
    TZVTreeListRow* AddGroupRow(const QString& text, bool expanded);
    void FillRow(TZVTreeListRow& item, const ReceptionRow& row);
    ReceptionOptions Options() const;
    QString ParticipantName(int unitId, const QVariant& userId, int resourceId);
    // The title the planner gives a plan item of the record's one patient.
    QString PatientCaption(const DataSet& record);
    TZVTreeListRow* SelectedRow() const;
    bool IsAppointmentRow(const TZVTreeListRow* row) const;
    // The checked appointment rows.
    QList<TZVTreeListRow*> CheckedRows() const;
    void ToggleArrived(const TZVTreeListRow& row);
    void SetCancelType(const TZVTreeListRow& row, int cancelType);
    void ShowPreview();

    IReceptionHost& m_host;
    std::unique_ptr<TZVPlannerSettings> m_settings;
    bool m_settingsLoaded = false;
    // The preview, the timer and the buttons are plain pointers because they sit in the frame's Qt
    // object tree, which deletes them.
    TfrmPreViewRich* m_preview;
    QTimer* m_reloadTimer;
    TZVTreeList* m_list;

    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnArrived;
    QToolButton* m_btnCancel;
    QToolButton* m_btnOpenCaseBook;
    QToolButton* m_btnMacro;
    QToolButton* m_btnDelete;

    QRadioButton* m_rdTime;
    QRadioButton* m_rdStatus;
    TZVDropDownMonthCalendar* m_calendar;
    QRadioButton* m_rdAllTiTy;
    QRadioButton* m_rdSelTiTy;
    QListWidget* m_timeTypes;
    QRadioButton* m_rdCurrUnit;
    QRadioButton* m_rdSelUnit;
    QListWidget* m_units;
    QRadioButton* m_rdAllUsers;
    QRadioButton* m_rdSelUser;
    QListWidget* m_users;
    QCheckBox* m_chOnlyPatApp;
};

} // namespace qor
