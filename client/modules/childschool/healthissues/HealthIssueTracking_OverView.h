#pragma once

#include "ZVSlideFrame.h"

#include <memory>

class QComboBox;
class QLabel;
class QRadioButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVTreeList;
struct TTrackingFilter;

// The unit's tracked health issues in "My work": narrowed by register and issue and, when the unit
// has schools, by school year, school and class (remembered as the defaults for the next opening);
// sorted by date, name, person id or class; the count of rows; preview, print (the list, or a card
// per checked row), sign, view an issue in its casebook or open the patient's casebook. Without
// schools the list opens with every tracked issue; with schools it stays empty until a school year
// and a school are chosen.
class TfrmHealthIssueTrackingOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 22001;
    enum Column {
        colDate,
        colPersonID,
        colClass,
        colName,
        colRegister,
        colIssue,
        colDebut,
        colInit,
        colSign,
        colVersion,
        colComment,
        colJournalTypeID,
        colPatientID,
        colDataRowID,
        kColumnCount = 17
    };

    explicit TfrmHealthIssueTrackingOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmHealthIssueTrackingOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    bool SchoolMode() const { return m_schoolMode; }
    TZVTreeList& TreeList() const { return *m_list; }
    QComboBox& SchoolYears() const { return *m_schoolYears; }
    QComboBox& Schools() const { return *m_schools; }
    QComboBox& Classes() const { return *m_classes; }
    QComboBox& Registers() const { return *m_registers; }
    QComboBox& Issues() const { return *m_issues; }
    QLabel& Count() const { return *m_count; }
    // The sort buttons: date descending, date ascending, name, person id, class.
    QRadioButton& SortButton(int index) const { return *m_sort[index]; }

    // What the list shows now.
    TTrackingFilter Filter() const;

    void SchoolYearChanged();
    void SchoolChanged();
    void ClassChanged();
    void RegisterChanged();
    void btnViewClick();
    void btnOpenClick();
    void btnSignClick();
    // Writes the school year, school and class chosen as the defaults, once.
    void StoreDefaults();

    // Health issue rows changed: the list is filled again; other modules' are not its business.
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;

protected:
    void DoWorkForChanged(const TZVParty* party) override;

private:
    enum Sort { sortDescending, sortAscending, sortName, sortPersonID, sortClass, kSortCount };
    QWidget* CreateOptions();
    void SetupColumns();
    void FillSchoolBoxes();
    void FillRegisters();
    void LoadIssues();
    void RestoreDefaults();
    void Fill();
    void AddLine(const DataSet& row);
    QString Order() const;
    void Reload(TModuleID sender);
    void UpdateButtons();
    void ShowPreview();
    int SelectedRowID() const;
    int SelectedNumber(int column) const;

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    std::unique_ptr<DataSet> m_schoolRows;
    bool m_schoolMode = false;
    bool m_initializing = false;
    bool m_defaultsStored = false;
    int m_schoolYearId = 0;
    int m_schoolId = 0;
    int m_classId = 0;
    QWidget* m_schoolBox;
    QComboBox* m_schoolYears;
    QComboBox* m_schools;
    QComboBox* m_classes;
    QComboBox* m_registers;
    QComboBox* m_issues;
    QRadioButton* m_sort[kSortCount];
    QLabel* m_count;
};

} // namespace qor
