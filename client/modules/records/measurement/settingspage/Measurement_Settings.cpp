/*
 * Builds the settings page, binds its controls to the stored values and registers the page class
 * for the module. The constructor makes the controls first and then the bindings, each a load
 * function, a save function and the signal that reports a change. ActivatePage loads through them
 * once, and SavePage saves through them when something was modified. The functions ask Settings()
 * for a new accessor on every call, so the page keeps no pointer into the session's tree.
 */
#include "Measurement_Settings.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "MeasurementFrames.h"
#include "MeasurementSettings.h"
#include "ZVFrameData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// A spin box clamps what it is given, so a stored 25 shows as 20.
constexpr int kMostNodes = 20;
constexpr int kLeastYears = 1;
constexpr int kMostYears = 10;

// The range is set here, before any value is loaded, because Qt's own default range of 0 to 99
// would let other values through.
QSpinBox* SpinEdit(const QString& name, int least, int most, QWidget* parent)
{
    auto* edit = Named(new QSpinBox(parent), name);
    edit->setRange(least, most);
    return edit;
}

} // namespace

// The controls start as children of the page; adding them to a group box's layout below makes that
// box their parent, so Qt deletes them with the page.
TZVMeasurementSettingsFrame::TZVMeasurementSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_spExpand(SpinEdit(QStringLiteral("spExpand"), 0, kMostNodes, this)),
      m_spStart(SpinEdit(QStringLiteral("spStart"), kLeastYears, kMostYears, this)),
      m_cbxRemoveItems(Named(new QCheckBox(tr("Remove items with no value."), this), QStringLiteral("cbxRemoveItems"))),
      m_catalogStarts(new QButtonGroup(this)),
      m_cbxTemplExp(Named(new QCheckBox(tr("Templates expanded"), this), QStringLiteral("cbxTemplExp")))
{
    SetCaption(tr("Measurement"));
    SetModuleId(TModuleID::miMeasurement);
    SetHelpContext(this, kHelpContext);

    auto* overview = new QGroupBox(tr("Overview"), this);
    (new QFormLayout(overview))->addRow(tr("Number of nodes to expand:"), m_spExpand);
    auto* grid = new QGroupBox(tr("Grid/graph"), this);
    auto* years = new QHBoxLayout(grid);
    years->addWidget(new QLabel(tr("Show measurement values:"), grid));
    years->addWidget(m_spStart);
    years->addWidget(new QLabel(tr("years back"), grid));
    years->addStretch();
    auto* editor = new QGroupBox(tr("New/Edit"), this);
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->addWidget(m_cbxRemoveItems);
    editorLayout->addWidget(new QLabel(tr("Catalog starts in:"), editor));
    // The position in this array becomes the button's id and the stored number, so the order must
    // match TMeasurementCatalogPage: 0 for the templates, 1 for the item list.
    const std::pair<const char*, QString> pages[] = {{"rbTemplates", tr("Templates")}, {"rbItems", tr("Items")}};
    for (int page = 0; page < 2; ++page) {
        auto* button = Named(new QRadioButton(pages[page].second, editor), QString::fromLatin1(pages[page].first));
        m_catalogStarts->addButton(button, page);
        editorLayout->addWidget(button);
    }
    editorLayout->addWidget(m_cbxTemplExp);
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* group : {overview, grid, editor})
        layout->addWidget(group);
    layout->addStretch();

    BindSetting([this] { m_spExpand->setValue(Settings().GetNodesToExpand()); },
                [this] { Settings().SetNodesToExpand(m_spExpand->value()); })
        .ChangedBy(m_spExpand, &QSpinBox::valueChanged);
    BindSetting([this] { m_spStart->setValue(Settings().GetGridStartFrom()); },
                [this] { Settings().SetGridStartFrom(m_spStart->value()); })
        .ChangedBy(m_spStart, &QSpinBox::valueChanged);
    BindSetting([this] { m_cbxRemoveItems->setChecked(Settings().GetRemoveEmpty()); },
                [this] { Settings().SetRemoveEmpty(m_cbxRemoveItems->isChecked()); })
        .ChangedBy(m_cbxRemoveItems, &QCheckBox::toggled);
    BindSetting(
        [this] {
            const int page = Settings().GetCatalogStarts();
            // An exclusive group does not let its checked button be unchecked. With exclusivity
            // off, a stored page of 2 matches neither id and leaves both buttons clear.
            m_catalogStarts->setExclusive(false);
            for (QAbstractButton* button : m_catalogStarts->buttons())
                button->setChecked(m_catalogStarts->id(button) == page);
            // Needed again before the user clicks, so that choosing one button clears the other.
            m_catalogStarts->setExclusive(true);
        },
        [this] {
            // checkedId() is -1 while no button is checked. Nothing is written then, so an unknown
            // stored page such as 2 survives a save of the other values.
            if (const int page = m_catalogStarts->checkedId(); page >= 0)
                Settings().SetCatalogStarts(page);
        })
        .ChangedBy(m_catalogStarts, &QButtonGroup::idToggled);
    BindSetting([this] { m_cbxTemplExp->setChecked(Settings().GetTemplatesExp()); },
                [this] { Settings().SetTemplatesExp(m_cbxTemplExp->isChecked()); })
        .ChangedBy(m_cbxTemplExp, &QCheckBox::toggled);
}

TZVMeasurementSettings TZVMeasurementSettingsFrame::Settings() const
{
    // Needs a session that already has a settings tree, as the pointer is dereferenced at once.
    // Even a read makes the module's folder when it is missing.
    return TZVMeasurementSettings(MeasurementSettingsRoot(*SessionFrameData().Settings()));
}

void TZVMeasurementSettingsFrame::ActivatePage()
{
    // Coming back to the page keeps edits not yet saved; a second load would put the stored values
    // over them.
    if (IsLoaded())
        return;
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVMeasurementSettingsFrame::SavePage()
{
    // A page that was only looked at writes no keys, so missing values go on following their
    // defaults.
    if (IsModified())
        SaveBoundSettings();
}

bool RegisterMeasurementSettingsPage()
{
    MeasurementFrameMakers::SetClass<TZVMeasurementSettingsFrame>(TMeasurementFrame::Settings);
    return true;
}

} // namespace qor
