#pragma once

#include "ZVGridEditLink.h"

#include <QPointer>

#include <functional>

class QAbstractItemView;
class QLineEdit;

namespace qor::economydk {

// The in-place editors of the Danish article grids. Editing in the grid behaves like a form:
// Tab, Page Up, Page Down, Up and Down (alone or with Shift) end the edit and move in the grid;
// Enter ends it (and moves on when the grid advances on Enter); Escape restores the text the
// cell had when editing began and ends the edit, without reaching the surrounding frame.
class TZVCustomEditlink : public qor::TZVEditLink {
public:
    // The delegate closes the editor; the grid takes the keys that leave it.
    TZVCustomEditlink(QAbstractItemView& grid, TZVEditLinkDelegate& delegate);

    QWidget* CreateEditor(QWidget* parent) final;
    void SetEditorValue(const QString& value) final;
    QString GetEditorValue() final;
    bool EditKeyDown(QKeyEvent& event) final;
    bool GridTakesKey(const QKeyEvent& event) const final;

    const QString& UndoText() const { return m_undoText; }
    void SetAdvanceOnEnter(bool advance) { m_advanceOnEnter = advance; }

    // Hides the editor and gives the grid the focus on the cell it was on.
    void EndEdit();

protected:
    // The editor control of the link, made on the parent.
    virtual QLineEdit* MakeControl(QWidget* parent) = 0;

private:
    QLineEdit* Control() const;
    void Advance();

    QAbstractItemView& m_grid;
    TZVEditLinkDelegate& m_delegate;
    QString m_undoText;
    bool m_advanceOnEnter = false;
};

// A plain text edit of at most MaxLength characters (0: no limit).
class TZVEditLink final : public TZVCustomEditlink {
public:
    using TZVCustomEditlink::TZVCustomEditlink;
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length) { m_maxLength = length; }

protected:
    QLineEdit* MakeControl(QWidget* parent) override;

private:
    int m_maxLength = 0;
};

// The date edit with its drop-down month calendar.
class TZVCalenderEditLink final : public TZVCustomEditlink {
public:
    using TZVCustomEditlink::TZVCustomEditlink;

protected:
    QLineEdit* MakeControl(QWidget* parent) override;
};

// The time edit with its drop-down list of times.
class TZVTimeEditLink final : public TZVCustomEditlink {
public:
    using TZVCustomEditlink::TZVCustomEditlink;

protected:
    QLineEdit* MakeControl(QWidget* parent) override;
};

// Edit links whose edited value goes into its cell only when the validation passes it (it may
// change the value, or take the cell over itself and answer kTaken); a refused value leaves the
// cell as it was and opens the editor on it again, unless keepClosed says otherwise.
class TZVValidatingDelegate : public TZVEditLinkDelegate {
    Q_OBJECT

public:
    enum class Validation { Refused, Valid, Taken };
    using TValidateHandler = std::function<Validation(int row, int column, QString& value)>;

    explicit TZVValidatingDelegate(QAbstractItemView& grid);

    void SetOnValidate(TValidateHandler handler) { m_onValidate = std::move(handler); }
    void SetKeepClosed(std::function<bool()> keepClosed) { m_keepClosed = std::move(keepClosed); }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QAbstractItemView& m_grid;
    TValidateHandler m_onValidate;
    std::function<bool()> m_keepClosed;
};

// What a grid does when it takes the focus: with Shift held (shiftHeld), the last row and the
// last column the grid accepts; otherwise the first cell.
void EnterGrid(QAbstractItemView& grid, bool shiftHeld);
// Runs EnterGrid each time the focus comes into the grid from another control of its window,
// with Shift as the keyboard held it then; focus coming back from the grid's own cell editor
// does not count.
void EnterGridOnEntry(QAbstractItemView& grid);

} // namespace qor::economydk
