#pragma once

#include "SilRecords.h"

#include <QHash>
#include <optional>

namespace qor::sil {

struct CatalogueInteraction {
    DrugInteraction interaction;
    QList<InteractionSection> sections;
};

// The made-up drug catalogue the stand-in service answers from: drugs, their distributed
// drugs and articles, ATC codes, FASS texts and interactions with their grades. Read-only once
// built, so it may be read from several threads.
class SilCatalogue {
public:
    // The demo catalogue: a few common substances of invented makers.
    static SilCatalogue Demo();
    // The id of the demo catalogue's drug of that number, from 1 in catalogue order.
    static QString DemoDrugId(int number);

    void AddDrug(const Drug& drug, const QString& atcCode, const DistributedDrug& distributed,
                 const QList<DrugArticle>& articles);
    void AddAtc(const Atc& atc);
    void AddFassText(const QString& drugId, const FassText& text);
    void AddInteraction(const CatalogueInteraction& interaction);
    void AddDrugForm(const DrugForm& form);
    void AddLactationGroupInfo(const LactationGroupInfo& info);
    void AddPregnancyCategoryInfo(const PregnancyCategoryInfo& info);
    void AddRegion(const Region& region);
    // An aid or provision article, with its complement when it has a control code.
    void AddNoneDrugArticle(const NoneDrugArticle& article, const QString& controlCode = QString());

    // Patterns end in "%", matched case-insensitively; a text without "%" matches itself only.
    QList<Drug> DrugsByTradeName(const QString& pattern) const;
    QList<Drug> DrugsByAtcCode(const QString& pattern) const;
    QList<Drug> DrugsByGroup(int Drug::*group, int groupId) const;
    QList<Drug> DrugsByIds(const QStringList& drugIds) const;
    std::optional<Drug> DrugById(const QString& drugId) const;

    QList<DistributedDrug> DistributedByDrugIds(const QStringList& drugIds) const;
    QList<DistributedDrug> DistributedByNplIds(const QStringList& nplIds) const;
    // The distributed drugs whose drug id or NPL id is the given id.
    QList<DistributedDrug> DistributedByDrugOrNplId(const QString& id) const;

    QList<DrugArticle> ArticlesByNplId(const QString& nplId) const;
    QList<DrugArticle> ArticlesByTradeName(const QString& pattern) const;

    QList<Atc> AtcsByDrugId(const QString& drugId) const;
    // A code or a pattern of codes ("%" every one).
    QList<Atc> AtcsByCode(const QString& code) const;
    QList<FassText> FassTexts(const QString& drugId) const;
    std::optional<DrugForm> DrugFormByCode(const QString& code) const;

    // Interactions of the drug of one severity letter, or with any drug of the list.
    QList<DrugInteraction> InteractionsAgainstAll(const QString& drugId, const QString& severity) const;
    QList<DrugInteraction> InteractionsAgainstList(const QString& drugId, const QStringList& drugIds) const;
    QList<ShortInteraction> ShortInteractions(const QList<int>& interactionIds) const;
    QList<NoneDrugArticle> NoneDrugArticlesByName(const QString& pattern) const;
    QList<NoneDrugArticle> NoneDrugArticlesByGroupCode(const QString& pattern) const;
    QList<NoneDrugArticle> NoneDrugArticlesByNumbers(const QStringList& articleNos) const;
    QList<NoneDrugArticleComplement> ComplementsByNumbers(const QStringList& articleNos) const;
    const QList<LactationGroupInfo>& LactationGroupInfos() const { return m_lactationGroups; }
    const QList<PregnancyCategoryInfo>& PregnancyCategoryInfos() const { return m_pregnancyCategories; }
    const QList<Region>& Regions() const { return m_regions; }

private:
    QList<Drug> m_drugs;
    QList<DistributedDrug> m_distributed;
    QList<DrugArticle> m_articles;
    QList<Atc> m_atcs;
    QHash<QString, QString> m_atcCodeOfDrug;
    QHash<QString, QList<FassText>> m_fassTexts;
    QList<CatalogueInteraction> m_interactions;
    QList<DrugForm> m_forms;
    QList<LactationGroupInfo> m_lactationGroups;
    QList<PregnancyCategoryInfo> m_pregnancyCategories;
    QList<Region> m_regions;
    QList<NoneDrugArticle> m_noneDrugArticles;
    QList<NoneDrugArticleComplement> m_complements;
};

} // namespace qor::sil
