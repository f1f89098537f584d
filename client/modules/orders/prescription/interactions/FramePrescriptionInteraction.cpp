/*
 * Fills the interaction page for one drug: a heading with its name and ATC texts, and the list of
 * interactions below. ShowInteractions drives a run: it writes the heading, has m_check query and
 * keep the items, then renders them. Since the items stay in m_check, a new sort choice goes
 * through Render alone and asks the service nothing. The proxy must be set before a run, and with
 * an empty drug id nothing runs.
 */
#include "FramePrescriptionInteraction.h"

#include "PrescriptionSettings.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"

#include <QTextBrowser>

namespace qor {

TZVPrescriptionInteraction::TZVPrescriptionInteraction(QWidget* parent) : TZVInteractionPage(parent, 70) {}

void TZVPrescriptionInteraction::SetScope(int scope)
{
    // Setting the same scope again keeps m_shownDrugId, so it does not cost a new query.
    if (scope != m_scope)
        m_shownDrugId.clear();
    m_scope = scope;
}

void TZVPrescriptionInteraction::SetSettings(TRegItem* settingsRoot)
{
    const TZVPrescriptionSettings settings(settingsRoot);
    SetSortByClassification(settings.GetInteractionSort() == TZVInteractionCheck::ByClassification);
    m_check.SetShowABInteraction(settings.GetShowABInteraction());
}

void TZVPrescriptionInteraction::ShowInteractions()
{
    const auto scope = TZVInteractionCheck::Scope(m_scope);
    // The skip holds for AgainstAll alone: the current-drug list can change between two showings,
    // so AgainstCurrent asks again each time.
    if (m_drugId.isEmpty() || (scope == TZVInteractionCheck::AgainstAll && m_drugId == m_shownDrugId))
        return;
    const SilBusyCursor wait;
    m_shownDrugId = m_drugId;
    if (scope == TZVInteractionCheck::AgainstCurrent && m_check.CurrentDrugList().Count() == 0)
        return;
    ShowHeader();
    m_check.Query(m_drugId, scope);
    Render();
}

void TZVPrescriptionInteraction::ShowHeader()
{
    m_rvDrug->clear();
    QTextDocument* document = m_rvDrug->document();
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    RichWriter writer(*document, sheet);
    const int para = m_styles.interactionPara;
    if (const auto drug = m_check.Proxy().getDrugByDrugId(m_drugId, true, GetPrescriptionRegionID()))
        writer.AddParagraph(drug->tradeName, m_styles.titel10Bold, para);
    const QList<sil::Atc> atcs = m_check.Proxy().getAtcsByDrugId(m_drugId);
    const bool hasAtc = !atcs.isEmpty();
    if (hasAtc) {
        const sil::Atc& atc = atcs.first();
        writer.AddParagraph(atc.atcCode + QStringLiteral("  ") + atc.textSv.trimmed(), m_styles.keyWordText, para);
        // The first three characters of the code are looked up as its group: N02BE01 gives N02.
        const QList<sil::Atc> groups = m_check.Proxy().getAtcsByAtcCode(atc.atcCode.left(3));
        if (!groups.isEmpty())
            writer.AddParagraph(groups.first().atcCode + QStringLiteral("  ") + groups.first().textSv.trimmed(),
                                m_styles.keyWordText, para);
        writer.AddParagraph(QString(), m_styles.keyWordText, para);
    }
    // Without an ATC code the sort buttons are hidden, yet Render still sorts by the stored
    // choice.
    ShowSortChoice(hasAtc);
}

void TZVPrescriptionInteraction::Render()
{
    m_rvInter->clear();
    m_check.Sort(SortsByClassification() ? TZVInteractionCheck::ByClassification : TZVInteractionCheck::ByDrug);
    RichWriter writer(*m_rvInter->document(), RichViewStyle().RVStyle());
    for (const TZVInteractionItem& item : m_check.Items().Items()) {
        // C and D have badge styles of their own; other letters, such as B, take the plain bold
        // style.
        const int badge = item.SevClassification == QLatin1String("C")   ? m_styles.interactionTypeC
                          : item.SevClassification == QLatin1String("D") ? m_styles.interactionTypeD
                                                                         : m_styles.titel10Bold;
        WriteInteraction(writer, badge, item.SevClassification, item.DocClassification, item.DrugName, item.DrugForm, item.Text);
    }
}

} // namespace qor
