#pragma once

#include "SubPagedSettingsFrame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace qor {

class TGraphSettingsPage;
class TRegItem;

// "Prescription (DK)" in the settings dialog: "Prescribe" (default output, printer settings,
// articles in the search, prescriber type, the user's authorisation id and workplace code as the
// server keeps them, print reminder) and "Graph" (four bar colours and the zoom). Values load at
// the first activation; OK writes them all when anything changed and tells the module.
class TZVPrescriptionDkSettingsFrame : public TSubPagedSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kSettingsSaved = 77;

    explicit TZVPrescriptionDkSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVPrescriptionDkSettingsFrame() override;

    QString GetPageCaption(int index) const override;
    // qor::Exception "Index out of range" for an index without a sub-page.
    void SelectSubPage(int index) override;
    void SavePage() override;
    void CancelPage() override {}

    QComboBox& Output() const { return *m_output; }
    QCheckBox& ShowPrinterSettings() const { return *m_showPrinter; }
    QCheckBox& ShowArticles() const { return *m_showArticles; }
    QComboBox& PrescriberType() const { return *m_prescriberType; }
    QLabel& AuthorizationCode() const { return *m_authorization; }
    QLabel& WorkplaceCode() const { return *m_workplace; }
    QCheckBox& Reminder() const { return *m_reminder; }
    TGraphSettingsPage& GraphPage() const { return *m_graph; }

private:
    QWidget* BuildPrescribePage();
    TRegItem& SettingsItem() const;
    // A facade error reading the user's codes passes out, the codes empty.
    void Load() override;
    void LoadUserCodes();
    void MarkChanged() { SetModified(true); }

    QComboBox* m_output = nullptr;
    QCheckBox* m_showPrinter = nullptr;
    QCheckBox* m_showArticles = nullptr;
    QComboBox* m_prescriberType = nullptr;
    QLabel* m_authorization = nullptr;
    QLabel* m_workplace = nullptr;
    QCheckBox* m_reminder = nullptr;
    TGraphSettingsPage* m_graph = nullptr;
};

// Installs the page's maker in the Danish module.
bool RegisterPrescriptionDkSettingsPageFrames();

} // namespace qor
