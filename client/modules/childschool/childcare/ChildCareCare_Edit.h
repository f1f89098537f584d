#pragma once

#include "ChildCare_EditBase.h"

class QCheckBox;
class QLineEdit;

namespace qor {

// The editor of a care period: the dates and either a care place of the register ("Cared at:")
// or, with "Other address", a place typed in with its address and telephone number.
class TfrmChildCareCareEdit : public TfrmChildCareEditBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 123011;
    enum TAddressEdit { aeName, aeAddress1, aeAddress2, aeZipCode, aeCity, aePhoneNumber, kAddressEditCount };

    explicit TfrmChildCareCareEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QCheckBox& OtherAddress() const { return *m_chkDischarge; }
    QLineEdit& AddressEdit(TAddressEdit edit) const { return *m_edits[edit]; }

    // TZVFrame
    bool Save() override;

protected:
    void NewRecord() override;
    void LoadControls(const DataSet& row) override;
    void FillEntryList() override;
    void AfterInitialize() override;

private:
    void ApplyOtherAddress();
    void ZipCodeLeft();

    QString m_carePlaceName;
    QCheckBox* m_chkDischarge;
    QLineEdit* m_edits[kAddressEditCount];
};

} // namespace qor
