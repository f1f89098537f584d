#pragma once

#include "SilRecords.h"
#include "DoseChangeFrame.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

class DataSet;
class SilDB2;
class TOptionalDateEdit;
class TZVPrescriptionData;

// Gives the drug-database proxy, or nullptr when no service answers.
using TSilConnector = std::function<std::shared_ptr<SilDB2>()>;
// The process's drug-database connection, with its messages.
std::shared_ptr<SilDB2> ConnectPrescriptionSil();

// "Change dosage": a new medication row with the drug of the current row named by the command's
// DataRowID (view state vsNew), the new short dosage, dosage text, when-necessary mark, period and
// comment; saved as the old row's successor, which the server marks dose-changed. Leaving an
// edited short dosage fills the dosage text from the dosage codes and the drug form's units.
class TfrmPrescritionDoseCh : public TZVDoseChangeFrame {
    Q_OBJECT

public:
    explicit TfrmPrescritionDoseCh(QWidget* owner = nullptr, TSilConnector connectSil = ConnectPrescriptionSil,
                                   TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescritionDoseCh() override;

    // Without a drug-database service the frame closes at once.
    void InitializeFrame() override;

protected:
    // Fills the dosage text from the edited short dosage.
    void ShortDosageLeft() override;
    QWidget* LoadLine(int oldDataRowId) override;
    bool HasRow() const override { return m_row != nullptr; }
    // Sends the row with SaveDoseChange.
    void StoreDoseChange(bool sign) override;

private:
    TZVPrescriptionData& Module() const;
    void LoadOldRow(int oldDataRowId);
    void FillControls();
    void WhenNecessaryToggled(bool checked);

    TSilConnector m_connectSil;
    std::shared_ptr<SilDB2> m_proxy;
    std::unique_ptr<DataSet> m_row;
    std::optional<sil::DrugForm> m_drugForm;
    std::unique_ptr<DataSet> m_dosageCodes;
    bool m_loading = false;

    QLabel* m_lblDrug;
    QLineEdit* m_edtShortDosage;
    QCheckBox* m_chkWhenNecessary;
    QPlainTextEdit* m_memDosage;
    TOptionalDateEdit* m_dateFrom;
    TOptionalDateEdit* m_dateTo;
    QPlainTextEdit* m_memComment;
};

} // namespace qor
