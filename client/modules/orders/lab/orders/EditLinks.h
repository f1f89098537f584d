#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace qor {

class TAddInfoItems;
class TZVAddInfoType;

// The lab order editor's in-place editors (the measurement editor has links of the same names).
namespace laborders {

// An in-place editor of the "Value" column of the additional-information grid: it makes the
// editor widget showing the item's value and, when editing ends, gives the value to store.
class TZVAddInfoEditLink {
public:
    virtual ~TZVAddInfoEditLink() = default;
    virtual QWidget* CreateEditor(QWidget* parent, const TZVAddInfoType& item) const = 0;
    // Whether editing may end with the editor's entry; a refused entry is set back to the
    // item's value and editing goes on.
    virtual bool Accepts(QWidget* editor, const TZVAddInfoType& item) const { return true; }
    // The value to store, or nullopt when the entry is refused (the value before stays).
    virtual std::optional<QString> Commit(QWidget* editor, const TZVAddInfoType& item) const = 0;
};

// Kinds A and K: free text of at most 100 characters. Kind V: an optional sign, digits, the
// locale's decimal separator and digits; a number outside the limits that parse as numbers is
// accepted only when the user confirms "Stated value is out of range. Do you want to proceed?"
// (No the default).
class TZVMaskEditLink final : public TZVAddInfoEditLink {
public:
    static constexpr int kMaxTextLength = 100;
    QWidget* CreateEditor(QWidget* parent, const TZVAddInfoType& item) const override;
    bool Accepts(QWidget* editor, const TZVAddInfoType& item) const override;
    std::optional<QString> Commit(QWidget* editor, const TZVAddInfoType& item) const override;
    // Whether the text is a number within the item's limits; texts that are no number are.
    static bool InRange(const QString& text, const TZVAddInfoType& item);
};

// Kind B: an empty entry, "Yes" and "No", stored as "", "True" and "False". Kind C: the item's
// choices, stored as the chosen text.
class TZVSingleSelLink final : public TZVAddInfoEditLink {
public:
    QWidget* CreateEditor(QWidget* parent, const TZVAddInfoType& item) const override;
    std::optional<QString> Commit(QWidget* editor, const TZVAddInfoType& item) const override;
};

// Kind D: a drop-down calendar that allows an empty date; stored as the date text shown.
class TZVDateEditLink final : public TZVAddInfoEditLink {
public:
    static constexpr int kCalendarWidth = 81;
    QWidget* CreateEditor(QWidget* parent, const TZVAddInfoType& item) const override;
    std::optional<QString> Commit(QWidget* editor, const TZVAddInfoType& item) const override;
};

// The editor of an item by the first letter of its kind; nullptr for an unknown kind.
const TZVAddInfoEditLink* EditLinkFor(const TZVAddInfoType& item);

// The delegate of the grid's "Value" column (column 1) over the items of the grid's rows: the
// item's link edits it, the accepted value is stored, the cell shows the shown value and the
// owner is marked changed. Editing ends only with an entry the link accepts; Alt+Up and
// Alt+Down stay with the editor, and Left at the start or Right at the end of a masked text
// move to the neighbouring cell.
class TAddInfoDelegate final : public QStyledItemDelegate {
public:
    TAddInfoDelegate(TAddInfoItems& items, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The item an editor of the delegate edits, nullptr for none.
    TZVAddInfoType* ItemOf(QObject* editor) const;

    TAddInfoItems& m_items;
};

// The in-place calendar of the medication grid's date columns: a drop-down month calendar that
// allows an empty date; the cell's text goes into it and back unchanged.
class TZVCalLink final : public QStyledItemDelegate {
public:
    static constexpr int kCalendarWidth = 81;
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace laborders
} // namespace qor
