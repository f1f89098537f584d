/*
 * Asks the user for a refund or cancellation type and prepares the transaction row that such an
 * operation sends to the server. ChooseUndoType fetches the types, fills the dialog, runs it and
 * hands back the choice as plain values, so callers don't touch the widgets. NewUndoingRow is
 * independent of the dialog and is called once a choice has been made.
 */
#include "CancelAndRefundType.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kCancelAndRefundTypeHelp = 113027;
constexpr int kTypeColumnWidth = 249;
// Width kept free beside the type column: 249 + 60 gives the list a minimum width of 309.
constexpr int kFillerWidth = 60;
constexpr int kCommentHeight = 80;

} // namespace

// The widgets get this dialog as parent, directly or through the layout, and are deleted with it,
// so the member pointers own nothing.
TFormCancelAndRefundType::TFormCancelAndRefundType(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormCancelAndRefundType"))
{
    SetHelpContext(kCancelAndRefundTypeHelp);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(tr("Select type:"), this);
    m_label->setObjectName(QStringLiteral("LabelSelect"));
    layout->addWidget(m_label);
    m_types = new QTreeWidget(this);
    m_types->setObjectName(QStringLiteral("cxGridCancelAndRefundType"));
    m_types->setRootIsDecorated(false);
    // The second column has no caption and no content. As the last section it stretches, so the
    // type column keeps its width when the dialog grows.
    m_types->setHeaderLabels({tr("Type"), QString()});
    m_types->setColumnWidth(0, kTypeColumnWidth);
    m_types->header()->setStretchLastSection(true);
    m_types->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_types->setMinimumWidth(kTypeColumnWidth + kFillerWidth);
    layout->addWidget(m_types);
    layout->addWidget(new QLabel(tr("Comment:"), this));
    m_comment = new QPlainTextEdit(this);
    m_comment->setObjectName(QStringLiteral("cxMemoComment"));
    // Tab leaves the comment for the next control instead of inserting a tab character.
    m_comment->setTabChangesFocus(true);
    m_comment->setMaximumHeight(kCommentHeight);
    layout->addWidget(m_comment);

    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    // A button with ActionRole does not close the dialog by itself, so the handler calls accept.
    // The flag is set first, so it is in place when exec returns and Choice reads it.
    auto* noPrintOut = buttons.box->addButton(tr("&No print out"), QDialogButtonBox::ActionRole);
    noPrintOut->setObjectName(QStringLiteral("ButtonNoPrintOut"));
    connect(noPrintOut, &QPushButton::clicked, this, [this] {
        NoPrintOut = true;
        accept();
    });
    layout->addWidget(buttons.box);
    // A double click on a type works like OK, with that type as the current one.
    connect(m_types, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TFormCancelAndRefundType::SetPurpose(const QString& text)
{
    setWindowTitle(text);
    m_label->setText(text);
}

// Can be called again, as the old entries are cleared first. Each entry carries its TermID as user
// data, which lets Choice return the id without the data set.
void TFormCancelAndRefundType::SetTypes(DataSet& types)
{
    m_types->clear();
    for (types.First(); !types.Eof(); types.Next()) {
        auto* item = new QTreeWidgetItem(m_types, {types.FieldByName(kTermName).AsString()});
        item->setData(0, Qt::UserRole, types.FieldByName(kTermID).AsInteger());
    }
    // Sorting must come before the first entry is made current: types A, B and C are shown as C,
    // B, A, and C is chosen. With an empty list topLevelItem gives null and no type is current.
    m_types->sortItems(0, Qt::DescendingOrder);
    m_types->setCurrentItem(m_types->topLevelItem(0));
}

// Without a current type the id is 0 and the name empty, while comment and print flag are still
// returned.
TUndoChoice TFormCancelAndRefundType::Choice() const
{
    const QTreeWidgetItem* current = m_types->currentItem();
    return {current ? current->data(0, Qt::UserRole).toInt() : 0, current ? current->text(0) : QString(),
            m_comment->toPlainText(), NoPrintOut};
}

// With a single type there is nothing to select, so the user can start typing the comment at once.
void TFormCancelAndRefundType::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (m_types->topLevelItemCount() == 1)
        m_comment->setFocus();
}

// Only the main recordset is filled and returned; the ones for lines and items are dropped, since
// undoing refers to a stored transaction.
FacadeDataSet NewUndoingRow(const FacadeSession& facade, const TUndoingRow& row)
{
    auto [main, lines, items] = FacadeProxy::Call(facade, EcClientFacade::NewTransactionRecordsets);
    main->Append();
    main->FieldByName(kEcModuleID).SetValue(row.ecModuleId);
    main->FieldByName(kEcCashRegID).SetValue(row.ecCashRegId);
    main->FieldByName(kTrSessionID).SetValue(row.trSessionId);
    main->FieldByName(kCreatedBy).SetValue(row.createdBy);
    main->FieldByName(kEcPaymentType).SetValue(row.ecPaymentType);
    main->Post();
    // The names of a structured binding are not moved implicitly on return, so without std::move
    // this would copy.
    return std::move(main);
}

std::optional<TUndoChoice> ChooseUndoType(const FacadeSession& facade, TUndoKind kind)
{
    const bool refund = kind == TUndoKind::Refund;
    const FacadeDataSet types = FacadeProxy::Call(facade,
                                                  refund ? EcClientFacade::GetRefundTypes : EcClientFacade::GetCancellationTypes);
    // Checked before the dialog is made, because without a type there would be nothing valid to
    // confirm.
    if (types->IsEmpty()) {
        MessageDlgWithCaption(refund ? TFormCancelAndRefundType::tr("Refund") : TFormCancelAndRefundType::tr("Cancellation"),
                              refund ? TFormCancelAndRefundType::tr("No refund types were found. Refund can not be executed.")
                                     : TFormCancelAndRefundType::tr(
                                           "No cancellation types were found. Cancellation could not be executed."),
                              MsgDlgType::mtError, mbOK, mbOK, 0);
        // Callers get the same empty result as when the user cancels. They need no message of
        // their own, as the error has been shown by now.
        return std::nullopt;
    }
    TFormCancelAndRefundType dialog;
    dialog.SetPurpose(refund ? TFormCancelAndRefundType::tr("Select refund type")
                             : TFormCancelAndRefundType::tr("Select cancellation type"));
    dialog.SetTypes(*types);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

} // namespace qor
