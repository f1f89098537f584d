/*
 * Shows one drug's interactions in two read-only text views: a header with its name and ATC codes,
 * and below it the list of interactions. The setters only store the drug, scope and settings; the
 * work starts in ShowInteractions, which runs at each showing of the frame. It writes the header,
 * lets m_check query the service and then renders what m_check holds. Changing the sort order goes
 * straight to rendering, so it needs no new query.
 */
#include "FramePrescriptionInteraction.h"

#include "PrescriptionSettings.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qor {

namespace {

QTextBrowser* MakeView(QWidget* parent, const char* name)
{
    auto* view = new QTextBrowser(parent);
    view->setObjectName(QLatin1String(name));
    // Keeps a click on a link from replacing the view's document with the link's target.
    view->setOpenLinks(false);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QRadioButton* MakeSortButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(200);
    return button;
}

} // namespace

TZVPrescriptionInteraction::TZVPrescriptionInteraction(QWidget* parent)
    : QFrame(parent), m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle()))
{
    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setMinimumHeight(70);
    m_rvDrug = MakeView(pnlTop, "rvDrug");
    m_rvDrug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rvDrug->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rb1 = MakeSortButton(pnlTop, "rb1", tr("Sort by drug"));
    m_rb2 = MakeSortButton(pnlTop, "rb2", tr("Sort by classification"));
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(m_rb1);
    sortRow->addWidget(m_rb2);
    sortRow->addStretch();
    auto* topLayout = new QVBoxLayout(pnlTop);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(m_rvDrug);
    topLayout->addLayout(sortRow);

    auto* pnlClient = new QWidget(this);
    pnlClient->setObjectName(QStringLiteral("pnlClient"));
    m_rvInter = MakeView(pnlClient, "rvInter");
    auto* clientLayout = new QVBoxLayout(pnlClient);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(m_rvInter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlTop);
    // The stretch of 1 gives the interaction list the height that is left over when the frame
    // grows.
    layout->addWidget(pnlClient, 1);

    // Hidden until ShowHeader finds an ATC code for the drug.
    m_rb1->hide();
    m_rb2->hide();
    // The signal is clicked and not toggled, because clicked does not fire on setChecked.
    // ShowHeader can therefore set the buttons without causing a Render of the previous drug's
    // items.
    connect(m_rb1, &QRadioButton::clicked, this, [this] { SetSortMode(TZVInteractionCheck::ByDrug); });
    connect(m_rb2, &QRadioButton::clicked, this, [this] { SetSortMode(TZVInteractionCheck::ByClassification); });
}

void TZVPrescriptionInteraction::SetScope(int scope)
{
    // Forgetting the shown drug defeats the repeat test in ShowInteractions. Setting the same
    // scope again keeps it.
    if (scope != m_scope)
        m_shownDrugId.clear();
    m_scope = scope;
}

void TZVPrescriptionInteraction::SetSettings(TRegItem* settingsRoot)
{
    const TZVPrescriptionSettings settings(settingsRoot);
    // Any stored value other than ByClassification counts as ByDrug, so m_sortMode holds one of
    // the two known modes.
    m_sortMode = settings.GetInteractionSort() == TZVInteractionCheck::ByClassification ? TZVInteractionCheck::ByClassification
                                                                                        : TZVInteractionCheck::ByDrug;
    m_check.SetShowABInteraction(settings.GetShowABInteraction());
}

void TZVPrescriptionInteraction::ShowInteractions()
{
    const auto scope = TZVInteractionCheck::Scope(m_scope);
    // Against all drugs, a drug that is already shown is not queried again. Against the current
    // drugs the query is repeated at each showing, since that list can be replaced in between.
    if (m_drugId.isEmpty() || (scope == TZVInteractionCheck::AgainstAll && m_drugId == m_shownDrugId))
        return;
    const SilBusyCursor wait;
    m_shownDrugId = m_drugId;
    if (scope == TZVInteractionCheck::AgainstCurrent && m_check.CurrentDrugList().Count() == 0)
        return;
    ShowHeader();
    // Query fills the items that Render reads, so it has to come first.
    m_check.Query(m_drugId, scope);
    Render();
}

void TZVPrescriptionInteraction::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    ShowInteractions();
    // Gives the list the keyboard, so that it can be scrolled without a click.
    m_rvInter->setFocus();
}

void TZVPrescriptionInteraction::ShowHeader()
{
    m_rvDrug->clear();
    QTextDocument* document = m_rvDrug->document();
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    RichWriter writer(*document, sheet);
    const int para = m_styles.interactionPara;
    // The name paragraph is left out when the service returns no drug for the ID.
    if (const auto drug = m_check.Proxy().getDrugByDrugId(m_drugId, true, GetPrescriptionRegionID()))
        writer.AddParagraph(drug->tradeName, m_styles.titel10Bold, para);
    const QList<sil::Atc> atcs = m_check.Proxy().getAtcsByDrugId(m_drugId);
    const bool hasAtc = !atcs.isEmpty();
    if (hasAtc) {
        const sil::Atc& atc = atcs.first();
        writer.AddParagraph(atc.atcCode + QStringLiteral("  ") + atc.textSv.trimmed(), m_styles.keyWordText, para);
        // The first three characters of an ATC code name its therapeutic group: N02BE01 gives N02,
        // whose own entry supplies the second line.
        const QList<sil::Atc> groups = m_check.Proxy().getAtcsByAtcCode(atc.atcCode.left(3));
        if (!groups.isEmpty())
            writer.AddParagraph(groups.first().atcCode + QStringLiteral("  ") + groups.first().textSv.trimmed(),
                                m_styles.keyWordText, para);
        writer.AddParagraph(QString(), m_styles.keyWordText, para);
    }
    m_rb1->setChecked(m_sortMode == TZVInteractionCheck::ByDrug);
    m_rb2->setChecked(m_sortMode == TZVInteractionCheck::ByClassification);
    m_rb1->setVisible(hasAtc);
    m_rb2->setVisible(hasAtc);
}

void TZVPrescriptionInteraction::SetSortMode(int mode)
{
    m_sortMode = mode;
    Render();
}

// Rebuilds the whole list from the items m_check already holds. Sorting changes their order inside
// m_check, so it must precede the loop.
void TZVPrescriptionInteraction::Render()
{
    m_rvInter->clear();
    m_check.Sort(TZVInteractionCheck::SortMode(m_sortMode));
    RichWriter writer(*m_rvInter->document(), RichViewStyle().RVStyle());
    const int para = m_styles.interactionPara;
    for (const TZVInteractionItem& item : m_check.Items().Items()) {
        // Severity C and D have badge styles of their own; any other class gets the plain bold
        // style.
        const int badge = item.SevClassification == QLatin1String("C")   ? m_styles.interactionTypeC
                          : item.SevClassification == QLatin1String("D") ? m_styles.interactionTypeD
                                                                         : m_styles.titel10Bold;
        // Severity D with documentation 3 gives the badge " D3 ".
        writer.AddParagraph(QStringLiteral(" %1%2 ").arg(item.SevClassification).arg(item.DocClassification), badge, para);
        // Both values are filled in by one arg call, so a percent sign and digit inside a drug
        // name is not taken for a place marker.
        writer.Append(QStringLiteral("  %1, %2").arg(item.DrugName, item.DrugForm), m_styles.titel10Bold);
        for (const QString& line : item.Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            writer.AddParagraph(line, m_styles.keyWordText, para);
        writer.AddParagraph(QString(), m_styles.keyWordText, para);
        writer.AddParagraph(QString(), m_styles.keyWordText, para);
    }
}

} // namespace qor
