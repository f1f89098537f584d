#pragma once

#include "RegisterEditX.h"

namespace qor {

// The document-number series of one unit for one application type: document type, running
// number, description and automatic running, edited in the grid and saved together; the unit's
// series of other application types are neither shown nor changed.
class TZVDocumentNoEditX : public TZVRegisterEditX, public IAdminViewCommands {
    Q_OBJECT
public:
    explicit TZVDocumentNoEditX(QWidget* parent);

    // The unit and application type, then a reload on every call.
    void InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments) override;
    void InitForm(const QString& ticket, const QString& facadeServer) override;
    bool Invoke(const QString&) override { return false; }
    void DoRefresh() override { TZVRegisterEditX::DoRefresh(); }

protected:
    FacadeDataSet LoadRegister() override;
    // Stamps every shown row with the unit and application type before the save.
    void SaveChangedRows(DataSet& rows) override;
    QStringList Captions() const override;

private:
    int m_unitId = 0;
    QString m_appType;
};

} // namespace qor
