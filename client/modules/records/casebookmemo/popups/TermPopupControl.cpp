#include "TermPopupControl.h"

#include "MessageDialogs.h"
#include "TermKeywordChooser.h"
#include "TermValueControls.h"
#include "TermValues.h"
#include "ZVfrmPopUp.h"

#include <QKeyEvent>

#include <type_traits>

namespace qor {

TTermPopupControl::TTermPopupControl(QWidget* owner, QWidget* editor, TermLookup terms)
    : m_terms(std::move(terms)), m_editor(editor), m_popUp(std::make_unique<TZVfrmPopUp>(owner, 1))
{
    m_popUp->SetAutoSize(true);
    m_popUp->SetAutoDeactivate(true);
    m_popUp->SetParentClientToscreen(false);
    connect(m_popUp.get(), &TZVfrmPopUp::OnPopHide, this, &TTermPopupControl::OnPopHide);
}

TTermPopupControl::~TTermPopupControl() = default;

template <typename Control>
Control& TTermPopupControl::Created(Control*& control)
{
    if (!control) {
        control = new Control(m_popUp.get());
        control->hide();
        control->installEventFilter(this);
        connect(control, &Control::Accepted, this, &TTermPopupControl::Accept);
        if constexpr (std::is_base_of_v<TPopupValueList, Control>)
            connect(control, &TPopupValueList::TermClicked, this, [this](int id) { ReportTerm(true, id, false); });
        if constexpr (std::is_same_v<Control, TPopupMaskEdit>)
            connect(control, &TPopupMaskEdit::TooLong, this, &TTermPopupControl::RefuseLongValue);
    }
    return *control;
}

ITermValueControl* TTermPopupControl::Prepare(TzvTerm& term)
{
    switch (term.inputKind) {
    case TermInputKind::None:
        return nullptr;
    case TermInputKind::MultipleChoice:
    case TermInputKind::SingleChoice: {
        TPopupValueList& list = term.inputKind == TermInputKind::MultipleChoice
                                    ? static_cast<TPopupValueList&>(Created(m_multiSelection))
                                    : Created(m_singleSelection);
        list.Fill(term);
        return &list;
    }
    case TermInputKind::Date: {
        TPopupDateSelection& date = Created(m_dateSelection);
        connect(&date, &TPopupDateSelection::OnCancel, this, &TTermPopupControl::Hide, Qt::UniqueConnection);
        return &date;
    }
    default: {
        TPopupMaskEdit& edit = Created(m_maskEdit);
        edit.SetMask(term.inputKind == TermInputKind::RegExp   ? term.regExp
                     : term.inputKind == TermInputKind::Number ? NumericMask()
                                                               : QString());
        return &edit;
    }
    }
}

bool TTermPopupControl::ShowValueInput(const QRect& caret, int termId, const QString& currentValue)
{
    TzvTerm* term = m_terms(termId);
    ITermValueControl* control = term ? Prepare(*term) : nullptr;
    if (!control)
        return false;
    m_current = control;
    control->SetValueText(currentValue);
    ShowBelow(control->Widget(), caret);
    return true;
}

void TTermPopupControl::ShowKeywordChooser(const QRect& caret, TdsTerm& availableKeywords, int termId, const QString& searchText,
                                           TdsTerm* journalTypeKeywords)
{
    if (!m_keywordChooser) {
        m_keywordChooser = new TFrameTermPopup(m_popUp.get());
        m_keywordChooser->hide();
        m_keywordChooser->SetKeyHandler(
            [this](QWidget* control, QKeyEvent* key) { return m_onKeyDown && m_onKeyDown(control, key); });
        connect(m_keywordChooser, &TFrameTermPopup::Chosen, this, &TTermPopupControl::ChooseKeyword);
        connect(m_keywordChooser, &TFrameTermPopup::CurrentChanged, this,
                [this] { ReportTerm(true, m_keywordChooser->CurrentTermID(), false); });
        connect(m_keywordChooser, &TFrameTermPopup::CancelRequested, this,
                [this] { m_popUp->CloseWithResult(kPopUpResultCancel); });
    }
    m_keywordChooser->Init(availableKeywords, journalTypeKeywords, termId, searchText);
    ShowBelow(m_keywordChooser, caret);
    m_keywordChooser->SearchBox().setFocus();
}

void TTermPopupControl::ShowBelow(QWidget* content, const QRect& caret)
{
    m_popUp->SetContent(content);
    content->show();
    m_popUp->ShowAt(QPoint(caret.left(), caret.bottom()), caret.height());
}

void TTermPopupControl::ChooseKeyword()
{
    if (m_onKeywordChosen)
        m_onKeywordChosen(m_keywordChooser->CurrentTermName(), m_keywordChooser->CurrentTermID());
    Hide();
}

void TTermPopupControl::Hide()
{
    if (m_popUp->isVisible())
        m_popUp->HidePopUp();
}

bool TTermPopupControl::IsShown() const
{
    return m_popUp->isVisible();
}

void TTermPopupControl::ReportTerm(bool fromControl, int termId, bool isFinal)
{
    m_lastTermId = termId;
    m_lastFinal = isFinal;
    if (fromControl && m_onTermSelected)
        m_onTermSelected(termId, isFinal);
}

void TTermPopupControl::ReportLastTerm()
{
    ReportTerm(true, m_lastTermId, m_lastFinal);
}

void TTermPopupControl::Accept()
{
    if (m_onValueChosen && m_current)
        m_onValueChosen(m_current->ValueText());
    Hide();
}

void TTermPopupControl::RefuseLongValue()
{
    m_popUp->SetAutoDeactivate(false);
    ShowMessageDlg(QStringLiteral("Values are limited to %1 characters!").arg(kMaxTermValueLength), MsgDlgType::mtError, mbOK);
    m_popUp->SetAutoDeactivate(true);
    m_maskEdit->setFocus();
}

bool TTermPopupControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (m_onKeyDown && m_onKeyDown(static_cast<QWidget*>(watched), key))
        return true;
    if (key->key() == Qt::Key_Escape) {
        Hide();
        return true;
    }
    return false;
}

void TTermPopupControl::OnPopHide()
{
    m_popUp->SetContent(nullptr);
    if (m_editor && m_editor->isEnabled() && m_editor->isVisible())
        m_editor->setFocus();
    ReportTerm(true, -1, true);
    if (m_onKeyDown)
        m_onKeyDown(nullptr, nullptr);
}

} // namespace qor
