#pragma once

#include "ZVTermEditor.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace qor::StatusEditors {

// The single-choice list of the term's value names, where the value set selects the name equal
// to it ignoring case (none when no name is) and Space selects the next name (the first after the
// last, and when none is selected).
class TZVTermSingleSelLink final : public qor::TZVTermSingleSelLink {
public:
    void SetEditorValue(const QString& value) override;
    bool EditKeyDown(QKeyEvent& event) override;
};

// The status-check editor's in-place editors of item values: the link is chosen by the low seven
// bits of the item term's input kind (3 multiple choice, 4 single choice, 6 date, any other the
// masked edit). OnChange hears of a cell whose value was read back changed.
class TZVTermEditor {
public:
    void SetOnGetTermInfo(const TTermInfoHandler& handler);
    void SetOnChange(const TTermLinkHandler& handler);

    TZVTermEditLink* GetEditLink(quint8 inputKind, int termID);

private:
    qor::TZVTermEditor m_links; // the date, masked and multiple-choice links
    TZVTermSingleSelLink m_singleSelLink;
};

// A one-line view of a text with a button that drops a memo down below it (also F4, Alt+Down or
// typing, which goes on in the memo); what is written in the memo becomes the text when it
// closes up (Escape, or leaving it). Keys in the memo go
// through the session's auto-correction.
class TZVBlobEditControl : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMemoSize{260, 120};

    explicit TZVBlobEditControl(QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);

    void DropDown();
    void CloseUp();
    bool IsDroppedDown() const;
    QPlainTextEdit* Memo() const { return m_memo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
    QLineEdit* m_line;
    QToolButton* m_button;
    QFrame* m_popup;
    QPlainTextEdit* m_memo;
};

// The edit link of the comment column: a drop-down memo. OnChange hears of a value read back
// changed.
class TZVBlobEdit final : public TZVEditLink {
public:
    QWidget* CreateEditor(QWidget* grid) override;
    void SetEditorValue(const QString& value) override;
    QString GetEditorValue() override;

    void SetOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }
    TZVBlobEditControl* Control() const;

private:
    QString m_initialValue;
    std::function<void()> m_onChange;
};

} // namespace qor::StatusEditors
