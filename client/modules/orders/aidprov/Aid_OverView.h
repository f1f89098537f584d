/*
 * Declares the overview frame for a patient's aid and provision sets. The frame base calls the
 * overrides for loading, printing and data row events, and these lead to the private build and
 * update methods. The column enum ties them together, since row keys are kept in the tree's cells
 * and not in a separate list.
 */
#pragma once

#include "ZVSlideFrame.h"

class QComboBox;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVAidData;
class TZVTreeList;
class TZVTreeListRow;

// The patient's aid and provision sets, one line per article, under "Current aid", "Previous aid
// (Older than 1 year)", "Current provisions" and "Previous provisions (Older than 1 year)"; new,
// edit, view, copy into a new set, sign, delete, print the list, the patient's prescription page.
class TfrmAidOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 28000;
    // The order matters: from colDataRowID on, columns are hidden keys, and kColumnCount must stay
    // last because it sizes the tree.
    enum TColumn {
        colDate,
        colName,
        colCharacteristic,
        colSize,
        colRegister,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colRegType,
        colSortOrder,
        colRegisterKey,
        kColumnCount
    };
    // Used as positions in BuildList's list of group rows.
    enum TGroup { grCurrentAid, grPreviousAid, grCurrentProvisions, grPreviousProvisions };

    explicit TfrmAidOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    // Defined in the source file, where DataSet is a complete type, as the unique_ptr member needs
    // for deletion.
    ~TfrmAidOverView() override;

    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void DoDataRowChanged(TModuleID moduleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID moduleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID moduleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

    TZVTreeList& List() const { return *m_list; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }

    void SignSelection();
    void DeleteSelection();
    void CopySelection();

private:
    TZVAidData& Module() const;
    void BuildToolBar();
    QWidget* BuildOptions();
    void SetupColumns();
    void BuildList();
    void Refresh();
    void UpdateButtons();
    void UpdatePreview();
    QString RegisterName(const DataSet& line);
    // Pass hasChecked as it was before the first call, because a successful call unchecks the rows
    // it takes.
    bool CollectCopies(const QString& regType, bool hasChecked);
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& params = QString());
    const TZVTreeListRow* FocusedRow() const;

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QRadioButton* m_descending = nullptr;
    QRadioButton* m_ascending = nullptr;
    QComboBox* m_printouts = nullptr;
    QToolButton* m_btnCopy = nullptr;
    // Register table, null until RegisterName first needs it.
    std::unique_ptr<DataSet> m_registers;
    // Id of the set last sent to the preview; -1 forces the next rendering.
    int m_previewRowId = -1;
};

} // namespace qor
