#pragma once

#include "FormCancelDrug.h"
#include "PartyToolBars.h"
#include "ZVSlideFrame.h"

#include <functional>

class QComboBox;
class QDateTime;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
struct FacadeSession;
class TZVMedicationModule;
class TfrmDataRowPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// What the three editions' medication overviews share: the list of prescription rows with its
// preview, the module commands run from the list, the row links and the refills after a data
// row of the patient changed.
class TfrmMedicationOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    void RefreshData() override;
    // The inherited links and one per row to act on.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TZVTreeList* List() const { return m_list; }

protected:
    // idColumn and journalTypeColumn: the list's hidden DataRowID and JournalTypeID columns.
    TfrmMedicationOverView(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, int idColumn, int journalTypeColumn);

    // Fills the list again and brings the preview and the buttons up to date.
    virtual void Refill() = 0;
    virtual void UpdateButtons() = 0;
    virtual void UpdatePreview() = 0;

    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

    // Opens the frame's module with that command and view state on the data row.
    void Run(TModuleCommand command, TViewState viewState, int dataRowId, const QString& params = QString());
    // The focused row; nullptr for none.
    const TZVTreeListRow* FocusedRow() const;
    // The checked data rows, else the focused one when it has a DataRowID.
    QList<const TZVTreeListRow*> RowsToActOn() const;
    // The tool bar state of the focused row by the party's rights: editable when the row is of
    // the party's journal type.
    OverviewToolBarState FocusedRowToolBarState() const;
    // New, Edit, View, Sign and Delete as the state has them.
    void ApplySharedButtons(const OverviewToolBarState& state);
    // The button as the state has that tag; unchanged where the state leaves it out.
    static void ApplyToolBarTag(QToolButton& button, const OverviewToolBarState& state, int tag);
    // After a refill: the row of that data row id again, else the row at that index (the last
    // one past the end).
    void ReselectRow(int dataRowId, int index);
    // The date column as wide as its widest date at any depth, the other columns fitted after it.
    void FitDateColumn(int column);
    // Marks the first of the loaded rows deleted and stores them with store; false when none was loaded.
    static bool DeleteLoadedRow(DataSet& rows, const std::function<void()>& store);

    // "New", "Edit" and "View" on the tool bar.
    void AddOpenButtons();
    // The captions of the row buttons that differ between the editions.
    struct TRowButtonCaptions {
        QString doseChange;
        QString discontinue;
        QString graph;
        QString remove;
    };
    // Change dosage, Discontinue, Graph, "Si&gn" and Delete on the tool bar.
    void AddRowButtons(const TRowButtonCaptions& captions);
    // New opens the module on a new row; Edit, View and Change dosage on the focused data row,
    // none without one. A click or key on the list updates the buttons, Enter and a double click
    // view the row, the preview follows the selection while it is open.
    void ConnectOpenCommands();

    // The object names of the options' widgets; printoutsFirst puts "Printouts" above "Sort order".
    struct TOptionNames {
        QString descending;
        QString ascending;
        QString printouts;
        bool printoutsFirst = false;
    };
    // The options panel: "Sort order" (date descending, the default, or ascending; a click
    // refills) and "Printouts" (all or current prescriptions, the reports of those names).
    QWidget* BuildSortAndPrintouts(const TOptionNames& names, const QString& allReport, const QString& currentReport);
    bool SortAscending() const;
    // The report name of the chosen printout.
    QString ChosenPrintout() const;

    TZVTreeList* const m_list;
    TfrmDataRowPreViewRich* const m_preview;
    QToolButton* m_btnNew = nullptr;
    QToolButton* m_btnEdit = nullptr;
    QToolButton* m_btnView = nullptr;
    QToolButton* m_btnDoseCh = nullptr;
    QToolButton* m_btnDiscont = nullptr;
    QToolButton* m_btnGraph = nullptr;
    QToolButton* m_btnSign = nullptr;
    QToolButton* m_btnDelete = nullptr;

private:
    const TModuleID m_moduleId;
    const int m_idColumn;
    const int m_journalTypeColumn;
    QRadioButton* m_sortAscending = nullptr;
    QComboBox* m_printouts = nullptr;
};

// The Swedish and Danish overviews: the medication rows and below them "Prescription forms",
// whose lines load when the group first opens. Checked rows (else the focused one) are signed,
// deleted or copied for a new form; the focused row is discontinued with a comment.
class TfrmMedicationFormsOverView : public TfrmMedicationOverView {
    Q_OBJECT

public:
    // The row kinds of the kind column.
    static inline const QString kCurrentKind = QStringLiteral("A");
    static inline const QString kFormLineKind = QStringLiteral("F");
    static inline const QString kFormsGroupKind = QStringLiteral("G");

    void InitializeFrame() override;

    // The DataRowID of the focused row; -1 for none or a group row.
    int SelectedRowID() const;
    // The "Prescription forms" group row.
    TZVTreeListRow* FormsGroup() const;
    // Opens "Prescription forms", loading its lines the first time.
    void OpenForms();

    void SignRows();
    void DeleteRows();
    void DiscontinueSelected();
    void NewFormCopy();

protected:
    // The list columns the shared parts read; name, dosage, from and comment are what the
    // discontinue dialog shows.
    struct TFormColumns {
        int id;
        int journalType;
        int kind;
        int version;
        int sortOrder;
        int date;
        int name;
        int dosage;
        int from;
        int comment;
    };
    TfrmMedicationFormsOverView(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const TFormColumns& columns);

    // "New", "Edit", "View", "New form/Copy", then the row buttons.
    void AddFormButtons(const TRowButtonCaptions& captions);
    // The open commands and the row buttons; Graph runs graphCommand when a data row is focused.
    // Opening the forms group loads its lines.
    void ConnectFormCommands(const QString& graphCommand);

    // The frame's data module; qor::Exception when it is none of the prescription modules.
    TZVMedicationModule& MedicationModule() const;
    // Adds the group rows and the medication rows; answers the forms group row.
    virtual TZVTreeListRow& FillMedications() = 0;
    virtual void LoadFormLines(TZVTreeListRow& group) = 0;
    virtual void LoadPreview(int dataRowId) = 0;
    // Deletes the data row on the server; false when the server no longer has it.
    virtual bool DeleteDataRow(const FacadeSession& session, int dataRowId) = 0;
    virtual void Discontinue(const FacadeSession& session, int dataRowId, int version, int careLiable, const QDateTime& dataDate,
                             const QString& comment) = 0;
    // Whether the focused data row may be discontinued; any by default.
    virtual bool MayDiscontinue(const TZVTreeListRow& row) const;
    // The edition of the discontinue dialog; the Swedish one by default.
    virtual TCancelDrugEdition CancelDrugEdition() const { return TCancelDrugEdition::Swedish(); }

    void Refill() override;
    void UpdatePreview() override;
    // Loads the preview of the focused row again.
    void ReloadPreview();

    QToolButton* m_btnNewForm = nullptr;

private:
    // Fills the list again, keeping the selection and an open forms group.
    void FillList();

    const TFormColumns m_columns;
    int m_previewRowId = -1;
};

} // namespace qor
