/*
 * Builds a form of setting editors from one table of fields and moves values between the controls
 * and the settings tree. BuildFields ties each key to a reader and a control; ActivatePage runs
 * the readers once and remembers what each control then shows; SavePage compares the controls with
 * those remembered values and writes the differences. A page never activated therefore saves
 * nothing. ValueOf and Show hide the control's kind, so a new setting edited by a check box, spin
 * box or combo box needs only another entry in BuildFields.
 */
#include "FrameSetSettingsPage.h"

#include "ColorSchemas.h"
#include "FramesetSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <functional>

namespace qor {

// One setting: its key, how its present value is read (with the default the settings give) and
// the control that edits it.
struct TfrmFrameSet_Settings::Field {
    QString key;
    std::function<QVariant(const TZVFramesetSettings&)> read;
    QWidget* control = nullptr;
    QVariant loaded;
};

namespace {

struct Choice {
    const char* text;
    QVariant value;
};

QCheckBox* CheckBox(const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QSpinBox* SpinBox(const char* name, int minimum, int maximum, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    return box;
}

QComboBox* ComboBox(const char* name, std::initializer_list<Choice> choices, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // The value goes in as item data, which findData and currentData use; the text is for display
    // only.
    for (const Choice& choice : choices)
        box->addItem(QString::fromUtf8(choice.text), choice.value);
    return box;
}

} // namespace

TfrmFrameSet_Settings::TfrmFrameSet_Settings(TRegItem* settingsRoot, int hintHidePause, QWidget* parent)
    : QWidget(parent), m_settingsRoot(settingsRoot)
{
    setObjectName(QStringLiteral("frmFrameSet_Settings"));
    BuildFields(hintHidePause);
}

// Defined here, where Field is complete, because the header only declares Field and the vector's
// destructor needs its full type.
TfrmFrameSet_Settings::~TfrmFrameSet_Settings() = default;

void TfrmFrameSet_Settings::BuildFields(int hintHidePause)
{
    using S = TZVFramesetSettings;
    auto* form = new QFormLayout(this);
    // The reader is only stored here; it first runs in ActivatePage, so building the page reads no
    // settings.
    const auto add = [this, form](const char* label, const char* key, std::function<QVariant(const S&)> read, QWidget* control) {
        form->addRow(QString::fromUtf8(label), control);
        m_fields.push_back({QLatin1String(key), std::move(read), control, QVariant()});
    };
    add(
        "Navigator:", "SlideState", [](const S& s) { return QVariant(s.GetSlideState()); },
        ComboBox("cbSlideState", {{"Fixed", QStringLiteral("spFixed")}, {"Sliding", QStringLiteral("spSlide")}}, this));
    add(
        "Navigator width:", "SlideWidth", [](const S& s) { return QVariant(s.GetSlideWidth()); },
        SpinBox("edtSlideWidth", 0, 2000, this));
    add(
        "Flat module tool bars", "FMToolbar", [](const S& s) { return QVariant(s.GetFMToolbar()); },
        CheckBox("cbFMToolbar", this));
    add(
        "Large tool buttons", "LargeToolButtons", [](const S& s) { return QVariant(s.GetLargeToolButtons()); },
        CheckBox("cbLargeToolButtons", this));
    // Schema values are ints both in the reader and in the list, so findData compares like with
    // like.
    add(
        "Colours:", "ColorSchema", [](const S& s) { return QVariant(int(s.GetColorSchema())); },
        ComboBox("cbColorSchema",
                 {{"Windows", int(TColorSchema::csWindow)},
                  {"Qor", int(TColorSchema::csQor)},
                  {"Theme", int(TColorSchema::csXPTheme)},
                  {"Custom (Color.txt)", int(TColorSchema::csCustom)},
                  {"Qor flat", int(TColorSchema::csQor_Flat)}},
                 this));
    add(
        "Banded rows in lists", "UseTablColor", [](const S& s) { return QVariant(s.GetUseTablColor()); },
        CheckBox("cbUseTablColor", this));
    add(
        "Tools menu", "AddToolMenu", [](const S& s) { return QVariant(s.GetAddToolMenu()); }, CheckBox("cbAddToolMenu", this));
    // The lambda copies hintHidePause, since it is called from ActivatePage after this parameter
    // is gone.
    add(
        "Hints stay (ms):", "HintHidePause", [hintHidePause](const S& s) { return QVariant(s.GetHintHidePause(hintHidePause)); },
        SpinBox("edtHintHidePause", 0, 600000, this));
    add(
        "Navigator font size:", "NavFontSiz", [](const S& s) { return QVariant(s.GetNavFontSiz()); },
        SpinBox("edtNavFontSiz", 6, 36, this));
    add(
        "Dimming behind dialogs (0 off):", "MainAplhaBlend", [](const S& s) { return QVariant(s.GetMainAplhaBlend()); },
        SpinBox("edtMainAplhaBlend", 0, 255, this));
    add(
        "Tabs:", "TabPos", [](const S& s) { return QVariant(s.GetTabPos()); },
        ComboBox("cbTabPos", {{"Up", QStringLiteral("Up")}, {"Down", QStringLiteral("Down")}}, this));
    add(
        "Split by dropping a tab", "DropTabSplit", [](const S& s) { return QVariant(s.GetDropTabSplit()); },
        CheckBox("cbDropTabSplit", this));
}

QString TfrmFrameSet_Settings::GetPageCaption(int) const
{
    return QStringLiteral("Workspace");
}

// The casts decide the control's kind; whatever is neither check box nor spin box must be a combo
// box, as the last cast is unchecked. A combo box without a choice gives an invalid QVariant.
QVariant TfrmFrameSet_Settings::ValueOf(const Field& field)
{
    if (auto* box = qobject_cast<QCheckBox*>(field.control))
        return box->isChecked();
    if (auto* box = qobject_cast<QSpinBox*>(field.control))
        return box->value();
    return static_cast<QComboBox*>(field.control)->currentData();
}

// A stored value the list does not offer (a text of another version) shows no choice. What the
// control shows counts as loaded, so a stored value outside a spin box's range is written only
// when the user changes the box.
void TfrmFrameSet_Settings::Show(Field& field, const QVariant& value)
{
    if (auto* box = qobject_cast<QCheckBox*>(field.control))
        box->setChecked(value.toBool());
    else if (auto* box = qobject_cast<QSpinBox*>(field.control))
        box->setValue(value.toInt());
    else if (auto* box = qobject_cast<QComboBox*>(field.control))
        box->setCurrentIndex(box->findData(value));
    // Read back rather than copied from value: a stored font size of 40 shows as 36 in the box for
    // 6 to 36, so 36 is remembered and an untouched box compares equal.
    field.loaded = ValueOf(field);
}

void TfrmFrameSet_Settings::ActivatePage()
{
    // Coming back to the page must not reload it, or edits not yet saved would be overwritten.
    if (m_loaded)
        return;
    const TZVFramesetSettings settings(m_settingsRoot);
    for (Field& field : m_fields)
        Show(field, field.read(settings));
    m_loaded = true;
}

void TfrmFrameSet_Settings::SavePage()
{
    // Controls not loaded yet hold only their initial values, which must not reach the settings.
    if (!m_loaded)
        return;
    TZVFramesetSettings settings(m_settingsRoot);
    for (const Field& field : m_fields) {
        const QVariant value = ValueOf(field);
        // An invalid value means a combo box with no choice; skipping it keeps what is stored.
        if (!value.isValid() || value == field.loaded)
            continue;
        settings.WriteVariant(field.key, value);
        m_modified = true;
    }
}

} // namespace qor
