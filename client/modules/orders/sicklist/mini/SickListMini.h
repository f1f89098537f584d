#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class DataSet;
class TZVMiniStringGrid;

// The patient's latest certificates on a casebook overview page: per certificate a row with its
// date, diagnosis code and diagnosis, then a row per degree of reduced capacity with its days.
// Certificates are shown whole while rows are left; the one that overflows shows all its rows.
// Reloads on the data-row messages; activating it opens the overview.
class TfrmSickListMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr int kRecentCertificates = 5;

    explicit TfrmSickListMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniStringGrid& Grid() const { return *m_grdData; }

    // Facade errors pass out.
    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void FillList();

protected:
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    // The certificate's rows from the row given; the next free row.
    int AddCertificate(const DataSet& certificate, int row);

    TZVMiniStringGrid* m_grdData;
};

// Installs the frame as the sick-leave module's mini frame; true once done.
bool RegisterSickListMiniFrame();

} // namespace qor
