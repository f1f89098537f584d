/*
 * Commits edits of the bill grid through the bill editor instead of the item model, and supplies a
 * combo box of users' initials as a cell editor. setModelData reads the edited text and has the
 * bill editor validate it before the grid takes it; editorEvent hands clicks on the benefit column
 * to the same bill editor. TSignEditLink must have created its combo before a value is set or
 * read.
 */
#include "EDkBillGridDelegate.h"

#include "EconomyDk_Bill_Edit.h"

#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

namespace qor::economydk {

TBillGridDelegate::TBillGridDelegate(QTableView& grid, TfrmEconomyDkEditBill& editor)
    : TZVEditLinkDelegate(&grid), m_grid(grid), m_editor(editor)
{
}

void TBillGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    QString value = editor->property("text").toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        value = combo->currentText();
    const QString before = index.data(Qt::DisplayRole).toString();
    // An unchanged value is skipped only to the right of colText; up to and including colText even
    // the same text goes through CellValidate.
    if (value == before && index.column() > TBillArticleGrid::colText)
        return;
    if (!m_editor.CellValidate(index.row(), index.column(), value)) {
        if (m_editor.ArticleMenu().isVisible())
            return;
        // The cell keeps its text; editing goes on in it.
        const QPersistentModelIndex cell(index);
        // Queued with zero delay, so the editor reopens only after this commit has returned to the
        // event loop. The persistent index follows its row when rows move and turns invalid when
        // the row is removed; the grid as context object drops the call if it is destroyed first.
        QTimer::singleShot(0, &m_grid, [grid = &m_grid, cell] {
            if (cell.isValid()) {
                grid->setCurrentIndex(cell);
                grid->edit(cell);
            }
        });
        return;
    }
    // Columns up to colText and colNo get no text here, even after a successful validation.
    if (index.column() > TBillArticleGrid::colText && index.column() != TBillArticleGrid::colNo)
        m_editor.Grid().SetText(index.row(), index.column(), value);
}

bool TBillGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (index.column() == TBillArticleGrid::colBenefit && event->type() == QEvent::MouseButtonRelease) {
        TBillArticleGrid& grid = m_editor.Grid();
        // The new state is passed as the opposite of the present one. The release counts as
        // handled even when the cell can't be edited.
        if (grid.CanEditCell(index.row(), index.column()))
            m_editor.BenefitClicked(index.row(), !grid.IsChecked(index.row(), index.column()));
        return true;
    }
    // Other cells with a check state swallow their events here, so the base delegate never gets to
    // toggle them.
    if (index.data(Qt::CheckStateRole).isValid())
        return true;
    return TZVEditLinkDelegate::editorEvent(event, model, option, index);
}

int TSignEditLink::PickedUserDataID() const
{
    const auto* combo = qobject_cast<const QComboBox*>(GetEditControl());
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
}

QWidget* TSignEditLink::CreateEditor(QWidget* grid)
{
    auto* combo = new QComboBox(grid);
    for (const User& user : m_users)
        combo->addItem(user.initial, user.userDataId);
    SetEditControl(combo);
    return combo;
}

void TSignEditLink::SetEditorValue(const QString& value)
{
    auto* combo = static_cast<QComboBox*>(GetEditControl());
    // findText gives -1 for a text not in the list, which clears the choice; PickedUserDataID then
    // returns 0.
    combo->setCurrentIndex(combo->findText(value));
}

QString TSignEditLink::GetEditorValue()
{
    return static_cast<QComboBox*>(GetEditControl())->currentText();
}

} // namespace qor::economydk
