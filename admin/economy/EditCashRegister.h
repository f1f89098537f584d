#pragma once

#include "ZVStoredPosForm.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qor {

class DataSet;
class TEcCodeValuePanel;

// "Edit cash register": the name, the profile and the number series of a cash register's
// receipts, invoices and invoice bases with the last number of each series. Two document kinds
// on one series show and change one last number.
class TFormEditCashReg : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditCashReg(QWidget* owner = nullptr);

    // The profile choice: an empty entry (0), then each profile by its id.
    void SetProfiles(DataSet& profiles);
    // The controls from the row; a series of 0 or none becomes 1.
    void LoadRow(DataSet& row);
    // The name, profile (null for none), series and last numbers into the row being edited.
    void StoreRow(DataSet& row) const;

    QLineEdit* EditName = nullptr;
    QComboBox* ComboBoxprofile = nullptr;
    QComboBox* ComboBoxCash = nullptr;
    QComboBox* ComboBoxInvoice = nullptr;
    QComboBox* ComboBoxInvoiceBasis = nullptr;
    QLineEdit* cxDBMaskEditSerie1 = nullptr; // receipts
    QLineEdit* cxDBMaskEditSerie2 = nullptr; // invoices
    QLineEdit* cxDBMaskEditSerie3 = nullptr; // invoice bases
    QPushButton* ButtonOK = nullptr;
    // The register's code values; OK refuses a missing mandatory one.
    TEcCodeValuePanel* CodeValues = nullptr;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SeriesControls {
        QComboBox* choice;
        QLineEdit* number;
        const QString& field;
    };
    std::array<SeriesControls, 3> Series() const;
    // The number edit of the choice shows the last number of its series.
    void ShowSeriesNumber(const SeriesControls& controls);
    void NumberEdited(const SeriesControls& controls, const QString& text);

    std::array<int, 3> m_lastNumbers{};
};

// The cash register dialog on a new register of the module (isNew) or on the stored one; true
// when OK saved it. Failing facade calls pass out.
bool EditCashRegister(int ecCashRegId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);

} // namespace qor
