#pragma once

#include "ZVStoredPosForm.h"

namespace qor {

class TDocWatch;
class TZVParty;

// "Document tracking": the follow-up of one document in a dialog. The caller sets the frame's
// data row, journal type and party, calls LoadWatch and shows the dialog: it ends with mrOK when
// the follow-up was saved, mrIgnore for OK without changes, and rejected when closed unsaved
// (Cancel and Escape ask "Do you want to cancel without saving?" after changes).
class TDocWatchForm : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 8010;

    explicit TDocWatchForm(QWidget* owner = nullptr);

    TDocWatch& Watch() const { return *m_watch; }
    bool Modified() const { return m_modified; }

    void reject() override;

private:
    void OKClick();

    TDocWatch* m_watch;
    bool m_modified = false;
};

} // namespace qor
