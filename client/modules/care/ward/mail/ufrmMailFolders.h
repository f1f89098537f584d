#pragma once

#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

class TZVMailData;

// "Folders": picks one of the user's folders; "OK" is enabled once one is selected, a double
// click takes it.
class TfrmMailFolders : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 107007;

    explicit TfrmMailFolders(QWidget* parent = nullptr);

    // The folders sorted by name, the first selected.
    void Fill(TZVMailData& mailData);
    int SelectedFolderID() const;
    QListWidget& List() const { return *m_lstFolders; }
    QPushButton& OkButton() const { return *m_btnOK; }

private:
    QListWidget* m_lstFolders;
    QPushButton* m_btnOK;
};

} // namespace qor
