#pragma once

#include "InteractionPage.h"
#include "ZVInteractionCheck.h"

namespace qor {

class TRegItem;

// The page of the prescription editor that shows the interactions of one drug, against all
// drugs or against the patient's current drugs, sorted by drug or by classification; it also
// answers each drug line's interaction summary.
class TZVPrescriptionInteraction : public TZVInteractionPage {
    Q_OBJECT

public:
    explicit TZVPrescriptionInteraction(QWidget* parent = nullptr);

    void SetProxy(std::shared_ptr<SilDB2> proxy) { m_check.SetProxy(std::move(proxy)); }
    void SetDrugID(const QString& drugId) { m_drugId = drugId; }
    const QString& DrugID() const { return m_drugId; }
    // A change of scope makes the next showing query again.
    void SetScope(int scope);
    void SetCurrentDrugs(std::unique_ptr<DataSet> currentDrugs) { m_check.SetCurrentDrugs(std::move(currentDrugs)); }
    // Reads InteractionSort and ShowABInteraction of the module's settings.
    void SetSettings(TRegItem* settingsRoot);

    void ShowInteractions();
    bool GetInteractionSummary(const QString& drugId, QString& summary) { return m_check.GetInteractionSummary(drugId, summary); }
    TZVInteractionList& CurrentDrugList() { return m_check.CurrentDrugList(); }

private:
    void RunShownCheck() override { ShowInteractions(); }
    void Render() override;
    void ShowHeader();

    TZVInteractionCheck m_check;
    QString m_drugId;
    QString m_shownDrugId;
    int m_scope = TZVInteractionCheck::AgainstAll;
};

} // namespace qor
