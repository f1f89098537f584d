#pragma once

#include "AdminFormX.h"

class QAction;
class QTableWidget;

namespace qor {
class DataSet;
}

namespace qor {

// The planner codes, active ones or (ShowDeleted) inactive ones: colour, name and description,
// edited one by one in "Time code". Deleting a code the server keeps makes it inactive instead.
// Started by its node with the argument ShowDeleted; its command "NewCode" adds a code.
class TPlannerCodeList : public TZVAdminFormX, public IAdminViewCommands {
    Q_OBJECT
public:
    explicit TPlannerCodeList(QWidget* parent);

    // Every call stores the arguments and reloads.
    void InitForm(const QString& ticket, const QString& facadeServer, bool showDeleted);
    void InitForm(const QString& ticket, const QString& facadeServer) override;
    void InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments) override;
    bool Invoke(const QString& method) override;
    void DoRefresh() override;
    // "Time code" on a new active code (silver, 15 minutes); OK saves it and reloads.
    void NewCode();
    // "Properties": edits the selected code in "Time code".
    void EditCode();
    // "Delete": in the active list, deletes the selected code after a question.
    void DeleteCode();

    QTableWidget& Grid() const { return *m_grid; }
    // The code of the selected row; 0 for none.
    int SelectedCodeID() const;

protected:
    void StartOnServer() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectRowAt(const QPoint& position);
    void AppendRow(const DataSet& code);

    bool m_showDeleted = false;
    int m_selectedRow = 0;
    QTableWidget* m_grid;
    QAction* m_delete;
    QAction* m_properties;
};

} // namespace qor
