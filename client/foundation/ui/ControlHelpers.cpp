/*
 * Helpers for forms and tool bars: keyboard behaviour of edits and spin boxes, length limits taken
 * from data fields, labelled rows and small widget factories. The behaviours are event filters
 * whose parent is the widget they watch, so the callers own nothing and the filter goes with its
 * widget. Qt calls the filter installed last first, which decides how the two spin box filters
 * work together.
 */
#include "ControlHelpers.h"

#include <QFormLayout>
#include <QLabel>

#include "DataSet.h"
#include "ToolBarOverflow.h"

#include <QAbstractSpinBox>
#include <QScrollBar>
#include <QComboBox>
#include <QKeyEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

namespace qor {

namespace {

// Keeps a button the default while its edit has the focus; lives as long as the edit.
class DefaultWhileFocused final : public QObject {
public:
    DefaultWhileFocused(QLineEdit& edit, QPushButton& button, bool needsText)
        : QObject(&edit), m_edit(edit), m_button(&button), m_needsText(needsText)
    {
        edit.installEventFilter(this);
        connect(&edit, &QLineEdit::textChanged, this, [this] { Update(m_edit.hasFocus()); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Takes the new state from the event type; the event is then passed on, so the edit still
        // handles its focus as usual.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            Update(event->type() == QEvent::FocusIn);
        return QObject::eventFilter(watched, event);
    }

private:
    void Update(bool focused)
    {
        if (m_button)
            m_button->setDefault(focused && (!m_needsText || !m_edit.text().isEmpty()));
    }

    QLineEdit& m_edit;
    // A QPointer, because the button may be deleted before the edit, which owns this object.
    QPointer<QPushButton> m_button;
    bool m_needsText;
};

bool NamesSizedControl(const QString& name)
{
    return name.contains(QLatin1String("edt")) || name.contains(QLatin1String("cmb"));
}

void SetMaxLength(QWidget* control, int length)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A combo box that is not editable has no line edit and needs no limit.
        if (combo->lineEdit())
            combo->lineEdit()->setMaxLength(length);
        return;
    }
    // Asks for the property by name, so any control that has a maxLength is covered and others are
    // left alone.
    if (control->metaObject()->indexOfProperty("maxLength") >= 0)
        control->setProperty("maxLength", length);
}

// Swallows the keys that would type into a spin box, maps Page Up/Down to its large step and
// drops the text selection once a click or key was handled.
class StepOnlyFilter : public QObject {
public:
    explicit StepOnlyFilter(QAbstractSpinBox& box) : QObject(&box), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_box)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            DropSelectionLater();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        DropSelectionLater();
        // True swallows the key. Arrow and page keys carry no text and pass on, the page keys to
        // LargeStepFilter if one is installed.
        return key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
               (!key->text().isEmpty() && key->text().at(0).isPrint());
    }

private:
    void DropSelectionLater()
    {
        // Queued, because the box handles the event only after this filter and may select its text
        // then. With the box as context, the call is dropped if the box is deleted first.
        QMetaObject::invokeMethod(
            &m_box,
            [box = &m_box] {
                if (auto* edit = box->findChild<QLineEdit*>())
                    edit->deselect();
            },
            Qt::QueuedConnection);
    }

    QAbstractSpinBox& m_box;
};

// Page Up and Page Down step the spin box by its large step.
class LargeStepFilter : public QObject {
public:
    LargeStepFilter(QAbstractSpinBox& box, int largeSteps) : QObject(&box), m_box(box), m_largeSteps(largeSteps) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_box || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
            return false;
        // Counted in single steps: with a single step of 5 and m_largeSteps 10, Page Up asks for a
        // change of 50. Returning true keeps the box from adding its own page step.
        m_box.stepBy(key == Qt::Key_PageUp ? m_largeSteps : -m_largeSteps);
        return true;
    }

private:
    QAbstractSpinBox& m_box;
    int m_largeSteps;
};

} // namespace

// Measures how far the accents rise above the baseline and adds only what the font's ascent does
// not cover: 14 pixels against an ascent of 12 give a top margin of 2. The margin is replaced, not
// added to, so repeated calls do not accumulate. Call it again after a font change.
void LeaveRoomForAccentedCapitals(QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const int marksTop = -metrics.tightBoundingRect(QStringLiteral("\u00c5\u00d6\u00c4\u00c9\u00d1")).top();
    QMargins margins = label.contentsMargins();
    margins.setTop(std::max(0, marksTop - metrics.ascent()));
    label.setContentsMargins(margins);
}

void MakeStepOnly(QAbstractSpinBox& box, int largeSteps)
{
    // With zero or less, the page keys keep the box's own behaviour.
    if (largeSteps > 0)
        SetLargeStep(box, largeSteps);
    // Installed last, so it sees every key first and drops the selection also after a large step.
    box.installEventFilter(new StepOnlyFilter(box));
}

// After a second call the newer filter sees the page keys first and swallows them, so the latest
// step size applies.
void SetLargeStep(QAbstractSpinBox& box, int largeSteps)
{
    box.installEventFilter(new LargeStepFilter(box, largeSteps));
}

void SetControlMaxLengths(const DataSet& dataSet, QWidget* frame)
{
    const QList<QWidget*> controls = frame->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        if (!NamesSizedControl(name))
            continue;
        // Drops a three-letter prefix: "edtName" takes its limit from the field "Name". Controls
        // without a matching text field of known size keep their limit.
        const Field* field = dataSet.FindField(name.mid(3));
        if (field && field->DataType() == FieldType::String && field->Size() > 0)
            SetMaxLength(control, field->Size());
    }
}

// Gives -1 for a missing file or a folder. Only the low 32 bits of the size are kept, so 3 GiB
// comes back as -1073741824 and 4 GiB as 0.
int GetFileSizeOf(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return -1;
    return static_cast<qint32>(static_cast<quint32>(info.size()));
}

// Starts at the parent, so a component that is itself a module frame gets the one around it. Null
// gives null.
QWidget* FindOwnerModuleFrame(const QObject* component)
{
    for (QObject* parent = component ? component->parent() : nullptr; parent; parent = parent->parent()) {
        auto* widget = qobject_cast<QWidget*>(parent);
        if (widget && dynamic_cast<IModuleFrameMarker*>(widget))
            return widget;
    }
    return nullptr;
}

void AddLabelledRow(QFormLayout& form, const QString& label, QWidget* field, QWidget* buddy)
{
    auto* caption = new QLabel(label);
    caption->setBuddy(buddy ? buddy : field);
    form.addRow(caption, field);
}

void AddLabelledRow(QFormLayout& form, const QString& label, QLayout* fields, QWidget* buddy)
{
    auto* caption = new QLabel(label);
    // Unlike the overload for a widget, there is no fallback: with a null buddy the caption's
    // shortcut leads nowhere.
    caption->setBuddy(buddy);
    form.addRow(caption, fields);
}

QToolButton* NewTextToolButton(QWidget* owner, const QString& name, const QString& text)
{
    auto* button = Named(new QToolButton(owner), name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QToolButton* AddTextToolButton(QToolBar& toolBar, const QString& name, const QString& text)
{
    QToolButton* button = NewTextToolButton(&toolBar, name, text);
    toolBar.addWidget(button);
    ListHiddenToolButtonsOnOverflow(toolBar);
    return button;
}

void KeepWideEnoughFor(QAbstractScrollArea& view, int columnsWidth)
{
    // Counts the scroll bar even while it is hidden, so it does not cover the columns when it
    // appears: 300 for columns, 16 for the bar and a frame of 1 give 318.
    view.setMinimumWidth(columnsWidth + view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth());
}

void KeepDefaultWhileFocused(QLineEdit& edit, QPushButton& button, bool needsText)
{
    // Not a leak: the object makes itself a child of the edit.
    new DefaultWhileFocused(edit, button, needsText);
}

QTreeWidget* NewCaptionedList(QWidget* parent, const QString& name, const QString& caption)
{
    auto* list = Named(new QTreeWidget(parent), name);
    list->setHeaderLabels({caption});
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

void ShowOnToolBar(QWidget* widget, bool shown)
{
    // The tool bar applies its entry's state when it lays out; the widget follows at once.
    if (auto* toolBar = qobject_cast<QToolBar*>(widget->parentWidget())) {
        for (QAction* entry : toolBar->actions()) {
            // A widget on a tool bar is shown through its action. If only the widget were changed,
            // the next layout would bring back the action's state.
            if (toolBar->widgetForAction(entry) == widget)
                entry->setVisible(shown);
        }
    }
    widget->setVisible(shown);
}

} // namespace qor
