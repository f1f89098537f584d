/*
 * Shows an object's properties in a dialog whose upper part is an exchangeable frame for the kind
 * of object and whose lower part is a fixed panel with the comment and the buttons. The caller
 * fills a frame through its methods or its exposed controls, enables or disables it, and then
 * hands it to SetFrame, which reads its size, help context and enabled state once. Showing the
 * dialog sends the frame a show event, which runs FrameEnter for last adjustments. Nothing is
 * stored here: after OK the caller reads the values back from the controls.
 */
#include "DrawProperties.h"

#include "ControlHelpers.h"
#include "DrawSettings.h"
#include "DrawValueCombo.h"
#include "FieldLabel.h"
#include "HelpService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr QSize kDialogSize{317, 272};
constexpr QSize kCommentSize{298, 57};
constexpr int kFrameWidth = 314;
constexpr int kPainTop = 10;
// Also the upper limit of both hertz boxes and the mA box of the needle frame, so a change here
// moves those limits too.
constexpr int kMinutesMax = 120;
constexpr int kMinutesStep = 5;

// The range starts at 0 and Qt clamps what is set: 200 put into a box with maximum 120 reads back
// as 120. The step affects the arrows only, so 7 can still be typed where the step is 5.
QSpinBox* Spin(QWidget* parent, const QString& name, int maximum, int step = 1)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(0, maximum);
    spin->setSingleStep(step);
    return spin;
}

QComboBox* FixedList(QWidget* parent, const QString& name)
{
    auto* list = Named(new QComboBox(parent), name);
    list->setEditable(false);
    return list;
}

// A caption in the first column and its control beside it, on the next row of the grid.
QLabel* AddRow(QGridLayout& grid, const QString& labelName, const QString& caption, QWidget* control, QWidget* hint = nullptr)
{
    // An empty QGridLayout already counts one row, so the first caption lands in row 1 and row 0
    // stays empty. Each further call appends below, which makes the order of the calls the order
    // on screen.
    const int row = grid.rowCount();
    auto* label = Named(NewFieldLabel(caption, *control), labelName);
    grid.addWidget(label, row, 0);
    grid.addWidget(control, row, 1);
    if (hint)
        grid.addWidget(hint, row, 2);
    return label;
}

// Dropping the selection first makes the later selection a real index change, so
// currentIndexChanged fires even when the same entry is chosen again. The needle frame relies on
// that signal to show the panel that fits the stimuli.
void FillValueList(QComboBox& list, const TZVNameArray& table, int selected)
{
    list.setCurrentIndex(-1);
    FillValueCombo(list, table);
    SelectComboValue(list, selected);
}

// A plain panel or a group box that holds controls.
bool IsPanel(const QWidget& control)
{
    // The class name is compared exactly because labels and text edits derive from QFrame as well;
    // a cast to QFrame would take them for panels. Group boxes are matched by cast, so their
    // subclasses count too.
    const QByteArray kind = control.metaObject()->className();
    return qobject_cast<const QGroupBox*>(&control) || kind == "QFrame" || kind == "QWidget";
}

// The frame's controls and those of its panels and group boxes (one level) enabled as it is.
void EnableAsFrame(QWidget& frame, bool enabled)
{
    // Goes no deeper than the panels' direct children, so a control nested two panels deep is not
    // set here by itself.
    for (QWidget* control : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setEnabled(enabled);
        if (IsPanel(*control))
            for (QWidget* inner : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                inner->setEnabled(enabled);
    }
}

} // namespace

// --- TfDrawProperties -----------------------------------------------------------------------

TfDrawProperties::TfDrawProperties(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("fDrawProperties")), m_bottom(Named(new QWidget(this), QStringLiteral("pnlBottom"))),
      m_commentLabel(Named(new QLabel(tr("Comment:"), m_bottom), QStringLiteral("cxLabelComment"))),
      m_comment(Named(new QPlainTextEdit(m_bottom), QStringLiteral("cxMemoComment")))
{
    // m_bottom has to be declared before the label and the memo in the class, since both are
    // created as its children in the initialiser list.
    setWindowTitle(QStringLiteral("fDrawProperties"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_comment->setFixedSize(kCommentSize);
    auto* ok = Named(new QPushButton(tr("OK"), m_bottom), QStringLiteral("btnOK"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), m_bottom), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), m_bottom), QStringLiteral("btnHelp"));
    // Enter in a single-line field accepts the dialog, while in the memo it starts a new line.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    auto* bottom = new QGridLayout(m_bottom);
    bottom->addWidget(m_commentLabel, 0, 0, 1, 3);
    bottom->addWidget(m_comment, 1, 0, 1, 3);
    bottom->addWidget(ok, 2, 0);
    bottom->addWidget(cancel, 2, 1);
    bottom->addWidget(help, 2, 2);
    m_bottom->setFixedHeight(kBottomHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes the place above the bottom panel until SetFrame inserts the frame at index
    // 0, in front of it.
    layout->addStretch();
    layout->addWidget(m_bottom);
    setFixedSize(kDialogSize);
}

void TfDrawProperties::SetFrame(QFrame* frame)
{
    m_frame = frame;
    frame->setParent(this);
    qobject_cast<QVBoxLayout*>(layout())->insertWidget(0, frame);
    // The frames fix their own size on construction, so it is known before anything is laid out.
    // The needle frame of 367 by 155 gives a dialog of 367 by 282; the area frame of 314 by 91
    // gives 317 by 218, as the width never falls below that of kDialogSize.
    setFixedSize(std::max(kDialogSize.width(), frame->width()), kBottomHeight + frame->height());
    setTabOrder(frame, m_comment);
    SetHelpContext(HelpContextOf(frame));
    // Read once, so the caller has to enable or disable the frame before SetFrame; a later change
    // of the frame does not reach the comment.
    const bool enabled = !frame->testAttribute(Qt::WA_Disabled);
    m_commentLabel->setEnabled(enabled);
    m_comment->setEnabled(enabled);
    EnableAsFrame(*frame, enabled);
}

// --- TDrawPropertiesFrame -------------------------------------------------------------------

TDrawPropertiesFrame::TDrawPropertiesFrame(QWidget* owner, const QString& name, QSize size, int helpContext) : QFrame(owner)
{
    setObjectName(name);
    setFixedSize(size);
    // Kept on the frame itself, from where SetFrame copies it to the dialog with HelpContextOf.
    qor::SetHelpContext(this, helpContext);
}

// Qt also sends show events when a minimised window comes back, so FrameEnter can run several
// times for one frame and has to bear repetition.
void TDrawPropertiesFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    FrameEnter();
}

void TDrawPropertiesFrame::FocusIfPossible(QWidget& control)
{
    // isVisibleTo asks whether the control would be visible once its window is, so the test also
    // works before the window is on screen. In a disabled frame the focus is left where it is.
    if (control.isEnabled() && control.isVisibleTo(control.window()) && control.focusPolicy() != Qt::NoFocus)
        control.setFocus();
}

// --- TFrameDrawPropertiesArea ---------------------------------------------------------------

TFrameDrawPropertiesArea::TFrameDrawPropertiesArea(QWidget* owner)
    : TDrawPropertiesFrame(owner, QStringLiteral("FrameDrawPropertiesArea"), {kFrameWidth, 91}, kHelpContext),
      m_min(AddPainRow(QStringLiteral("cxCheckPainMin"), tr("Pain min"), QStringLiteral("cxTrackBar1"),
                       QStringLiteral("cxLabelPainMinValue"), kPainTop)),
      m_max(AddPainRow(QStringLiteral("cxCheckPainMax"), tr("Pain max"), QStringLiteral("cxTrackBar2"),
                       QStringLiteral("cxLabelPainMaxValue"), kPainTop + 25)),
      m_painType(FixedList(this, QStringLiteral("cxComboPainType")))
{
    auto* label = Named(new QLabel(tr("Pain type:"), this), QStringLiteral("cxLabelPainType"));
    label->setGeometry(8, kPainTop + 52, 70, 21);
    m_painType->setGeometry(84, kPainTop + 50, 220, 21);
    // Starts with both boxes unticked, so an area whose values are never set reads back as -1 and
    // -1.
    SetPainValues(-1, -1);
}

TFrameDrawPropertiesArea::TPainRow TFrameDrawPropertiesArea::AddPainRow(const QString& name, const QString& caption,
                                                                        const QString& trackName, const QString& labelName,
                                                                        int top)
{
    TPainRow row{Named(new QCheckBox(caption, this), name), Named(new QSlider(Qt::Horizontal, this), trackName),
                 Named(new QLabel(this), labelName)};
    row.check->setGeometry(8, top, 76, 21);
    row.track->setGeometry(84, top, 180, 21);
    row.track->setRange(0, 10);
    row.track->setTickPosition(QSlider::NoTicks);
    row.value->setGeometry(270, top, 34, 21);
    // Keeps the number beside the track in step while the user drags. The label is also the
    // context object, so the connection ends when the label is destroyed.
    connect(row.track, &QSlider::valueChanged, row.value,
            [label = row.value](int position) { label->setText(QString::number(position)); });
    // The row is captured by value because the local one ends with this method; the copy holds the
    // same three control pointers as the member.
    connect(row.check, &QCheckBox::toggled, this, [row] { ShowTicked(row); });
    return row;
}

void TFrameDrawPropertiesArea::ShowTicked(const TPainRow& row)
{
    row.track->setEnabled(row.check->isChecked());
    row.value->setVisible(row.check->isChecked());
}

void TFrameDrawPropertiesArea::SetPainValues(int painMin, int painMax)
{
    // The label and ShowTicked are called directly since Qt signals only real changes: unticking
    // an unticked box or setting 0 on a track at 0 emits nothing. With (3, -1) the first row is
    // ticked and shows 3, while the second is unticked and its track keeps its old position. A
    // value of 12 is clamped to 10 by the track, and the label shows 10.
    for (const auto& [row, value] : {std::pair{&m_min, painMin}, std::pair{&m_max, painMax}}) {
        row->check->setChecked(value >= 0);
        if (value >= 0)
            row->track->setValue(value);
        row->value->setText(QString::number(row->track->value()));
        ShowTicked(*row);
    }
}

int TFrameDrawPropertiesArea::ValueOf(const TPainRow& row)
{
    // An unticked row answers -1 whatever its track says, which is the same value SetPainValues
    // takes for "not set".
    return row.check->isChecked() ? row.track->value() : -1;
}

int TFrameDrawPropertiesArea::PainMin() const
{
    return ValueOf(m_min);
}

int TFrameDrawPropertiesArea::PainMax() const
{
    return ValueOf(m_max);
}

void TFrameDrawPropertiesArea::FillPainKinds(int selected)
{
    FillValueList(*m_painType, TDrawValueTables::PainKinds(), selected);
}

int TFrameDrawPropertiesArea::PainKind() const
{
    return ComboValue(*m_painType);
}

void TFrameDrawPropertiesArea::FrameEnter()
{
    FocusIfPossible(*m_min.check);
}

// --- TFrameDrawPropertiesNeedle -------------------------------------------------------------

TFrameDrawPropertiesNeedle::TFrameDrawPropertiesNeedle(QWidget* owner)
    : TDrawPropertiesFrame(owner, QStringLiteral("FrameDrawPropertiesNeedle"), {367, 155}, kHelpContext),
      m_cun(Named(new QDoubleSpinBox(this), QStringLiteral("SpinCun"))),
      m_placement(FixedList(this, QStringLiteral("ComboPlacement"))),
      m_minutes(Spin(this, QStringLiteral("SpinMinutes"), kMinutesMax)),
      m_stimuli(FixedList(this, QStringLiteral("ComboStimuli"))),
      m_panelManual(Named(new QFrame(this), QStringLiteral("PanelManual"))),
      m_manualCount(Spin(m_panelManual, QStringLiteral("SpinManualCount"), 20)),
      m_panelElectric(Named(new QFrame(this), QStringLiteral("PanelElectric"))),
      m_hertzLow(Spin(m_panelElectric, QStringLiteral("SpinHertzLow"), kMinutesMax)),
      m_hertzHigh(Spin(m_panelElectric, QStringLiteral("SpinHertzHigh"), kMinutesMax)),
      m_milliAmpere(Spin(m_panelElectric, QStringLiteral("SpinMilliAmpere"), kMinutesMax)),
      m_hertzCombine(Named(new QCheckBox(tr("Combine"), m_panelElectric), QStringLiteral("CheckHertzCombine")))
{
    // A new box starts at 0 and the minimum lifts it to 0.1, so a depth that was never set reads
    // as 0.1 rather than as empty.
    m_cun->setRange(0.1, 2.5);
    m_cun->setSingleStep(0.1);
    m_cun->setDecimals(1);
    // The left fields get a grid of their own because the two panels on the right are placed by
    // hand. It is a plain QWidget on purpose of IsPanel: that is how EnableAsFrame reaches the
    // controls inside it.
    auto* fields = new QWidget(this);
    fields->setGeometry(0, 0, 170, 155);
    auto* grid = new QGridLayout(fields);
    // The casts give the braced list one element type; without them the mixed control classes
    // would not compile.
    for (QWidget* control : {static_cast<QWidget*>(m_cun), static_cast<QWidget*>(m_placement), static_cast<QWidget*>(m_minutes),
                             static_cast<QWidget*>(m_stimuli)})
        control->setParent(fields);
    AddRow(*grid, QStringLiteral("LabelCun"), tr("Depth (cun):"), m_cun);
    AddRow(*grid, QStringLiteral("LabelPlacement"), tr("Placement:"), m_placement);
    AddRow(*grid, QStringLiteral("LabelMinutes"), tr("Minutes:"), m_minutes);
    AddRow(*grid, QStringLiteral("LabelStimuli"), tr("Stimuli:"), m_stimuli);

    m_panelManual->setGeometry(175, 0, 190, 40);
    AddRow(*new QGridLayout(m_panelManual), QStringLiteral("LabelManualCount"), tr("Count:"), m_manualCount);
    // Placed below the manual panel, from 45 to 155, until FrameEnter moves it up.
    m_panelElectric->setGeometry(175, 45, 190, 110);
    auto* electric = new QGridLayout(m_panelElectric);
    AddRow(*electric, QStringLiteral("LabelHertzLow"), tr("Hertz (low)"), m_hertzLow);
    AddRow(*electric, QStringLiteral("LabelHertzHigh"), tr("Hertz (high):"), m_hertzHigh);
    AddRow(*electric, QStringLiteral("LabelAmpere"), tr("mA:"), m_milliAmpere);
    electric->addWidget(m_hertzCombine, electric->rowCount(), 1);
    // Hidden explicitly, so showing the frame does not bring them up; from here on StimuliChanged
    // alone decides.
    m_panelManual->hide();
    m_panelElectric->hide();
    connect(m_stimuli, &QComboBox::currentIndexChanged, this, &TFrameDrawPropertiesNeedle::StimuliChanged);
}

void TFrameDrawPropertiesNeedle::FillPlacements(int selected)
{
    FillValueList(*m_placement, TDrawValueTables::NeedlePlacements(), selected);
}

void TFrameDrawPropertiesNeedle::FillStimuli(int selected)
{
    FillValueList(*m_stimuli, TDrawValueTables::NeedleStimuli(), selected);
}

void TFrameDrawPropertiesNeedle::StimuliChanged()
{
    const int stimuli = ComboValue(*m_stimuli);
    // The index test keeps both panels hidden while nothing is selected, whatever number
    // ComboValue gives then. Value 1 shows the manual panel, 2 the electric one, and other values
    // neither, so the two can share one place without overlapping.
    m_panelManual->setVisible(m_stimuli->currentIndex() >= 0 && stimuli == 1);
    m_panelElectric->setVisible(m_stimuli->currentIndex() >= 0 && stimuli == 2);
}

void TFrameDrawPropertiesNeedle::FrameEnter()
{
    // Repeating the move changes nothing. Unlike the other frames, this one leaves the focus
    // alone.
    m_panelElectric->move(m_panelManual->pos());
}

// --- TFrameDrawPropertiesSymbol -------------------------------------------------------------

TFrameDrawPropertiesSymbol::TFrameDrawPropertiesSymbol(QWidget* owner)
    : TDrawPropertiesFrame(owner, QStringLiteral("FrameDrawPropertiesSymbol"), {kFrameWidth, 54}, kHelpContext),
      m_value(Named(new QLineEdit(this), QStringLiteral("cxTextSymbolValue")))
{
    // Placed by hand: the caption ends at 21, the edit runs from 24 to 45, and the frame is 54
    // high.
    Named(new QLabel(tr("Value:"), this), QStringLiteral("cxLabelSymbolValue"))->setGeometry(8, 4, 297, 17);
    m_value->setGeometry(8, 24, 297, 21);
}

void TFrameDrawPropertiesSymbol::FrameEnter()
{
    FocusIfPossible(*m_value);
}

// --- TFrameDrawPropertiesTens ---------------------------------------------------------------

TFrameDrawPropertiesTens::TFrameDrawPropertiesTens(QWidget* owner)
    : TDrawPropertiesFrame(owner, QStringLiteral("FrameDrawPropertiesTens"), {kFrameWidth, 146}, kHelpContext),
      m_frequency(Spin(this, QStringLiteral("cxSpinFrequency"), 150)), m_pulse(Spin(this, QStringLiteral("cxSpinPulse"), 300)),
      m_pulseHint(Named(new QLabel(this), QStringLiteral("cxLabelPulse"))),
      m_intensity(Spin(this, QStringLiteral("cxSpinIntensity"), 80)), m_mode(FixedList(this, QStringLiteral("cxComboMode"))),
      m_minutes(Spin(this, QStringLiteral("cxSpinMinutes"), kMinutesMax, kMinutesStep))
{
    auto* grid = new QGridLayout(this);
    // The ranges in the hints are plain text, so they have to be changed together with the maxima
    // given to Spin in the initialiser list.
    AddRow(*grid, QStringLiteral("cxLabelFrequency"), tr("Frequency:"), m_frequency, new QLabel(tr("(0-150 Hz)"), this));
    AddRow(*grid, QStringLiteral("cxLabelPulseCaption"), tr("Pulse:"), m_pulse, m_pulseHint);
    AddRow(*grid, QStringLiteral("cxLabelIntensity"), tr("Intensity:"), m_intensity, new QLabel(tr("(0-80 mA)"), this));
    AddRow(*grid, QStringLiteral("cxLabelMode"), tr("Mode:"), m_mode);
    AddRow(*grid, QStringLiteral("cxLabelMinutes"), tr("Minutes:"), m_minutes);
}

void TFrameDrawPropertiesTens::FillTensModes(int selected)
{
    FillValueList(*m_mode, TDrawValueTables::TensModes(), selected);
}

void TFrameDrawPropertiesTens::FrameEnter()
{
    // The hint label is created empty and gets its text here, so it reads as empty until the frame
    // has been shown.
    m_pulseHint->setText(tr("(0-300 µs)"));
    FocusIfPossible(*m_frequency);
}

// --- TFrameDrawPropertiesUltra --------------------------------------------------------------

TFrameDrawPropertiesUltra::TFrameDrawPropertiesUltra(QWidget* owner)
    : TDrawPropertiesFrame(owner, QStringLiteral("FrameDrawPropertiesUltra"), {kFrameWidth, 94}, kHelpContext),
      m_frequency(FixedList(this, QStringLiteral("cxComboFrequency"))),
      m_pulseType(FixedList(this, QStringLiteral("cxComboPulse"))),
      m_minutes(Spin(this, QStringLiteral("cxSpinEditMinutes"), kMinutesMax, kMinutesStep))
{
    auto* grid = new QGridLayout(this);
    AddRow(*grid, QStringLiteral("cxLabelFrequency"), tr("Frequency:"), m_frequency);
    AddRow(*grid, QStringLiteral("cxLabelPulse"), tr("Pulsetype:"), m_pulseType);
    AddRow(*grid, QStringLiteral("cxLabelMinutes"), tr("Minutes:"), m_minutes);
}

void TFrameDrawPropertiesUltra::FillUltraFrequencies(int selected)
{
    FillValueList(*m_frequency, TDrawValueTables::UltraFrequencies(), selected);
}

void TFrameDrawPropertiesUltra::FillPulseTypes(int selected)
{
    FillValueList(*m_pulseType, TDrawValueTables::UltraPulseTypes(), selected);
}

void TFrameDrawPropertiesUltra::FrameEnter()
{
    // Takes effect only while the frame is enabled; a read-only object's frame opens without the
    // focus on this list.
    FocusIfPossible(*m_frequency);
}

} // namespace qor
