#pragma once

#include "EconomyDkMini.h"

class QMenu;
class QToolButton;

namespace qor::economydk {

class TDataSetCombo;

// "TurnOver (TEST DATA)": for the chosen agreement of the logged-in user, the turnover rows of the
// current month and the two before, with placeholder figures.
class TfrmEconomyDkMiniTurnOver : public TEconomyDkMini {
    Q_OBJECT

public:
    static inline const QList<int> kColumnWidths{95, 70, 70, 70};

    explicit TfrmEconomyDkMiniTurnOver(TZVEconomyDkData& module, QWidget* owner = nullptr);

    void Fill() override;
    TDataSetCombo& AgreementBox() const { return *cbxAgreement; }
    QToolButton& AgreementButton() const { return *btnAgreement; }
    QMenu& AgreementMenu() const { return *ppmAgreements; }
    // Fills the agreements' pop-up menu and shows it under the button's right edge.
    void btnAgreementClick();

private:
    void FillAgreementMenu();
    void FillMonthNames();
    void FillFigures();

    TDataSetCombo* cbxAgreement;
    QToolButton* btnAgreement;
    QMenu* ppmAgreements;
};

} // namespace qor::economydk
