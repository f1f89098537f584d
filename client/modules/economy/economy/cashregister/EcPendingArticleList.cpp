/*
 * Shows the pending article lines as tree rows and lets the owner act on them through callbacks.
 * ShowRows fills the grid and a hash of preview data, both keyed by the TrArticleID that each row
 * stores under the date column; the lookups by id then go through RowOf. Selecting another row or
 * opening the slide runs ShowPreview, which reads that hash. Whether a line can still be taken is
 * kept as row data, which MarkTaken switches off and RowsToTake respects.
 */
#include "EcPendingArticleList.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "PreViewSlide.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

// These roles are set on the date column, so reads must use colDate too; another column would
// return an empty value.
constexpr int kTrArticleIdRole = Qt::UserRole;
constexpr int kMayBeTakenRole = Qt::UserRole + 1;
constexpr int kArticleDateRole = Qt::UserRole + 2;
constexpr int kPreviewNameWidth = 240;
constexpr int kPreviewCaptionWidth = 35;
constexpr int kPreviewAmountWidth = 55;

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
    // Six widths serve the columns up to the filler; the seventh column is hidden and needs none.
    const int widths[] = {80, 150, 65, 35, 15, 140};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_grid->setColumnWidth(column, widths[column]);
    // The hidden column carries "1" or "0" as text, which PayingPartOf reads back.
    m_grid->setColumnHidden(colOtherPayer, true);
    m_grid->installEventFilter(this);
    m_add->setObjectName(QStringLiteral("ButtonAddToPayment"));
    m_delete->setObjectName(QStringLiteral("ButtonDeletePendingArticle"));
    m_editDate->setObjectName(QStringLiteral("ButtonEditDate"));
    // The callback is tested at click time, so the owner may assign or clear it after
    // construction.
    connect(m_add, &QPushButton::clicked, this, [this] {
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
    m_previewSlide = new TZVPreViewSlide(this);
    m_previewSlide->setObjectName(QStringLiteral("PreViewSlidePendingArticle"));
    m_preview = new QTextBrowser;
    m_preview->setObjectName(QStringLiteral("RichViewPreviewPendingArticle"));
    m_preview->setFrameShape(QFrame::NoFrame);
    m_previewSlide->SetContent(m_preview);
    // ShowPreview uses both the slide and the browser, so these connections come after the two
    // have been created. The slide's own signal is needed because ShowPreview does nothing while
    // the slide is minimised.
    connect(m_grid, &QTreeWidget::currentItemChanged, this, [this] { ShowPreview(); });
    connect(m_previewSlide, &TZVPreViewSlide::OnChangeState, this, [this] { ShowPreview(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_previewSlide);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_editDate);
    buttons->addStretch();
    layout->addLayout(buttons);
    for (QPushButton* button : {m_add, m_delete, m_editDate})
        button->setEnabled(false);
}

// Rebuilds the whole list, so earlier ticks and taken marks are lost and taken must name the lines
// to block again. Both data sets have their cursors moved. Without articles, or for an article not
// found there, the line counts as not paid by another party.
void TEcPendingArticleList::ShowRows(DataSet& pending, DataSet* articles, const QList<int>& taken)
{
    m_previewLines.clear();
    m_grid->clear();
    for (pending.First(); !pending.Eof(); pending.Next()) {
        const int trArticleId = pending.FieldByName(kTrArticleID).AsInteger();
        // Stored before the row can become current, because the selection change below already
        // reads it. A repeated id would replace the earlier preview values.
        m_previewLines.insert(
            trArticleId,
            {pending.FieldByName(kEcArticleCode).AsString().trimmed(), pending.FieldByName(kArticleName).AsString().trimmed(),
             pending.FieldByName(kEcUnitName).AsString(), pending.FieldByName(kOwnedByName).AsString().trimmed(),
             pending.FieldByName(kSubFee).AsCurrencyRaw(), pending.FieldByName(kSubComp).AsCurrencyRaw()});
        // The paying part is read from the row that Locate has just moved to, so the order of
        // these conditions matters.
        const bool otherPayer = articles && articles->Locate(kEcArticleID, pending.FieldByName(kEcArticleID).AsInteger()) &&
                                articles->FieldByName(kPayingPart).AsInteger() == 1;
        const QDateTime date = pending.FieldByName(kArticleDate).AsDateTime();
        auto* row = new QTreeWidgetItem(m_grid);
        row->setText(colDate, DateToShortStr(false, date));
        row->setText(colArticle, pending.FieldByName(kEcArticleCode).AsString().trimmed() + QLatin1Char(' ') +
                                     pending.FieldByName(kArticleName).AsString());
        row->setText(colFee, EcCurrencyText(pending.FieldByName(kSubFee).AsCurrencyRaw()));
        row->setTextAlignment(colFee, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(colInit, pending.FieldByName(kOwnedByInit).AsString());
        row->setText(colCompany, otherPayer ? QStringLiteral("C") : QString());
        row->setText(colOtherPayer, otherPayer ? QStringLiteral("1") : QStringLiteral("0"));
        row->setData(colDate, kTrArticleIdRole, trArticleId);
        row->setData(colDate, kArticleDateRole, date.date());
        row->setCheckState(colDate, Qt::Unchecked);
        // The row starts as one that may be taken, and MarkTaken may then revoke that. MarkTaken
        // finds the row by its id, so the id has to be stored first.
        row->setData(colDate, kMayBeTakenRole, true);
        if (taken.contains(trArticleId))
            MarkTaken(trArticleId);
    }
    const bool rows = m_grid->topLevelItemCount() > 0;
    if (rows) {
        m_grid->setCurrentItem(m_grid->topLevelItem(0));
        m_grid->setFocus();
    }
    for (QPushButton* button : {m_add, m_delete, m_editDate})
        button->setEnabled(rows);
    // With an empty list no row becomes current, and this call is what clears the old preview.
    ShowPreview();
}

// Rebuilds the preview from the stored line as a table of three columns, then fits the browser's
// height to it. Without a current row the document stays empty.
void TEcPendingArticleList::ShowPreview()
{
    if (m_previewSlide->IsMiniMized())
        return;
    QTextDocument& document = *m_preview->document();
    document.clear();
    const QTreeWidgetItem* focused = m_grid->currentItem();
    if (!focused)
        return;
    // An id missing from the hash gives a default line with empty texts and zero amounts.
    const TPreviewLine line = m_previewLines.value(focused->data(colDate, kTrArticleIdRole).toInt());
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setBackground(palette().toolTipBase());
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, kPreviewNameWidth),
                                      QTextLength(QTextLength::FixedLength, kPreviewCaptionWidth),
                                      QTextLength(QTextLength::FixedLength, kPreviewAmountWidth)});
    QList<QStringList> rows = {
        {line.Code.isEmpty() ? line.Name : line.Code + QLatin1Char(' ') + line.Name, QString(), QString()},
        {line.EcUnitName, tr("Fee") + QLatin1Char(':'), EcAmountText(line.Fee)},
        {line.OwnedByName.isEmpty() ? QString() : tr("Care prov") + QStringLiteral(": ") + line.OwnedByName,
         Claims ? tr("Reimb") + QLatin1Char(':') : QString(), Claims ? EcAmountText(line.Compensation) : QString()}};
    // The claim is reimbursement minus fee in the same raw unit: a compensation of 150 and a fee
    // of 200 give -50.
    if (Claims)
        rows.append({QString(), tr("Claim") + QLatin1Char(':'), EcAmountText(line.Compensation - line.Fee)});
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(int(rows.size()), 3, format);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 3; ++column) {
            QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
            if (column == 2)
                cell.setBlockFormat(right);
            cell.insertText(rows.at(row).at(column));
        }
    // The width must be set before the height is read, since line wrapping decides how tall the
    // document is.
    document.setTextWidth(m_preview->viewport()->width());
    m_preview->setFixedHeight(int(document.size().height()) + 2 * m_preview->frameWidth());
}

bool TEcPendingArticleList::MayBeTaken(const QTreeWidgetItem& row)
{
    return row.data(colDate, kMayBeTakenRole).toBool();
}

// Ticks take precedence over the focus. With rows 11 and 14 ticked and 12 focused the result is 11
// and 14; with no tick it is 12, or empty when 12 is already taken.
QList<int> TEcPendingArticleList::RowsToTake() const
{
    QList<int> ticked;
    bool anyTicked = false;
    for (int index = 0; index < m_grid->topLevelItemCount(); ++index) {
        const QTreeWidgetItem& row = *m_grid->topLevelItem(index);
        if (row.checkState(colDate) != Qt::Checked)
            continue;
        // Noted before the check below, so a tick on a row that may not be taken still prevents
        // the fallback to the focused row.
        anyTicked = true;
        if (MayBeTaken(row))
            ticked << row.data(colDate, kTrArticleIdRole).toInt();
    }
    if (anyTicked)
        return ticked;
    const QTreeWidgetItem* focused = m_grid->currentItem();
    if (focused && MayBeTaken(*focused))
        return {focused->data(colDate, kTrArticleIdRole).toInt()};
    return {};
}

// Linear search that returns the first row with the id, or null; callers must handle null, as the
// id may not be listed.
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
    return row && row->text(colOtherPayer) == QLatin1StringView("1") ? 1 : 0;
}

void TEcPendingArticleList::MarkTaken(int trArticleId)
{
    QTreeWidgetItem* row = RowOf(trArticleId);
    if (!row)
        return;
    row->setData(colDate, kMayBeTakenRole, false);
    // Clearing the tick keeps a taken row from counting in RowsToTake, where it would block the
    // fallback to the focused row. Removing the checkable flag then stops the user from ticking it
    // again.
    row->setCheckState(colDate, Qt::Unchecked);
    row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
}

// The focus wins here, the reverse of RowsToTake: with 11 ticked and 12 focused the answer is 12.
// Taken rows are not excluded.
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
    return row ? row->data(colDate, kArticleDateRole).toDate() : QDate();
}

void TEcPendingArticleList::FocusLine(int trArticleId)
{
    if (QTreeWidgetItem* row = RowOf(trArticleId))
        m_grid->setCurrentItem(row);
    m_grid->setFocus();
}

// Handles Return and the keypad's Enter before the grid sees them. Returning true consumes the
// key; without a callback it goes on to the normal handling.
bool TEcPendingArticleList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OnAddToPayment) {
            OnAddToPayment(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
