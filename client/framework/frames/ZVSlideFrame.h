#pragma once

#include "ZVToolFrame.h"

namespace qor {

class TZVPreViewSlide;
class TZVSlidePanel;

// A tool frame with the slide panel "ZVSlidePanel" at the right (sliding when created) and the
// preview slide "PreViewSlide" below the work space. Base of the overview frames. The panel
// state is kept in the local item under the settings prefix + "Slide".
class TZVSlideFrame : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TZVSlideFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVSlidePanel* SlidePanel() const { return m_slidePanel; }
    TZVPreViewSlide* PreViewSlide() const { return m_preview; }

    // The inherited step, then the panel state ("spSlide" or "spFixed"; sliding when absent).
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    // Minimises or restores the preview slide.
    void TogglePreview() override;
    // Switches the slide panel between fixed and sliding.
    void ToggleSlide() override;

protected:
    // The preview slide's minimised state as Boolean text ("-1" minimised, "0" open) in the
    // string value `name` of item; an absent or empty value leaves the state as it is.
    void LoadPreviewState(TRegItem& item, const QString& name = QStringLiteral("PreView"));
    void SavePreviewState(TRegItem& item, const QString& name = QStringLiteral("PreView")) const;
    // The same for another slide, such as that of an embedded list.
    static void LoadPreviewState(TZVPreViewSlide& slide, TRegItem& item, const QString& name = QStringLiteral("PreView"));
    static void SavePreviewState(const TZVPreViewSlide& slide, TRegItem& item,
                                 const QString& name = QStringLiteral("PreView"));

private:
    QString SlideKey() const;

    TZVSlidePanel* m_slidePanel;
    TZVPreViewSlide* m_preview;
};

} // namespace qor
