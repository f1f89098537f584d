#pragma once

#include "RegisterEditX.h"

namespace qor {

// The zip-code register of the "Zip code register" node: zip code, city, district and state
// with their codes.
class TZVZipCodeEditX : public TZVRegisterEditX {
    Q_OBJECT
public:
    explicit TZVZipCodeEditX(QWidget* parent);

protected:
    FacadeDataSet LoadRegister() override;
    void SaveChangedRows(DataSet& rows) override;
    QStringList Captions() const override;
};

} // namespace qor
