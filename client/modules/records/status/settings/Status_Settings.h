#pragma once

#include "ZVSettingsFrame.h"

class QComboBox;
class QListWidget;
class QSpinBox;

namespace qor {

// The status module's settings page: per casebook type of the unit the templates the status
// table checks beforehand, and how many months back the table starts (0 to 240, 0 everything).
// The page's parameter text names the casebook type shown first (else the first one). Check
// marks are stored when another casebook type is chosen and on saving, only when changed.
class TZVStatusSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 20006;

    explicit TZVStatusSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    int ShownJournalTypeID() const { return m_shownJournalTypeID; }

private:
    void FillCaseBooks();
    // Stores the shown casebook type's changed marks, then lists the chosen type's templates.
    void CaseBookChanged();
    void StoreCheckedTemplates();

    QComboBox* m_cbxCaseBookNames;
    QListWidget* m_groupChkListBox;
    QSpinBox* m_spStart;
    int m_initialJournalTypeID = -1;
    int m_shownJournalTypeID = -1;
    bool m_filled = false;
    bool m_filling = false;
    bool m_templatesChanged = false;
};

// Installs the page as the status module's settings frame; true once done.
bool RegisterStatusSettingsFrames();

} // namespace qor
