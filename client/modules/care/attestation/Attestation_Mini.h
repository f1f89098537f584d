#pragma once

#include "ZVMiniFrame.h"

#include <QList>

class QLabel;

namespace qor {

class TZVMiniStringGrid;

// How many rows of the three sections of the attestation mini panel fit: each section keeps
// all its rows when the three together fit, else rows are taken from the larger sections
// ("Contrasign for" first, then "Sign for", then the own) until they fit, at least three in all.
// Counts in the order own, sign for, contrasign for; the rows each keeps.
QList<int> AllotAttestationRows(const QList<int>& counts, int rowsThatFit);

// The counts of the user's entries to sign in a mini panel: his own per casebook type, those he
// signs for and those he countersigns per user; an empty section is hidden.
class TfrmAttestationMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 16;
    static constexpr int kHeaderHeight = 23;

    explicit TfrmAttestationMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;

    TZVMiniStringGrid* Grid(int section) const { return m_grids[section]; }

protected:
    void DoModuleNotify(int value) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Reload();
    void FitSections();

    QList<QLabel*> m_headers;
    QList<TZVMiniStringGrid*> m_grids;
    QList<int> m_rowCounts;
};

} // namespace qor
