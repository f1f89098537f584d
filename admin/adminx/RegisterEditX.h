#pragma once

#include "AdminFormX.h"
#include "DataSetGridModel.h"

#include <QStyle>

class QAction;
class QPushButton;
class QTableView;
class QToolBar;

namespace qor {

class TRegisterGrid;

// A register of the server edited whole in one grid: loaded at once, edited locally, and
// saved by handing the changed rows back in one call, after which it is read again. "Save" is
// enabled from the first change after a load.
class TZVRegisterEditX : public TZVAdminFormX {
    Q_OBJECT
public:
    // Also sets the column captions once the load did not fail.
    void InitForm(const QString& ticket, const QString& facadeServer) override;
    // "Refresh": the register as the server has it; unsaved edits are dropped.
    void DoRefresh() override;
    // "Save": posts the cell being edited, saves the changed rows and reloads.
    void SaveExecute();

    QTableView& Grid() const;
    TDataSetGridModel& Model() const { return *m_model; }
    bool SaveEnabled() const;
    // Shows only the rows with a cell containing the text (any letter case); empty shows all.
    void SetFilter(const QString& text);

protected:
    TZVRegisterEditX(QWidget* parent, const char* name, QList<TRegisterColumn> columns);

    void StartOnServer() override { DoRefresh(); }
    virtual FacadeDataSet LoadRegister() = 0;
    virtual void SaveChangedRows(DataSet& rows) = 0;
    // The captions of the columns in their order.
    virtual QStringList Captions() const = 0;
    // Whole rows are selected, several at once, so that they are deleted together.
    void SelectRows();
    // Opening a cell editor enables "Save", which then stays enabled when the edit is cancelled.
    void SaveOnEditStart();
    // A load puts the cursor on the first row; moving it to another row then enables "Save".
    void SaveOnCursorMove();
    // Enter goes on to the next cell, also from an open cell editor.
    void EnterMovesToNextCell();

private:
    QAction* AddNavigatorButton(QStyle::StandardPixmap icon, const QString& hint, const char* name,
                                std::function<void()> command);
    void BuildNavigator();
    int RowsPerPage() const;
    // The rows the filter lets through, in grid order.
    QList<int> ShownRows() const;
    void AskFilter();
    void ApplyFilter();
    // Removes the selected rows, or the current one while none is selected.
    void DeleteSelected();
    int CurrentRow() const;

    TDataSetGridModel* m_model;
    TRegisterGrid* m_grid;
    QToolBar* m_navigator;
    QPushButton* m_save = nullptr;
    QString m_filter;
    bool m_cursorAtFirstRow = false;
};

} // namespace qor
