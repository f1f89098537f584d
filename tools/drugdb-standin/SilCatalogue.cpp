/*
 * An in-memory catalogue of drugs, articles and interactions that is filled through the Add
 * methods and then searched by linear scans. Records are kept in separate lists and joined by
 * their ids: drugId leads from a drug to its ATC code, texts and distributed drugs, and nplId from
 * there to the articles. The list searches return copies in the order of adding, not in the order
 * of the ids asked for, and an id that is not found simply adds nothing. Searches by name or code
 * share the pattern rules of Matches.
 */
#include "SilCatalogue.h"

#include <QRegularExpression>

namespace qor::sil {

namespace {

// The pattern has to cover the whole text, in any case, and "%" stands for any run of characters.
// "N02%" therefore finds "n02be01", while "N02" alone finds only that code.
bool Matches(const QString& text, const QString& pattern)
{
    if (!pattern.contains(QLatin1Char('%')))
        return text.compare(pattern, Qt::CaseInsensitive) == 0;
    QStringList parts = pattern.split(QLatin1Char('%'));
    // Escaped piece by piece after the split, so a dot or bracket in a name stays literal. "a.b%c"
    // becomes "a\.b.*c", and only the "%" turns into a wildcard.
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    const QRegularExpression matcher(QRegularExpression::anchoredPattern(parts.join(QLatin1String(".*"))),
                                     QRegularExpression::CaseInsensitiveOption);
    return matcher.match(text).hasMatch();
}

template <typename Record, typename Keep>
QList<Record> Where(const QList<Record>& records, Keep keep)
{
    QList<Record> kept;
    for (const Record& record : records)
        if (keep(record))
            kept.append(record);
    return kept;
}

} // namespace

void SilCatalogue::AddDrug(const Drug& drug, const QString& atcCode, const DistributedDrug& distributed,
                           const QList<DrugArticle>& articles)
{
    m_drugs.append(drug);
    // The ATC code is kept beside the drug, not in it, so searches by code have to go through this
    // map.
    m_atcCodeOfDrug.insert(drug.drugId, atcCode);
    m_distributed.append(distributed);
    m_articles.append(articles);
}

void SilCatalogue::AddAtc(const Atc& atc)
{
    m_atcs.append(atc);
}

void SilCatalogue::AddFassText(const QString& drugId, const FassText& text)
{
    // The index operator creates the drug's list at its first text; later texts are added behind
    // it.
    m_fassTexts[drugId].append(text);
}

void SilCatalogue::AddInteraction(const CatalogueInteraction& interaction)
{
    m_interactions.append(interaction);
}

void SilCatalogue::AddDrugForm(const DrugForm& form)
{
    m_forms.append(form);
}

void SilCatalogue::AddLactationGroupInfo(const LactationGroupInfo& info)
{
    m_lactationGroups.append(info);
}

void SilCatalogue::AddPregnancyCategoryInfo(const PregnancyCategoryInfo& info)
{
    m_pregnancyCategories.append(info);
}
void SilCatalogue::AddRegion(const Region& region)
{
    m_regions.append(region);
}

QList<Drug> SilCatalogue::DrugsByTradeName(const QString& pattern) const
{
    return Where(m_drugs, [&](const Drug& drug) { return Matches(drug.tradeName, pattern); });
}

QList<Drug> SilCatalogue::DrugsByAtcCode(const QString& pattern) const
{
    // A drug without an entry in the map is compared as an empty code, which an empty pattern or
    // "%" matches.
    return Where(m_drugs, [&](const Drug& drug) { return Matches(m_atcCodeOfDrug.value(drug.drugId), pattern); });
}

// The caller passes a pointer to the int field to compare, so one search serves all groupings that
// a drug has.
QList<Drug> SilCatalogue::DrugsByGroup(int Drug::*group, int groupId) const
{
    return Where(m_drugs, [&](const Drug& drug) { return drug.*group == groupId; });
}

QList<Drug> SilCatalogue::DrugsByIds(const QStringList& drugIds) const
{
    return Where(m_drugs, [&](const Drug& drug) { return drugIds.contains(drug.drugId); });
}

std::optional<Drug> SilCatalogue::DrugById(const QString& drugId) const
{
    for (const Drug& drug : m_drugs)
        if (drug.drugId == drugId)
            return drug;
    return std::nullopt;
}

QList<DistributedDrug> SilCatalogue::DistributedByDrugIds(const QStringList& drugIds) const
{
    return Where(m_distributed, [&](const DistributedDrug& drug) { return drugIds.contains(drug.drugId); });
}

QList<DistributedDrug> SilCatalogue::DistributedByNplIds(const QStringList& nplIds) const
{
    return Where(m_distributed, [&](const DistributedDrug& drug) { return nplIds.contains(drug.nplId); });
}

QList<DistributedDrug> SilCatalogue::DistributedByDrugOrNplId(const QString& id) const
{
    // One condition tests both ids, so a record that matches by both is still returned once.
    return Where(m_distributed, [&](const DistributedDrug& drug) { return drug.drugId == id || drug.nplId == id; });
}

QList<DrugArticle> SilCatalogue::ArticlesByNplId(const QString& nplId) const
{
    return Where(m_articles, [&](const DrugArticle& article) { return article.nplId == nplId; });
}

QList<DrugArticle> SilCatalogue::ArticlesByTradeName(const QString& pattern) const
{
    return Where(m_articles, [&](const DrugArticle& article) { return Matches(article.distributedTradeName, pattern); });
}

QList<Atc> SilCatalogue::AtcsByDrugId(const QString& drugId) const
{
    const auto code = m_atcCodeOfDrug.constFind(drugId);
    // An empty code must stop here, as it would otherwise go on as a pattern and match any ATC
    // entry whose own code is empty.
    return code == m_atcCodeOfDrug.constEnd() || code->isEmpty() ? QList<Atc>() : AtcsByCode(*code);
}

QList<Atc> SilCatalogue::AtcsByCode(const QString& code) const
{
    return Where(m_atcs, [&](const Atc& atc) { return Matches(atc.atcCode, code); });
}

QList<FassText> SilCatalogue::FassTexts(const QString& drugId) const
{
    // Gives an empty list for a drug without texts and, unlike the index operator, adds no entry.
    return m_fassTexts.value(drugId);
}

std::optional<DrugForm> SilCatalogue::DrugFormByCode(const QString& code) const
{
    for (const DrugForm& form : m_forms)
        if (form.drugFormCode == code)
            return form;
    return std::nullopt;
}

QList<DrugInteraction> SilCatalogue::InteractionsAgainstAll(const QString& drugId, const QString& severity) const
{
    QList<DrugInteraction> found;
    // The drug may stand at any place in the interaction, but the severity must be equal to the
    // letter; no pattern applies here.
    for (const CatalogueInteraction& entry : m_interactions)
        if (entry.interaction.drugIds.contains(drugId) && entry.interaction.sevClassification == severity)
            found.append(entry.interaction);
    return found;
}

// Finds interactions between the drug and at least one other drug of the list. For an interaction
// of A, B and C, asking for A against {A, B} finds it through B, while A against {A} finds
// nothing, since the drug does not count as its own partner.
QList<DrugInteraction> SilCatalogue::InteractionsAgainstList(const QString& drugId, const QStringList& drugIds) const
{
    QList<DrugInteraction> found;
    for (const CatalogueInteraction& entry : m_interactions) {
        const QStringList& parts = entry.interaction.drugIds;
        if (!parts.contains(drugId))
            continue;
        for (const QString& other : parts)
            if (other != drugId && drugIds.contains(other)) {
                found.append(entry.interaction);
                // One partner is enough; without the break, an interaction with two listed
                // partners would be added twice.
                break;
            }
    }
    return found;
}

QList<ShortInteraction> SilCatalogue::ShortInteractions(const QList<int>& interactionIds) const
{
    QList<ShortInteraction> found;
    for (const CatalogueInteraction& entry : m_interactions)
        if (interactionIds.contains(entry.interaction.interactionId))
            found.append({entry.interaction.interactionId, entry.sections});
    return found;
}

void SilCatalogue::AddNoneDrugArticle(const NoneDrugArticle& article, const QString& controlCode)
{
    m_noneDrugArticles.append(article);
    // A complement exists only for articles with a control code, so ComplementsByNumbers can
    // return fewer records than NoneDrugArticlesByNumbers for the same numbers.
    if (!controlCode.isEmpty())
        m_complements.append({article.articleNo, controlCode, article.expirationDate, false, true});
}

QList<NoneDrugArticle> SilCatalogue::NoneDrugArticlesByName(const QString& pattern) const
{
    return Where(m_noneDrugArticles, [&](const NoneDrugArticle& article) { return Matches(article.articleName, pattern); });
}

QList<NoneDrugArticle> SilCatalogue::NoneDrugArticlesByGroupCode(const QString& pattern) const
{
    return Where(m_noneDrugArticles, [&](const NoneDrugArticle& article) { return Matches(article.articleGroupCode, pattern); });
}

QList<NoneDrugArticle> SilCatalogue::NoneDrugArticlesByNumbers(const QStringList& articleNos) const
{
    // A number given twice still yields its article once, because the scan runs over the articles
    // and not over the numbers.
    return Where(m_noneDrugArticles, [&](const NoneDrugArticle& article) { return articleNos.contains(article.articleNo); });
}

QList<NoneDrugArticleComplement> SilCatalogue::ComplementsByNumbers(const QStringList& articleNos) const
{
    return Where(m_complements,
                 [&](const NoneDrugArticleComplement& complement) { return articleNos.contains(complement.articleNo); });
}

} // namespace qor::sil
