#pragma once

#include "ZVSettingsFrame.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qor {

class TZVMailData;
class TZVMailSettings;

// The mail page of the settings dialog: the user's folders, changed at the server at once, and
// the new-mail notification settings, written on OK when changed. A changed page tells the
// module when it goes, so "My work" reads the settings again and the mini panels reload.
class TZVMailSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 107006;

    explicit TZVMailSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVMailSettingsFrame() override;

    QListWidget& Folders() const { return *m_lstFolders; }
    QCheckBox& High() const { return *m_chkHigh; }
    QCheckBox& Normal() const { return *m_chkNormal; }
    QCheckBox& Low() const { return *m_chkLow; }
    QCheckBox& UseSound() const { return *m_chkSoundOn; }
    QSpinBox& Interval() const { return *m_udInterval; }
    QLineEdit& IntervalText() const { return *m_edtInterval; }
    QLabel& SoundLabel() const { return *m_lblSound; }
    QPushButton& NewButton() const { return *m_btnNew; }
    QPushButton& DeleteButton() const { return *m_btnDelete; }
    QPushButton& RenameButton() const { return *m_btnRename; }
    const QString& Sound() const { return m_sound; }

    void NewFolder();
    void RenameFolder();
    void DeleteFolder();
    void SelectSound();

    // TZVSettingsFrame
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVMailData& Module() const;
    void LoadSettings();
    void LoadFolders();
    void SetButtonState();
    void SetSoundButtonState();
    void MarkModifiedOnceLoaded();
    int SelectedFolderID() const;

    std::unique_ptr<TZVMailSettings> m_settings;
    QString m_sound;
    QListWidget* m_lstFolders;
    QPushButton* m_btnNew;
    QPushButton* m_btnDelete;
    QPushButton* m_btnRename;
    QCheckBox* m_chkHigh;
    QCheckBox* m_chkNormal;
    QCheckBox* m_chkLow;
    QLineEdit* m_edtInterval;
    QSpinBox* m_udInterval;
    QLabel* m_lblSound;
    QCheckBox* m_chkSoundOn;
    QPushButton* m_btnSelectSound;
};

} // namespace qor
