#pragma once

#include "ZVGridEditLink.h"
#include "ZvTerm.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qor {

class TZVCheckComboBox;
class TZVComboBox;
class TZVDropDownMonthCalendar;
class TZVMaskEdit;

// What an in-place editor is told of its term. unit and description are carried for the owner.
struct TTermRecord {
    QString name;
    int termId = 0;
    QString regExp;
    TermInputKind kind = TermInputKind::None;
    QString unit;
    QString description;
};

class TZVTermEditLink;

// Fills the term record and the value list ("name=id" lines, cleared beforehand) of the cell's
// term data.
using TTermInfoHandler = std::function<void(TZVTermEditLink* sender, int termData, QStringList& values, TTermRecord& term)>;
using TTermLinkHandler = std::function<void(TZVTermEditLink* sender)>;

// The edit link of a term value cell. The value-changed notification comes at most once for each
// value set (each cell edited): the first time the text differs from it, after a key-up or a
// close-up.
// Reading the value back raises the edited notification whenever it differs from the value set.
class TZVTermEditLink : public TZVEditLink {
public:
    void SetTermData(int termData) { m_termData = termData; }
    int TermData() const { return m_termData; }

    void SetOnGetTermInfo(TTermInfoHandler handler) { m_onGetTermInfo = std::move(handler); }
    void SetOnEdited(TTermLinkHandler handler) { m_onEdited = std::move(handler); }
    void SetOnValueChanged(TTermLinkHandler handler) { m_onValueChanged = std::move(handler); }

    // false without a handler; otherwise clears the value list and asks the handler.
    bool RequestTermInfo(TTermRecord& term);
    const QStringList& ValueList() const { return m_valueList; }

    QString GetEditorValue() override;

protected:
    // The control's text as the cell takes it.
    virtual QString ControlText() const = 0;
    // A new value to edit: its change is told once more.
    void StoreInitialValue(const QString& value)
    {
        m_initialValue = value;
        m_changeNotified = false;
    }
    // Raises the value-changed notification the first time the text differs from the value set.
    void NotifyWhenChanged();

private:
    int m_termData = 0;
    TTermInfoHandler m_onGetTermInfo;
    TTermLinkHandler m_onEdited;
    QString m_initialValue;
    QStringList m_valueList;
    bool m_changeNotified = false;
    TTermLinkHandler m_onValueChanged;
};

// A date edit with a drop-down month calendar, 81 pixels wide, that may be empty.
class TZVTermDateEditLink final : public TZVTermEditLink {
public:
    static constexpr int kWidth = 81;

    QWidget* CreateEditor(QWidget* grid) override;
    void SetEditorValue(const QString& value) override;
    bool EditKeyDown(QKeyEvent& event) override;

protected:
    QString ControlText() const override;

private:
    TZVDropDownMonthCalendar* Control() const;
};

// A masked edit: read-only for kind 0, free text for kind 1, the term's expression for kind 2,
// a signed decimal number of the locale for kind 5. Left and Right move the caret until it stands
// at an end of the text; from there they move to the neighbouring cell.
class TZVTermMaskEditLink final : public TZVTermEditLink {
public:
    QWidget* CreateEditor(QWidget* grid) override;
    void SetEditorValue(const QString& value) override;
    bool EditKeyDown(QKeyEvent& event) override;
    void EditKeyUp(QKeyEvent& event) override;
    bool GridTakesKey(const QKeyEvent& event) const override;

    // The mask of a decimal number in the default locale: an optional "+" or "-", digits, the
    // decimal separator and digits, each part optional, so that an emptied cell stays empty.
    static QString NumberMask();

protected:
    QString ControlText() const override;

private:
    TZVMaskEdit* Control() const;
    void ApplyKind(TZVMaskEdit& edit, const TTermRecord& term) const;

    bool m_gridTakesArrows = false;
};

// The links whose control is a drop-down list: it keeps Up and Down while the list is open and
// Enter always; the value-changed notification follows a close-up of the list.
class TZVTermDropDownLink : public TZVTermEditLink {
public:
    bool EditKeyDown(QKeyEvent& event) override;
    bool GridTakesKey(const QKeyEvent& event) const override;

protected:
    // Watches the list's close-ups.
    void SetDropDownControl(TZVComboBox* control);
    TZVComboBox* DropDownControl() const;
};

// A fixed drop-down list of the term's value names.
class TZVTermSingleSelLink : public TZVTermDropDownLink {
public:
    QWidget* CreateEditor(QWidget* grid) override;
    void SetEditorValue(const QString& value) override;
    bool EditKeyDown(QKeyEvent& event) override;

protected:
    QString ControlText() const override;
};

// A check list of the term's value names (tag: the value id); the text is the checked names
// joined by ";".
class TZVTermMultiSelLink final : public TZVTermDropDownLink {
public:
    static constexpr QStringView kDelimiter = u";";

    QWidget* CreateEditor(QWidget* grid) override;
    void SetEditorValue(const QString& value) override;

protected:
    QString ControlText() const override;

private:
    TZVCheckComboBox* Control() const;
};

// The four in-place term editors of a form's term grid. The owner answers the term questions and
// hears of changes; GetEditLink gives the grid the link of a cell.
class TZVTermEditor {
public:
    TZVTermEditor();
    ~TZVTermEditor();
    TZVTermEditor(const TZVTermEditor&) = delete;
    TZVTermEditor& operator=(const TZVTermEditor&) = delete;

    void SetOnGetTermInfo(const TTermInfoHandler& handler);
    void SetOnEdited(const TTermLinkHandler& handler);
    void SetOnChange(const TTermLinkHandler& handler);

    // The link of the kind (multiple choice, single choice, date; the masked edit for any other),
    // bound to the term data.
    TZVTermEditLink* GetEditLink(TermInputKind kind, int termData);
    // The link for a cell of the term (its input kind; the masked edit without a term).
    TZVTermEditLink* GetTermEditLink(const TzvTerm* term, int termId);
    // Fills the record and value list from a term of the term cache.
    static void FillTermInfo(TzvTerm& found, QStringList& values, TTermRecord& term);

private:
    std::vector<TZVTermEditLink*> Links() const;

    std::unique_ptr<TZVTermDateEditLink> m_dateLink;
    std::unique_ptr<TZVTermMaskEditLink> m_maskLink;
    std::unique_ptr<TZVTermSingleSelLink> m_singleSelLink;
    std::unique_ptr<TZVTermMultiSelLink> m_multiSelLink;
};

} // namespace qor
