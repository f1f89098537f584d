/*
 * Moves keyword items between two list widgets, a sorted source and an unsorted target, and gives
 * their texts back as string lists. The constructor builds and wires the dialog with both lists
 * empty; SetKeywords fills them, and Available and Chosen read the widgets directly, so the
 * widgets are the only store of the choice. Buttons and double clicks end in MoveSelected or
 * MoveAll, which both finish by refreshing the buttons.
 */
#include "JourEditKeywordFilter.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 109007;

QToolButton* NewMoveButton(QWidget* owner, const QString& name, const QString& caption)
{
    auto* button = new QToolButton(owner);
    button->setObjectName(name);
    button->setText(caption);
    return button;
}

// With sorted set, the widget places each added item by its text; otherwise added items go to the
// end.
QListWidget* NewList(QWidget* owner, const QString& name, bool sorted)
{
    auto* list = new QListWidget(owner);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(sorted);
    return list;
}

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

} // namespace

TFormJourEditKeywordFilter::TFormJourEditKeywordFilter(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormJourEditKeywordFilter"))
{
    setWindowTitle(tr("Select keywords"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetHelpContext(kHelpContext);
    m_srcList = NewList(this, QStringLiteral("SrcList"), true);
    m_dstList = NewList(this, QStringLiteral("DstList"), false);
    auto* srcLabel = new QLabel(tr("Keywords:"), this);
    srcLabel->setObjectName(QStringLiteral("SrcLabel"));
    auto* dstLabel = new QLabel(tr("Selected keywords:"), this);
    dstLabel->setObjectName(QStringLiteral("DstLabel"));
    m_includeBtn = NewMoveButton(this, QStringLiteral("IncludeBtn"), QStringLiteral(">"));
    m_incAllBtn = NewMoveButton(this, QStringLiteral("IncAllBtn"), QStringLiteral(">>"));
    m_excludeBtn = NewMoveButton(this, QStringLiteral("ExcludeBtn"), QStringLiteral("<"));
    m_exAllBtn = NewMoveButton(this, QStringLiteral("ExAllBtn"), QStringLiteral("<<"));
    QDialogButtonBox* buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"), QStringLiteral("HelpBtn")).box;

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QToolButton* button : {m_includeBtn, m_incAllBtn, m_excludeBtn, m_exAllBtn})
        moves->addWidget(button);
    moves->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(srcLabel, 0, 0);
    layout->addWidget(dstLabel, 0, 2);
    layout->addWidget(m_srcList, 1, 0);
    layout->addLayout(moves, 1, 1);
    layout->addWidget(m_dstList, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 3);

    connect(m_includeBtn, &QToolButton::clicked, this, [this] { MoveSelected(*m_srcList, *m_dstList); });
    connect(m_excludeBtn, &QToolButton::clicked, this, [this] { MoveSelected(*m_dstList, *m_srcList); });
    connect(m_incAllBtn, &QToolButton::clicked, this, [this] { MoveAll(*m_srcList, *m_dstList); });
    connect(m_exAllBtn, &QToolButton::clicked, this, [this] { MoveAll(*m_dstList, *m_srcList); });
    // A double click runs the same move as the button, so it takes the whole selection and not
    // just the clicked item.
    connect(m_srcList, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(*m_srcList, *m_dstList); });
    connect(m_dstList, &QListWidget::itemDoubleClicked, this, [this] { MoveSelected(*m_dstList, *m_srcList); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    UpdateButtons();
}

void TFormJourEditKeywordFilter::SetKeywords(const QStringList& available, const QStringList& chosen)
{
    // Both lists are replaced, not extended. A keyword given in both arguments shows up on both
    // sides, as nothing here compares them.
    m_srcList->clear();
    m_dstList->clear();
    m_srcList->addItems(available);
    m_dstList->addItems(chosen);
    UpdateButtons();
}

QStringList TFormJourEditKeywordFilter::Available() const
{
    return Texts(*m_srcList);
}

QStringList TFormJourEditKeywordFilter::Chosen() const
{
    return Texts(*m_dstList);
}

void TFormJourEditKeywordFilter::MoveSelected(QListWidget& source, QListWidget& target)
{
    // The topmost selected row is noted before items leave, since it decides where the selection
    // lands afterwards; -1 means nothing was selected.
    int first = -1;
    for (int row = 0; row < source.count() && first < 0; ++row) {
        if (source.item(row)->isSelected())
            first = row;
    }
    // Runs from the bottom up because takeItem shifts the rows below the removed one, while those
    // still to be tested keep their indexes. takeItem gives up ownership of the item and addItem
    // hands it to the target.
    for (int row = source.count() - 1; row >= 0; --row) {
        if (source.item(row)->isSelected())
            target.addItem(source.takeItem(row));
    }
    target.clearSelection();
    source.setFocus();
    source.clearSelection();
    if (source.count() > 0) {
        // Selects what moved up into the gap, or the last row if the gap was at the end: with rows
        // 1 and 3 of five moved, row 1 is selected; with rows 3 and 4 moved, three remain and row
        // 2 is selected.
        const int select = first < 0 ? 0 : std::min(first, source.count() - 1);
        source.setCurrentRow(select);
        source.item(select)->setSelected(true);
    }
    UpdateButtons();
}

void TFormJourEditKeywordFilter::MoveAll(QListWidget& source, QListWidget& target)
{
    // Taking row 0 each time keeps the source's order in an unsorted target.
    while (source.count() > 0)
        target.addItem(source.takeItem(0));
    source.setFocus();
    UpdateButtons();
}

void TFormJourEditKeywordFilter::UpdateButtons()
{
    // Depends on the item count, not the selection; a move with nothing selected just selects the
    // first row.
    m_includeBtn->setEnabled(m_srcList->count() > 0);
    m_incAllBtn->setEnabled(m_srcList->count() > 0);
    m_excludeBtn->setEnabled(m_dstList->count() > 0);
    m_exAllBtn->setEnabled(m_dstList->count() > 0);
}

} // namespace qor
