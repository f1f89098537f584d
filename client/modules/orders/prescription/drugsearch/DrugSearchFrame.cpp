/*
 * Holds the behaviour the drug searches share: it connects the search bar and the tree to the
 * searches a derived class supplies, and shows the summary of the focused row after a delay. The
 * derived class calls MakeSearchBar before SetAtcChooser, and MakeDrugTree and SetSummary before
 * rows are added or the focus moves, because those steps work on the parts made there. A focus
 * change updates the buttons at once and starts the timer, whose timeout calls ShowSummary.
 * FillPackages holds the timer back while it adds rows.
 */
#include "DrugSearchFrame.h"

#include "ControlHelpers.h"
#include "MessageDialogs.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "RichViewStyle.h"
#include "SilBusyCursor.h"
#include "Timer.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

namespace qor {

namespace {

const QString kSummaryStateItem = QStringLiteral("\\SearchPreview");

} // namespace

TZVDrugSearchFrame::TZVDrugSearchFrame(QWidget* parent)
    : QFrame(parent), m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle())), m_timer(new Timer(this))
{
    // One focus change gives one summary; a repeating timer would fetch it again and again.
    m_timer->SetSingleShot(true);
    m_timer->SetInterval(kSummaryDelayMs);
    connect(m_timer, &Timer::timeout, this, GuardedSlot(this, &TZVDrugSearchFrame::ShowSummary));
}

void TZVDrugSearchFrame::MakeSearchBar()
{
    m_bar.emplace(this);
    KeepDefaultWhileFocused(*m_bar->SearchText, *m_bar->Search);
    connect(m_bar->SearchText, &QLineEdit::textChanged, this, &TZVDrugSearchFrame::UpdateButtons);
    connect(m_bar->SearchText, &QLineEdit::returnPressed, this, [this] {
        // Enter obeys the state of the button: while Search is disabled, it starts nothing.
        if (m_bar->Search->isEnabled())
            ReportingFailures([this] { Search(); });
    });
    connect(m_bar->Search, &QPushButton::clicked, this, GuardedSlot(this, &TZVDrugSearchFrame::Search));
    connect(m_bar->Interchangeable, &QToolButton::clicked, this, GuardedSlot(this, &TZVDrugSearchFrame::SearchInterchangeable));
}

void TZVDrugSearchFrame::MakeDrugTree(QWidget* parent, int columnCount)
{
    m_tree = new QTreeWidget(parent);
    m_tree->setObjectName(QStringLiteral("cxTreeList"));
    m_tree->setColumnCount(columnCount);
    // The six captions cover ColName to colPrice, with a blank one for ColRecommended. The loop
    // pads the rest: a tree of kDrugColumnCount (11) columns gets five more blanks.
    QStringList captions{tr("Name"), QString(), tr("Strength"), tr("Form"), tr("Manufacturer"), tr("Price")};
    while (captions.size() < columnCount)
        captions << QString();
    m_tree->setHeaderLabels(captions);
    // The hidden columns still hold data of the row, such as the drug id that FocusedDrugID reads.
    for (int column = ColDrugID; column < columnCount; ++column)
        m_tree->setColumnHidden(column, true);
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(ColName, Qt::AscendingOrder);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TZVDrugSearchFrame::FocusChanged);
    connect(m_tree, &QTreeWidget::itemExpanded, this, GuardedSlot(this, &TZVDrugSearchFrame::ExpandRow));
    connect(m_tree, &QTreeWidget::itemActivated, this, GuardedSlot(this, &TZVDrugSearchFrame::ChooseFocused));
}

void TZVDrugSearchFrame::SetSummary(TZVPreViewSlide* slide, QTextBrowser* summary)
{
    m_preview = slide;
    m_summary = summary;
}

void TZVDrugSearchFrame::SetButtons(QAbstractButton* seek, QAbstractButton* prescribe)
{
    m_seek = seek;
    m_prescribe = prescribe;
    UpdateButtons();
}

void TZVDrugSearchFrame::SetAtcChooser(TAtcCodeButton::Chooser chooser)
{
    m_bar->Atc->SetChooser(std::move(chooser));
}

// The result is true for minimized: "-1" gives true and "0" false, and an item with empty text
// counts as no state. Tree and path are kept even when nothing is found, so that SaveSummaryState
// can create the item later.
std::optional<bool> TZVDrugSearchFrame::LoadSummaryState(TRegItem* settingsTree, const QString& path)
{
    m_stateTree = settingsTree;
    m_statePath = path;
    const TRegItem* item = nullptr;
    if (!settingsTree || !settingsTree->TryFind(path + kSummaryStateItem, item) || item->GetValueText().isEmpty())
        return std::nullopt;
    return item->GetValueText() != QLatin1String("0");
}

bool TZVDrugSearchFrame::SaveSummaryState()
{
    if (!m_stateTree || m_statePath.isEmpty())
        return false;
    bool create = true;
    m_stateTree->FindOrAdd(m_statePath + kSummaryStateItem, create)
        ->SetValue(m_preview->IsMiniMized() ? QStringLiteral("-1") : QStringLiteral("0"));
    return true;
}

// The settings tree is held by a plain pointer, so this has to run before the tree is destroyed.
// Afterwards SaveSummaryState returns false until LoadSummaryState supplies a tree again.
void TZVDrugSearchFrame::ForgetSummaryState()
{
    m_stateTree = nullptr;
}

QTreeWidgetItem* TZVDrugSearchFrame::AddDrugRow(const TDrugRowCells& row, QTreeWidgetItem* parent)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(ColName, row.Name);
    item->setText(ColStrength, row.Strength);
    item->setText(ColForm, row.Form);
    item->setText(ColSubstance, row.Substance);
    // A row without a price keeps a blank cell, not 0.00; a price of 12.5 reads "12.50", with a
    // point in every locale.
    if (row.Price)
        item->setText(colPrice, QString::number(double(*row.Price), 'f', 2));
    item->setText(ColDrugID, row.DrugID);
    item->setData(ColInterch, kFlagRole, row.Interch);
    // The expand mark shows although the row has no children yet, so they can be fetched when
    // ExpandRow is called.
    if (row.HasChildren)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void TZVDrugSearchFrame::FillPackages(QTreeWidgetItem* item, const std::function<void()>& fill)
{
    // A summary still waiting from an earlier focus change is dropped before the rows are filled.
    m_timer->Stop();
    const SilBusyCursor wait;
    m_filling = true;
    // The destructor clears the flag even when fill throws; left set, it would keep FocusChanged
    // from ever starting the summary again.
    struct Unlock {
        bool& filling;
        ~Unlock() { filling = false; }
    } unlock{m_filling};
    fill();
    if (item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

QString TZVDrugSearchFrame::FocusedCell(int column) const
{
    // Without a current row the cell reads as an empty string, and so does the drug id.
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->text(column) : QString();
}

QString TZVDrugSearchFrame::FocusedDrugID() const
{
    return FocusedCell(ColDrugID);
}

void TZVDrugSearchFrame::FocusChanged()
{
    UpdateButtons();
    // A minimized summary is not loaded, as nobody could read it.
    if (!m_filling && !m_preview->IsMiniMized())
        m_timer->Start();
}

void TZVDrugSearchFrame::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // The buttons belong to the editor and stay in use after this page is hidden, so it leaves
    // them in a fixed state: seeking possible, prescribing not. Either may be null when SetButtons
    // was not called.
    if (m_seek)
        m_seek->setEnabled(true);
    if (m_prescribe)
        m_prescribe->setEnabled(false);
}

} // namespace qor
