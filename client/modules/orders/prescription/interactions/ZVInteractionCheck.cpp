/*
 * Asks the drug service for the interactions of one drug and turns the answers into items ready
 * for display. Query picks the service call by scope and passes each answer to AddItems, which
 * looks up the texts and the other drugs' names; Sort then orders the kept items in place. The
 * current-drug list is built from the data set on first need and shared by Query,
 * GetInteractionSummary and the callers of CurrentDrugList, so what callers add or remove changes
 * later questions. A proxy must be set before a call that reaches the service.
 */
#include "ZVInteractionCheck.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "PrescSVFacade.h"

#include <QCollator>
#include <QHash>

namespace qor {

void TZVInteractionList::Add(const QString& drugId, const QString& name, const QString& atcCode)
{
    m_items.append({drugId, name, atcCode});
}

void TZVInteractionList::Remove(const QString& drugId)
{
    // Stops at the first match, so a drug listed twice stays in the list once.
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].DrugID == drugId) {
            m_items.removeAt(i);
            return;
        }
}

QStringList TZVInteractionList::DrugIDs() const
{
    QStringList ids;
    for (const TDrugRec& record : m_items)
        ids.append(record.DrugID);
    return ids;
}

SilDB2& TZVInteractionCheck::Proxy() const
{
    if (!m_proxy)
        throw Exception(QStringLiteral("The interaction check has no connection to the drug database."));
    return *m_proxy;
}

void TZVInteractionCheck::SetCurrentDrugs(std::unique_ptr<DataSet> currentDrugs)
{
    m_currentDrugs = std::move(currentDrugs);
}

TZVInteractionList& TZVInteractionCheck::CurrentDrugList()
{
    BuildCurrentDrugList();
    return m_list;
}

void TZVInteractionCheck::BuildCurrentDrugList()
{
    // Without a data set the list is not marked as loaded, so one set later is still read; until
    // then it holds just what callers added.
    if (m_listLoaded || !m_currentDrugs)
        return;
    QStringList nplIds;
    QHash<QString, QString> atcCodeOfNplId;
    for (m_currentDrugs->First(); !m_currentDrugs->Eof(); m_currentDrugs->Next()) {
        const QString nplId = m_currentDrugs->FieldByName(PrescSVFacade::Fields::kNplID).AsString();
        nplIds.append(nplId);
        // For a repeated NPL id the ATC code of its first row is kept.
        if (!atcCodeOfNplId.contains(nplId))
            atcCodeOfNplId.insert(nplId, m_currentDrugs->FieldByName(PrescSVFacade::Fields::kATCCode).AsString());
    }
    // One call serves all rows, and the list takes the order of the answer, not that of the rows.
    // It comes before the first Add, so if it throws the list is unchanged and the next use tries
    // again.
    for (const sil::DistributedDrug& drug : Proxy().getDistributedDrugsByNplIdList(nplIds, false, -1))
        m_list.Add(drug.drugId, drug.tradeName, atcCodeOfNplId.value(drug.nplId));
    m_listLoaded = true;
}

bool TZVInteractionCheck::Query(const QString& drugId, Scope scope)
{
    if (scope == AgainstCurrent) {
        BuildCurrentDrugList();
        // Returns before Clear, so the items of the previous query stay.
        if (m_list.Count() == 0)
            return false;
        m_items.Clear();
        AddItems(drugId, Proxy().getInteractionsByDrugIdAgainstList(drugId, m_list.DrugIDs()));
        return true;
    }
    m_items.Clear();
    // One call per letter: two by default, four with A and B shown.
    for (const QChar letter : m_showAB ? QStringLiteral("DCBA") : QStringLiteral("DC")) {
        try {
            AddItems(drugId, Proxy().getInteractionsByDrugIdAgainstAll(drugId, QString(letter)));
        } catch (const SilException&) {
            // The service's answer for no interactions of that letter.
        }
    }
    return true;
}

void TZVInteractionCheck::AddItems(const QString& drugId, const QList<sil::DrugInteraction>& interactions)
{
    // Spares the two lookups below when there is nothing to describe.
    if (interactions.isEmpty())
        return;
    QList<int> interactionIds;
    QStringList others;
    for (const sil::DrugInteraction& interaction : interactions) {
        interactionIds.append(interaction.interactionId);
        for (const QString& id : interaction.drugIds)
            if (id != drugId)
                others.append(id);
    }
    // Texts and drugs are fetched once for the whole answer and matched by id below, rather than
    // once per interaction.
    const QList<sil::ShortInteraction> shorts = Proxy().getShortInteractionsByInteractionIdList(interactionIds);
    QHash<QString, sil::Drug> drugs;
    for (const sil::Drug& drug : Proxy().getDrugsByDrugIdList(others, false, -1))
        if (!drugs.contains(drug.drugId))
            drugs.insert(drug.drugId, drug);

    for (const sil::DrugInteraction& interaction : interactions) {
        TZVInteractionItem item{interaction.sevClassification, interaction.docClassification, {}, {}, {}};
        // Name and form stay empty when the other drug was not returned; with several other drugs
        // the last one found is shown.
        for (const QString& id : interaction.drugIds)
            if (id != drugId && drugs.contains(id)) {
                item.DrugName = drugs[id].tradeName;
                item.DrugForm = drugs[id].drugFormTextSv;
            }
        // Every section of the interaction, each a title line and its text.
        for (const sil::ShortInteraction& shortInteraction : shorts)
            if (shortInteraction.interactionId == interaction.interactionId)
                for (const sil::InteractionSection& section : shortInteraction.sections)
                    item.Text += section.sectionTitle + QLatin1Char('\n') + section.sectionText + QLatin1Char('\n');
        m_items.Add(item);
    }
}

void TZVInteractionCheck::Sort(SortMode mode)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The classification key joins letter and grade, so C4 sorts before D2: the letter decides
    // first, then the grade.
    const auto key = [mode](const TZVInteractionItem& item) {
        return mode == ByDrug ? item.DrugName : item.SevClassification + QString::number(item.DocClassification);
    };
    m_items.Sort([&](const TZVInteractionItem& a, const TZVInteractionItem& b) { return collator.compare(key(a), key(b)); });
}

bool TZVInteractionCheck::GetInteractionSummary(const QString& drugId, QString& summary)
{
    BuildCurrentDrugList();
    if (m_list.Count() == 0)
        return false;
    const QList<sil::DrugInteraction> interactions = Proxy().getInteractionsByDrugIdAgainstList(drugId, m_list.DrugIDs());
    // A space sorts below the letters, so the first classification found replaces it. B1, D2 and
    // C4 end as D and 4, hence "D4", though no single interaction has that grade.
    QChar severity = QLatin1Char(' ');
    int grade = 0;
    for (const sil::DrugInteraction& interaction : interactions) {
        if (!interaction.sevClassification.isEmpty() && interaction.sevClassification[0] > severity)
            severity = interaction.sevClassification[0];
        grade = std::max(grade, interaction.docClassification);
    }
    // Written even when no interaction came back: the summary is then a space and 0, and the false
    // result tells the caller to disregard it.
    summary = QString(severity) + QString::number(grade);
    return !interactions.isEmpty();
}

} // namespace qor
