#include "ControlHelpers.h"

#include <QFormLayout>
#include <QLabel>

#include "DataSet.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace qor {

namespace {

bool NamesSizedControl(const QString& name)
{
    return name.contains(QLatin1String("edt")) || name.contains(QLatin1String("cmb"));
}

void SetMaxLength(QWidget* control, int length)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->setMaxLength(length);
        return;
    }
    if (control->metaObject()->indexOfProperty("maxLength") >= 0)
        control->setProperty("maxLength", length);
}

// Swallows the keys that would type into a spin box, maps Page Up/Down to its large step and
// drops the text selection once a click or key was handled.
class StepOnlyFilter : public QObject {
public:
    StepOnlyFilter(QAbstractSpinBox& box, int largeSteps) : QObject(&box), m_box(box), m_largeSteps(largeSteps) {}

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
        if (m_largeSteps > 0 && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
            m_box.stepBy(key->key() == Qt::Key_PageUp ? m_largeSteps : -m_largeSteps);
            return true;
        }
        return key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
               (!key->text().isEmpty() && key->text().at(0).isPrint());
    }

private:
    void DropSelectionLater()
    {
        QMetaObject::invokeMethod(
            &m_box,
            [box = &m_box] {
                if (auto* edit = box->findChild<QLineEdit*>())
                    edit->deselect();
            },
            Qt::QueuedConnection);
    }

    QAbstractSpinBox& m_box;
    int m_largeSteps;
};

} // namespace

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
    box.installEventFilter(new StepOnlyFilter(box, largeSteps));
}

void SetControlMaxLengths(const DataSet& dataSet, QWidget* frame)
{
    const QList<QWidget*> controls = frame->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        if (!NamesSizedControl(name))
            continue;
        const Field* field = dataSet.FindField(name.mid(3));
        if (field && field->DataType() == FieldType::String && field->Size() > 0)
            SetMaxLength(control, field->Size());
    }
}

int GetFileSizeOf(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return -1;
    return static_cast<qint32>(static_cast<quint32>(info.size()));
}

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
    return button;
}

namespace {

// The tool buttons the tool bar shows but has no room for: their widgets are hidden.
QList<QToolButton*> OverflowButtons(const QToolBar& toolBar)
{
    QList<QToolButton*> buttons;
    for (QAction* entry : toolBar.actions())
        if (auto* button = qobject_cast<QToolButton*>(toolBar.widgetForAction(entry));
            button && entry->isVisible() && !button->isVisible())
            buttons << button;
    return buttons;
}

// Keeps the overflow arrow enabled while buttons overflow and opens its menu with them. The tool bar
// sets the arrow's state before it hides the buttons that do not fit, so the state is looked at
// again once the tool bar is done.
class TToolBarOverflow final : public QObject {
public:
    TToolBarOverflow(QToolBar& toolBar, QToolButton& arrow) : QObject(&arrow), m_toolBar(toolBar), m_arrow(arrow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::Show:
            QMetaObject::invokeMethod(this, &TToolBarOverflow::EnableWhileOverflowing, Qt::QueuedConnection);
            break;
        case QEvent::MouseButtonPress:
            if (m_arrow.menu() && !OverflowButtons(m_toolBar).isEmpty()) {
                // The entries of the last opening go with their owner.
                m_entries = std::make_unique<QObject>();
                AddToolBarOverflow(m_toolBar, *m_arrow.menu(), *m_entries);
                m_arrow.setEnabled(true);
                m_arrow.showMenu();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void EnableWhileOverflowing()
    {
        if (!m_arrow.isEnabled() && !OverflowButtons(m_toolBar).isEmpty())
            m_arrow.setEnabled(true);
    }

    QToolBar& m_toolBar;
    QToolButton& m_arrow;
    std::unique_ptr<QObject> m_entries;
};

} // namespace

void AddToolBarOverflow(const QToolBar& toolBar, QMenu& menu, QObject& owner)
{
    for (QToolButton* button : OverflowButtons(toolBar)) {
        if (QMenu* popup = button->menu()) {
            auto* entries = new QMenu(button->text());
            QObject::connect(&owner, &QObject::destroyed, entries, &QObject::deleteLater);
            entries->setIcon(button->icon());
            entries->setEnabled(button->isEnabled());
            entries->addActions(popup->actions());
            // Whoever prepares the button's menu when it opens does so here as well.
            QObject::connect(entries, &QMenu::aboutToShow, popup, &QMenu::aboutToShow);
            menu.addMenu(entries);
            continue;
        }
        auto* item = new QAction(button->icon(), button->text(), &owner);
        item->setEnabled(button->isEnabled());
        QObject::connect(item, &QAction::triggered, button, &QToolButton::click);
        menu.addAction(item);
    }
}

void OfferToolBarOverflow(QToolBar& toolBar)
{
    auto* arrow = toolBar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (arrow)
        arrow->installEventFilter(new TToolBarOverflow(toolBar, *arrow));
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
            if (toolBar->widgetForAction(entry) == widget)
                entry->setVisible(shown);
        }
    }
    widget->setVisible(shown);
}

} // namespace qor
