#pragma once

#include "SilRichStyles.h"
#include "ZVInteractionCheck.h"

#include <QFrame>

class QRadioButton;
class QTextBrowser;

namespace qor {

class TRegItem;

// The page of the prescription editor that shows the interactions of one drug, against all
// drugs or against the patient's current drugs, sorted by drug or by classification; it also
// answers each drug line's interaction summary.
class TZVPrescriptionInteraction : public QFrame {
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowHeader();
    void Render();
    void SetSortMode(int mode);

    QTextBrowser* m_rvDrug;
    QTextBrowser* m_rvInter;
    QRadioButton* m_rb1;
    QRadioButton* m_rb2;
    SilRichStyles m_styles;
    TZVInteractionCheck m_check;
    QString m_drugId;
    QString m_shownDrugId;
    int m_scope = TZVInteractionCheck::AgainstAll;
    int m_sortMode = TZVInteractionCheck::ByDrug;
};

} // namespace qor
