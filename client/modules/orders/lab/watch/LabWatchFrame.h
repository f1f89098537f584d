#pragma once

#include "FacadeSession.h"
#include "LabWatchRules.h"
#include "ZVSlideFrame.h"

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVParamList;
class TZVTreeList;
class TZVTreeListRow;
class TfrmDataRowPreViewRich;

// What the two lab tracking lists of the user's container share: the unit's lab rows of a
// facade read in a checkable tree of group rows, the "Selection" filters kept over reloads, the
// sort order, the preview of the selected row, View, Edit, Sign, Open casebook and the data-row
// links. A list reads the facade again only when its reload flag is set.
class TLabWatchFrame : public TZVSlideFrame {
    Q_OBJECT

public:
    // Where a list keeps the columns the common part fills.
    struct TColumns {
        int count;
        int priority;
        int laboratory;
        int patient;
        int init;
        int sign;
        int dataRowId; // then JournalTypeID, PatientID and Version
    };
    static constexpr int kUrgentImage = 2;

    ~TLabWatchFrame() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override {}
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TZVTreeList* TreeList() const { return m_list; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    bool ReloadPending() const { return m_reload; }
    // The selected row's data row id, -1 for a group row or none.
    int SelectedDataRowID() const;
    // "Date descending" checked, else "Date ascending".
    bool Descending() const;
    void SetDescending(bool descending);

protected:
    TLabWatchFrame(const QString& caption, int helpContext, const TColumns& columns, QWidget* owner, TZVBusDispatcher& bus);

    // The list's recordset from the facade.
    virtual std::unique_ptr<DataSet> Load(const FacadeSession& session) = 0;
    // The rows of the filtered, current working dataset under the list's group rows.
    virtual void AddRows(DataSet& rows) = 0;
    // The Edit command's parameters beyond the common ones.
    virtual void AddEditParams(TZVParamList&) {}
    // Conditions beyond the filter combo boxes.
    virtual bool OnlyPathological() const { return false; }

    using TFilterText = std::function<QString(const DataSet& row)>;
    // A filter combo box in the "Selection" panel, filled at each load with each id of the field
    // once, shown as the text of the first row holding it; its conditions join in the order the
    // boxes were added.
    QComboBox* AddFilter(const QString& name, const QString& caption, const QString& idField, TFilterText textOf);
    // "Laboratory:" and "Casebook:".
    void AddLaboratoryAndCasebookFilters();
    // The name of the user whose user id, or user data id, the field holds.
    static TFilterText UserOfUserID(const QString& field);
    static TFilterText UserOfDataID(const QString& field);
    QGroupBox* SelectionPanel() const { return m_selection; }
    QToolButton* AddButton(const QString& name, const QString& caption, int tag, std::function<void()> action);
    void SetReload() { m_reload = true; }
    // While idle: fill (reading the facade when the reload flag is set), focus the list, update
    // the buttons.
    void Refresh();

    // A bold top-level group row in the colour schema's band colour.
    TZVTreeListRow* AddGroupRow(const QString& caption, int bandIndex);
    // The priority image, laboratory, patient, owner's initials, signing state and hidden ids of
    // the working dataset's current row.
    TZVTreeListRow* AddDataRow(TZVTreeListRow& group, const QString& firstCell, const QString& laboratory);
    // The data rows to act on: the checked ones, else the selected one.
    QList<TZVTreeListRow*> RowsToHandle() const;
    QString Cell(const TZVTreeListRow* row, int column) const;
    const TColumns& Columns() const { return m_columns; }
    // The checked rows (else the selected one) whose ids are above 0, each handled; then refresh.
    void HandleRows(const std::function<void(int dataRowId, int version)>& handle);

    // A changed or deleted lab row the list shows reloads it.
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;

    bool IsRowListed(int dataRowId) const;
    FacadeSession Session() const;

private:
    struct TFilter {
        QComboBox* box;
        QString idField;
        TFilterText textOf;
    };

    void SetupColumns();
    QWidget* BuildOptions();
    void Fill();
    void LoadRows();
    void FillFilters();
    void Reselect(int dataRowId, int index);
    void ShowPreview();
    void UpdateButtons();
    void OpenRow(TModuleCommand command);
    void OpenCasebook();
    void SignRows();

    TColumns m_columns;
    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QGroupBox* m_selection;
    QRadioButton* m_rbDesc;
    QRadioButton* m_rbAsc;
    QPushButton* m_buttonUpdate;
    QList<TFilter> m_filters;
    std::unique_ptr<DataSet> m_rows;
    bool m_reload = true;
};

} // namespace qor
