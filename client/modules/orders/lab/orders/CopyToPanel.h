#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace qor {

class DataSet;

// The copy-to receivers of a lab order or result: the list of names, the edits of the focused
// receiver, "Address..." (the address book) and "Remove". Typing a name while there is no
// receiver adds one; Down on the last receiver appends an empty one; Delete removes the focused.
class TLabCopyToPanel : public QWidget {
    Q_OBJECT

public:
    explicit TLabCopyToPanel(QWidget* parent);

    void Load(DataSet& copyTo);
    // The receivers with a name, with the row's DataRowId and Version (null for a new row).
    void Write(DataSet& copyTo, const QVariant& dataRowId, const QVariant& version) const;
    int Count() const { return int(m_receivers.size()); }

signals:
    // The user changed the receivers.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Name, Receiver, Address1, Address2, ZipCode, City, AddressId, SortOrder.
    using TReceiver = QList<QString>;

    void EditReceiver(int field, const QString& text);
    void AddReceiver(const TReceiver& receiver);
    TReceiver EmptyReceiver() const;
    void AppendEmptyReceiver();
    void AddFromAddressBook();
    void RemoveFocused();
    void ShowReceiver();

    QListWidget* m_cxtlCopyTo;
    QToolButton* m_btnCopyToAddr;
    QToolButton* m_btnCopyToRem;
    QList<QLineEdit*> m_edits; // Name, Receiver, Address 1, Address 2, Zip, City
    QList<TReceiver> m_receivers;
    bool m_loading = false;
};

} // namespace qor
