#pragma once

#include "ZVSettingsFrame.h"

class QListWidget;
class QPushButton;

namespace qor {

// The vaccination settings page: the known lot numbers the editor's lot-number field offers
// (memBatch with New, Delete and Rename). Every change is stored at once.
class TZVVaccinationSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVVaccinationSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first time the list is read from the settings.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    void AddLotNumber();
    void DeleteLotNumber();
    void RenameLotNumber();
    // The text as a new lot number, or the message why it is refused.
    bool AcceptNew(const QString& text);
    void StoreList();
    void UpdateButtons();
    QStringList Entries() const;

    QListWidget* m_memBatch;
    QPushButton* m_btnNew;
    QPushButton* m_btnDelete;
    QPushButton* m_btnRename;
    bool m_filled = false;
};

} // namespace qor
