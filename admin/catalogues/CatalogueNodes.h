#pragma once

#include "AdminFacades.h"
#include "DataSet.h"
#include "DialogService.h"
#include "FacadeOp.h"
#include "QorAdminUtils.h"

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace qor {

class DataSet;
class TFormRegExport;
class TRemoteFacade;
class TZVCatalogueRootItem;

// A multi-line text as one line of a column: every line break (CR LF, CR or LF) one blank.
QString ReplaceLineBreaks(QString text);

// A command of a node's menu with the object name the tests and the console find it by.
QAction* AddMenuAction(QMenu& menu, const QString& caption, const char* objectName);

// The "Export" command (object name "miExport") of a row menu: the export dialog on the node's
// server runs the export of the one catalogue row the menu was opened on, by the row's id.
QAction* AddRowExport(QMenu& rowMenu, TZVScopeItem& node, const std::function<void(TFormRegExport& form, int id)>& runExport);

// A node's "Export" of chosen rows: a picker of every row of the node (caption and label given),
// then the export of the chosen rows' ids, in list order, on the node's server. Nothing chosen
// exports nothing.
void ExportChosenRows(TZVCatalogueRootItem& node, const QString& caption, const QString& label,
                      void (TFormRegExport::*exportIds)(const QList<int>& ids));

// A register node's state in its parent's list: "Active" or "Inactive" and the register image.
void ShowRegisterState(TScopeItem& node, bool active);

// The node's parent, which a node refreshes after a change to itself.
TZVScopeItem& ParentNode(const TZVScopeItem& node);

// The recordset with a new row appended, or with its first row in edit state.
FacadeDataSet RowToEdit(FacadeDataSet rows, bool isNew);

// The entries of a folder of a register with folders: an entry whose Folder is true as the child
// node addFolder makes for its id, any other as a row with its id; each shows Name, then Code and
// the one-line Description.
void AddFolderEntries(TZVScopeItem& node, DataSet& entries, const QString& idField,
                      const std::function<TScopeItem&(int id)>& addFolder);

// Deletes the one row of the recordset and sends it; false when there was not exactly one.
template <typename R>
bool DeleteOnlyRow(const TRemoteFacade& remote, const QString& ticket, const FacadeDataSet& rows,
                   const FacadeOp<R(FacadeDelta)>& update)
{
    if (rows->RecordCount() != 1)
        return false;
    rows->First();
    rows->Delete();
    remote.Call(ticket, update, FacadeDelta(*rows));
    return true;
}

// What a catalogue node shows and how it reads, edits and deletes its rows. A catalogue is one
// such description; its nodes are TZVCatalogueRootItem.
struct TCatalogueKind {
    QList<TResultColumn> columns;
    int rowImage = 0;
    QString keyField;         // "TermID"
    QString captionField;     // "TermName"
    QStringList columnFields; // the further columns, in order; a flag shows as "Yes" or "No"
    // The image of a row where it depends on the row (an inactive register); unset: rowImage.
    std::function<int(DataSet& row)> imageOf = {};
    // The caption and further columns where they are made from the row; unset: captionField and
    // columnFields.
    std::function<QStringList(DataSet& row)> textsOf = {};
    // The rows of a node, read with the node's key.
    std::function<FacadeDataSet(const TRemoteFacade& facade, const QString& ticket, int key)> readRows;
    std::function<FacadeDataSet(const TRemoteFacade& facade, const QString& ticket, int id)> readRow;
    std::function<void(const TRemoteFacade& facade, const QString& ticket, DataSet& row)> update;
    std::function<TRemoteFacade(const QString& serverName)> createFacade;
    // A delete operation of its own, with the node's key; unset: the row read and deleted through update.
    std::function<void(const TRemoteFacade& facade, const QString& ticket, int key, int id)> remove = {};
    // The edit dialog on a row; true when it ended with OK.
    std::function<bool(TZVCatalogueRootItem& node, int id)> edit = {};
    // With the node's display name and the row's caption.
    QString deleteQuestion;                             // "Do you want to delete %1 %2 ?"
    QString inactivateQuestion;                         // asked when the row is in use and active; empty: no fallback
    QString inUseMessage;                               // shown when the row is in use and inactive
    QString refusedMessage = {};                        // shown in a plain box when a catalogue without fallback is refused
    MsgDlgType deleteFailureType = MsgDlgType::mtError; // the box that shows a delete's failure
};

// A row of a catalogue node with its record's id.
class TZVCatalogueItem : public TZVResultItem {
public:
    TZVCatalogueItem(TResultItems& collection, int id);
    int ID() const { return m_id; }

private:
    int m_id;
};

// The node of one catalogue: its rows from the facade, edit on double click, delete with the
// fallback to inactivation while a row is in use.
class TZVCatalogueRootItem : public TZVScopeItem {
public:
    TZVCatalogueRootItem(TScopeItems& collection, const TCatalogueKind& kind);

    void Populate() override;
    // The node's key for the list operation (0 when the catalogue has none).
    virtual int Key() const { return 0; }
    // The name the node's messages use; its text unless a node says otherwise.
    virtual QString DisplayName() const { return Text(); }

    void AddRows(DataSet& rows);
    // Asks, deletes, inactivates a row in use when the user agrees, then refreshes.
    void DeleteRow(const TZVCatalogueItem& row);
    // The question before a row is deleted.
    virtual QString DeleteQuestion(const QString& caption) const;
    // The row's name in the delete question: its caption unless a node shows it in another column.
    virtual QString RowName(const TZVCatalogueItem& row) const { return row.Text(); }
    const TCatalogueKind& Kind() const { return m_kind; }

private:
    void EditRow(const TZVCatalogueItem& row);
    // Deletes the row; false when the server refused it.
    bool TryDelete(const TRemoteFacade& facade, int id);
    void OfferInactivation(const TRemoteFacade& facade, const TZVCatalogueItem& row);

    const TCatalogueKind& m_kind;
};

// The add-items dialog on every row the node reads, none chosen before; the ids chosen, in the
// dialog's order, none after Cancel.
QList<int> ChooseRows(TZVCatalogueRootItem& node, const QString& caption, const QString& label);

} // namespace qor
