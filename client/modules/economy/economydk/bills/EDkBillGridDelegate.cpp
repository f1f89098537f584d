/*
 * Connects the cell editors of the bill's article grid to the bill editor. Typed values pass
 * through a validation callback that asks the editor to accept or refuse them, while a click on
 * the benefit box bypasses cell editing and goes to the editor as the wanted new state. The sign
 * column's link offers initials in a drop-down and keeps the user data id behind each one.
 */
#include "EDkBillGridDelegate.h"

#include "EconomyDk_Bill_Edit.h"

#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

namespace qor::economydk {

TBillGridDelegate::TBillGridDelegate(QTableView& grid, TfrmEconomyDkEditBill& editor)
    : TZVValidatingDelegate(grid), m_editor(editor)
{
    // An open article menu belongs to the entry in progress, so no cell editor opens while it is
    // visible.
    SetKeepClosed([this] { return m_editor.ArticleMenu().isVisible(); });
    SetOnValidate([this](int row, int column, QString& value) {
        // An unchanged value right of the text column skips the editor's validation. Number, code
        // and text are validated even when unchanged.
        if (column > TBillArticleGrid::colText && value == m_editor.Grid().Text(row, column))
            return Validation::Taken;
        if (!m_editor.CellValidate(row, column, value))
            return Validation::Refused;
        // The number, code and text cells are filled by the line found.
        return column <= TBillArticleGrid::colText ? Validation::Taken : Validation::Valid;
    });
}

bool TBillGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (index.column() == TBillArticleGrid::colBenefit && event->type() == QEvent::MouseButtonRelease) {
        TBillArticleGrid& grid = m_editor.Grid();
        // The box still shows the old state here, so its negation is passed on.
        if (grid.CanEditCell(index.row(), index.column()))
            m_editor.BenefitClicked(index.row(), !grid.IsChecked(index.row(), index.column()));
        return true;
    }
    // Other mouse and key events on a check box cell end here, so the base delegate can't toggle
    // the box behind the editor's back.
    if (index.data(Qt::CheckStateRole).isValid())
        return true;
    return TZVValidatingDelegate::editorEvent(event, model, option, index);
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
    // Initials not in the list give index -1, which leaves nothing picked and makes
    // PickedUserDataID return 0.
    combo->setCurrentIndex(combo->findText(value));
}

QString TSignEditLink::GetEditorValue()
{
    return static_cast<QComboBox*>(GetEditControl())->currentText();
}

} // namespace qor::economydk
