#pragma once

#include "ZVSlideFrame.h"

#include <QDate>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TSignedProgramFile;
class TZVDropDownMonthCalendar;
class TZVTreeList;
class TZVTreeListRow;

// "School classes" of "My work": for one school and school year, a tree of the classes with
// their contact persons, class notes and pupils (loaded when a group is first expanded), filters
// in the slide panel, the pupil count, a preview of the focused row, and the commands on the
// focused or checked rows: class notes, the administration editor, the pupil's casebook opened,
// printed or sent, the pupil import, the reset of the change marks, the school activities.
class TfrmClassAdminOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121001;

    explicit TfrmClassAdminOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmClassAdminOverView() override;

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }

    // Rebuilds the classes and their groups; the groups of the class FocusClassId (of the first
    // class below 1) are loaded and the focus goes to the first non-group row.
    void LoadClassTree(int focusClassId);
    // Fills a group row's children once.
    void LoadGroupRows(TZVTreeListRow& groupRow);
    void FillSchoolsAndYears();
    void FillClassList(bool rebuild);
    void ReloadAll();
    void UpdatePupilCount();
    void UpdateToolButtons();
    void UpdatePreview();
    void RestoreFilterSettings();
    void SaveFilterSettings();

    // The tool bar's commands.
    void AddNote();
    void EditNote(TViewState viewState);
    void DeleteNote();
    void OpenAdmin();
    void OpenJournal();
    void PrintCasebook();
    void Import();
    void SendCaseBook();
    void ResetChanges();
    void OpenSchoolActivities();

    // TZVFrame
    void InitializeFrame() override;
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void HandleEscape(bool& handled) override;
    void Print() override;
    void RefreshData() override;
    bool CanCloseFrame() override;

private:
    void BuildToolBar();
    QWidget* BuildFilters();
    void SetUpColumns();
    void AddClassRow(const QString& name, int classId);
    void LoadNotes(TZVTreeListRow& group, int classId);
    void LoadContacts(TZVTreeListRow& group, int classId);
    void LoadPupils(TZVTreeListRow& group, int classId);
    void LoadGroupsAfter(int index);
    void TakeChosenIds(bool withClass);
    void FreeTemporaryFiles();
    // Empties the preview, its head image too.
    void ClearPreview();
    void RunNoteCommand(TModuleCommand command, TViewState viewState);
    TZVTreeListRow* FocusedRow() const;
    int ChosenId(const QComboBox& list) const;
    bool SchoolAndYearChosen() const;
    QDate ViewDate() const;
    int GenderIndex() const;

    QToolButton* m_btnAvbryt = nullptr;
    QToolButton* m_btnAddNotes = nullptr;
    QToolButton* m_btnEditNote = nullptr;
    QToolButton* m_btnView = nullptr;
    QToolButton* m_btnDeleteNote = nullptr;
    QToolButton* m_btnNew = nullptr;
    QToolButton* m_btnOpenJournal = nullptr;
    QToolButton* m_btnPrintCasebook = nullptr;
    QToolButton* m_btnImport = nullptr;
    QToolButton* m_btnSendCaseBook = nullptr;
    QToolButton* m_btnSettings = nullptr;
    QToolButton* m_btnResetChanges = nullptr;
    QToolButton* m_btnSchoolNote = nullptr;
    TZVTreeList* m_treeList = nullptr;
    TfrmPreViewRich* m_preview = nullptr;
    QComboBox* m_cboSchool = nullptr;
    QComboBox* m_cboSchoolYear = nullptr;
    QComboBox* m_cboClass = nullptr;
    QRadioButton* m_rdoAll = nullptr;
    QRadioButton* m_rdoGirls = nullptr;
    QRadioButton* m_rdoBoys = nullptr;
    QRadioButton* m_btnName = nullptr;
    QRadioButton* m_btnBirthdate = nullptr;
    QRadioButton* m_btnGrade = nullptr;
    TZVDropDownMonthCalendar* m_ddSelectDate = nullptr;
    QCheckBox* m_chkNew = nullptr;
    QLabel* m_lblNUmberOfPupils = nullptr;

    // The ids of the last tree load or pupil count; 0 when not chosen.
    int m_schoolId = 0;
    int m_schoolYearId = 0;
    int m_classId = 0;
    std::unique_ptr<TSignedProgramFile> m_importProgram;
    std::unique_ptr<TSignedProgramFile> m_printoutLibrary;
};

} // namespace qor
