/*
 * Shows a register in an editable grid with a navigator bar, a text filter and the buttons Refresh
 * and Save. DoRefresh loads the rows through LoadRegister into the model; edits stay in the model
 * until SaveExecute hands them to SaveChangedRows and reloads. The filter only hides rows of the
 * grid, so navigation works on ShownRows and not on all rows of the model. Whether there is
 * something to save is held by the Save button's enabled state, which a change sets and a reload
 * clears.
 */
#include "RegisterEditX.h"

#include "DataSet.h"
#include "DialogService.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace qor {

// The grid of a register: an open cell editor can be posted or dropped on command.
class TRegisterGrid : public QTableView {
public:
    using QTableView::edit;
    using QTableView::QTableView;

    // Called when a cell editor opens.
    std::function<void()> OnEditStarted;

    // Posts the text of the open cell editor; nothing while no editor is open.
    void PostEditor()
    {
        if (QWidget* editor = OpenEditor()) {
            commitData(editor);
            // NoHint keeps closeEditor from moving on to the next cell, as only a submit does
            // that.
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

    void CancelEditor()
    {
        if (QWidget* editor = OpenEditor())
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }

    // Enter, in a cell or its editor, goes on to the next cell, after the last of a row to the
    // first of the next.
    bool enterMovesToNextCell = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // While an editor is open, Enter belongs to it and comes back through closeEditor with the
        // submit hint.
        if (enterMovesToNextCell && enter && state() != EditingState) {
            MoveToNextCell();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

    // Enter in an open editor closes it with a submit; the next cell follows.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // The editor has to be closed before the current cell moves, as OpenEditor looks for it at
        // the current index.
        QTableView::closeEditor(editor, hint);
        if (enterMovesToNextCell && hint == QAbstractItemDelegate::SubmitModelCache)
            MoveToNextCell();
    }

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        // Double click, typing and the navigator's Edit all pass through here; only a true result
        // means that an editor really opened.
        const bool started = QTableView::edit(index, trigger, event);
        if (started && OnEditStarted)
            OnEditStarted();
        return started;
    }

private:
    void MoveToNextCell()
    {
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return;
        const int columns = model()->columnCount();
        // From the last of 3 columns in row 0, column starts at 3, the inner loop does nothing,
        // and the search goes on at row 1, column 0. Hidden rows and columns are skipped; after
        // the last visible cell the cursor stays.
        for (int row = current.row(), column = current.column() + 1; row < model()->rowCount(); ++row, column = 0)
            for (; column < columns; ++column)
                if (!isRowHidden(row) && !isColumnHidden(column)) {
                    setCurrentIndex(model()->index(row, column));
                    return;
                }
    }

    // A widget at the current index counts as an editor only in the editing state.
    QWidget* OpenEditor() const { return state() == EditingState ? indexWidget(currentIndex()) : nullptr; }
};

TZVRegisterEditX::TZVRegisterEditX(QWidget* parent, const char* name, QList<TRegisterColumn> columns)
    : TZVAdminFormX(parent), m_model(new TDataSetGridModel(std::move(columns), this)), m_grid(new TRegisterGrid(this)),
      m_navigator(new QToolBar(this))
{
    setObjectName(QLatin1String(name));
    m_grid->setObjectName(QStringLiteral("grdRegister"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_model->SetUpGrid(*m_grid);
    // The button is created further down, so the model must not report a change before the
    // constructor gets there.
    m_model->OnChanged = [this] { m_save->setEnabled(true); };
    BuildNavigator();

    auto* gridAndNavigator = new QWidget(this);
    auto* gridLayout = new QVBoxLayout(gridAndNavigator);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(m_grid, 1);
    gridLayout->addWidget(m_navigator);

    auto* buttons = new QGridLayout;
    AddCommandButton(*buttons, 0, 0, tr("Refresh"), "btnRefresh", [this] { DoRefresh(); });
    m_save = AddCommandButton(*buttons, 0, 1, tr("Save"), "btnSave", [this] { SaveExecute(); });
    m_save->setEnabled(false);
    // The empty third column takes the spare width and keeps the buttons at the left.
    buttons->setColumnStretch(2, 1);
    PlaceAbovePanel(*gridAndNavigator, *buttons);
}

QTableView& TZVRegisterEditX::Grid() const
{
    return *m_grid;
}

QAction* TZVRegisterEditX::AddNavigatorButton(QStyle::StandardPixmap icon, const QString& hint, const char* name,
                                              std::function<void()> command)
{
    QAction* action = m_navigator->addAction(style()->standardIcon(icon), hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    // The command is moved into the connection, which keeps it as long as the action lives.
    connect(action, &QAction::triggered, this, [command = std::move(command)] { RunCommand(command); });
    return action;
}

void TZVRegisterEditX::BuildNavigator()
{
    m_navigator->setObjectName(QStringLiteral("navRegister"));
    m_navigator->setIconSize(QSize(16, 16));
    // Moves among the rows the filter shows: the step gets the current position and the count.
    const auto moveTo = [this](auto step) {
        return [this, step] {
            const QList<int> rows = ShownRows();
            if (rows.isEmpty())
                return;
            // Positions count within the shown rows. With rows 2, 5 and 9 shown and 5 current,
            // Next goes from position 1 to 2, which is row 9; a further Next gives 3 and is held
            // at 2. Without a current shown row the position is -1, so Next goes to the first.
            const int target = std::clamp(step(static_cast<int>(rows.indexOf(CurrentRow())), static_cast<int>(rows.size())), 0,
                                          static_cast<int>(rows.size()) - 1);
            // The column is kept, or the first is taken when there is no current cell.
            m_grid->setCurrentIndex(m_model->index(rows.at(target), std::max(m_grid->currentIndex().column(), 0)));
        };
    };
    AddNavigatorButton(QStyle::SP_MediaSkipBackward, tr("First"), "navFirst", moveTo([](int, int) { return 0; }));
    AddNavigatorButton(QStyle::SP_ArrowUp, tr("Prior page"), "navPriorPage",
                       moveTo([this](int at, int) { return at - RowsPerPage(); }));
    AddNavigatorButton(QStyle::SP_MediaSeekBackward, tr("Prior"), "navPrior", moveTo([](int at, int) { return at - 1; }));
    AddNavigatorButton(QStyle::SP_MediaSeekForward, tr("Next"), "navNext", moveTo([](int at, int) { return at + 1; }));
    // Without a current row the page counts from position 0 instead of -1, so 10 rows a page lead
    // to position 10.
    AddNavigatorButton(QStyle::SP_ArrowDown, tr("Next page"), "navNextPage",
                       moveTo([this](int at, int) { return std::max(at, 0) + RowsPerPage(); }));
    AddNavigatorButton(QStyle::SP_MediaSkipForward, tr("Last"), "navLast", moveTo([](int, int count) { return count - 1; }));
    AddNavigatorButton(QStyle::SP_FileDialogNewFolder, tr("Insert"), "navInsert", [this] {
        // The new record takes the place of the current row, or the top without one. The open
        // editor is posted before the insertion, while its text still belongs to that row.
        const int row = std::max(CurrentRow(), 0);
        m_grid->PostEditor();
        m_model->InsertRecord(row);
        m_grid->setCurrentIndex(m_model->index(row, 0));
    });
    AddNavigatorButton(QStyle::SP_TrashIcon, tr("Delete"), "navDelete", [this] { DeleteSelected(); });
    AddNavigatorButton(QStyle::SP_FileDialogDetailedView, tr("Edit"), "navEdit", [this] {
        if (m_grid->currentIndex().isValid())
            m_grid->edit(m_grid->currentIndex());
    });
    AddNavigatorButton(QStyle::SP_DialogApplyButton, tr("Post"), "navPost", [this] { m_grid->PostEditor(); });
    AddNavigatorButton(QStyle::SP_DialogCancelButton, tr("Cancel"), "navCancel", [this] { m_grid->CancelEditor(); });
    AddNavigatorButton(QStyle::SP_FileDialogContentsView, tr("Filter"), "navFilter", [this] { AskFilter(); });
}

int TZVRegisterEditX::RowsPerPage() const
{
    // At least 1, as it is the divisor below. A viewport of 205 pixels with rows of 20 gives 10
    // whole rows; a very low one still gives 1, so paging always moves.
    const int rowHeight = std::max(m_grid->verticalHeader()->defaultSectionSize(), 1);
    return std::max(m_grid->viewport()->height() / rowHeight, 1);
}

QList<int> TZVRegisterEditX::ShownRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (!m_grid->isRowHidden(row))
            rows << row;
    return rows;
}

void TZVRegisterEditX::AskFilter()
{
    // No answer leaves the filter as it is, while an empty one shows every row again.
    if (const std::optional<QString> text = Dialogs().AskText({tr("Filter"), tr("Rows containing:"), m_filter, false}))
        SetFilter(*text);
}

void TZVRegisterEditX::SetFilter(const QString& text)
{
    m_filter = text.trimmed();
    ApplyFilter();
}

void TZVRegisterEditX::ApplyFilter()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        bool shown = m_filter.isEmpty();
        // Stops at the first cell that contains the text: "ab" shows a row with "Cable". All
        // columns of the model are searched, whether the grid shows them or not.
        for (int column = 0; !shown && column < m_model->columnCount(); ++column)
            shown = m_model->index(row, column).data().toString().contains(m_filter, Qt::CaseInsensitive);
        m_grid->setRowHidden(row, !shown);
    }
}

void TZVRegisterEditX::SelectRows()
{
    // With several rows selectable, DeleteSelected takes them all at once.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TZVRegisterEditX::SaveOnEditStart()
{
    // Save is available as soon as an editor opens, before any value has changed.
    m_grid->OnEditStarted = [this] { m_save->setEnabled(true); };
}

void TZVRegisterEditX::SaveOnCursorMove()
{
    m_cursorAtFirstRow = true;
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // The first placing of the cursor has no previous row and does not count as a
                // move.
                if (previous.isValid() && current.row() != previous.row())
                    m_save->setEnabled(true);
            });
}

void TZVRegisterEditX::EnterMovesToNextCell()
{
    m_grid->enterMovesToNextCell = true;
}

void TZVRegisterEditX::DeleteSelected()
{
    // The text in an open editor is dropped, not posted into a row about to go.
    m_grid->CancelEditor();
    QList<int> rows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()) && !m_grid->isRowHidden(index.row()))
            rows << index.row();
    if (rows.isEmpty())
        rows << CurrentRow();
    // From the bottom up, so that no deletion shifts a row still to come: with rows 2 and 5,
    // deleting 2 first would turn 5 into 4.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows)
        m_model->DeleteRecord(row);
}

int TZVRegisterEditX::CurrentRow() const
{
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
}

bool TZVRegisterEditX::SaveEnabled() const
{
    return m_save->isEnabled();
}

void TZVRegisterEditX::InitForm(const QString& ticket, const QString& facadeServer)
{
    TZVAdminFormX::InitForm(ticket, facadeServer);
    // The captions are asked for only after the base has received the ticket and the server.
    m_model->SetCaptions(Captions());
}

void TZVRegisterEditX::DoRefresh()
{
    // Loaded first: if this throws, the rows, the open editor and the Save button stay as they
    // are.
    FacadeDataSet rows = LoadRegister();
    // The editor belongs to a cell of the old rows and must close before they are replaced.
    m_grid->CancelEditor();
    m_model->Attach(std::move(rows));
    // Hiding goes by row number, so it is worked out anew for the new rows.
    ApplyFilter();
    if (m_cursorAtFirstRow && m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    // Comes last because placing the cursor above can enable the button through SaveOnCursorMove.
    m_save->setEnabled(false);
}

void TZVRegisterEditX::SaveExecute()
{
    // A text still in the editor is not in the model yet and would be missing from the save.
    m_grid->PostEditor();
    SaveChangedRows(*m_model->Rows());
    // Reached only when the save did not throw; otherwise the edits stay in the grid and Save
    // stays enabled.
    DoRefresh();
}

} // namespace qor
