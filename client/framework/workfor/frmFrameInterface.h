#pragma once

#include "OKBottomDlg.h"

namespace qor {

class TfrmGetDate_WokFor;

// The dialog around the date and care-provider frame: OK stores the frame's "always show"
// choice and accepts; while the frame allows no Cancel, the Cancel button is hidden (OK takes its
// place) and Escape or closing the window is refused.
class TfrmFrameInterface : public TOKBottomDlg {
    Q_OBJECT

public:
    explicit TfrmFrameInterface(QWidget* parent = nullptr);

    TfrmGetDate_WokFor* Frame() const { return m_frame; }

    void accept() override;
    void reject() override;

private:
    TfrmGetDate_WokFor* m_frame;
};

} // namespace qor
