/*
 * Shows the notes as a flat list that is rebuilt from the facade at each refresh, and turns a
 * double click into an edit command to the data module. The list opens no editor itself.
 */
#include "frmDemoNoteList.h"

#include "DataSet.h"
#include "DemoNote_Data.h"
#include "DemoNoteModule.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kDataRowID = QStringLiteral("DataRowID");

} // namespace

TfrmDemoNoteList::TfrmDemoNoteList(QWidget* owner) : TZVFrame(owner), m_lstNotes(new QTreeWidget(this))
{
    m_lstNotes->setObjectName(QStringLiteral("lstNotes"));
    m_lstNotes->setHeaderLabels({tr("Note"), tr("Value"), tr("Version")});
    m_lstNotes->setRootIsDecorated(false);
    (new QVBoxLayout(this))->addWidget(m_lstNotes);
    connect(m_lstNotes, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OpenNote(item->data(0, Qt::UserRole).toInt()); });
}

void TfrmDemoNoteList::BindToModule(const TModuleFrameBinding& binding)
{
    TZVFrame::BindToModule(binding);
    RefreshData();
}

void TfrmDemoNoteList::RefreshData()
{
    // Clearing deletes the items, so a QTreeWidgetItem pointer must not be kept across a refresh.
    // If the facade then throws, the list stays empty.
    m_lstNotes->clear();
    const std::unique_ptr<DataSet> rows = DemoNoteFacade(*this).GetDataRows();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto* item = new QTreeWidgetItem(m_lstNotes, {rows->FieldByName(DemoNoteFields::kNote).AsString(),
                                                      rows->FieldByName(DemoNoteFields::kValue).AsString(),
                                                      rows->FieldByName(QStringLiteral("Version")).AsString()});
        // The double-click handler reads the id back from this column and role, so the two places
        // must agree.
        item->setData(0, Qt::UserRole, rows->FieldByName(kDataRowID).AsInteger());
    }
}

void TfrmDemoNoteList::OpenNote(int dataRowId)
{
    // Without a data module the double click does nothing.
    if (DataModule())
        DataModule()->RunModuleCommand(TModuleCommand::mcEdit, TViewState::vsEdit, dataRowId);
}

} // namespace qor
