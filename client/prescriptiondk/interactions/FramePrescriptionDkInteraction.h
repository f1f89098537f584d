#pragma once

#include "AtcRegister.h"
#include "DkInteractionCheck.h"
#include "SilRichStyles.h"

#include <QFrame>
#include <functional>

class QRadioButton;
class QTextBrowser;

namespace qor {
class TRegItem;
}

namespace qor::vex {

// The interaction page of the Danish prescription editor: the drug's heading with its ATC code
// and therapeutic group, and its interactions with every drug or with the drugs of the list,
// each with its classification badge, the other drug and the texts, sorted by drug or by
// classification. Showing the page runs the check.
class TZVPrescriptionDkInteraction : public QFrame {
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowHeader();
    void Display();
    void SetSortKind(TZVDkInteractionCheck::SortKind kind);

    QTextBrowser* m_rvDrug;
    QTextBrowser* m_rvInter;
    QRadioButton* m_rb1;
    QRadioButton* m_rb2;
    SilRichStyles m_styles;
    TZVDkInteractionCheck m_check;
    AtcRegisterSource m_atcRegister;
    TZVDkInteractionCheck::SortKind m_sortKind = TZVDkInteractionCheck::ByDrug;
};

} // namespace qor::vex
