#pragma once

#include "CaseBookNote.h"
#include "ZvTerm.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class QKeyEvent;

namespace qor {

class ITermValueControl;
class TdsTerm;
class TFrameTermPopup;
class TPopupDateSelection;
class TPopupMaskEdit;
class TPopupMultiSelection;
class TPopupSingleSelection;
class TZVfrmPopUp;

// The pop-up in which a keyword's value is picked at the caret of the keyword editor, by the
// control its term's input kind asks for: several values, one value, a date, or masked text.
class TTermPopupControl : public QObject {
    Q_OBJECT
public:
    using KeywordChosenHandler = std::function<void(const QString& termName, int termId)>;
    using ValueChosenHandler = std::function<void(const QString& valueText)>;
    using TermSelectedHandler = std::function<void(int termId, bool isFinal)>;
    // Every key pressed in a pop-up control before the control; answering true swallows it.
    // Called with no control and no key when the pop-up hides.
    using KeyDownHandler = std::function<bool(QWidget* control, QKeyEvent* key)>;

    // The pop-up belongs to owner; editor gets the focus back when it hides.
    TTermPopupControl(QWidget* owner, QWidget* editor, TermLookup terms);
    ~TTermPopupControl() override;

    void SetOnKeywordChosen(KeywordChosenHandler handler) { m_onKeywordChosen = std::move(handler); }
    void SetOnValueChosen(ValueChosenHandler handler) { m_onValueChosen = std::move(handler); }
    void SetOnTermSelected(TermSelectedHandler handler) { m_onTermSelected = std::move(handler); }
    void SetOnKeyDown(KeyDownHandler handler) { m_onKeyDown = std::move(handler); }

    // Shows the term's value control below the caret rectangle (screen coordinates) holding
    // currentValue; false, showing nothing, for a term that takes no value or is unknown.
    bool ShowValueInput(const QRect& caret, int termId, const QString& currentValue);
    // Shows the keyword chooser below the caret rectangle (screen coordinates): the journal
    // type's keywords (or all) from searchText, termId's row current; the current row's term is
    // reported as it changes.
    void ShowKeywordChooser(const QRect& caret, TdsTerm& availableKeywords, int termId, const QString& searchText,
                            TdsTerm* journalTypeKeywords);
    TFrameTermPopup* KeywordChooser() const { return m_keywordChooser; }
    void Hide();
    bool IsShown() const;
    // The control shown last; null before.
    ITermValueControl* CurrentControl() const { return m_current; }
    TZVfrmPopUp& PopUp() const { return *m_popUp; }

    // Remembers the term and tells the owner, when a sender is given.
    void ReportTerm(bool fromControl, int termId, bool isFinal);
    void ReportLastTerm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ITermValueControl* Prepare(TzvTerm& term);
    template <typename Control>
    Control& Created(Control*& control);
    void Accept();
    // The masked edit's text is too long: says so and keeps the pop-up and the focus in the edit.
    void RefuseLongValue();
    void ChooseKeyword();
    void ShowBelow(QWidget* content, const QRect& caret);
    void OnPopHide();

    TermLookup m_terms;
    QPointer<QWidget> m_editor;
    std::unique_ptr<TZVfrmPopUp> m_popUp;
    // Made on first use, owned by the pop-up.
    TPopupMultiSelection* m_multiSelection = nullptr;
    TPopupSingleSelection* m_singleSelection = nullptr;
    TPopupDateSelection* m_dateSelection = nullptr;
    TPopupMaskEdit* m_maskEdit = nullptr;
    TFrameTermPopup* m_keywordChooser = nullptr;
    ITermValueControl* m_current = nullptr;
    int m_lastTermId = -1;
    bool m_lastFinal = true;
    KeywordChosenHandler m_onKeywordChosen;
    ValueChosenHandler m_onValueChosen;
    TermSelectedHandler m_onTermSelected;
    KeyDownHandler m_onKeyDown;
};

} // namespace qor
