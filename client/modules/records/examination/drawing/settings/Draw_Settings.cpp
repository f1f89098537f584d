/*
 * Builds three stacked sub-pages of controls and ties each stored drawing setting to its control
 * through a pair of lambdas, one that loads and one that saves. The constructor creates the
 * widgets and registers these bindings, the first activation loads the values, and saving does
 * nothing unless the page was modified. Loads and saves reach the store through Settings(), which
 * creates one settings object on first use and keeps it for the life of the frame. The radio
 * button for startup settings decides at save time whether the graphic defaults are written, and
 * it also enables their controls.
 */
#include "Draw_Settings.h"

#include "ControlHelpers.h"
#include "DrawChoiceCombos.h"
#include "DrawFrames.h"
#include "DrawValueCombo.h"
#include "HelpService.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// All four style bits together, 1 + 2 + 4 + 8. A larger stored value is shown with no style button
// pressed.
constexpr int kMaxFontStyle = 15;
// Besides the minutes, this also caps the hertz and milliampere fields of the acupuncture page, so
// changing it moves those limits too.
constexpr int kMinutesMax = 120;
// Arrow step of the TENS and ultrasound minutes. The acupuncture minutes keep an arrow step of 1
// and use kAcuLargeStep for the page keys.
constexpr int kMinutesStep = 5;
constexpr int kAcuLargeStep = 5;
// Plain RGB values whose alpha byte is zero. The alpha byte is set when the chosen colour is
// saved.
const QList<QRgb> kStandardColors = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                     0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The lower bound is fixed at 0, and QSpinBox clamps what it is given, so a stored value outside
// the range is displayed as the nearest limit.
QSpinBox* Spin(QWidget* parent, const QString& name, int maximum, int step = 1)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(0, maximum);
    spin->setSingleStep(step);
    return spin;
}

// Hands back the form layout through the reference while returning the box itself. The caller
// still has to place the box in a page layout. Widgets added to the form become children of the
// box, whatever parent they were created with.
QGroupBox* Group(QWidget* parent, const QString& caption, QFormLayout*& form)
{
    auto* group = new QGroupBox(caption, parent);
    form = new QFormLayout(group);
    return group;
}

} // namespace

TZVDrawSettingsFrame::TZVDrawSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("Draw"));
    SetModuleId(TModuleID::miDraw);
    SetSubPageCount(kSubPageCount);
    auto* layout = new QVBoxLayout(this);
    // The braces guarantee left-to-right evaluation, so the pages are built in sub-page order.
    // Each call also fills its slot in m_pages, which has no initial value and must not be read
    // earlier.
    for (QWidget* page : {MakeGeneral(), MakeTreatments(), MakeAcupuncture()})
        layout->addWidget(page);
    layout->addStretch();
    m_pages[spGeneral]->setObjectName(QStringLiteral("TabGeneral"));
    m_pages[spTreatments]->setObjectName(QStringLiteral("TabObjects"));
    m_pages[spAcupuncture]->setObjectName(QStringLiteral("TabAcupuncture"));
    SetHelpContext(m_pages[spGeneral], kGeneralHelpContext);
    SetHelpContext(m_pages[spTreatments], kTreatmentsHelpContext);
    // Acupuncture shares the help topic of the treatments page, so both report 17007.
    SetHelpContext(m_pages[spAcupuncture], kTreatmentsHelpContext);
    // These two bind controls that MakeGeneral creates, so they have to follow the loop above. The
    // other two pages register their bindings while they are built.
    BindGraphicDefaults();
    BindMagnifierAndOverview();
    // Comes last because it reads both the page pointers and the help contexts set above. Without
    // it all three pages would be visible at once.
    SelectSubPage(spGeneral);
}

TZVDrawSettingsFrame::~TZVDrawSettingsFrame() = default;

// Creates the settings object on the first call and returns the same one afterwards. The session's
// settings pointer is dereferenced here, so it must be valid by the time the first load or save
// runs.
TZVDrawSettings& TZVDrawSettingsFrame::Settings()
{
    if (!m_settings)
        m_settings = std::make_unique<TZVDrawSettings>(GetDrawSettingsRoot(*SessionFrameData().Settings()));
    return *m_settings;
}

QWidget* TZVDrawSettingsFrame::MakeGeneral()
{
    auto* page = m_pages[spGeneral] = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* graphic = new QGroupBox(tr("Graphic settings"), page);
    auto* graphicLayout = new QVBoxLayout(graphic);
    // Both radio buttons share the parent "graphic", which makes Qt treat them as mutually
    // exclusive. Moving one to another parent would let both be checked.
    m_remember = Named(new QRadioButton(tr("Remember selected properties"), graphic),
                       QStringLiteral("RadioRememberClientProperties"));
    m_useSettings = Named(new QRadioButton(tr("Use settings at startup"), graphic), QStringLiteral("RadioUseSettings"));
    graphicLayout->addWidget(m_remember);
    graphicLayout->addWidget(m_useSettings);
    // The default controls get a container of their own so that EnableDefaults can switch them as
    // a set while the radio buttons outside it stay usable.
    m_defaults = Named(new QWidget(graphic), QStringLiteral("pnlSettings"));
    graphicLayout->addWidget(m_defaults);
    auto* defaults = new QFormLayout(m_defaults);
    m_color = Named(new TDrawColorCombo(kStandardColors, m_defaults), QStringLiteral("cxColorCombo"));
    m_alpha = Named(new QSlider(Qt::Horizontal, m_defaults), QStringLiteral("cxTrackAlpha"));
    // Starts at 1, so a fully transparent default cannot be picked here.
    m_alpha->setRange(1, 255);
    m_alpha->setTickPosition(QSlider::NoTicks);
    m_alphaLabel = Named(new QLabel(m_defaults), QStringLiteral("cxLblAlpha"));
    auto* alpha = new QHBoxLayout;
    alpha->addWidget(m_alpha);
    alpha->addWidget(m_alphaLabel);
    m_penWidth = Named(new QComboBox(m_defaults), QStringLiteral("cxComboPenWidth"));
    m_penStyle = Named(new QComboBox(m_defaults), QStringLiteral("cxComboPenStyle"));
    m_areaPattern = Named(new QComboBox(m_defaults), QStringLiteral("cxComboAreaPattern"));
    m_fontName = Named(new TDrawFontNameCombo(m_defaults), QStringLiteral("cxFontName"));
    m_fontSize = Named(new QComboBox(m_defaults), QStringLiteral("cxComboFontSize"));
    auto* font = new QHBoxLayout;
    font->addWidget(m_fontName, 1);
    font->addWidget(m_fontSize);
    // The order is the bit order of the stored font style: bold is bit 0 (1), italic bit 1 (2),
    // underline bit 2 (4) and strike bit 3 (8). Reordering the entries would change the meaning of
    // stored values.
    const struct {
        const char* name;
        const char* caption;
    } styles[] = {{"sbtnFontBold", "B"}, {"sbtnFontItalic", "I"}, {"sbtnFontUnderline", "U"}, {"sbtnFontStrike", "ABC"}};
    for (int bit = 0; bit < 4; ++bit) {
        m_fontStyles[bit] = NewTextToolButton(m_defaults, QString::fromLatin1(styles[bit].name),
                                              QString::fromLatin1(styles[bit].caption));
        m_fontStyles[bit]->setCheckable(true);
        font->addWidget(m_fontStyles[bit]);
    }
    defaults->addRow(tr("Color:"), m_color);
    defaults->addRow(tr("Opacity:"), alpha);
    defaults->addRow(tr("Pen width:"), m_penWidth);
    defaults->addRow(tr("Pen style:"), m_penStyle);
    defaults->addRow(tr("Pattern:"), m_areaPattern);
    defaults->addRow(tr("Font settings:"), font);
    layout->addWidget(graphic);

    QFormLayout* form = nullptr;
    layout->addWidget(Group(page, tr("Magnifier settings"), form));
    m_magnifyZoom = Named(new QComboBox(page), QStringLiteral("cxComboMagnifyZoom"));
    m_magnifySize = Named(new QComboBox(page), QStringLiteral("cxComboMagnifySize"));
    form->addRow(tr("Zoom:"), m_magnifyZoom);
    form->addRow(tr("Size:"), m_magnifySize);
    layout->addWidget(Group(page, tr("Overview"), form));
    m_expand = Spin(page, QStringLiteral("spExpand"), 20);
    form->addRow(tr("Number of nodes to expand:"), m_expand);

    // Listening to one radio button is enough: the two exclude each other, so a click on either
    // that changes the choice toggles this one.
    connect(m_useSettings, &QRadioButton::toggled, this, &TZVDrawSettingsFrame::EnableDefaults);
    connect(m_alpha, &QSlider::valueChanged, this, &TZVDrawSettingsFrame::ShowAlpha);
    return page;
}

QWidget* TZVDrawSettingsFrame::MakeTreatments()
{
    auto* page = m_pages[spTreatments] = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    QFormLayout* tens = nullptr;
    layout->addWidget(Group(page, tr("Default values TENS"), tens));
    // Puts a field and its range hint side by side. The row has no parent until addRow takes it
    // over, so each result must be added to a form.
    const auto withHint = [page](QWidget* field, const QString& hint, const QString& name = {}) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(Named(new QLabel(hint, page), name));
        return row;
    };
    // The maximum of this field and the next two is repeated in the hint texts below, so a changed
    // limit has to be edited in both places.
    auto* tensFrequency = Spin(page, QStringLiteral("cxSpinFrequencyTens"), 150);
    auto* tensPulse = Spin(page, QStringLiteral("cxSpinPulseTens"), 300);
    auto* tensIntensity = Spin(page, QStringLiteral("cxSpinIntensityTens"), 80);
    auto* tensMode = Named(new QComboBox(page), QStringLiteral("cxComboModeTens"));
    auto* tensMinutes = Spin(page, QStringLiteral("cxSpinMinutesTens"), kMinutesMax, kMinutesStep);
    tens->addRow(tr("Frequency:"), withHint(tensFrequency, tr("(0-150 Hz)")));
    tens->addRow(tr("Pulse:"), withHint(tensPulse, tr("(0-300 µs)"), QStringLiteral("cxLabelPulseTens")));
    tens->addRow(tr("Intensity:"), withHint(tensIntensity, tr("(0-80 mA)")));
    tens->addRow(tr("Mode:"), tensMode);
    tens->addRow(tr("Minutes:"), tensMinutes);
    QFormLayout* ultra = nullptr;
    layout->addWidget(Group(page, tr("Default values Ultrasound"), ultra));
    auto* ultraFrequency = Named(new QComboBox(page), QStringLiteral("cxComboFrequencyUltra"));
    auto* ultraPulse = Named(new QComboBox(page), QStringLiteral("cxComboPulseUltra"));
    auto* ultraMinutes = Spin(page, QStringLiteral("cxSpinMinutesUltra"), kMinutesMax, kMinutesStep);
    ultra->addRow(tr("Frequency:"), ultraFrequency);
    ultra->addRow(tr("Pulsetype:"), ultraPulse);
    ultra->addRow(tr("Minutes:"), ultraMinutes);

    BindSpin(tensFrequency, &TZVDrawSettings::GetDefTensFrequency, &TZVDrawSettings::SetDefTensFrequency);
    BindSpin(tensPulse, &TZVDrawSettings::GetDefTensPulse, &TZVDrawSettings::SetDefTensPulse);
    BindSpin(tensIntensity, &TZVDrawSettings::GetDefTensIntensity, &TZVDrawSettings::SetDefTensIntensity);
    // The false here, as for the ultrasound lists below, leaves the list without a selection when
    // the stored value matches no entry.
    BindList(tensMode, TDrawValueTables::TensModes(), &TZVDrawSettings::GetDefTensMode, &TZVDrawSettings::SetDefTensMode, false);
    BindSpin(tensMinutes, &TZVDrawSettings::GetDefTensMinutes, &TZVDrawSettings::SetDefTensMinutes);
    BindList(ultraFrequency, TDrawValueTables::UltraFrequencies(), &TZVDrawSettings::GetDefUltraFrequency,
             &TZVDrawSettings::SetDefUltraFrequency, false);
    BindList(ultraPulse, TDrawValueTables::UltraPulseTypes(), &TZVDrawSettings::GetDefUltraPulsetype,
             &TZVDrawSettings::SetDefUltraPulsetype, false);
    BindSpin(ultraMinutes, &TZVDrawSettings::GetDefUltraMinutes, &TZVDrawSettings::SetDefUltraMinutes);
    return page;
}

QWidget* TZVDrawSettingsFrame::MakeAcupuncture()
{
    auto* page = m_pages[spAcupuncture] = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* largeNeedles = Named(new QCheckBox(tr("Use large needles"), page), QStringLiteral("cbUseLargeNeedles"));
    layout->addWidget(largeNeedles);
    QFormLayout* defaults = nullptr;
    layout->addWidget(Group(page, tr("Default values"), defaults));
    // Shown with one decimal but stored as whole tenths: the range 0.1 to 2.5 corresponds to
    // stored values 1 to 25.
    auto* cun = Named(new QDoubleSpinBox(page), QStringLiteral("SpinAcuCun"));
    cun->setRange(0.1, 2.5);
    cun->setSingleStep(0.1);
    cun->setDecimals(1);
    auto* minutes = Spin(page, QStringLiteral("SpinAcuMinutes"), kMinutesMax);
    // Sets the step of the Page Up and Page Down keys only; the arrows keep stepping by one.
    SetLargeStep(*minutes, kAcuLargeStep);
    m_acuStimuli = Named(new QComboBox(page), QStringLiteral("ComboAcuStimuli"));
    defaults->addRow(tr("Depth (cun):"), cun);
    defaults->addRow(tr("Minutes:"), minutes);
    defaults->addRow(tr("Stimuli:"), m_acuStimuli);
    QFormLayout* manual = nullptr;
    m_panelManual = Group(page, tr("Manual stimuli"), manual);
    m_panelManual->setObjectName(QStringLiteral("PanelManual"));
    layout->addWidget(m_panelManual);
    auto* count = Spin(m_panelManual, QStringLiteral("SpinAcuCount"), 20);
    SetLargeStep(*count, kAcuLargeStep);
    manual->addRow(tr("Count:"), count);
    QFormLayout* electric = nullptr;
    m_panelElectric = Group(page, tr("Electric stimuli"), electric);
    m_panelElectric->setObjectName(QStringLiteral("PanelElectric"));
    layout->addWidget(m_panelElectric);
    // The controls of this group are direct children of the panel, which is what StimuliChanged
    // searches when it enables or disables them.
    auto* combine = Named(new QCheckBox(tr("Combine"), m_panelElectric), QStringLiteral("CheckAcuHertzCombine"));
    auto* hertzLow = Spin(m_panelElectric, QStringLiteral("SpinAcuHertzLow"), kMinutesMax);
    auto* hertzHigh = Spin(m_panelElectric, QStringLiteral("SpinAcuHertzHigh"), kMinutesMax);
    auto* milliAmpere = Spin(m_panelElectric, QStringLiteral("SpinAcuMilliAmpere"), kMinutesMax);
    for (QSpinBox* spin : {hertzLow, hertzHigh, milliAmpere})
        SetLargeStep(*spin, kAcuLargeStep);
    electric->addRow(combine);
    electric->addRow(tr("Hertz (low):"), hertzLow);
    electric->addRow(tr("Hertz (high):"), hertzHigh);
    electric->addRow(tr("mA:"), milliAmpere);

    BindCheck(largeNeedles, &TZVDrawSettings::GetUseLargeNeedles, &TZVDrawSettings::SetUseLargeNeedles);
    // A stored 25 is shown as 2.5, and 1.5 is saved as 15. Rounding is needed because tenths are
    // not exact in binary, and plain truncation could drop a product just below a whole number to
    // the next lower one.
    BindSetting([this, cun] { cun->setValue(Settings().GetDefAcuCun() / 10.0); },
                [this, cun] { Settings().SetDefAcuCun(qRound(cun->value() * 10)); })
        .ChangedBy(cun, &QDoubleSpinBox::valueChanged);
    BindSpin(minutes, &TZVDrawSettings::GetDefAcuMinutes, &TZVDrawSettings::SetDefAcuMinutes);
    BindList(m_acuStimuli, TDrawValueTables::NeedleStimuli(), &TZVDrawSettings::GetDefAcuStimuli,
             &TZVDrawSettings::SetDefAcuStimuli, false);
    BindSpin(count, &TZVDrawSettings::GetDefAcuCount, &TZVDrawSettings::SetDefAcuCount);
    BindCheck(combine, &TZVDrawSettings::GetDefAcuHertzCombine, &TZVDrawSettings::SetDefAcuHertzCombine);
    BindSpin(hertzLow, &TZVDrawSettings::GetDefAcuHertzLow, &TZVDrawSettings::SetDefAcuHertzLow);
    BindSpin(hertzHigh, &TZVDrawSettings::GetDefAcuHertzHigh, &TZVDrawSettings::SetDefAcuHertzHigh);
    BindSpin(milliAmpere, &TZVDrawSettings::GetDefAcuMilliAmpere, &TZVDrawSettings::SetDefAcuMilliAmpere);
    // Uses currentIndexChanged rather than activated so that a selection made by the program, such
    // as the one during loading, also updates the panels.
    connect(m_acuStimuli, &QComboBox::currentIndexChanged, this, &TZVDrawSettingsFrame::StimuliChanged);
    // Sets the starting state, since the signal fires only on a change. It must run after both
    // panels have their rows, because it looks at the children present at that moment. With the
    // list still empty the index is -1 and both panels are disabled.
    StimuliChanged();
    return page;
}

// Binds the radio choice and the defaults that depend on it. The save lambdas of the defaults
// check UsesDefaults themselves, so a default edited before the user switched to remembering is
// not written.
void TZVDrawSettingsFrame::BindGraphicDefaults()
{
    BindSetting(
        [this] {
            m_remember->setChecked(Settings().GetRememberSettings());
            m_useSettings->setChecked(!Settings().GetRememberSettings());
            // Called directly because toggled is not emitted when the state stays the same. If the
            // store says to remember, the second radio button was unchecked from the start and the
            // controls would otherwise stay enabled.
            EnableDefaults();
        },
        [this] { Settings().SetRememberSettings(m_remember->isChecked()); })
        .ChangedBy(m_remember, &QRadioButton::toggled);
    BindSetting(
        [this] {
            m_color->SetCustomColors(Settings().GetCustomColors());
            m_color->SetColor(Settings().GetDefColor32());
        },
        [this] {
            // The user's own colours are kept whichever radio button is chosen; only the default
            // colour depends on it.
            Settings().SetCustomColors(m_color->CustomColors());
            if (UsesDefaults())
                Settings().SetDefColor32(0xFF000000u | m_color->Color());
        })
        .ChangedBy(m_color, &QComboBox::activated);
    BindSetting(
        [this] {
            m_alpha->setValue(Settings().GetDefAlpha());
            // The label needs this call when the loaded value equals the slider's current
            // position. A stored 1 matches the minimum the slider starts at, so valueChanged would
            // not fire and the label would stay empty.
            ShowAlpha(m_alpha->value());
        },
        [this] {
            if (UsesDefaults())
                Settings().SetDefAlpha(m_alpha->value());
        })
        .ChangedBy(m_alpha, &QSlider::valueChanged);
    // The first true shows the first entry for an unknown stored value, and the second writes the
    // setting only while the defaults are in use. The other graphic lists below use the same pair.
    BindList(m_penWidth, TDrawValueTables::PenWidths(), &TZVDrawSettings::GetDefPenWidth, &TZVDrawSettings::SetDefPenWidth, true,
             true);
    BindList(m_penStyle, TDrawValueTables::PenStyles(), &TZVDrawSettings::GetDefPenStyle, &TZVDrawSettings::SetDefPenStyle, true,
             true);
    BindList(m_areaPattern, TDrawValueTables::AreaPatterns(), &TZVDrawSettings::GetDefAreaPattern,
             &TZVDrawSettings::SetDefAreaPattern, true, true);
    BindSetting(
        [this] {
            m_fontName->SetRecent(Settings().GetRecentFonts());
            m_fontName->SetCurrentFamily(Settings().GetDefFontName());
        },
        [this] {
            // As with the own colours, the list of recent fonts is saved regardless of the radio
            // choice.
            Settings().SetRecentFonts(m_fontName->Recent());
            if (UsesDefaults())
                Settings().SetDefFontName(m_fontName->CurrentFamily());
        })
        .ChangedBy(m_fontName, &QComboBox::activated);
    BindList(m_fontSize, TDrawValueTables::FontSizes(), &TZVDrawSettings::GetDefFontSize, &TZVDrawSettings::SetDefFontSize, true,
             true);
    // Four buttons feed this one setting, so the binding is held by reference and each button is
    // connected to it in the loop below.
    TBoundSetting& styles = BindSetting(
        [this] {
            const int style = Settings().GetDefFontStyle();
            for (int bit = 0; bit < 4; ++bit)
                m_fontStyles[bit]->setChecked(style <= kMaxFontStyle && (style & (1 << bit)));
        },
        [this] {
            if (!UsesDefaults())
                return;
            int style = 0;
            // Rebuilds the value from the buttons: italic and strike give 2 + 8 = 10.
            for (int bit = 0; bit < 4; ++bit)
                style |= m_fontStyles[bit]->isChecked() ? 1 << bit : 0;
            Settings().SetDefFontStyle(style);
        });
    for (QToolButton* toggle : m_fontStyles)
        styles.ChangedBy(toggle, &QToolButton::toggled);
}

// These settings do not depend on the radio buttons, so their save lambdas write without asking
// UsesDefaults.
void TZVDrawSettingsFrame::BindMagnifierAndOverview()
{
    BindList(m_magnifyZoom, TDrawValueTables::MagnifierZooms(), &TZVDrawSettings::GetDefMagnifyZoom,
             &TZVDrawSettings::SetDefMagnifyZoom, false);
    BindList(m_magnifySize, TDrawValueTables::MagnifierSizes(), &TZVDrawSettings::GetDefMagnifySize,
             &TZVDrawSettings::SetDefMagnifySize, false);
    BindSpin(m_expand, &TZVDrawSettings::GetNodesToExpand, &TZVDrawSettings::SetNodesToExpand);
}

// The member pointers name the getter and setter, and Settings() is called inside the lambdas, so
// the settings object is looked up when a load or save runs, not when the binding is made.
void TZVDrawSettingsFrame::BindSpin(QSpinBox* spin, int (TZVDrawSettings::*get)() const, void (TZVDrawSettings::*set)(int),
                                    bool onlyWithDefaults)
{
    BindSetting([this, spin, get] { spin->setValue((Settings().*get)()); },
                [this, spin, set, onlyWithDefaults] {
                    if (!onlyWithDefaults || UsesDefaults())
                        (Settings().*set)(spin->value());
                })
        .ChangedBy(spin, &QSpinBox::valueChanged);
}

void TZVDrawSettingsFrame::BindList(QComboBox* list, const TZVNameArray& table, int (TZVDrawSettings::*get)() const,
                                    void (TZVDrawSettings::*set)(int), bool firstAsDefault, bool onlyWithDefaults)
{
    // The table is captured by value, because the lambda runs long after the argument may be gone.
    // The list is refilled on load and must be filled before a value can be selected in it.
    BindSetting(
        [this, list, table, get, firstAsDefault] {
            FillValueCombo(*list, table);
            // The fallback changes only what is shown. A stored pen width of 3 appears as the
            // first entry, yet stays 3 in the store until the user picks something.
            if (!SelectComboValue(*list, (Settings().*get)()) && firstAsDefault)
                list->setCurrentIndex(0);
        },
        [this, list, set, onlyWithDefaults] {
            if (!onlyWithDefaults || UsesDefaults())
                (Settings().*set)(ComboValue(*list));
        })
        .ChangedBy(list, &QComboBox::activated);
}

void TZVDrawSettingsFrame::BindCheck(QCheckBox* box, bool (TZVDrawSettings::*get)() const, void (TZVDrawSettings::*set)(bool))
{
    BindSetting([this, box, get] { box->setChecked((Settings().*get)()); },
                [this, box, set] { (Settings().*set)(box->isChecked()); })
        .ChangedBy(box, &QCheckBox::toggled);
}

// Reads the radio button at the moment of the call. In a save lambda that means the choice
// standing when the page is saved, not the one in force when the value was edited.
bool TZVDrawSettingsFrame::UsesDefaults() const
{
    return m_useSettings->isChecked();
}

// Goes over the direct children of the container, which include the row labels made by the form,
// so captions are greyed together with their fields. Inner parts of a control follow their parent.
void TZVDrawSettingsFrame::EnableDefaults()
{
    for (QWidget* control : m_defaults->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setEnabled(UsesDefaults());
}

// Compares the list position, not the entry's value: position 1 enables the manual panel and
// position 2 the electric one. Any other position, including -1 for no selection, disables both.
// The order of the stimuli table therefore matters here.
void TZVDrawSettingsFrame::StimuliChanged()
{
    const int stimuli = m_acuStimuli->currentIndex();
    for (const auto& [panel, index] : {std::pair{m_panelManual, 1}, std::pair{m_panelElectric, 2}})
        for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->setEnabled(stimuli == index);
}

void TZVDrawSettingsFrame::ShowAlpha(int position)
{
    // Integer division rounds down: 1 gives 0%, 128 gives 12800 / 255 = 50%, and only 255 reaches
    // 100%.
    m_alphaLabel->setText(QStringLiteral("%1%").arg(position * 100 / 255));
}

// An index outside the three captions yields an empty string instead of reading past the list.
QString TZVDrawSettingsFrame::GetPageCaption(int index) const
{
    const QStringList captions{tr("General"), tr("Treatments"), tr("Acupuncture")};
    return index >= 0 && index < captions.size() ? captions[index] : QString();
}

// Shows the page with this index and copies its help context to the frame, so help requested on
// the frame matches the visible page. An index out of range hides all pages and leaves the frame's
// help context as it was.
void TZVDrawSettingsFrame::SelectSubPage(int index)
{
    TZVSettingsFrame::SelectSubPage(index);
    for (int page = 0; page < kSubPageCount; ++page)
        m_pages[page]->setVisible(page == index);
    if (index >= 0 && index < kSubPageCount)
        SetHelpContext(this, HelpContextOf(m_pages[index]));
}

void TZVDrawSettingsFrame::ActivatePage()
{
    // Loading happens once. Loading again on a later activation would overwrite edits that have
    // not been saved yet.
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVDrawSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

bool RegisterDrawSettingsFrame()
{
    DrawFrameMakers::SetClass<TZVDrawSettingsFrame>(TDrawFrame::Settings);
    return true;
}

} // namespace qor
