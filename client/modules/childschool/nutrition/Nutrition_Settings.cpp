/*
 * Builds the colour boxes and the settings page that edits five of them. A box keeps each stored
 * colour value as item data, and that value is what the page reads, compares and saves.
 * ActivatePage loads the colours once, later changes mark the page modified, and SavePage writes
 * them and then notifies the module's frames. "Custom..." is the one item without data; choosing
 * it leads through the colour picker back to a real colour.
 */
#include "Nutrition_Settings.h"

#include "ColorMath.h"
#include "ControlHelpers.h"
#include "HelpService.h"
#include "ZVFrameData.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The cast to int gives -16777201, the form in which item data and settings hold colours.
constexpr int kClBtnFace = int(0xFF00000Fu);
constexpr int kSwatchSize = 12;
// The colour a box showed before "Custom..." was chosen.
const char* const kShownColor = "ShownColor";

QIcon Swatch(int color)
{
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(NutritionColor(color));
    return QIcon(swatch);
}

// Made anew for each use on the session's settings, which must exist because the pointer is
// dereferenced.
TZVNutritionSettings UserSettings()
{
    return TZVNutritionSettings(NutritionSettingsRoot(*SessionFrameData().Settings()));
}

} // namespace

QComboBox* NewNutritionColorBox(QWidget* parent, const QString& name)
{
    auto* box = Named(new QComboBox(parent), name);
    box->addItem(Swatch(kClBtnFace), QObject::tr("No color choosed"), kClBtnFace);
    for (const QString& colorName : QColor::colorNames()) {
        const int color = TColorFromColor(QColor::fromString(colorName));
        box->addItem(Swatch(color), colorName, color);
    }
    // Added without data, which is how the handler below tells it from a colour.
    box->addItem(QObject::tr("Custom..."));
    // Runs for changes made by code too, so the property follows SetBoxColor. If red is shown and
    // "Custom..." is chosen, the property stays at red, and PickCustomColor can start from it.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
        if (box->currentData().isValid())
            box->setProperty(kShownColor, box->currentData());
    });
    return box;
}

void SetBoxColor(QComboBox& box, int color)
{
    // Names that share a value, such as aqua and cyan, are one colour here: the first match is
    // selected.
    int index = box.findData(color);
    if (index < 0) {
        // In a box of 10 items "Custom..." has index 9; the new item takes 9 and "Custom..." moves
        // to 10. It has to stay last, as the page recognizes it by that position.
        index = box.count() - 1;
        box.insertItem(index, Swatch(color), QString(), color);
    }
    box.setCurrentIndex(index);
}

int BoxColor(const QComboBox& box)
{
    // Relies on PickCustomColor having moved the box off "Custom...", whose missing data would
    // read as 0.
    return box.currentData().toInt();
}

TZVNutritionSettingsFrame::TZVNutritionSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_background(NewNutritionColorBox(this, QStringLiteral("ColorBoxBackground"))),
      m_textLines(NewNutritionColorBox(this, QStringLiteral("ColorBoxTextLines"))),
      m_focused(NewNutritionColorBox(this, QStringLiteral("ColorBoxFocused"))),
      m_editable(NewNutritionColorBox(this, QStringLiteral("ColorBoxEditable"))),
      m_nonEditable(NewNutritionColorBox(this, QStringLiteral("ColorBoxNonEditable"))),
      m_pickColor([this](int color) -> std::optional<int> {
          // A cancelled dialog returns an invalid colour, which becomes an empty result.
          const QColor chosen = QColorDialog::getColor(NutritionColor(color), this);
          return chosen.isValid() ? std::optional<int>(TColorFromColor(chosen)) : std::nullopt;
      })
{
    SetCaption(tr("Nutrition"));
    SetModuleId(TModuleID::miNutrition);
    SetHelpContext(this, kHelpContext);

    auto* graph = Named(new QGroupBox(tr("Graph colors"), this), QStringLiteral("GroupBox2"));
    auto* graphLayout = new QFormLayout(graph);
    // Adding a box to the layout also moves it from the page into the group box as its parent.
    graphLayout->addRow(tr("Background"), m_background);
    graphLayout->addRow(tr("Text and lines"), m_textLines);
    auto* intervals = Named(new QGroupBox(tr("Interval colors"), this), QStringLiteral("GroupBox1"));
    auto* intervalLayout = new QFormLayout(intervals);
    intervalLayout->addRow(tr("Focused"), m_focused);
    intervalLayout->addRow(tr("Editable"), m_editable);
    intervalLayout->addRow(tr("Non-editable"), m_nonEditable);
    auto* defaults = Named(new QGroupBox(tr("Default colors"), this), QStringLiteral("GroupBox3"));
    auto* reset = Named(new QPushButton(tr("Reset colors"), defaults), QStringLiteral("Button1"));
    (new QVBoxLayout(defaults))->addWidget(reset);
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* group : {graph, intervals, defaults})
        layout->addWidget(group);
    layout->addStretch();

    for (QComboBox* box : {m_background, m_textLines, m_focused, m_editable, m_nonEditable}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] { SetModified(true); });
        // activated comes only from the user, unlike currentIndexChanged, so colours set by code
        // never open the picker.
        connect(box, &QComboBox::activated, this, [this, box](int index) {
            if (index == box->count() - 1)
                PickCustomColor(*box);
        });
    }
    // Only changes the boxes; nothing is stored until SavePage. Boxes that already show the
    // defaults send no change and leave the modified mark alone.
    connect(reset, &QPushButton::clicked, this, [this] { ShowColors(TNutritionColors{}); });
}

void TZVNutritionSettingsFrame::PickCustomColor(QComboBox& box)
{
    const int shown = box.property(kShownColor).toInt();
    // Cancelling selects the earlier colour again, so the box does not stay on "Custom...".
    SetBoxColor(box, m_pickColor(shown).value_or(shown));
}

void TZVNutritionSettingsFrame::ShowColors(const TNutritionColors& colors)
{
    SetBoxColor(*m_focused, colors.focused);
    SetBoxColor(*m_editable, colors.editable);
    SetBoxColor(*m_nonEditable, colors.nonEditable);
    SetBoxColor(*m_background, colors.background);
    SetBoxColor(*m_textLines, colors.textAndLines);
}

TNutritionColors TZVNutritionSettingsFrame::ChosenColors() const
{
    // Designated initializers have to follow the order in which the members are declared.
    return {.background = BoxColor(*m_background),
            .textAndLines = BoxColor(*m_textLines),
            .focused = BoxColor(*m_focused),
            .editable = BoxColor(*m_editable),
            .nonEditable = BoxColor(*m_nonEditable)};
}

void TZVNutritionSettingsFrame::ActivatePage()
{
    // Loading again on a later visit would overwrite choices not saved yet.
    if (IsLoaded())
        return;
    ShowColors(UserSettings().Colors()); // not counted as changes: the page is not loaded yet
    TZVSettingsFrame::ActivatePage();
}

void TZVNutritionSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    const TNutritionColors colors = ChosenColors();
    TZVNutritionSettings settings = UserSettings();
    settings.SetInterFocCol(colors.focused);
    settings.SetInterEditCol(colors.editable);
    settings.SetInterNonEditCol(colors.nonEditable);
    settings.SetGraphBkgCol(colors.background);
    settings.SetGraphTAndLCol(colors.textAndLines);
    // Posted after the last setter, because the graph frames answer by reading the stored colours
    // again.
    PostModuleNotify(0);
}

} // namespace qor
