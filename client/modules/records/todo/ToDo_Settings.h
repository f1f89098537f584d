#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qor {

class TZVToDoData;
class TZVToDoSettings;

// "To do" in the settings dialog: whether a completed item is deleted when saved, always or
// after asking, and the user's categories (new and delete act at once). OK writes the two
// settings; a page whose categories changed tells the open to-do frames when it goes.
class TZVToDoSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 103006;

    explicit TZVToDoSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVToDoSettingsFrame() override;

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    QCheckBox& AutoDelete() const { return *m_chkAutoDelete; }
    QRadioButton& Always() const { return *m_rdoAlways; }
    QRadioButton& Question() const { return *m_rdoQuestion; }
    QListWidget& Categories() const { return *m_lstCategory; }
    void NewCategory();
    void DeleteCategory();

private:
    TZVToDoData& Module() const;
    TZVToDoSettings Settings() const;
    void FillCategories();
    void UpdateChoices();

    QCheckBox* m_chkAutoDelete;
    QRadioButton* m_rdoAlways;
    QRadioButton* m_rdoQuestion;
    QListWidget* m_lstCategory;
    QPushButton* m_btnNew;
    QPushButton* m_btnDelete;
    bool m_categoriesChanged = false;
};

} // namespace qor
