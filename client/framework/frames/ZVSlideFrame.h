#pragma once

#include "ZVToolFrame.h"

#include <functional>

namespace qor {

class TZVPreViewSlide;
class TZVSlidePanel;
class TZVTreeList;

// How an overview's list reports selected rows while its preview slide is minimised.
enum class TPreviewSelection {
    KeepReporting,
    PauseWhileMinimised, // and the preview is shown again when the slide opens
    TimerWhileOpen,      // the selection timer runs only while open; every change shows the preview
};

// What an overview does for its list's rows.
struct TOverviewRows {
    std::function<void()> updateButtons; // after a click or a released key
    std::function<bool()> open;          // double click, Return or Enter; true takes the key
    std::function<void()> showPreview;   // a row selected, the preview slide opened
    TPreviewSelection selection = TPreviewSelection::KeepReporting;
    std::function<bool()> remove; // the Delete key, when given; true takes the key
};

// A tool frame with the slide panel "ZVSlidePanel" at the right (sliding when created) and the
// preview slide "PreViewSlide" below the work space (minimised when created). Base of the
// overview frames. The panel state is kept in the local item under the settings prefix +
// "Slide", the preview's state too when the frame asks for it with KeepPreviewState.
class TZVSlideFrame : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TZVSlideFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVSlidePanel* SlidePanel() const { return m_slidePanel; }
    TZVPreViewSlide* PreViewSlide() const { return m_preview; }

    // The inherited step, then the panel state ("spSlide" or "spFixed"; sliding when absent) and
    // the kept preview state.
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    // Minimises or restores the preview slide.
    void TogglePreview() override;
    // Switches the slide panel between fixed and sliding.
    void ToggleSlide() override;

    // The same state for another slide, such as that of an embedded list or of a frame that is
    // no slide frame.
    static void LoadPreviewState(TZVPreViewSlide& slide, TRegItem& item, const QString& name = QStringLiteral("PreView"));
    static void SavePreviewState(const TZVPreViewSlide& slide, TRegItem& item, const QString& name = QStringLiteral("PreView"));

protected:
    // The local settings keep the preview slide's minimised state as Boolean text ("-1"
    // minimised, "0" open) in the string value `name`; an absent or empty value leaves the state
    // as it is.
    void KeepPreviewState(const QString& name = QStringLiteral("PreView")) { m_previewStateName = name; }

    // The start of a list overview: the caption, "Close" (a tool button of that name), the list
    // filling the back panel with the selection timer on, options (when given) in the slide
    // panel and preview (when given) in the preview slide, whose state is kept.
    QToolButton* StartOverview(const QString& caption, const QString& closeButtonName);
    void PlaceOverviewList(TZVTreeList& list, QWidget* options, QWidget* preview);
    // "btnSettings" at the end of the tool bar, asking for the module's settings page.
    using TZVFrame::AddSettingsButton;
    QToolButton* AddSettingsButton(const QString& caption);
    void ConnectOverviewRows(TZVTreeList& list, TOverviewRows rows);

private:
    QString SlideKey() const;
    void LoadPreviewState(TRegItem& item);
    void SavePreviewState(TRegItem& item) const;

    TZVSlidePanel* m_slidePanel;
    TZVPreViewSlide* m_preview;
    // Empty: the preview state is not kept.
    QString m_previewStateName;
};

} // namespace qor
