#pragma once

#include "ZVSlideFrame.h"

#include <QDateTime>

class QComboBox;
class QPushButton;
class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TZVDropDownMonthCalendar;
class TZVTreeList;
class TZVTreeListRow;

// "My work": the children registered at a centre on a date, all or those of one responsible,
// born within a range, grouped by centre, with the preview of the focused registration. The
// choices take effect with "Update" (or a refresh); New, Edit, View and Delete of registrations,
// the child's casebook, "Send casebook...", the centre list printout and "Change Responsibles".
class TfrmChildCareOverViewUser : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 123001;
    enum Column {
        colCodeNumber,
        colName,
        colEmpty,
        colResponsible,
        colComment,
        colStart,
        colEnd,
        colItemID,
        colVersion,
        colPatientID,
        kColumnCount
    };

    explicit TfrmChildCareOverViewUser(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    QComboBox& Centres() const { return *m_cbSelectUnit; }
    QComboBox& Responsibles() const { return *m_cbSelectCareliable; }
    TZVDropDownMonthCalendar& ListDateEdit() const { return *m_ddSelectDate; }
    TZVDropDownMonthCalendar& FromBirthDate() const { return *m_ddFromBirthDate; }
    TZVDropDownMonthCalendar& ToBirthDate() const { return *m_ddToBirthDate; }
    QPushButton& UpdateButton() const { return *m_buttonUpdate; }
    QToolButton& ToolButton(const QString& name) const;
    int CentreID() const { return m_centreId; }
    int ResponsibleID() const { return m_responsibleId; }

    // Whether the facade answered.
    bool LoadList();
    void Refresh();
    void OpenSelected(TViewState viewState);
    void DeleteRegistrations();
    void OpenCasebook();
    void SendCasebook();
    // The checked children's casebooks, else the focused child's, through the installed
    // child care printout.
    void PrintCasebooks();
    void ChangeResponsibles();
    void ShowPreview();
    // Writes the chosen centre and responsible, then closes.
    void CloseOverview();
    // The key of the focused registration; empty for none or a group row.
    QString FocusedKey() const;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void BuildControls();
    void FillCentres();
    void CentreChosen(bool reload);
    void FillResponsibles();
    void ResponsibleChosen(bool reload);
    void DateChanged();
    void UpdateToolBar();
    TZVTreeListRow* FocusedRow() const;
    QList<const TZVTreeListRow*> CheckedRows() const;
    void FocusFirstRegistration();

    QDateTime m_listDate;
    int m_centreId = 0;
    int m_responsibleId = 0;
    QComboBox* m_cbSelectUnit;
    QComboBox* m_cbSelectCareliable;
    TZVDropDownMonthCalendar* m_ddSelectDate;
    TZVDropDownMonthCalendar* m_ddFromBirthDate;
    TZVDropDownMonthCalendar* m_ddToBirthDate;
    QPushButton* m_buttonUpdate;
    TZVTreeList* m_treeList;
    TfrmPreViewRich* m_preview;
};

} // namespace qor
