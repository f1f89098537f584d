#pragma once

#include "ZVToolFrame.h"

namespace qor {

class TPrivateWebView;

// The portal view: opens the outside patient-overview portal for the casebook's patient once,
// when the frame is initialized, on the page the module builds with the encrypted Info
// (TZVcpsData::BuildAuthentTicketUrl), in its own browser "WebBrowser1" that keeps no history,
// cache or cookies of it (PrivateWebView.h). A failure to build the page is shown in an error box
// and nothing opens; an address that is no web page is not opened. Where the web engine may not
// start (TPrivateWebView::EngineMayStart) the frame has no browser and says so when initialized.
class TfrmcpsOverView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmcpsOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;

private:
    void Navigate(const QString& address);

    TPrivateWebView* m_webBrowser;
};

} // namespace qor
