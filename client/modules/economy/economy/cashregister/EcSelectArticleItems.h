#pragma once

#include "ZVStoredPosForm.h"

class QVBoxLayout;

namespace qor {

// The item selection dialog: hosts the cash register view's item list when the view does not
// show it. "Cancel" and Escape close it with the modal result Cancel; the item chain closes it
// with OK once it has ended.
class TFormSelectArticleItems final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113045;

    explicit TFormSelectArticleItems(QWidget* owner = nullptr);

    // The panel becomes the dialog's client area.
    void HostPanel(QWidget& panel);
    // Closes the dialog with OK while it is shown.
    void CloseWithOk();

    void reject() override;

private:
    QVBoxLayout* m_client;
};

} // namespace qor
