#pragma once

#include "ZVToolFrame.h"

class QTextBrowser;

namespace qor {

// The portal view: opens the outside patient-overview portal for the casebook's patient once,
// when the frame is initialized, on the page the module builds with the encrypted Info
// (TZVcpsData::BuildAuthentTicketUrl). The page goes where the web browser layer sends web
// addresses (WebAddresses.h: the system's browser); "WebBrowser1" says where it went. A failure
// to build the page is shown in an error box and nothing opens.
class TfrmcpsOverView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmcpsOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;

private:
    void Navigate(const QString& address);

    QTextBrowser* m_webBrowser;
};

} // namespace qor
