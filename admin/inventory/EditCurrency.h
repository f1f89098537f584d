#pragma once

#include "DataSet.h"
#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <QHash>

class QTableWidget;

namespace qor {

// "Currency": the rate of each currency in effect today, with its start date, to correct or to
// enter anew. A currency without a rate in effect is listed with today and rate 0.
class TZVEditCurrency : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditCurrency(QWidget* owner = nullptr);

    // Reads the currencies and their rates in effect today and fills the grid; facade errors
    // pass on.
    void Load(const QString& ticket, const QString& serverName);
    // The rates with the grid's rates and start dates in them.
    DataSet& StoredRates();

    QTableWidget* cxGrid1 = nullptr;

private:
    struct Currency {
        QString name;
        QString description;
    };
    void FillGrid();

    FacadeDataSet rsCurrencyHistory;
    QHash<int, Currency> m_currencies;
};

// Rates are shown with four decimals and thousands separators.
QString FormattedRate(double rate);

} // namespace qor
