#pragma once

#include "LabEntries.h"
#include "LabFacade.h"
#include "OrderCatalog.h"
#include "ResultGroups.h"
#include "ZVToolFrame.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVDropDownMonthCalendar;
class TZVLabData;

// "New lab result" / "Edit lab result": the results of one laboratory reply entered by hand,
// with or without the order they answer: the laboratory, LID, priority, reply status and
// comment, the groups (samples) and their lines (analyses) with value, unit, range,
// pathological mark, status, comment and text, the referrer, anamnesis and observer's comment;
// lines are added from the laboratory's catalogue. Saves through the Lab facade and signs.
class TfrmLabResultEdit : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4009;

    explicit TfrmLabResultEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmLabResultEdit() override;

    void InitializeFrame() override;
    bool Save() override;
    void Print() override {}
    bool MarkModified() override;
    void ClearModified() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

    int DataRowID() const { return m_dataRowId; }
    TResultGroups& Groups() { return m_groups; }
    // Adds the catalogue's analysis at that position of Analyses as a line.
    void AddAnalysis(int position);
    // Focuses a group (line -1) or one of its lines in the tree and shows it in the editors.
    void Focus(int group, int line);
    void RemoveFocused();

private:
    TZVLabData& Module() const;
    void BuildHead();
    void BuildEditors();
    // The entries of that laboratory, of every one for -1; closeWhenNone closes the frame when
    // none is offered.
    bool FillLabs(int addressId, bool closeWhenNone);
    void LoadCatalog(int catId);
    void ShowAnalyses();
    void FillReferrers();
    void SelectReferrer(int userDataId);
    // The laboratory of a stored row: its catalogue entries, or its name alone when it offers none.
    void ShowLaboratory(DataSet& labAddress);
    void LoadResult();
    void LoadFromOrder(int orderId);
    void ShowTree();
    void ShowNode();
    void StoreEditor();
    void UpdateToolBar();
    void Sign();
    TSampleOrderRec* FocusedGroup();
    TAnaOrderRec* FocusedLine();

    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QToolButton* m_btnAddAna;
    QToolButton* m_btnRemoveAna;
    QComboBox* m_cmbLab;
    QLineEdit* m_edtLID;
    QPlainTextEdit* m_memComment;
    QComboBox* m_cmbStatus;
    QComboBox* m_cmbPriority;
    QComboBox* m_cmbReferredBy;
    QPlainTextEdit* m_memAnamnes;
    QPlainTextEdit* m_memObsComment;
    QLineEdit* m_edtFind;
    QTableWidget* m_dbgAnalysis;
    QTreeWidget* m_cxTlSample;
    QTabWidget* m_pgcSample;
    QLineEdit* m_edtAnaResult;
    QLineEdit* m_edtAnaUnit;
    QLineEdit* m_edtAnaRange;
    QComboBox* m_cmbPathological;
    QComboBox* m_cmbAnaStatus;
    QPlainTextEdit* m_memAnaComm;
    QPlainTextEdit* m_memTextResult;
    QComboBox* m_cxCmbSpecimen;
    QComboBox* m_cxCmbLocation;
    TZVDropDownMonthCalendar* m_ddcSampleDate;
    QLineEdit* m_tpSpec;
    TZVDropDownMonthCalendar* m_ddcRepoDate;
    QLineEdit* m_tpRepo;
    QPlainTextEdit* m_memGroupComm;

    QList<TLabAndCatalog> m_entries;
    TLabOrderCatalog m_catalog;
    FacadeDataSet m_labs;
    LabFacade::ResultSet m_result;
    TResultGroups m_groups;
    QList<int> m_shownAnalyses;
    int m_focusedGroup = -1;
    int m_focusedLine = -1;
    int m_dataRowId = -1;
    int m_version = -1;
    int m_orderId = -1;
    int m_addressId = -1;
    int m_rememberedAddressId = 0;
    int m_rememberedCatId = 0;
    bool m_signRequested = false;
};

// Installs the result editor as the lab module's full result frame; true once installed.
bool RegisterLabResultFrames();

} // namespace qor
