#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QPushButton;

namespace qor {

// The modal pop-up "You have new message", always on top, with "OK" and "Open" (which answers
// kOpenResult). The level (2 high, 1 normal, 0 otherwise) is kept; both images show the mail
// module's picture whatever it is.
class TfrmNotifyPopUp : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kOpenResult = 6;

    explicit TfrmNotifyPopUp(QWidget* parent = nullptr);

    void SetLevel(int level);
    int Level() const { return m_level; }
    QPushButton& OpenButton() const { return *m_btnOpen; }
    QPushButton& OkButton() const { return *m_btnOK; }

    void setVisible(bool visible) override;

private:
    void CentreOnDesktop();

    int m_level = 0;
    QLabel* m_image1;
    QLabel* m_image2;
    QPushButton* m_btnOK;
    QPushButton* m_btnOpen;
};

} // namespace qor
