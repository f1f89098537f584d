/*
 * Fills the two lists of a transfer dialog with states and moves entries between them. Setup
 * divides the dataset's states by what the target list holds, and the buttons then go through
 * Move. The target list is only read; the outcome stays in the selected list.
 */
#include "SelectStates.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "IdListBox.h"
#include "MessageDialogs.h"

#include <QListWidget>

namespace qor {

TFormSelectStates::TFormSelectStates(QWidget* owner)
    : TTransferForm(owner, {QStringLiteral("FormSelectStates"), tr("Select states"), tr("Available states:"),
                            tr("Selected states:"), tr("Delete all")})
{
    Available().setObjectName(QStringLiteral("ListBoxAllStates"));
    Selected().setObjectName(QStringLiteral("ListBoxSelectedStates"));
    SetActions({[this] { AddState(); }, [this] { RemoveState(); }, [this] { Selected().clear(); }});
}

void TFormSelectStates::Setup(const QListWidget& target, const DataSet& states)
{
    QStringList chosen;
    for (int i = 0; i < target.count(); ++i)
        chosen << target.item(i)->text();
    // The clone keeps the caller's dataset cursor in place.
    std::unique_ptr<DataSet> rows = states.Clone();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The match is exact and against the upper-cased state, so the target's entries have to be
        // in upper case.
        const QString state = rows->FieldByName(QStringLiteral("State")).AsString().toUpper();
        (chosen.contains(state) ? Selected() : Available()).addItem(state);
    }
    QStringList selected;
    for (int i = 0; i < Selected().count(); ++i)
        selected << Selected().item(i)->text();
    // A chosen state that found no row in the dataset appears in neither list and is only
    // reported.
    for (const QString& state : chosen)
        if (!selected.contains(state))
            ShowMessageDlg(tr("State name inconsistensy"), MsgDlgType::mtWarning, mbOK);
}

void TFormSelectStates::Move(QListWidget& from, QListWidget& to)
{
    // Without a current entry nothing moves and the result is null.
    if (QListWidgetItem* moved = MoveFocusedEntry(from, to))
        moved->setText(moved->text().toUpper());
}

void TFormSelectStates::AddState()
{
    Move(Available(), Selected());
}

void TFormSelectStates::RemoveState()
{
    Move(Selected(), Available());
}

} // namespace qor
