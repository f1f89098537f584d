#pragma once

#include "DataSet.h"
#include "ZVSlideFrame.h"

#include <QString>
#include <memory>
#include <set>

class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace qor {

class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// The list overview of journal entries kept by other modules (the attestation and draft
// worklists): grouped by patient ("Name") or by date and patient, filtered by casebook type and
// patient; each entry previewed by its own module's preview frame, viewed or its casebook opened
// by command string. Only entries of casebook types with sign access are listed.
class TEntryWorklistFrame : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 12;
    enum TColumn {
        colDate = 0,
        colType = 1,
        colCasebook = 2,
        colSign = 3,
        colCreated = 4,
        colPerson = 5,
        colDataRowID = 6,
        colVersion = 7,
        colModuleID = 8,
        colPatientID = 9,
        colJournalTypeID = 10,
        colKey = 11
    };

    void InitializeFrame() override;
    void RefreshData() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    // View, Open casebook and the derived frame's buttons after the focused row.
    void UpdateToolBar();
    // The focused entry's preview by its module, or its patient's preview for a group row.
    void ShowPreview();

    TZVTreeList* List() const { return m_list; }
    TfrmPreViewRich* PatientPreview() const { return m_patientPreview; }
    // The preview frame of the focused entry's module; nullptr when none is shown.
    QWidget* EntryPreview() const { return m_entryPreview; }

protected:
    struct TWorklistSetup {
        QString caption;
        int helpContext = 0;
        TModuleID moduleId = TModuleID::miNone;
        QString personCaption; // column 5
        QString personField;   // the user data id column 5 names
        bool openRunsDefaultMacro = false;
    };
    TEntryWorklistFrame(const TWorklistSetup& setup, QWidget* owner, TZVBusDispatcher& bus);

    // The derived frame's own options on the slide panel: above the casebook type list, or
    // after the patient list.
    QWidget* OptionsPanel() const { return m_options; }
    void AddLeadingOption(QWidget* control);
    void AddTrailingOption(QWidget* control);
    // JournalTypeID, AccessType of the unit's casebook types; nullptr closes the frame.
    virtual std::unique_ptr<DataSet> FetchAccess() = 0;
    // The entries of the current choice; nullptr lists nothing.
    virtual std::unique_ptr<DataSet> FetchEntries() = 0;
    // Whether this load builds the casebook type list and its counts anew.
    virtual bool BeginsRebuild() = 0;
    // The derived frame's own conditions on a record besides casebook type and patient.
    virtual bool PassesOwnFilters(const Record&) const { return true; }
    virtual bool HasOwnFilters() const { return false; }
    // Each entry row as it is added, on a rebuild or not.
    virtual void EntryAdded(DataSet& entry, bool rebuild) {}
    // After every fill, a rebuild or not.
    virtual void ListFilled(bool rebuild) {}
    virtual void UpdateOwnButtons(const TZVTreeListRow* focused) {}

    // Fetches the list anew and fills the tree; the selection timer forgets its last row.
    void Reload();
    // "All" and the patients of the open casebooks, keeping the chosen patient.
    void RefillPatients();
    void DoPartyActivated(const TZVParty* party) override;

    TZVTreeListRow* Focused() const;
    QString Cell(const TZVTreeListRow* row, int column) const;
    bool IsEntryRow(const TZVTreeListRow* row) const;
    // Removes the row with its ancestors left without children; the index of the topmost row removed.
    int RemoveWithEmptiedAncestors(int index);
    // The row to focus once the row and its emptied ancestors are removed: a neighbour of the
    // topmost of them (the next one, the previous one for the last), none when it is the only row.
    TZVTreeListRow* RowAfterRemoving(TZVTreeListRow* row) const;
    // Focuses the row (none: no row); a row with children is expanded, and its first child is
    // focused instead when that has children too.
    void FocusRow(TZVTreeListRow* row);
    // Adds the item once, and sorts the list after "All" keeping the selection.
    static void AddItemOnce(QComboBox& combo, const QString& text, int id);
    static void SortAfterFirst(QComboBox& combo);
    QString ModuleCaption(int moduleId) const;
    TZVdaModule* ContainerModule(int moduleId) const;

    QComboBox* m_cmbJournalSelect;
    QComboBox* m_cmbPatientSelect;
    QLabel* m_lblPatientSelect;
    QRadioButton* m_rdoName;
    QRadioButton* m_rdoAscending;
    QRadioButton* m_rdoDescending;
    QToolButton* m_btnView;
    QToolButton* m_btnOpenJournal;

private:
    QWidget* BuildOptions();
    void SetupColumns(bool byName);
    void LoadList();
    void FillByName(DataSet& entries, bool rebuild);
    void FillByDate(DataSet& entries, bool rebuild);
    TZVTreeListRow* AddPatientGroup(TZVTreeListRow* parent, DataSet& entry, bool banded);
    TZVTreeListRow* AddGroupRow(TZVTreeListRow* parent, const QString& text, bool banded);
    void AddEntryRow(TZVTreeListRow& parent, DataSet& entry, bool byName, bool rebuild);
    void CountCasebookType(DataSet& entry);
    bool IsSignable(int journalTypeId) const;
    void InstallFilter(DataSet& entries) const;
    void View();
    void OpenCasebook();
    void ClearEntryPreview();

    TWorklistSetup m_setup;
    QWidget* m_options = nullptr;
    QVBoxLayout* m_optionsLayout = nullptr;
    int m_leadingCount = 0;
    int m_trailingCount = 0;
    TZVTreeList* m_list;
    TfrmPreViewRich* m_patientPreview;
    QWidget* m_entryPreview = nullptr;
    std::unique_ptr<DataSet> m_entries;
    std::set<int> m_signable;
    int m_groupBand = 0;
};

} // namespace qor
