/*
 * Runs the Danish drug search and shows its results in a tree with a summary pane below. Search
 * clears the old results, FindRows picks the query from the pending drug id, the text and the
 * article box, and FillRows builds the items. The drugs of the last query stay in m_drugs, where
 * expanding a row and the summary look them up by the id stored in the row. The summary is filled
 * through the timer and not directly, so moving quickly through the rows does not rebuild it at
 * every step.
 */
#include "FramePrescriptionDkSearch.h"

#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PreViewSlide.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"
#include "Timer.h"

#include <QCheckBox>
#include <QHBoxLayout>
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

constexpr int kInterchangeableImage = 5;
constexpr int kSummaryFirstColumnWidth = 120;

// Sets the object name under which the widget can be looked up, and returns it with its own type
// so that creation and naming fit in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The marks of the summary's "Warnings:" row: which picture of which list.
struct WarningMark {
    // A pointer to member, so one loop can read a different flag of the drug for each mark.
    bool vex::Drug::*flag;
    // Picks the 22 list over the 16 list. The image number counts within the chosen list, so image
    // 1 is a different entry in each.
    bool large;
    int image;
    // Becomes part of the picture's name in the document, for example "warning-narcotic".
    const char* name;
};
// The order here is the order in which the pictures appear.
constexpr WarningMark kWarningMarks[] = {
    {&vex::Drug::Narcotic, false, 1, "narcotic"},
    {&vex::Drug::WarningTraffic, false, 2, "traffic"},
    {&vex::Drug::WarningPregnancy, true, 0, "pregnancy"},
    {&vex::Drug::WarningLactation, true, 1, "lactation"},
};

} // namespace

// The order of the steps matters: BuildTop takes the layout of the search bar made just before and
// installs the frame's own layout, which is fetched again further down. UpdateButtons comes last
// because it reads both the bar and the tree.
TZVPrescriptionDkSearch::TZVPrescriptionDkSearch(QWidget* parent) : TZVDrugSearchFrame(parent)
{
    MakeSearchBar();
    BuildTop();
    MakeDrugTree(this, kDrugColumnCount);

    auto* preview = Named(new TZVPreViewSlide(this), "PreViewSlide");
    auto* info = Named(new QWidget, "pnlInfo");
    auto* summary = Named(new QTextBrowser(info), "RichView1");
    // Keeps a click on a link from making the browser load it in place of the summary.
    summary->setOpenLinks(false);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(summary);
    preview->SetContent(info);
    // Closed is the starting state; SetSettingsPrefix replaces it when a stored state exists.
    preview->Button()->SetMiniMized(true);
    SetSummary(preview, summary);

    // Needs "this->", because the new variable of the same name already hides the member function
    // here.
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_preview);

    // Opening or closing the pane goes through the same delay as a change of row: ShowSummary then
    // fills an open pane and leaves a closed one empty.
    connect(m_preview, &TZVPreViewSlide::OnChangeState, this, [this] { m_timer->Start(); });
    UpdateButtons();
}

TZVPrescriptionDkSearch::~TZVPrescriptionDkSearch()
{
    // Done in this destructor because the pane is a child widget and is still alive here; the
    // QWidget destructor deletes it later.
    SaveSummaryState();
}

void TZVPrescriptionDkSearch::BuildTop()
{
    auto* top = Named(new QWidget(this), "pnlTop");
    m_bar->Layout->setContentsMargins(0, 0, 0, 0);
    // setLayout hands the bar's layout over to the top panel, which owns it from here on.
    top->setLayout(m_bar->Layout);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
}

void TZVPrescriptionDkSearch::SetSettingsPrefix(TRegItem* settingsTree, const QString& prefix)
{
    // Without a stored state the pane stays as the constructor left it.
    if (const std::optional<bool> miniMized = LoadSummaryState(settingsTree, prefix))
        m_preview->Button()->SetMiniMized(*miniMized);
}

void TZVPrescriptionDkSearch::SetShowArticles(bool showArticles)
{
    m_bar->ShowArticles->setChecked(showArticles);
}

// Empty text is accepted only when SearchInterchangeable has set a pending drug id, since that
// search does not use the text.
void TZVPrescriptionDkSearch::Search()
{
    const QString text = m_bar->SearchText->text();
    if (text.isEmpty() && m_pendingDrugId.isEmpty())
        return;
    // Drops a summary still waiting for a row that is about to be removed.
    m_timer->Stop();
    const SilBusyCursor wait;
    m_summary->clear();
    m_tree->clear();
    m_filling = true;
    // Runs on an exception from the database too. If the pending id survived, the next text search
    // would be taken for a search for interchangeable drugs.
    struct Cleanup {
        TZVPrescriptionDkSearch* frame;
        ~Cleanup()
        {
            frame->m_pendingDrugId.clear();
            frame->m_filling = false;
        }
    } cleanup{this};
    // Restores the caption, which a package search changes to "Size".
    m_tree->headerItem()->setText(ColSubstance, tr("Manufacturer"));
    if (m_database)
        FindRows(text);
    // Lowered here as well as in the cleanup, because the cleanup runs at return and the first row
    // is focused before that.
    m_filling = false;
    const bool hasRows = m_tree->topLevelItemCount() > 0;
    m_bar->SameAtc->setEnabled(hasRows);
    if (m_prescribe)
        m_prescribe->setEnabled(hasRows);
    if (hasRows) {
        m_tree->setFocus();
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    }
}

// A pending drug id takes precedence over the text. The queries store their drugs in m_drugs,
// because KeptDrug later serves the package rows and the summary from there.
void TZVPrescriptionDkSearch::FindRows(const QString& text)
{
    vex::vexWebSoap& database = *m_database;
    if (!m_pendingDrugId.isEmpty()) {
        // With neither substance nor strength chosen no request is made, and the tree stays empty
        // as Search cleared it.
        if (m_bar->BySubstance->isChecked())
            m_drugs = database.getDrugsGenericBySubstance(m_pendingDrugId);
        else if (m_bar->ByStrength->isChecked())
            m_drugs = database.getDrugsGenericByStrength(m_pendingDrugId);
        else
            return;
        FillRows(DkDrugRows(m_drugs), nullptr);
    } else if (!IsDkAtcCode(text) && m_bar->ShowArticles->isChecked()) {
        m_tree->headerItem()->setText(ColSubstance, tr("Size"));
        m_drugs = database.getDrugsByTradeName(DkNameSearchKey(text));
        // Without drugs every article would be dropped by DkArticleRows, so the second request is
        // spared.
        if (!m_drugs.isEmpty())
            FillRows(DkArticleRows(m_drugs, database.getArticlesByTradeName(DkNameSearchKey(text))), nullptr);
    } else if (!IsDkAtcCode(text)) {
        m_drugs = database.getDrugsByTradeName(DkNameSearchKey(text));
        FillRows(DkDrugRows(m_drugs), nullptr);
    } else {
        // An ATC search lists drugs, so the box is unticked to agree with what is shown.
        m_bar->ShowArticles->setChecked(false);
        m_drugs = database.getDrugsByAtcCode(DkAtcSearchKey(text));
        FillRows(DkDrugRows(m_drugs), nullptr);
    }
}

// A null parent makes top-level rows. Each icon is paired with a bool under kFlagRole, so the mark
// can be read back from the item without examining the picture.
void TZVPrescriptionDkSearch::FillRows(const QList<TDkSearchRow>& rows, QTreeWidgetItem* parent)
{
    for (const TDkSearchRow& row : rows) {
        QTreeWidgetItem* item = AddDrugRow(row, parent);
        if (row.DosDispensable) {
            item->setIcon(ColRecommended, style()->standardIcon(QStyle::SP_DialogApplyButton));
            item->setData(ColRecommended, kFlagRole, true);
        }
        if (row.ShowsInterchangeable) {
            item->setIcon(ColInterchangeable, ImageModule2().Prescription_EditImages16().GetIcon(kInterchangeableImage));
            item->setData(ColInterchangeable, kFlagRole, true);
        }
        // Empty for a drug row, which is how FocusedArticleNo tells a drug from a package.
        item->setText(ColNplPackID, row.ArticleNo);
    }
}

// The pointer refers into m_drugs, so it must not be kept across another search.
const vex::Drug* TZVPrescriptionDkSearch::KeptDrug(const QString& drugId) const
{
    for (const vex::Drug& drug : m_drugs)
        if (drug.VEXDrugId == drugId)
            return &drug;
    return nullptr;
}

void TZVPrescriptionDkSearch::ExpandRow(QTreeWidgetItem* item)
{
    // A row that already has children has its packages loaded, so expanding it again makes no
    // further request.
    if (item->childCount() > 0 || !m_database)
        return;
    FillPackages(item, [&] {
        const QString drugId = item->text(ColDrugID);
        FillRows(DkPackageRows(KeptDrug(drugId), m_database->getArticlesByVEXDrugID(drugId)), item);
    });
}

void TZVPrescriptionDkSearch::ChooseFocused()
{
    if (m_tree->currentItem() && m_onDrugChosen)
        m_onDrugChosen(FocusedDrugID(), FocusedArticleNo());
}

void TZVPrescriptionDkSearch::SearchInterchangeable()
{
    // Tests the ColInterch flag and not the visible mark: package rows carry the mark without the
    // flag and are ignored.
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item || !item->data(ColInterch, kFlagRole).toBool())
        return;
    // The id has to be copied before Search runs, because Search clears the tree and deletes the
    // item. Its cleanup empties the pending id again.
    m_pendingDrugId = item->text(ColDrugID);
    Search();
}

void TZVPrescriptionDkSearch::ShowSummary()
{
    // Cleared before the checks, so that a closed pane, no focused row or an unknown drug leaves
    // it empty instead of showing the previous drug.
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
    for (const WarningMark& mark : kWarningMarks) {
        if (!(drug->*mark.flag))
            continue;
        anyWarning = true;
        const ImageList& images = mark.large ? ImageModule2().Prescription_EditImages22()
                                             : ImageModule2().Prescription_EditImages16();
        writer.Cell(*table, 2, 1)
            .AppendPicture(images.GetPixmap(mark.image).toImage(), QStringLiteral("warning-%1").arg(QLatin1String(mark.name)));
    }
    // The text takes the place of the pictures, which share the same cell.
    if (!anyWarning)
        value(2, tr("No warnings"));
}

QString TZVPrescriptionDkSearch::FocusedArticleNo() const
{
    return FocusedCell(ColNplPackID);
}

void TZVPrescriptionDkSearch::UpdateButtons()
{
    const QTreeWidgetItem* focused = m_tree->currentItem();
    m_bar->Search->setEnabled(!m_bar->SearchText->text().isEmpty());
    m_bar->SameAtc->setEnabled(m_tree->topLevelItemCount() > 0);
    m_bar->Interchangeable->setEnabled(focused && focused->data(ColInterch, kFlagRole).toBool());
}

// The base class acts first and the button states are set afterwards, so these are the ones that
// last. Both editor buttons are optional. Results survive hiding, so the state of the prescribe
// button follows the current row.
void TZVPrescriptionDkSearch::showEvent(QShowEvent* event)
{
    TZVDrugSearchFrame::showEvent(event);
    if (m_seek)
        m_seek->setEnabled(false);
    if (m_prescribe)
        m_prescribe->setEnabled(m_tree->currentItem() != nullptr);
    m_bar->SearchText->setFocus();
    UpdateButtons();
}

} // namespace qor
