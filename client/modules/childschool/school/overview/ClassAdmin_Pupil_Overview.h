#pragma once

#include "ZVSlideFrame.h"

#include <memory>

class QRadioButton;
class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TSignedProgramFile;
class TZVTreeList;

// "School attendance" of a casebook: the open patient's school attendances under "Current",
// "Future" and "Previous", a preview of the focused one, and the patient's casebook sent or
// printed.
class TfrmPupilOverview : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121003;
    enum Column { colFrom, colTo, colClass, colGrade, colSchool, colCity, colComment, colSaid, colCurrent, kColumnCount };

    explicit TfrmPupilOverview(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPupilOverview() override;

    TZVTreeList& TreeList() const { return *m_treeList; }

    void LoadAttendances();
    void ReloadAttendances();
    void UpdateToolBar();
    void UpdatePreview();
    void OpenView();
    void SendCaseBook();
    void PrintCaseBook();

    // TZVFrame
    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void BuildControls();
    int FocusedSaid() const; // -1 when none

    QToolButton* m_btnNew = nullptr;
    QToolButton* m_btnEdit = nullptr;
    QToolButton* m_btnView = nullptr;
    QToolButton* m_btnSign = nullptr;
    QToolButton* m_btnDelete = nullptr;
    QToolButton* m_btnExport = nullptr;
    QToolButton* m_btnPrintCaseBook = nullptr;
    QRadioButton* m_btnDateAsc = nullptr;
    QRadioButton* m_btnDateDesc = nullptr;
    TZVTreeList* m_treeList = nullptr;
    TfrmPreViewRich* m_preview = nullptr;
};

} // namespace qor
