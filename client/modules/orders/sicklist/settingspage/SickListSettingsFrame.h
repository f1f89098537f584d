#pragma once

#include "SickListSettings.h"
#include "ZVSettingsFrame.h"

class QCheckBox;
class QListWidget;
class QStackedWidget;

namespace qor {

// "Sickleave (SV)" in the settings dialog, on two sub-pages: "General" with the checks the
// editor requires and whether the view shows filled-in points only, "Extend" with the points
// copied into an extension. Values load at the first activation; OK writes the changed ones.
class TZVSickListSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 14006;
    static constexpr int kGeneralPage = 0;
    static constexpr int kExtendPage = 1;

    explicit TZVSickListSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QString GetPageCaption(int index) const override;
    void SelectSubPage(int index) override;
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    QListWidget& MandatoryList() const { return *m_cxlbMandatory; }
    QListWidget& ExtendCopyList() const { return *m_cxlbExtendCopy; }
    QCheckBox& CompressedView() const { return *m_chkCompressedView; }
    int CurrentSubPage() const;

private:
    using TFlagsGetter = TCertificatePointFlags (TZVSickListSettings::*)() const;
    using TFlagsSetter = void (TZVSickListSettings::*)(const TCertificatePointFlags&);

    TZVSickListSettings Settings() const;
    void BindList(QListWidget* list, TFlagsGetter get, TFlagsSetter set);
    QWidget* GeneralPage();
    QWidget* ExtendPage();

    QListWidget* m_cxlbMandatory;
    QListWidget* m_cxlbExtendCopy;
    QCheckBox* m_chkCompressedView;
    QStackedWidget* m_pages;
};

// The checks of the editor that "Mandatory" governs, in flag order ("Diagnos" ... "Övrigt").
QStringList MandatoryItems();

// Installs the page as the sick-leave module's settings frame; true once done.
bool RegisterSickListSettingsPage();

} // namespace qor
