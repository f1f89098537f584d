/*
 * Loads fee category records into a grid and writes edited rows back to the same dataset. Fill
 * stores each record's position in its grid row, and PostRow uses that position to find the record
 * again. Leaving a row posts it through currentItemChanged, and Confirm posts the row that is
 * still current before the dialog closes. The dataset must therefore keep its record order while
 * the dialog is open.
 */
#include "EcEditPatientRebate.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DialogButtons.h"
#include "EcClientFacade.h"
#include "ZVDateItemDelegate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// A column shown but never typed into; a check box in it still toggles.
class TReadOnlyCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // With no editor the cell cannot be typed into although its row is flagged editable. The check
    // box is handled by the delegate's editorEvent, which is not overridden.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

} // namespace

// The dataset is kept by reference, so it must outlive the dialog.
TFormEditPatientRebate::TFormEditPatientRebate(DataSet& rebates, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEditPatientRebate")), m_rebates(rebates), m_grid(new QTreeWidget(this))
{
    setWindowTitle(tr("Edit patient fee categories"));
    SetHelpContext(kHelpContext);
    m_grid->setObjectName(QStringLiteral("cxGridRebates"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({tr("Name"), tr("Number/Text"), tr("Valid to"), tr("Issued here"), tr("Created by"), tr("Created")});
    // Only the number or text and the valid-to date are typed; "Issued here" is a check box.
    // The arrow keys move from cell to cell, so that the keyboard reaches every editable column.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_grid->setItemDelegateForColumn(colValidTo, new TZVDateItemDelegate(m_grid));
    auto* readOnly = new TReadOnlyCellDelegate(m_grid);
    for (const int column : {colName, colNew, colCreatedBy, colCreated})
        m_grid->setItemDelegateForColumn(column, readOnly);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Fee categories:"), this));
    layout->addWidget(m_grid, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    // OK goes to Confirm rather than straight to accept, because the current row still has to be
    // posted.
    connect(buttons.ok, &QPushButton::clicked, this, &TFormEditPatientRebate::Confirm);
    connect(m_grid, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem*, QTreeWidgetItem* previous) { PostRow(previous); });
    Fill();
}

void TFormEditPatientRebate::Fill()
{
    using namespace EcClientFacade::Fields;
    // PostRow moves the same dataset cursor that this loop walks, so the grid's signals stay off
    // until the rows are loaded.
    const QSignalBlocker blocker(m_grid);
    int position = 0;
    for (m_rebates.First(); !m_rebates.Eof(); m_rebates.Next(), ++position) {
        auto* row = new QTreeWidgetItem(m_grid);
        // The zero-based position is the row's link to its record: the third record gets 2, which
        // PostRow reaches with First and MoveBy(2).
        row->setData(colName, Qt::UserRole, position);
        row->setText(colName, m_rebates.FieldByName(kEcItemName).AsString());
        row->setText(colData, m_rebates.FieldByName(kData).AsString());
        row->setData(colValidTo, Qt::EditRole, m_rebates.FieldByName(kValidTo).AsDateTime().date());
        row->setCheckState(colNew, m_rebates.FieldByName(kNew).AsBoolean() ? Qt::Checked : Qt::Unchecked);
        row->setText(colCreatedBy, m_rebates.FieldByName(kCreatedByName).AsString());
        const Field& created = m_rebates.FieldByName(kCreated);
        row->setText(colCreated, created.IsNull() ? QString() : DateTimeToStr(created.AsDateTime()));
        row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    }
    // The loop ends at Eof, so the dataset goes back to the first record, matching the row made
    // current below.
    m_rebates.First();
    if (m_grid->topLevelItemCount() > 0)
        m_grid->setCurrentItem(m_grid->topLevelItem(0), colData);
}

void TFormEditPatientRebate::PostRow(const QTreeWidgetItem* row)
{
    using namespace EcClientFacade::Fields;
    // There is no previous row when the first one becomes current, and no current row when Confirm
    // runs on an empty grid.
    if (!row)
        return;
    m_rebates.First();
    m_rebates.MoveBy(row->data(colName, Qt::UserRole).toInt());
    m_rebates.Edit();
    // Only what the grid changed is written, so a row left as it was stays unchanged.
    Field& data = m_rebates.FieldByName(kData);
    if (data.AsString() != row->text(colData))
        data.SetAsString(row->text(colData));
    // An invalid date in the grid means no limit and clears a stored value. A valid one is
    // compared by day only, so a stored 14:30 on the same day is kept, while another day is
    // written as its start.
    const QDate validTo = row->data(colValidTo, Qt::EditRole).toDate();
    Field& storedValidTo = m_rebates.FieldByName(kValidTo);
    if (!validTo.isValid() && !storedValidTo.IsNull())
        storedValidTo.Clear();
    else if (validTo.isValid() && storedValidTo.AsDateTime().date() != validTo)
        storedValidTo.SetAsDateTime(validTo.startOfDay());
    // The check state is compared as a boolean, so the field is set only when the tick differs
    // from it.
    Field& issuedHere = m_rebates.FieldByName(kNew);
    if (issuedHere.AsBoolean() != (row->checkState(colNew) == Qt::Checked))
        issuedHere.SetAsBoolean(row->checkState(colNew) == Qt::Checked);
    // Completes the Edit begun above before the cursor can move to another record.
    m_rebates.Post();
}

void TFormEditPatientRebate::Confirm()
{
    // A pending cell editor hands its value to the row first.
    if (QWidget* editor = m_grid->focusWidget(); editor && editor != m_grid)
        m_grid->setFocus();
    // The current row has not been left yet, so currentItemChanged has not posted its latest
    // edits.
    PostRow(m_grid->currentItem());
    accept();
}

} // namespace qor
