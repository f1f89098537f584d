#pragma once

#include "ZVToolFrame.h"

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace qor {

class TZVWebBrowserData;

// The browser frame ("url" the address, "ca" the caption, "pa" "-k" hides the address bar and
// Save link). Local pages, pictures and text show in the frame; web and mail addresses go to the
// system's handler (WebAddresses.h); other addresses are refused and nothing opens.
class TfrmWebBrowserOverView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmWebBrowserOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    void Navigate(const QString& address);
    QString Address() const;

private:
    TZVWebBrowserData& Module() const;
    void ApplyParams(const QString& params);
    void SaveLink();
    void ShowStatus(const QString& text);

    QLineEdit* m_edtURL;
    QToolButton* m_btnGo;
    QTextBrowser* m_webBrowser;
    QLabel* m_pnlStatus;
    QToolButton* m_btnFavorites;
    QString m_linkCaption;
};

} // namespace qor
