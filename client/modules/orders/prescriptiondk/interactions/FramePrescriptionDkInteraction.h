#pragma once

#include "AtcRegister.h"
#include "DkInteractionCheck.h"
#include "InteractionPage.h"

#include <functional>

namespace qor {
class TRegItem;
}

namespace qor::vex {

// The interaction page of the Danish prescription editor: the drug's heading with its ATC code
// and therapeutic group, and its interactions with every drug or with the drugs of the list,
// each with its classification badge, the other drug and the texts, sorted by drug or by
// classification. Showing the page runs the check.
class TZVPrescriptionDkInteraction : public TZVInteractionPage {
    Q_OBJECT

public:
    using AtcRegisterSource = std::function<TAtcReg()>;

    // The ATC register is read anew from the session's application server at every heading.
    explicit TZVPrescriptionDkInteraction(QWidget* parent = nullptr);

    // Reads InteractionSort of the module's settings.
    void LoadInteractionSettings(TRegItem* settingsRoot);
    void SetDrugDatabase(DrugDatabase database) { m_check.SetDrugDatabase(std::move(database)); }
    void SetCurrentPrescriptions(std::unique_ptr<DataSet> rows) { m_check.SetCurrentPrescriptions(std::move(rows)); }
    void SetCheckDrug(const QString& drugId) { m_check.SetCheckDrug(drugId); }
    const QString& CheckDrug() const { return m_check.CheckDrug(); }
    void SetCheckMode(TZVDkInteractionCheck::Mode mode) { m_check.SetCheckMode(mode); }
    bool HasInteractionsAgainstList(const QString& drugId) { return m_check.HasInteractionsAgainstList(drugId); }
    TZVInteractionList& DrugList() { return m_check.DrugList(); }
    void SetAtcRegisterSource(AtcRegisterSource source) { m_atcRegister = std::move(source); }

    // The check of the mode, shown; nothing when it does not run.
    void RunCheck();

private:
    void RunShownCheck() override { RunCheck(); }
    void Render() override;
    void ShowHeader();

    TZVDkInteractionCheck m_check;
    AtcRegisterSource m_atcRegister;
};

} // namespace qor::vex
