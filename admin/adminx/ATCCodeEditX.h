#pragma once

#include "RegisterEditX.h"

namespace qor {

// The ATC code register of the "ATC code register" node: the codes and their descriptions;
// several rows are deleted at once.
class TZVATCCodeEditX : public TZVRegisterEditX {
    Q_OBJECT
public:
    explicit TZVATCCodeEditX(QWidget* parent);

protected:
    FacadeDataSet LoadRegister() override;
    void SaveChangedRows(DataSet& rows) override;
    QStringList Captions() const override;
};

} // namespace qor
