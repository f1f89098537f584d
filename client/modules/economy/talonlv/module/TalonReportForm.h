#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qor {

// "Report talon": where a talon report goes, a file (its path) or the outbox (its receiver).
class TFormReportOptions final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormReportOptions(QWidget* owner = nullptr);

    // The receivers of talon reports that have an EID, in the server's order.
    void LoadAddresses(const FacadeSession& session);
    void SetSaveToFile(bool saveToFile);
    // Keeps the path's folder and, while no path is typed, proposes "apans_<ddmmyyyy_hhmmss>.xml" in it.
    void SetInitialPath(const QString& path);
    // Selects the receiver with that address id; none when no receiver has it.
    void SetAddressID(int addressId);

    bool SaveToFile() const;
    QString Path() const;
    // The chosen receiver's address id, 0 for none.
    int AddressID() const;

    QRadioButton* RadioToFile;
    QRadioButton* RadioToOutbox;
    QLineEdit* EditPath;
    QPushButton* ButtonBrowse;
    QComboBox* ComboAddress;
    QPushButton* ButtonOK;

private:
    void RadioClick();
    void UpdateOK();
    void ButtonBrowseClick();
    void ButtonOKClick();

    QLabel* m_labelToFile;
    QLabel* m_labelAddress;
    QString m_initialFolder;
};

} // namespace qor
