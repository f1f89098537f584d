#pragma once

#include <QString>

#include <algorithm>

class QAbstractScrollArea;
class QAbstractSpinBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace qor {

class DataSet;

// Every widget below frame whose object name contains "edt" or "cmb" and whose name from the
// fourth character on names a sized string field of the dataset gets that size as its maximum
// length: an editable combo box through its line edit, any other widget through its
// "maxLength" property.
void SetControlMaxLengths(const DataSet& dataSet, QWidget* frame);

// The control with its object name, for forms built in code: Named(new QLineEdit, "edtName").
template <typename Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// Widens the column of a tree or table view to its contents; it never gets narrower by it.
template <typename View>
void WidenColumnToContents(View& view, int column)
{
    const int given = view.columnWidth(column);
    view.resizeColumnToContents(column);
    view.setColumnWidth(column, std::max(given, view.columnWidth(column)));
}

// Keeps the view at least as wide as columns of that total width beside its vertical scroll bar.
void KeepWideEnoughFor(QAbstractScrollArea& view, int columnsWidth);

// Sizes the shown columns from first up to end (the last column when -1) of a tree or table view
// to their contents, and keeps the view wide enough to show them whole.
template <typename View>
void FitColumnsWhole(View& view, int first = 0, int end = -1)
{
    int width = 0;
    for (int column = first; column < (end < 0 ? view.model()->columnCount() : end); ++column) {
        if (view.isColumnHidden(column))
            continue;
        view.resizeColumnToContents(column);
        width += view.columnWidth(column);
    }
    KeepWideEnoughFor(view, width);
}

// The button is the default one (Enter presses it) while the edit has the focus, with needsText
// only while the edit also holds text.
void KeepDefaultWhileFocused(QLineEdit& edit, QPushButton& button, bool needsText = false);

// A text-only tool button with its object name and caption; AddTextToolButton also puts it at
// the end of the tool bar, whose overflow arrow then lists it when it does not fit.
QToolButton* NewTextToolButton(QWidget* owner, const QString& name, const QString& text);
QToolButton* AddTextToolButton(QToolBar& toolBar, const QString& name, const QString& text);
// A read-only list of texts under one column header (caption), without root lines.
QTreeWidget* NewCaptionedList(QWidget* parent, const QString& name, const QString& caption);

// Shows or hides a widget and, when it stands on a tool bar, its tool-bar entry (QToolBar lays
// out by its entries, not by the widgets' own visibility).
void ShowOnToolBar(QWidget* widget, bool shown);

// A form row captioned label whose accelerator focuses buddy (the field itself without one).
void AddLabelledRow(QFormLayout& form, const QString& label, QWidget* field, QWidget* buddy = nullptr);
void AddLabelledRow(QFormLayout& form, const QString& label, QLayout* fields, QWidget* buddy);

// Room above the label's text for the marks of accented capitals ("Å", "Ö"), which some fonts draw
// above their ascent, so that a label as high as its font does not cut them off. Set after the
// label's font.
void LeaveRoomForAccentedCapitals(QLabel& label);

// A spin box (or date/time edit) the user steps but does not type in: printable keys, Backspace
// and Delete are swallowed, and a click or a key drops the text selection. With largeSteps above
// zero, Page Up and Page Down step that many single steps.
void MakeStepOnly(QAbstractSpinBox& box, int largeSteps = 0);

// Page Up and Page Down step the spin box that many single steps; typing stays as it is.
void SetLargeStep(QAbstractSpinBox& box, int largeSteps);

// The size of the file in its low 32 bits; -1 when there is no such file.
int GetFileSizeOf(const QString& fileName);

// Marks the module frame widgets: the framework's module frame derives from it.
class IModuleFrameMarker {
public:
    virtual ~IModuleFrameMarker() = default;
};

// The first parent of component (itself excluded) that is a widget marked as a module frame;
// nullptr when there is none.
QWidget* FindOwnerModuleFrame(const QObject* component);

} // namespace qor
