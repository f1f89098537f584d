/*
 * Lists payments with check boxes and builds a new dataset from the ticked rows. Fill copies the
 * payments into the grid, and from then on the grid holds the data: CheckedPayments reads the
 * rows, including edited article texts, and not the source dataset. The caption of the select
 * button doubles as the state that ToggleSelection reads, so Fill sets the caption and the ticks
 * together.
 */
#include "EcPrintPaymentList.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "ZVDateItemDelegate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The field name in the source payments; the dataset built by CheckedPayments spells its own field
// "VisitDate".
const QString kVisitdate = QStringLiteral("Visitdate");

} // namespace

TFormEcPrintPayments::TFormEcPrintPayments(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEcPrintPayments")), m_grid(new QTreeWidget(this)),
      m_selectAll(new QPushButton(tr("&Select all"), this))
{
    setWindowTitle(tr("Print previous payments"));
    SetHelpContext(kHelpContext);
    m_grid->setObjectName(QStringLiteral("cxGridPayments"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({QString(), tr("Visit date"), tr("Article"), tr("Fee"), tr("Type"), tr("Status"), QString()});
    // Only the check box and the article are edited.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegateForColumn(colVisitDate, new TZVDateItemDelegate(m_grid));
    m_selectAll->setObjectName(QStringLiteral("ButtonSelectAll"));
    // Keeps this button from becoming the default when it has focus, so Enter does not change the
    // ticks.
    m_selectAll->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select payments to print"), this));
    layout->addWidget(m_grid, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    // ResetRole places the button in the box without accepting or rejecting the dialog.
    buttons.box->addButton(m_selectAll, QDialogButtonBox::ResetRole);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_selectAll, &QPushButton::clicked, this, &TFormEcPrintPayments::ToggleSelection);
    // With the edit triggers off, this explicit editItem call is what opens an editor, and only
    // for the article column.
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == colArticle)
            m_grid->editItem(item, column);
    });
}

void TFormEcPrintPayments::Fill(DataSet& payments)
{
    using namespace EcClientFacade::Fields;
    // All rows are ticked below, so the next click has to offer the opposite, whatever the caption
    // was before.
    m_selectAll->setText(tr("Deselect all"));
    m_grid->clear();
    for (payments.First(); !payments.Eof(); payments.Next()) {
        // Records that cancel or refund another payment are left out. The payments they act on
        // stay in the list and get a status below.
        if (payments.FieldByName(kCancellationTypeIDCanceled).AsInteger() != 0 ||
            payments.FieldByName(kRefundTypeIDRefunded).AsInteger() != 0)
            continue;
        QString status;
        // Cancellation is tested first, so a payment with both links reads "Cancelled".
        if (payments.FieldByName(kCancellationTypeIDCanceledBy).AsInteger() >= 1)
            status = tr("Cancelled");
        else if (payments.FieldByName(kRefundTypeIDRefundedBy).AsInteger() > 0)
            status = tr("Refunded");
        auto* row = new QTreeWidgetItem(m_grid);
        row->setData(colVisitDate, Qt::DisplayRole, payments.FieldByName(kVisitdate).AsDateTime().date());
        row->setText(colArticle, payments.FieldByName(kArticleName).AsString());
        // The raw amount is kept beside the formatted text, so CheckedPayments can pass it on
        // without parsing a displayed number.
        const qint64 fee = payments.FieldByName(kSubFee).AsCurrencyRaw();
        row->setText(colFee, EcAmountText(fee));
        row->setData(colFee, Qt::UserRole, fee);
        row->setTextAlignment(colFee, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(colType, PaymentTypeCaption(payments.FieldByName(kEcPaymentType).AsInteger()));
        row->setText(colStatus, status);
        row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    }
    // A tree item shows a check box only once it has a check state, so this call also makes the
    // boxes appear. It must follow the loop and precede the column fitting.
    CheckAll(true);
    // Every column but the filler in view, the check box column as narrow as its box.
    FitColumnsWhole(*m_grid, colCheck, colFiller);
}

void TFormEcPrintPayments::ToggleSelection()
{
    // The caption decides, not the ticks: if one of five rows was unticked by hand, the button
    // still reads "Deselect all" and clears the other four. The compared text must match the one
    // set in the constructor, including its "&".
    const bool selectAll = m_selectAll->text() == tr("&Select all");
    m_selectAll->setText(selectAll ? tr("Deselect all") : tr("&Select all"));
    CheckAll(selectAll);
}

std::unique_ptr<DataSet> TFormEcPrintPayments::CheckedPayments() const
{
    // Serves both as the field size and as the cut for the values, so the two stay equal: an
    // article text of 60 characters is stored as its first 50.
    constexpr int kTextSize = 50;
    // Each call builds a separate dataset that belongs to the caller, so later changes in the grid
    // do not reach it.
    auto list = std::make_unique<DataSet>();
    list->AddFieldDef({QStringLiteral("VisitDate"), FieldType::DateTime});
    list->AddFieldDef({QStringLiteral("PaymentType"), FieldType::String, kTextSize});
    list->AddFieldDef({QStringLiteral("ArticleName"), FieldType::String, kTextSize});
    list->AddFieldDef({QStringLiteral("Fee"), FieldType::Currency});
    list->AddFieldDef({QStringLiteral("Status"), FieldType::String, kTextSize});
    for (int i = 0; i < m_grid->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_grid->topLevelItem(i);
        if (row->checkState(colCheck) != Qt::Checked)
            continue;
        list->Append();
        // The grid holds only the day, so the value written is the start of that day.
        list->FieldByName(QStringLiteral("VisitDate"))
            .SetAsDateTime(row->data(colVisitDate, Qt::DisplayRole).toDate().startOfDay());
        list->FieldByName(QStringLiteral("PaymentType")).SetAsString(row->text(colType).left(kTextSize));
        list->FieldByName(QStringLiteral("ArticleName")).SetAsString(row->text(colArticle).left(kTextSize));
        list->FieldByName(QStringLiteral("Fee")).SetAsCurrencyRaw(row->data(colFee, Qt::UserRole).toLongLong());
        list->FieldByName(QStringLiteral("Status")).SetAsString(row->text(colStatus).left(kTextSize));
        list->Post();
    }
    // Appending leaves the cursor on the last row; the reader gets the list from its start.
    list->First();
    return list;
}

void TFormEcPrintPayments::CheckAll(bool checked)
{
    for (int i = 0; i < m_grid->topLevelItemCount(); ++i)
        m_grid->topLevelItem(i)->setCheckState(colCheck, checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace qor
