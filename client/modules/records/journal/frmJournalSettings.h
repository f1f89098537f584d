#pragma once

#include "ZVSettingsFrame.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace qor {

// The journal's page of the settings dialog ("Chronological records"): what the chronological
// records view opens with, and the modules whose content it hides behind "More...". Saving a
// changed hidden-module list posts kJournalCompressedViewChanged, on which open views render again.
// The module list comes with the session of the party the module binds, else of the frame data.
class TZVJournalSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVJournalSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    void BindSettings();
    // The journal modules of every casebook from the server, sorted by caption.
    void FillModuleList();

    QCheckBox* m_cbDeleted;
    QCheckBox* m_cbSelectedCasebook;
    QLineEdit* m_editMonth;
    QSpinBox* m_upDown;
    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAscending;
    QRadioButton* m_rbDate;
    QRadioButton* m_rbTime;
    QCheckBox* m_cbShowAge;
    QListWidget* m_clbModule;
};

} // namespace qor
