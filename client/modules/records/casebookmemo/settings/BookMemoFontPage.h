#pragma once

#include "RichStyleSheet.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QSpinBox;
class QTextBrowser;
class QToolButton;

namespace qor {

class TdmRichViewStyle;

// The "Font" sub-page of the note settings: the note's twelve text styles edited live on the
// client's shared style set over a sample note (RichView1). The style list (ZVComboBox1) picks a
// style, as does a click into the sample; the font list (ZVComboBox2), size (cxSpinEdit1),
// colour (cxColorComboBox1; the back colour of "Selected text") and the bold and italic buttons
// change it at once, here and in every open note.
class TBookMemoFontPage : public QWidget {
    Q_OBJECT

public:
    // The twelve styles the list offers, by text style number.
    static constexpr int kStyleEntries = 12;

    TBookMemoFontPage(TdmRichViewStyle& styles, QWidget* parent = nullptr);

    // Fills the lists and builds the sample; once. The shared set is kept as it was then, for Undo.
    void Fill();
    bool IsFilled() const { return m_filled; }
    // The style entry chosen, -1 before any.
    int Entry() const { return m_entry; }
    void ChooseEntry(int entry);
    // The style entry of the sample's character at the position; nothing outside the twelve.
    void ChooseAtSamplePosition(int position);
    // The shared set back as it was when the page was filled.
    void Undo();

    // Fired for each change the user makes.
    void SetOnChanged(std::function<void()> handler) { m_onChanged = std::move(handler); }

    QTextBrowser& Sample() const { return *m_sample; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Locked;

    void BuildControls();
    void BuildSample();
    void ApplyChange();
    void SizeChanged();
    RichStyleSheet& Sheet() const;

    TdmRichViewStyle& m_styles;
    std::optional<RichStyleSheet> m_filledSheet;
    std::function<void()> m_onChanged;
    QTextBrowser* m_sample;
    QComboBox* m_styleList;
    QComboBox* m_fontList;
    QSpinBox* m_size;
    QLabel* m_colorLabel;
    QComboBox* m_color;
    QToolButton* m_bold;
    QToolButton* m_italic;
    QToolButton* m_underline;
    QToolButton* m_strikeOut;
    int m_entry = -1;
    int m_lock = 0;
    bool m_filled = false;
    bool m_controlsEnabled = false;
};

} // namespace qor
