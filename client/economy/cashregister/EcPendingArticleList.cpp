/*
 * Shows a patient's pending articles in a grid and tells its owner, through callbacks, when the
 * user wants to add, delete or re-date them. ShowRows fills the grid, and each row carries its
 * article id, its date and whether it may still be taken as item data on the date column. The
 * other methods find rows by that id, so a caller works with article ids and not with row
 * positions. A callback that isn't set is skipped. The list changes no data itself: the owner does
 * the work and calls MarkTaken or ShowRows afterwards.
 */
#include "EcPendingArticleList.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

// All three roles are stored on colDate; reading them from another column would give an empty
// value.
constexpr int kTrArticleIdRole = Qt::UserRole;
constexpr int kMayBeTakenRole = Qt::UserRole + 1;
constexpr int kArticleDateRole = Qt::UserRole + 2;

} // namespace

TEcPendingArticleList::TEcPendingArticleList(QWidget* parent)
    : QWidget(parent), m_grid(new QTreeWidget(this)), m_add(new QPushButton(tr("Add to payment"), this)),
      m_delete(new QPushButton(tr("Delete"), this)), m_editDate(new QPushButton(tr("Edit date"), this))
{
    setObjectName(QStringLiteral("TabSheetPendingArticle"));
    m_grid->setObjectName(QStringLiteral("ZVTreeListPendingArticle"));
    m_grid->setRootIsDecorated(false);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setHeaderLabels({tr("Date"), tr("Article"), tr("Fee"), tr("Init"), tr("Company"), QString(), QString()});
    const int widths[] = {80, 150, 65, 35, 15, 140};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_grid->setColumnWidth(column, widths[column]);
    // Hidden because it holds a "1" or "0" for the code, which PayingPartOf reads; the user sees
    // the "C" in colCompany instead.
    m_grid->setColumnHidden(colOtherPayer, true);
    // Lets eventFilter see Enter before the grid handles the key.
    m_grid->installEventFilter(this);
    m_add->setObjectName(QStringLiteral("ButtonAddToPayment"));
    m_delete->setObjectName(QStringLiteral("ButtonDeletePendingArticle"));
    m_editDate->setObjectName(QStringLiteral("ButtonEditDate"));
    connect(m_add, &QPushButton::clicked, this, [this] {
        // The argument tells the owner how the request came: false from the button, true from a
        // double-click or Enter.
        if (OnAddToPayment)
            OnAddToPayment(false);
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (OnDelete)
            OnDelete();
    });
    connect(m_editDate, &QPushButton::clicked, this, [this] {
        if (OnEditDate)
            OnEditDate();
    });
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (OnAddToPayment)
            OnAddToPayment(true);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_editDate);
    buttons->addStretch();
    layout->addLayout(buttons);
    // There is nothing to act on until ShowRows has put rows in the grid.
    for (QPushButton* button : {m_add, m_delete, m_editDate})
        button->setEnabled(false);
}

// Replaces all rows, so earlier ticks are lost. Articles named in taken are shown but can't be
// chosen; without an article list no row counts as paid by another payer.
void TEcPendingArticleList::ShowRows(DataSet& pending, DataSet* articles, const QList<int>& taken)
{
    m_grid->clear();
    for (pending.First(); !pending.Eof(); pending.Next()) {
        const int trArticleId = pending.FieldByName(kTrArticleID).AsInteger();
        // The order matters: Locate moves the article list to the row's article, and PayingPart is
        // then read from that position. An article that isn't found counts as not paid by another.
        const bool otherPayer = articles &&
                                articles->Locate(kEcArticleID, pending.FieldByName(kEcArticleID).AsInteger()) &&
                                articles->FieldByName(kPayingPart).AsInteger() == 1;
        const QDateTime date = pending.FieldByName(kArticleDate).AsDateTime();
        auto* row = new QTreeWidgetItem(m_grid);
        row->setText(colDate, date.isValid() ? QLocale().toString(date.date(), QLocale::ShortFormat) : QString());
        row->setText(colArticle, pending.FieldByName(kEcArticleCode).AsString().trimmed() + QLatin1Char(' ') +
                                     pending.FieldByName(kArticleName).AsString());
        row->setText(colFee, EcAmountText(pending.FieldByName(kSubFee).AsCurrencyRaw()));
        row->setTextAlignment(colFee, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(colInit, pending.FieldByName(kOwnedByInit).AsString());
        row->setText(colCompany, otherPayer ? QStringLiteral("C") : QString());
        row->setText(colOtherPayer, otherPayer ? QStringLiteral("1") : QStringLiteral("0"));
        row->setData(colDate, kTrArticleIdRole, trArticleId);
        row->setData(colDate, kArticleDateRole, date.date());
        row->setCheckState(colDate, Qt::Unchecked);
        // Must be set before MarkTaken, which turns it to false again. MarkTaken searches by id,
        // so the row also has to be in the grid with its id stored by then.
        row->setData(colDate, kMayBeTakenRole, true);
        if (taken.contains(trArticleId))
            MarkTaken(trArticleId);
    }
    const bool rows = m_grid->topLevelItemCount() > 0;
    if (rows) {
        // With a current row from the start, Enter and the add button work without a click in the
        // grid first.
        m_grid->setCurrentItem(m_grid->topLevelItem(0));
        m_grid->setFocus();
    }
    for (QPushButton* button : {m_add, m_delete, m_editDate})
        button->setEnabled(rows);
}

bool TEcPendingArticleList::MayBeTaken(const QTreeWidgetItem& row)
{
    return row.data(colDate, kMayBeTakenRole).toBool();
}

// Gives the ids to add: the ticked rows, or the current row when nothing is ticked. With 11 and 12
// ticked and 15 current the answer is 11, 12; without ticks it is 15.
QList<int> TEcPendingArticleList::RowsToTake() const
{
    QList<int> ticked;
    bool anyTicked = false;
    for (int index = 0; index < m_grid->topLevelItemCount(); ++index) {
        const QTreeWidgetItem& row = *m_grid->topLevelItem(index);
        if (row.checkState(colDate) != Qt::Checked)
            continue;
        anyTicked = true;
        if (MayBeTaken(row))
            ticked << row.data(colDate, kTrArticleIdRole).toInt();
    }
    // Any tick rules out the current row, even if none of the ticked rows may be taken and the
    // list is empty.
    if (anyTicked)
        return ticked;
    const QTreeWidgetItem* focused = m_grid->currentItem();
    if (focused && MayBeTaken(*focused))
        return {focused->data(colDate, kTrArticleIdRole).toInt()};
    return {};
}

QTreeWidgetItem* TEcPendingArticleList::RowOf(int trArticleId) const
{
    for (int index = 0; index < m_grid->topLevelItemCount(); ++index)
        if (m_grid->topLevelItem(index)->data(colDate, kTrArticleIdRole).toInt() == trArticleId)
            return m_grid->topLevelItem(index);
    return nullptr;
}

int TEcPendingArticleList::PayingPartOf(int trArticleId) const
{
    const QTreeWidgetItem* row = RowOf(trArticleId);
    // An id that isn't in the grid gives 0, the same as a row without another payer.
    return row && row->text(colOtherPayer) == QLatin1StringView("1") ? 1 : 0;
}

// Keeps the row visible but bars it from RowsToTake; an unknown id is ignored.
void TEcPendingArticleList::MarkTaken(int trArticleId)
{
    QTreeWidgetItem* row = RowOf(trArticleId);
    if (!row)
        return;
    row->setData(colDate, kMayBeTakenRole, false);
    row->setCheckState(colDate, Qt::Unchecked);
    // Without this the user could tick the row again.
    row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
}

// Picks the one line whose date is to be edited. Unlike RowsToTake, the current row comes before
// the ticked ones, and taken rows count too; 0 means there is no line.
int TEcPendingArticleList::DateLine() const
{
    if (const QTreeWidgetItem* focused = m_grid->currentItem())
        return focused->data(colDate, kTrArticleIdRole).toInt();
    for (int index = 0; index < m_grid->topLevelItemCount(); ++index)
        if (m_grid->topLevelItem(index)->checkState(colDate) == Qt::Checked)
            return m_grid->topLevelItem(index)->data(colDate, kTrArticleIdRole).toInt();
    return 0;
}

QDate TEcPendingArticleList::DateOf(int trArticleId) const
{
    const QTreeWidgetItem* row = RowOf(trArticleId);
    // An unknown id gives an invalid QDate, which callers can test with isValid.
    return row ? row->data(colDate, kArticleDateRole).toDate() : QDate();
}

void TEcPendingArticleList::FocusLine(int trArticleId)
{
    if (QTreeWidgetItem* row = RowOf(trArticleId))
        m_grid->setCurrentItem(row);
    // The grid gets the keyboard focus even when the line is no longer there.
    m_grid->setFocus();
}

bool TEcPendingArticleList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OnAddToPayment) {
            OnAddToPayment(true);
            // Consumes the key so that the grid doesn't handle it as well; with no callback set,
            // Enter goes on as usual.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
