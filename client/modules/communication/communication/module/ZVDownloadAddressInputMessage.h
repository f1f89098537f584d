#pragma once

#include "Communication_ActionBase.h"
#include "QorAddress.h"

#include <QHash>
#include <QList>

#include <memory>

class QCborArray;
class QLabel;
class QListWidget;

namespace qor {

class DataSet;

// The register's side of one address of a received "QorAddress" message: the register address
// with the same EID (AddressID 0 and empty values when none or more than one has it).
struct TRegisterAddress {
    int addressId = 0;
    QHash<QString, QString> values; // by register field name
};

// The action frame of "QorAddress": each address of the message beside the register's address
// with its EID; Accept writes the ticked ones into the register (a new address where the EID
// is unknown) with the message types they add, in one call that writes all of them or, when
// the server refuses any part, nothing. Only a message from the address service the
// installation trusts (AdminGantu's SenderEID) offers its addresses; from any other sender the
// list stays empty and the frame says why.
class TZVDownloadAddressInputMessage : public TfrmCommunication_ActionBase {
    Q_OBJECT

public:
    explicit TZVDownloadAddressInputMessage(QWidget* owner = nullptr);

    bool CanAccept() override;
    void Accept() override;
    void Initialize() override;

    QListWidget* AddressList() const { return m_list; }
    // The message's and the register's value label of a field ("Name", "EId", ...).
    QLabel* MessageLabel(const QString& field) const { return m_messageLabels.value(field); }
    QLabel* RegisterLabel(const QString& field) const { return m_registerLabels.value(field); }
    QLabel* Refusal() const { return m_refusal; }

private:
    void ShowSelected();
    void ClearLabels();
    // The ticked entries as rows of the register's AddressID (null for a new address) and shown
    // fields, and the message types each adds, in the same order.
    std::unique_ptr<DataSet> TickedEntries(QCborArray& addedTypes) const;

    QListWidget* m_list;
    QLabel* m_refusal;
    QHash<QString, QLabel*> m_messageLabels;
    QHash<QString, QLabel*> m_registerLabels;
    QList<QorMessage::AddressRegisterEntry> m_entries;
    QList<TRegisterAddress> m_stored;
};

} // namespace qor
