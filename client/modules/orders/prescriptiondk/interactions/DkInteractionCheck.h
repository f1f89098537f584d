#pragma once

#include "DataSet.h"
#include "DrugDbDenmark.h"
#include "InterfaceListSort.h"
#include "ZVInteractionCheck.h"

#include <memory>

namespace qor::vex {

// One interaction to show: the other drug's name and form, the classification and the texts.
struct TZVInteractionItemDk {
    int DocClassification = 0;
    QString FormText;
    QString Severity;
    QString Text;
    QString DrugName;
};

// The interactions of one drug against every drug, or against the drugs of the list (the
// patient's current prescriptions and the drugs of the form being written), without widgets.
class TZVDkInteractionCheck {
public:
    enum Mode : int { AgainstAll = 0, AgainstList = 1 };
    enum SortKind : int { ByDrug = 0, ByClassification = 1 };

    void SetDrugDatabase(DrugDatabase database) { m_database = std::move(database); }
    // Rows with DrugID and ATCCode; their drugs join the list before the first check against it.
    void SetCurrentPrescriptions(std::unique_ptr<DataSet> rows) { m_currentPrescriptions = std::move(rows); }
    TZVInteractionList& DrugList() { return m_drugList; }

    void SetCheckDrug(const QString& drugId) { m_currentDrugId = drugId; }
    const QString& CheckDrug() const { return m_currentDrugId; }
    // A change of mode makes the next check run again.
    void SetCheckMode(Mode mode);
    Mode CheckMode() const { return m_mode; }

    // Runs the check of the mode and replaces the items; false when nothing ran: against every
    // drug without a drug or for the drug checked last, against the list while it is empty.
    bool Check();
    const TInterfaceListSort<TZVInteractionItemDk>& Items() const { return m_items; }
    // Whether the drug interacts with another drug of the list; leaves the items as they are.
    bool HasInteractionsAgainstList(const QString& drugId);
    void Sort(SortKind kind);

    // The drug database given; qor::Exception without one.
    vexWebSoap& Database() const;

private:
    void LoadCurrentDrugs();
    void AddItems(const ArrayOfDrugInteraction& interactions);

    DrugDatabase m_database;
    std::unique_ptr<DataSet> m_currentPrescriptions;
    bool m_currentDrugsLoaded = false;
    TZVInteractionList m_drugList;
    QString m_currentDrugId;
    QString m_lastCheckedDrugId;
    Mode m_mode = AgainstAll;
    TInterfaceListSort<TZVInteractionItemDk> m_items;
};

} // namespace qor::vex
