#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

// "Passphrase": an install key's pass phrase typed as two groups of capitals, joined by "-".
// The groups are masked as they are typed.
class TfrmPassphrase : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPassphrase(QWidget* parent = nullptr);

    // "EAN: " and the EAN.
    void SetEAN(const QString& EAN);
    // The first group, "-" and the second.
    QString GetPassphrase() const;

    QLabel* LabelEAN = nullptr;
    QLineEdit* edtA = nullptr;
    QLineEdit* edtB = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    // Each turns its group into capitals; past 4 characters the focus moves on.
    void edtAChange();
    void edtBChange();
};

} // namespace qor
