#pragma once

#include "DiagnoseChosenList.h"
#include "ModuleMessage.h"
#include "ZVNoteEditFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace qor {

class DataSet;
class Timer;
class TZVDiagnoseData;
class TZVTreeList;
class TfrmNotatInfo;

// The one frame in which diagnoses are recorded: in vsNew several diagnoses with their
// complements are collected in the chosen list and saved at once (a chronic diagnosis also
// registered as contact diagnosis becomes two rows); in vsEdit it holds one stored diagnosis.
// The left half picks register items: from the register tree, by search, or as complementary
// items of the focused chosen diagnosis.
class TfrmDiagnoseNew : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 2002;
    enum Page { ttSeek = 0, ttfolders = 1, ttLincs = 2 };

    explicit TfrmDiagnoseNew(QWidget* owner = nullptr);
    ~TfrmDiagnoseNew() override;

    void InitializeFrame() override;
    void Print() override {}
    bool Save() override;

    // Loads a stored diagnosis into the chosen list (the edit, and each copy in vsNew).
    void LoadDiagnoseRow(int dataRowID);
    // Takes the diagnoses the overview handed over (TZVDiagnoseData::CopyDataRowIDs); a second
    // new-diagnosis command while the frame is open runs it instead of opening another frame.
    void CopyPendingDiagnoses();

protected:
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    std::optional<NoteStripInput> NoteStrip() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZVDiagnoseData& Module() const;
    QWidget* CreatePickingHalf();
    QWidget* CreateChosenHalf();
    void ApplyParams();

    // The chosen list and its details.
    void ShowChosenDetails();
    void StoreDetails();
    void EnableDetails(bool enabled);
    void ShowRegisterName(int diaListID);
    void StoreControl(QObject* control);
    void edtmSinceExit();
    // The paper's height in the work space: the room left above a margin, at least the minimum.
    void FitBackPanel();
    // The full name of the focused item shows on the page that is active.
    void PlaceFullNameOnActivePage();
    // Focus entering the page control goes on to a filled complementary tree.
    void pgcDiagnoseEnter();
    void cbxMainClick();
    void cbxSecondaryClick();
    void cbxChronicClick();
    void cbxVisitClick();
    void btnRemoveClick();
    void ChosenFocusChanged();
    void SetVisitCaption(bool chronic);
    // Main and Secondary are offered only for a contact registration.
    void FollowVisit(bool visit);

    // Picking from the registers.
    void LoadRegisters();
    void LoadRegisterFolders();
    void ListTimerTimer();
    void UpdatePageState();
    void UpdateComplementButton(bool itemPicked);
    void LoadComplementLinks();
    void btnDiaSeekClick();
    void AddChosenDiagnose(bool asComplement);
    void ExpandFolder(TZVTreeList& tree, TZVTreeListRow& node);
    bool HasSearchHit() const;
    // Enter while Add is offered (a register item or a search hit focused) adds; the key is consumed.
    bool AddOnEnter(int& key);
    bool IsItemNode(const TZVTreeList& tree) const;
    void ShowFullName(const QString& name);

    // Writing.
    void SaveChosenDiagnose(TZVTreeListRow& diagnose, bool asChronic, ModuleMessage::TXMLDiagnoseList* list);
    bool ValidateChosen();
    bool ConfirmBirthYear();
    void SignStoredDiagnose();
    void btnSignClick();
    void btnSaveClick();

    int m_dataRowID = -1;
    bool m_signOnSave = false;
    bool m_focusComment = false;
    int m_startPage = 0;
    int m_preChosenListID = -1;
    bool m_fullTextDefault = false;
    int m_currentListID = 0;

    std::unique_ptr<DataSet> m_newDia;
    std::unique_ptr<DataSet> m_newCompDia;
    std::unique_ptr<DataSet> m_search;

    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    TfrmNotatInfo* m_strip;
    QWidget* m_pnlBack;
    QTabWidget* m_pgcDiagnose;
    QComboBox* m_cbDiagnoseLists;
    QLineEdit* m_edtDiaSeek;
    QPushButton* m_btnDiaSeek;
    QCheckBox* m_cbxFreeText;
    TZVTreeList* m_cxDiaSeek;
    TZVTreeList* m_cxtlDiaFolders;
    TZVTreeList* m_cxDiaLincs;
    QPlainTextEdit* m_memDiagnoseFullName;
    QPushButton* m_btnAdd;
    QPushButton* m_btnLink;
    QPushButton* m_btnRemove;
    TZVTreeList* m_cxtlChoosen;
    std::unique_ptr<TDiagnoseChosenList> m_chosen;
    QLabel* m_lblComment;
    QPlainTextEdit* m_memComment;
    QLineEdit* m_edtCode;
    QPlainTextEdit* m_memDiagnose;
    QCheckBox* m_cbxVisit;
    QCheckBox* m_cbxMain;
    QCheckBox* m_cbxSecondary;
    QCheckBox* m_cbxChronic;
    QLabel* m_lblSince;
    QLineEdit* m_edtmSince;
    QLabel* m_lblDiagnoseList;
    Timer* m_listTimer;
};

} // namespace qor
