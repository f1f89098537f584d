#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVAddressListFrame;

// "Addresslist": the one way modules pick a receiver address and person. The caller may set
// FilterAddressIDs and FilterCaption, shows it modally and on OK reads SelectedAddressID and
// SelectedPersonID. GetAddressField and GetPersonField read single fields, one facade call per
// record asked for.
class TZVAddressFormList : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVAddressFormList(QWidget* owner = nullptr);
    ~TZVAddressFormList() override;

    void SetFilterAddressIDs(const QList<int>& ids) { m_filterAddressIds = ids; }
    void SetFilterCaption(const QString& caption) { m_filterCaption = caption; }
    int SelectedAddressID() const { return m_selectedAddressId; }
    int SelectedPersonID() const { return m_selectedPersonId; }

    // The field of the address (person) as text; empty for an id without a record. DataError for
    // a field the record does not have.
    QString GetAddressField(int addressId, const QString& fieldName);
    QString GetPersonField(int personId, const QString& fieldName);

    TZVAddressListFrame* ListFrame() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void AddressChanged(int addressId);
    void EditAddress(bool newAddress);
    void TakeSelection();

    TZVAddressListFrame* m_list;
    QPushButton* m_btnEdit;
    QList<QLabel*> m_values;
    QList<int> m_filterAddressIds;
    QString m_filterCaption;
    int m_selectedAddressId = -1;
    int m_selectedPersonId = -1;
    std::unique_ptr<DataSet> m_address;
    std::unique_ptr<DataSet> m_person;
};

} // namespace qor
