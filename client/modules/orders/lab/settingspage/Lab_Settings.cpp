/*
 * Builds the lab page of the settings dialog and ties its controls to the lab settings. The
 * constructor creates the controls, sorts them into captioned boxes and registers a load and a
 * save function for each bound setting. The first activation runs the load functions, and saving a
 * modified page runs the save side and then notifies the module. The settings object is created
 * anew at each access, so the session's settings tree is the state that the bindings share.
 */
#include "Lab_Settings.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "LabSettings.h"
#include "ZVFrameData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// Index of "Results by sample" in m_resView. It depends on the order given to addItems in the
// constructor: 0 is "Result", 1 is this view.
constexpr int kResultsBySample = 1;

} // namespace

// The controls start as children of the page and move into their boxes in Group(). The object
// names are fixed keys: the page tests find the controls by them, so renaming one breaks the
// lookup.
TZVLabSettingsFrame::TZVLabSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_navOrder(Named(new QCheckBox(tr("Orders"), this), QStringLiteral("cbxNavOrder"))),
      m_navResult(Named(new QCheckBox(tr("Results"), this), QStringLiteral("cbxNavResult"))),
      m_resView(Named(new QComboBox(this), QStringLiteral("cmbResView"))),
      m_expand(Named(new QSpinBox(this), QStringLiteral("spExpand"))),
      m_order(Named(new QRadioButton(tr("Orders"), this), QStringLiteral("rdbOrder"))),
      m_result(Named(new QRadioButton(tr("Results"), this), QStringLiteral("rdbResult"))),
      m_simple(Named(new QRadioButton(tr("Simple mode"), this), QStringLiteral("rdbSimple"))),
      m_full(Named(new QRadioButton(tr("Full mode"), this), QStringLiteral("rdbFull"))),
      m_analyses(Named(new QRadioButton(tr("Starts in analyses"), this), QStringLiteral("rdbAna"))),
      m_groups(Named(new QRadioButton(tr("Starts in groups"), this), QStringLiteral("rdbGroups"))),
      m_groupsCollapsed(Named(new QCheckBox(tr("Start groups collapsed"), this), QStringLiteral("cbxGroupCollapsed"))),
      m_savePrint(Named(new QCheckBox(tr("Always print on save"), this), QStringLiteral("cbxSavePrint"))),
      m_saveSend(Named(new QCheckBox(tr("Always send on save"), this), QStringLiteral("cbxSaveSend")))
{
    SetModuleId(TModuleID::miLab);
    SetCaption(tr("Lab"));
    SetHelpContext(this, kHelpContext);
    m_resView->addItems({tr("Result"), tr("Results by sample")});
    // The spin box limits what it is given, so a stored count of 0 would be shown as 1.
    m_expand->setMinimum(1);
    m_expand->setValue(4);
    auto* resViewLabel = Named(new QLabel(tr("Default view:"), this), QStringLiteral("Label2"));
    auto* expandLabel = Named(new QLabel(tr("Number of results to expand:"), this), QStringLiteral("Label1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(tr("Navigator item"), {m_navOrder, m_navResult}));
    layout->addWidget(Group(tr("Result overview"), {resViewLabel, m_resView, expandLabel, m_expand}));
    layout->addWidget(Group(tr("Minimodule 'recent' starts"), {m_order, m_result}));
    layout->addWidget(Group(tr("New result starts in"), {m_simple, m_full}));
    layout->addWidget(Group(tr("Register"), {m_analyses, m_groups, m_groupsCollapsed}));
    layout->addWidget(Group(tr("New lab order"), {m_savePrint, m_saveSend}));
    layout->addStretch();
    // Follows later changes of the view. A combo box emits this signal only when the index really
    // changes, which is why ActivatePage also sets the enabled state itself.
    connect(m_resView, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_expand->setEnabled(index == kResultsBySample); });
    BindSettings();
}

// Moves the controls into a new box, in list order. Radio buttons also join a button group of that
// box, so checking one clears the others there but none in another box. Check boxes and labels
// stay outside it: "Start groups collapsed" can be set beside either register choice.
QWidget* TZVLabSettingsFrame::Group(const QString& caption, const QList<QWidget*>& controls)
{
    auto* group = new QGroupBox(caption, this);
    auto* layout = new QVBoxLayout(group);
    auto* radios = new QButtonGroup(group);
    for (QWidget* control : controls) {
        control->setParent(group);
        layout->addWidget(control);
        if (auto* radio = qobject_cast<QRadioButton*>(control))
            radios->addButton(radio);
    }
    return group;
}

// Needs a session whose settings exist, as the pointer is dereferenced at once. The returned
// object may be a temporary, since its setters write through to the tree.
TZVLabSettings TZVLabSettingsFrame::Settings() const
{
    return TZVLabSettings(LabSettingsRoot(*SessionFrameData().Settings()));
}

// Turns a check box and a getter/setter pair into one binding. The lambdas keep the member
// pointers and call them on a fresh Settings() object, so they work on the session's tree as it is
// when they run.
void TZVLabSettingsFrame::BindFlag(QCheckBox* box, TFlagGetter get, TFlagSetter set)
{
    BindSetting([this, box, get] { box->setChecked((Settings().*get)()); },
                [this, box, set] {
                    TZVLabSettings settings = Settings();
                    (settings.*set)(box->isChecked());
                })
        .ChangedBy(box, &QCheckBox::toggled);
}

// Listening to whenTrue is enough, because the two buttons exclude each other. With m_order
// checked, a click on m_result unchecks m_order, whose toggled signal marks the change, and the
// save then stores false.
void TZVLabSettingsFrame::BindChoice(QRadioButton* whenTrue, QRadioButton* whenFalse, TFlagGetter get, TFlagSetter set)
{
    BindSetting([this, whenTrue, whenFalse, get] { ((Settings().*get)() ? whenTrue : whenFalse)->setChecked(true); },
                [this, whenTrue, set] {
                    TZVLabSettings settings = Settings();
                    (settings.*set)(whenTrue->isChecked());
                })
        .ChangedBy(whenTrue, &QRadioButton::toggled);
}

void TZVLabSettingsFrame::BindSettings()
{
    BindFlag(m_navOrder, &TZVLabSettings::GetNavOrder, &TZVLabSettings::SetNavOrder);
    BindFlag(m_navResult, &TZVLabSettings::GetNavResult, &TZVLabSettings::SetNavResult);
    BindSetting([this] { m_resView->setCurrentIndex(Settings().GetDefaResView()); },
                [this] { Settings().SetDefaResView(m_resView->currentIndex()); })
        .ChangedBy(m_resView, &QComboBox::currentIndexChanged);
    BindSetting([this] { m_expand->setValue(Settings().GetNodesToExp()); },
                [this] { Settings().SetNodesToExp(m_expand->value()); })
        .ChangedBy(m_expand, &QSpinBox::valueChanged);
    BindFlag(m_savePrint, &TZVLabSettings::GetSavePrint, &TZVLabSettings::SetSavePrint);
    BindFlag(m_saveSend, &TZVLabSettings::GetSaveSend, &TZVLabSettings::SetSaveSend);
    BindFlag(m_groupsCollapsed, &TZVLabSettings::GetGroupsCollapsed, &TZVLabSettings::SetGroupsCollapsed);
    // The first button stands for true, so the argument order decides the stored value: "Starts in
    // groups" gives true, "Starts in analyses" false.
    BindChoice(m_groups, m_analyses, &TZVLabSettings::GetStartInGroups, &TZVLabSettings::SetStartInGroups);
    BindChoice(m_order, m_result, &TZVLabSettings::GetMiniToOrder, &TZVLabSettings::SetMiniToOrder);
    BindChoice(m_simple, m_full, &TZVLabSettings::GetSimpleResultMode, &TZVLabSettings::SetSimpleResultMode);
}

void TZVLabSettingsFrame::ActivatePage()
{
    // A page that is already loaded keeps its controls as they are. Loading again would overwrite
    // choices the user has not saved yet.
    if (IsLoaded())
        return;
    LoadBoundSettings();
    // Needed when the stored view is 0: the combo box already stands at 0, loading emits no change
    // signal, and the count would stay enabled. It has to follow the load, which sets the index.
    m_expand->setEnabled(m_resView->currentIndex() == kResultsBySample);
    TZVSettingsFrame::ActivatePage();
}

void TZVLabSettingsFrame::SavePage()
{
    // An untouched page writes no keys and sends no notification, so defaults do not turn into
    // stored values.
    if (!IsModified())
        return;
    SaveBoundSettings();
    // Sent after the save, so a receiver that reads the settings again finds the new values.
    PostModuleNotify(kSettingsSaved);
}

} // namespace qor
