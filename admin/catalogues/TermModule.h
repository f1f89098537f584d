#pragma once

#include "CatalogueNodes.h"

#include <QString>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// One folder per term usage that the server reports, sorted by the usages' names; usages
// without a name get none. An unknown usage builds no folder and raises.
void BuildTermUsageFolders(const QString& serverName, const QString& ticket, TScopeItems& collection);

class TZVEditTerm;

// The "Keywords" folder under "Terminology" of the server three levels above node, refreshed by
// the term editor after it created keywords; failures are ignored.
void RefreshKeywordFolder(TZVScopeItem& node, const TZVEditTerm& termEditor);

// The folder of one term usage: its active terms and the child "Inactive".
class TZVTermRootItem : public TZVCatalogueRootItem {
public:
    TZVTermRootItem(TScopeItems& collection, int termUsageId, const QString& termUsageName);
    ~TZVTermRootItem() override;

    void Populate() override;
    int Key() const override { return m_termUsageId; }
    QString DisplayName() const override { return m_termUsageName; }
    int TermUsageID() const { return m_termUsageId; }
    QAction* ActionNewTerm() const { return m_newTerm; }

    // The term editor on a term (0: a new one); true when it ended with OK.
    bool EditTerm(int termId);
    // Reads the term and, when it is active, adds its row.
    void AddTermRow(int termId);

protected:
    // The "Inactive" folder of a usage.
    TZVTermRootItem(TScopeItems& collection, const TCatalogueKind& kind, int termUsageId, const QString& termUsageName);

private:
    int m_termUsageId;
    QString m_termUsageName;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newTerm = nullptr;
};

// "Inactive" below a term usage's folder: the usage's inactive terms.
class TZVInactiveTerm : public TZVTermRootItem {
public:
    TZVInactiveTerm(TScopeItems& collection, int termUsageId, const QString& termUsageName);
    void Populate() override;
};

} // namespace qor
