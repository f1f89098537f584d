#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>

#include <optional>

class QListWidget;
class QPushButton;

namespace qor {

// A receiver address that takes electronic messages.
struct TSickListReceiver {
    int addressId = 0;
    QString name;
};

// "Select address": the receivers in a list; OK is enabled once the user picked one.
class TFormSickListSelectAddress : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 14007;

    explicit TFormSickListSelectAddress(QWidget* owner = nullptr);

    // Clears the list and adds every receiver, in order.
    void FillAddresses(const QList<TSickListReceiver>& receivers);
    // The AddressID of the picked entry; nullopt while none is picked.
    std::optional<int> SelectedAddressId() const;

    QListWidget* AddressList() const { return m_lbAddress; }
    QPushButton* OkButton() const { return m_btnOK; }

private:
    QListWidget* m_lbAddress;
    QPushButton* m_btnOK;
};

// Lets the user pick one of several receivers modally; nullopt when the dialog was not closed
// with OK.
std::optional<int> ChooseSickListReceiver(const QList<TSickListReceiver>& receivers);

} // namespace qor
