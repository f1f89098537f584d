#pragma once

#include "LabFacade.h"

#include <QList>
#include <QStringList>

namespace qor {

// The catalogue of a laboratory entry as the lab editors read it: the analyses (for ordering,
// result-only ones dropped), their sampling locations, categories, groups and the additional
// information they require.
class TLabOrderCatalog {
public:
    enum class TUse { Ordering, Results };

    struct Group {
        QString name;
        QString description;
        QList<int> members; // positions in Analyses
    };

    TLabOrderCatalog();
    void Load(LabFacade::CatalogSet catalog, TUse use = TUse::Ordering);

    DataSet& Analyses() { return *m_analyses; }
    // Makes the analysis at the position the current record.
    void GoTo(int position);
    DataSet& AddInfoTypes() { return *m_addInfoTypes; }
    DataSet& AddInfoAnalyses() { return *m_addInfoAnalyses; }

    // Positions in Analyses of the analyses whose name holds find (ignoring case), of that
    // specimen unless it is empty, and of that category term unless it is 0.
    QList<int> Matching(const QString& find, const QString& specimen, int termId) const;
    // (TermId, TermName) of each category by ascending TermId.
    QList<std::pair<int, QString>> Categories() const;
    // The distinct non-empty specimens, ascending.
    QStringList Specimens() const;
    // The groups with Active and OrderGroup set, with the members found among the analyses.
    QList<Group> OrderGroups() const;
    // The groups with Active and ResultGroup set, likewise.
    QList<Group> ResultGroups() const;
    QStringList LocationsOf(const QString& analysis) const;
    // The laboratory's code of that location of the analysis; empty for a blank or unknown one.
    QString LocationCode(const QString& analysis, const QString& location) const;
    // The position of the first analysis of that name (ignoring case); -1 for none.
    int IndexOf(const QString& analysis) const;
    // Whether the analysis requires additional information.
    bool RequiresInfo(const QString& analysis) const;

private:
    QList<Group> GroupsMarked(const QString& kindField) const;

    FacadeDataSet m_analyses;
    FacadeDataSet m_locations;
    FacadeDataSet m_categories;
    FacadeDataSet m_groups;
    FacadeDataSet m_groupMembers;
    FacadeDataSet m_addInfoTypes;
    FacadeDataSet m_addInfoAnalyses;
};

} // namespace qor
