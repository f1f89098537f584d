#pragma once

#include "CardReadRules.h"
#include "PatientAttributesXML.h"
#include "ZVSlideFrame.h"

#include <array>

class QMimeData;
class QToolButton;

namespace qor {

class TZVDropDownMonthCalendar;
class TZVTreeList;
class TZVTreeListRow;

// "CardReader Dk": the unit's health-card reads of the chosen day, grouped by state ("Waiting",
// "Patient not found", "Handled", "Booked", "Arrived"). "Handle" marks a matched read done,
// "&Book" asks the planner for an appointment, "Add patient" and "Edit patient" register or
// update the patient from the card, "Open casebook" opens the patient's casebook and "&Delete"
// removes a read. Which groups start expanded is a setting; expanding and collapsing is kept
// while the frame is open.
class TfrmCardReaderOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colCRID,
        colUnitID,
        colEmpty,
        colPatientID,
        colPatient,
        colArrived,
        colHandledBy,
        colHandledByName,
        colBooked,
        kColumnCount
    };

    explicit TfrmCardReaderOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadUserSettings(TRegItem& item) override;
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override;
    bool CanCopy(bool& decided) override;
    // The selected read's "ClipBoardCopy" document on the clipboard.
    void CopyRows() override;

    TZVTreeList* List() const { return m_list; }
    TZVDropDownMonthCalendar* DateBox() const { return m_ddcalSelectedDate; }
    bool GroupExpanded(TCardReadGroup group) const { return m_expanded[int(group)]; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void Reload();
    void AddRead(std::array<TZVTreeListRow*, kCardReadGroupCount>& groups, class DataSet& reads);
    void UpdateToolBar();
    int SelectedCRID() const;
    TCardReadState SelectedState() const;
    ModuleDataExchange::TXMLQorModuleDataExchange Request(const QString& type) const;
    PatientAttributes::TXMLPatientAttributes PatientDocument() const;
    // What dragging the selected read onto a planner carries; nullptr for a group row.
    QMimeData* ReadDragData() const;

    void HandleRead();
    void BookRead();
    void OpenCasebook();
    void AddPatient();
    void EditPatient();
    void DeleteRead();

    TZVTreeList* m_list;
    TZVDropDownMonthCalendar* m_ddcalSelectedDate;
    std::array<bool, kCardReadGroupCount> m_expanded{};
    QToolButton* m_btnDelete;
    QToolButton* m_btnBook;
    QToolButton* m_btnHandle;
    QToolButton* m_btnOpenCasebook;
    QToolButton* m_btnEditPatient;
    QToolButton* m_btnAddPatient;
};

} // namespace qor
