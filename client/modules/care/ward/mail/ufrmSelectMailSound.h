#pragma once

#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

// "Notify sound": picks one of the user's sound events; "Test sound" plays the selected one.
// "Test sound" and "&OK" are enabled while an entry is selected.
class TfrmSelMailSound : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 107008;

    explicit TfrmSelMailSound(const QStringList& soundNames, QWidget* parent = nullptr);

    // Remembers the alias and selects its entry when the list holds it.
    void SetSound(const QString& alias);
    const QString& Sound() const { return m_sound; }
    QListWidget& List() const { return *m_lstSounds; }
    QPushButton& OkButton() const { return *m_btnOK; }
    QPushButton& TestButton() const { return *m_btnTest; }

private:
    void UpdateButtons();

    QString m_sound;
    QListWidget* m_lstSounds;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;
    QPushButton* m_btnTest;
};

} // namespace qor
