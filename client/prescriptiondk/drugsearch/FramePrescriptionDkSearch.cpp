/*
 * Searches the drug database by name, by ATC code or for drugs interchangeable with a given one,
 * and lists the hits in a tree with a summary pane below. Search fills m_drugs and the tree
 * through FindRows and FillRows; ExpandRow and ShowSummary later find the drug again by the id
 * kept in a hidden column. A non-empty m_pendingDrugId turns one search into an interchangeable
 * search, and m_filling keeps focus changes during a fill from starting the summary timer. Without
 * a database a search just empties the tree.
 */
#include "FramePrescriptionDkSearch.h"

#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"
#include "Timer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Holds a cell's yes/no value apart from its text and icon. The flag in ColInterch is the one that
// enables the interchangeable search.
constexpr int kFlagRole = Qt::UserRole + 1;
constexpr int kInterchangeableImage = 5;
constexpr int kSummaryFirstColumnWidth = 120;

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The marks of the summary's "Warnings:" row: which picture of which list.
struct WarningMark {
    // Names the Drug field to test, so that ShowSummary can walk the table. The last entry, for
    // instance, reads WarningLactation and, being large, takes picture 1 of
    // Prescription_EditImages22.
    bool vex::Drug::*flag;
    bool large;
    int image;
    const char* name;
};
constexpr WarningMark kWarningMarks[] = {
    {&vex::Drug::Narcotic, false, 1, "narcotic"},
    {&vex::Drug::WarningTraffic, false, 2, "traffic"},
    {&vex::Drug::WarningPregnancy, true, 0, "pregnancy"},
    {&vex::Drug::WarningLactation, true, 1, "lactation"},
};

} // namespace

TZVPrescriptionDkSearch::TZVPrescriptionDkSearch(QWidget* parent)
    : QFrame(parent), m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle())), m_bar(this), m_timer(new Timer(this))
{
    // Must come first: it creates the frame's vertical layout, which is fetched back further down
    // to take the tree and the preview.
    BuildTop();
    m_tree = Named(new QTreeWidget(this), "cxTreeList");
    m_tree->setColumnCount(ColumnCount);
    m_tree->setHeaderLabels({tr("Name"), QString(), tr("Strength"), tr("Form"), tr("Manufacturer"), tr("Price"), QString()});
    for (int column = ColDrugID; column < ColumnCount; ++column)
        m_tree->setColumnHidden(column, true);
    // Sorting stays on while rows are added, so the first top-level item after a search is the
    // first by the sorted column and not the first the database returned.
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(ColName, Qt::AscendingOrder);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);

    m_preview = Named(new TZVPreViewSlide(this), "PreViewSlide");
    auto* info = Named(new QWidget, "pnlInfo");
    m_summary = Named(new QTextBrowser(info), "RichView1");
    m_summary->setOpenLinks(false);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(m_summary);
    m_preview->SetContent(info);
    // The pane starts minimized, and SetSettingsPrefix may open it later. The state signal is not
    // connected yet, so this does not start the timer.
    m_preview->Button()->SetMiniMized(true);

    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_preview);

    // The summary is built after a short delay, so that moving through the rows does not have to
    // render one for every row passed.
    m_timer->SetSingleShot(true);
    m_timer->SetInterval(kSummaryDelayMs);
    connect(m_timer, &Timer::timeout, this, GuardedSlot(this, &TZVPrescriptionDkSearch::ShowSummary));
    connect(m_preview, &TZVPreViewSlide::OnChangeState, this, [this] { m_timer->Start(); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TZVPrescriptionDkSearch::FocusChanged);
    connect(m_tree, &QTreeWidget::itemExpanded, this, GuardedSlot(this, &TZVPrescriptionDkSearch::ExpandRow));
    connect(m_tree, &QTreeWidget::itemActivated, this, GuardedSlot(this, &TZVPrescriptionDkSearch::ChooseFocused));
    UpdateButtons();
}

TZVPrescriptionDkSearch::~TZVPrescriptionDkSearch()
{
    // The pane's state is saved only after SetSettingsPrefix has supplied a tree and a prefix. The
    // tree is used once more here, so it has to stay alive until the frame is gone.
    if (!m_settingsTree || m_settingsPrefix.isEmpty())
        return;
    bool create = true;
    m_settingsTree->FindOrAdd(m_settingsPrefix + QStringLiteral("\\SearchPreview"), create)
        ->SetValue(m_preview->IsMiniMized() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TZVPrescriptionDkSearch::BuildTop()
{
    auto* top = Named(new QWidget(this), "pnlTop");
    m_bar.Layout->setContentsMargins(0, 0, 0, 0);
    top->setLayout(m_bar.Layout);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);

    connect(m_bar.SearchText, &QLineEdit::textChanged, this, &TZVPrescriptionDkSearch::UpdateButtons);
    connect(m_bar.SearchText, &QLineEdit::returnPressed, this, [this] {
        // Enter follows the button's state, so it does nothing while the search text is empty.
        if (m_bar.Search->isEnabled())
            ReportingFailures([this] { Search(); });
    });
    connect(m_bar.Search, &QPushButton::clicked, this, GuardedSlot(this, &TZVPrescriptionDkSearch::Search));
    connect(m_bar.Interchangeable, &QToolButton::clicked, this,
            GuardedSlot(this, &TZVPrescriptionDkSearch::SearchInterchangeable));
}

void TZVPrescriptionDkSearch::SetButtons(QAbstractButton* seek, QAbstractButton* prescribe)
{
    // Both buttons belong to the caller and may be null; the uses below check for that.
    m_seek = seek;
    m_prescribe = prescribe;
}

void TZVPrescriptionDkSearch::SetAtcChooser(TAtcCodeButton::Chooser chooser)
{
    m_bar.Atc->SetChooser(std::move(chooser));
}

void TZVPrescriptionDkSearch::SetSettingsPrefix(TRegItem* settingsTree, const QString& prefix)
{
    m_settingsTree = settingsTree;
    m_settingsPrefix = prefix;
    const TRegItem* item = nullptr;
    // A missing or empty entry leaves the pane as it is. Otherwise "0" opens it and other values
    // minimize it, which matches the "-1" and "0" written by the destructor.
    if (settingsTree && settingsTree->TryFind(prefix + QStringLiteral("\\SearchPreview"), item) &&
        !item->GetValueText().isEmpty())
        m_preview->Button()->SetMiniMized(item->GetValueText() != QLatin1String("0"));
}

void TZVPrescriptionDkSearch::SetShowArticles(bool showArticles)
{
    m_bar.ShowArticles->setChecked(showArticles);
}

void TZVPrescriptionDkSearch::Search()
{
    const QString text = m_bar.SearchText->text();
    // An empty text is accepted when SearchInterchangeable has left a drug id, since that search
    // does not use the text.
    if (text.isEmpty() && m_pendingDrugId.isEmpty())
        return;
    m_timer->Stop();
    const SilBusyCursor wait;
    m_summary->clear();
    m_tree->clear();
    m_filling = true;
    // Runs on the way out even when a database call throws. Otherwise the pending id would turn
    // the next typed search into an interchangeable one, and m_filling would keep the summary from
    // following the focus.
    struct Cleanup {
        TZVPrescriptionDkSearch* frame;
        ~Cleanup()
        {
            frame->m_pendingDrugId.clear();
            frame->m_filling = false;
        }
    } cleanup{this};
    // An article search renames this column to "Size", so the usual title is put back before each
    // search.
    m_tree->headerItem()->setText(ColSubstance, tr("Manufacturer"));
    if (m_database)
        FindRows(text);
    // Cleared here already, ahead of the cleanup, so that focusing the first row below starts the
    // summary timer.
    m_filling = false;
    const bool hasRows = m_tree->topLevelItemCount() > 0;
    m_bar.SameAtc->setEnabled(hasRows);
    if (m_prescribe)
        m_prescribe->setEnabled(hasRows);
    if (hasRows) {
        m_tree->setFocus();
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    }
}

void TZVPrescriptionDkSearch::FindRows(const QString& text)
{
    vex::vexWebSoap& database = *m_database;
    // The pending id takes precedence over the typed text. With neither substance nor strength
    // chosen the tree stays empty.
    if (!m_pendingDrugId.isEmpty()) {
        if (m_bar.BySubstance->isChecked())
            m_drugs = database.getDrugsGenericBySubstance(m_pendingDrugId);
        else if (m_bar.ByStrength->isChecked())
            m_drugs = database.getDrugsGenericByStrength(m_pendingDrugId);
        else
            return;
        FillRows(DkDrugRows(m_drugs), nullptr);
    } else if (!IsDkAtcCode(text) && m_bar.ShowArticles->isChecked()) {
        m_tree->headerItem()->setText(ColSubstance, tr("Size"));
        // The drugs are fetched as well as the articles, because the article rows are built from
        // both and ShowSummary looks the drug up in m_drugs. When no drug matches, the second
        // query is skipped.
        m_drugs = database.getDrugsByTradeName(DkNameSearchKey(text));
        if (!m_drugs.isEmpty())
            FillRows(DkArticleRows(m_drugs, database.getArticlesByTradeName(DkNameSearchKey(text))), nullptr);
    } else if (!IsDkAtcCode(text)) {
        m_drugs = database.getDrugsByTradeName(DkNameSearchKey(text));
        FillRows(DkDrugRows(m_drugs), nullptr);
    } else {
        // An ATC search lists drugs and not packages. The box is cleared to show that, and stays
        // cleared for later name searches until it is set again.
        m_bar.ShowArticles->setChecked(false);
        m_drugs = database.getDrugsByAtcCode(DkAtcSearchKey(text));
        FillRows(DkDrugRows(m_drugs), nullptr);
    }
}

void TZVPrescriptionDkSearch::FillRows(const QList<TDkSearchRow>& rows, QTreeWidgetItem* parent)
{
    for (const TDkSearchRow& row : rows) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        // With sorting on, the item may change its place as its texts are set, so the code keeps
        // to the pointer and not to an index.
        item->setText(ColName, row.Name);
        item->setText(ColStrength, row.Strength);
        item->setText(ColForm, row.Form);
        item->setText(ColSubstance, row.Substance);
        // A row without a price leaves the cell empty; 12.5 is shown as "12.50".
        if (row.Price)
            item->setText(colPrice, QString::number(double(*row.Price), 'f', 2));
        if (row.DosDispensable) {
            item->setIcon(ColRecommended, style()->standardIcon(QStyle::SP_DialogApplyButton));
            item->setData(ColRecommended, kFlagRole, true);
        }
        if (row.ShowsInterchangeable) {
            item->setIcon(ColInterchangeable, ImageModule2().Prescription_EditImages16().GetIcon(kInterchangeableImage));
            item->setData(ColInterchangeable, kFlagRole, true);
        }
        item->setText(ColDrugID, row.DrugID);
        item->setData(ColInterch, kFlagRole, row.Interch);
        item->setText(ColNplPackID, row.ArticleNo);
        // The row has no children yet. The forced indicator lets the user expand it, and that
        // makes ExpandRow fetch the packages.
        if (row.HasChildren)
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

// The pointer leads into m_drugs and is good only until the next search replaces that list. The
// result is null for an id not among the hits.
const vex::Drug* TZVPrescriptionDkSearch::KeptDrug(const QString& drugId) const
{
    for (const vex::Drug& drug : m_drugs)
        if (drug.VEXDrugId == drugId)
            return &drug;
    return nullptr;
}

void TZVPrescriptionDkSearch::ExpandRow(QTreeWidgetItem* item)
{
    // Existing children mean that the packages were fetched before, so collapsing and reopening a
    // row causes no second query.
    if (item->childCount() > 0 || !m_database)
        return;
    m_timer->Stop();
    const SilBusyCursor wait;
    m_filling = true;
    struct Unlock {
        bool& filling;
        ~Unlock() { filling = false; }
    } unlock{m_filling};
    const QString drugId = item->text(ColDrugID);
    FillRows(DkPackageRows(KeptDrug(drugId), m_database->getArticlesByVEXDrugID(drugId)), item);
    // An empty answer removes the indicator. The source also answers a failed call with an empty
    // list, so the two look alike here.
    if (item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void TZVPrescriptionDkSearch::ChooseFocused()
{
    if (m_tree->currentItem() && m_onDrugChosen)
        m_onDrugChosen(FocusedDrugID(), FocusedArticleNo());
}

void TZVPrescriptionDkSearch::SearchInterchangeable()
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item || !item->data(ColInterch, kFlagRole).toBool())
        return;
    // The id is copied before Search clears the tree, which deletes the item; item must not be
    // used after that call.
    m_pendingDrugId = item->text(ColDrugID);
    Search();
}

void TZVPrescriptionDkSearch::FocusChanged()
{
    UpdateButtons();
    if (!m_filling && !m_preview->IsMiniMized())
        m_timer->Start();
}

void TZVPrescriptionDkSearch::ShowSummary()
{
    // Clearing comes first, so the early returns below leave an empty pane and not the previous
    // drug's summary.
    m_summary->clear();
    const QString drugId = FocusedDrugID();
    if (drugId.isEmpty() || m_preview->IsMiniMized())
        return;
    const vex::Drug* drug = KeptDrug(drugId);
    if (!drug)
        return;
    RichWriter writer(*m_summary->document(), RichViewStyle().RVStyle());
    QTextTable* table = writer.AddTable(3, 3, m_styles.journalTextPara);
    QTextTableFormat format = table->format();
    format.setBorder(0);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, kSummaryFirstColumnWidth),
                                      QTextLength(QTextLength::VariableLength, 0), QTextLength(QTextLength::FixedLength, 20)});
    table->setFormat(format);
    const auto caption = [&](int row, const QString& text) {
        writer.Cell(*table, row, 0).AddParagraph(text, m_styles.keyWordText, m_styles.journalTextPara);
    };
    const auto value = [&](int row, const QString& text) {
        writer.Cell(*table, row, 1).AddParagraph(text, m_styles.keyWordText, m_styles.journalTextPara);
    };
    caption(0, tr("Interaction status:"));
    value(0, drug->Interaction ? tr("Known interactions") : tr("No interaction"));
    caption(1, tr("ATC code:"));
    value(1, drug->AtcCode);
    caption(2, tr("Warnings:"));
    bool anyWarning = false;
    // The marks add up in one cell: a drug with Narcotic and WarningLactation set gets two
    // pictures. The text below appears only when no mark applied.
    for (const WarningMark& mark : kWarningMarks) {
        if (!(drug->*mark.flag))
            continue;
        anyWarning = true;
        const ImageList& images = mark.large ? ImageModule2().Prescription_EditImages22()
                                             : ImageModule2().Prescription_EditImages16();
        writer.Cell(*table, 2, 1)
            .AppendPicture(images.GetPixmap(mark.image).toImage(), QStringLiteral("warning-%1").arg(QLatin1String(mark.name)));
    }
    if (!anyWarning)
        value(2, tr("No warnings"));
}

QString TZVPrescriptionDkSearch::FocusedCell(Column column) const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Without a focused row the text is empty, which ShowSummary takes as nothing to show.
    return item ? item->text(column) : QString();
}

QString TZVPrescriptionDkSearch::FocusedDrugID() const
{
    return FocusedCell(ColDrugID);
}

QString TZVPrescriptionDkSearch::FocusedArticleNo() const
{
    return FocusedCell(ColNplPackID);
}

void TZVPrescriptionDkSearch::UpdateButtons()
{
    const QTreeWidgetItem* focused = m_tree->currentItem();
    m_bar.Search->setEnabled(!m_bar.SearchText->text().isEmpty());
    m_bar.Search->setDefault(true);
    m_bar.SameAtc->setEnabled(m_tree->topLevelItemCount() > 0);
    // The flag comes from FillRows; with no row focused the button is off.
    m_bar.Interchangeable->setEnabled(focused && focused->data(ColInterch, kFlagRole).toBool());
}

void TZVPrescriptionDkSearch::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // While this frame is visible the seek button has no use and is disabled; hideEvent enables it
    // again.
    if (m_seek)
        m_seek->setEnabled(false);
    if (m_prescribe)
        m_prescribe->setEnabled(m_tree->currentItem() != nullptr);
    m_bar.SearchText->setFocus();
    UpdateButtons();
}

void TZVPrescriptionDkSearch::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (m_seek)
        m_seek->setEnabled(true);
    // The hits stay in the tree while hidden, and showEvent enables the button again if a row is
    // still focused.
    if (m_prescribe)
        m_prescribe->setEnabled(false);
}

} // namespace qor
