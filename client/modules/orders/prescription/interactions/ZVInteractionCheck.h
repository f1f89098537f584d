#pragma once

#include "DataSet.h"
#include "InterfaceListSort.h"
#include "SilDB2.h"

#include <memory>

namespace qor {

// One drug of the patient's current drugs.
struct TDrugRec {
    QString DrugID;
    QString Name;
    QString AtcCode;
};

// The current-drug list: drug lines add their drug when they open, the editor removes a drug
// when its line is removed.
class TZVInteractionList {
public:
    void Add(const QString& drugId, const QString& name, const QString& atcCode);
    // The first record with that DrugID; nothing when there is none.
    void Remove(const QString& drugId);
    int Count() const { return int(m_items.size()); }
    const TDrugRec& Items(int index) const { return m_items.at(index); }
    QStringList DrugIDs() const;

private:
    QList<TDrugRec> m_items;
};

// One interaction to show.
struct TZVInteractionItem {
    QString SevClassification;
    int DocClassification = 0;
    QString DrugName;
    QString DrugForm;
    QString Text;
};

// The interaction queries of one drug against all drugs or the patient's current drugs, and
// the summary a drug line shows, without widgets. Service faults leave as exceptions but for a
// SilException of one severity letter against all drugs, which counts as none of that letter.
class TZVInteractionCheck {
public:
    enum Scope : int { AgainstAll = 0, AgainstCurrent = 1 };
    enum SortMode : int { ByDrug = 0, ByClassification = 1 };

    void SetProxy(std::shared_ptr<SilDB2> proxy) { m_proxy = std::move(proxy); }
    SilDB2& Proxy() const;
    // Rows with the fields "NplID" and "ATCCode"; the check owns them.
    void SetCurrentDrugs(std::unique_ptr<DataSet> currentDrugs);
    TZVInteractionList& CurrentDrugList();
    void SetShowABInteraction(bool show) { m_showAB = show; }

    // Replaces the items by the drug's interactions; false when there was nothing to ask
    // (against the current drugs with an empty list).
    bool Query(const QString& drugId, Scope scope);
    const TInterfaceListSort<TZVInteractionItem>& Items() const { return m_items; }
    void Sort(SortMode mode);

    // Summary := the highest severity letter followed by the highest grade ("D4"), each taken
    // on its own; true when an interaction came back. While the current-drug list is empty,
    // false and Summary stays as it is.
    bool GetInteractionSummary(const QString& drugId, QString& summary);

private:
    void BuildCurrentDrugList();
    void AddItems(const QString& drugId, const QList<sil::DrugInteraction>& interactions);

    std::shared_ptr<SilDB2> m_proxy;
    std::unique_ptr<DataSet> m_currentDrugs;
    TZVInteractionList m_list;
    bool m_listLoaded = false;
    bool m_showAB = false;
    TInterfaceListSort<TZVInteractionItem> m_items;
};

} // namespace qor
