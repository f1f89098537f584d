/*
 * Builds a data-entry form for one body measurement and moves its values between the widgets and a
 * data row. The constructor creates the widgets, lays them out and then connects them;
 * InitializeFrame adapts the form to the patient's age, sex and installed charts before it sets
 * the starting values. ShowRow and StoreRow are the two directions of the data path and share the
 * same small conversions, in which an unset control stands for a null field. The time of a new row
 * lives in an editable combo whose text is the source for Save and NewRowDate, while the time
 * editor beside it is kept in step through signals.
 */
#include "Growth_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "GrowthFacade.h"
#include "Growth_Data.h"
#include "Growth_Inputs.h"
#include "Growth_Logic.h"
#include "Growth_RowTexts.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimeEdit>

#include <functional>

namespace qor {

// The time list, filled when it first drops down.
class TGrowthTimeCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Set by ConnectChanges; an empty function is allowed and skipped.
    std::function<void()> onInitPopup;

    void showPopup() override
    {
        // The hook has to run before the base call, which lays out the popup from the items
        // present at that moment.
        if (onInitPopup)
            onInitPopup();
        QComboBox::showPopup();
    }
};

namespace {

using namespace GrowthFacade::Fields;

// The same number of decimals limits typing in BuildForm and completes the text in UpdateBMI and
// StoreRow, so a change here affects both input and stored values.
constexpr int kHeightDecimals = 1;
constexpr int kWeightDecimals = 3;
// Compared with a strict greater-than: at 5 the puberty section is hidden, at 6 it shows.
constexpr int kLastPubertyFreeYear = 5;
// Compared inclusively, so the BMI already shows at 2.
constexpr int kFirstBmiYear = 2;
// Both bounds count as plain: 8 and 50 keep the normal text colour, 7.9 and 50.1 get the marking
// colour.
constexpr double kLowestPlainBmi = 8;
constexpr double kHighestPlainBmi = 50;
// Stands for null in the stage and back lists. The status lists also hold a minus sign, but there
// it is a real mark that is stored as text.
const QString kNotAssessed = QStringLiteral("-");

// Rows of the grid from top to bottom. For a boy the testis fields move up, so rowMenarche and
// rowTestisLeft then hold different controls than their names say.
enum GridRow {
    rowDate,
    rowTime,
    rowHeight,
    rowWeight,
    rowHead,
    rowBmi,
    rowPubic,
    rowBreast,
    rowBack,
    rowMenarche,
    rowTestisLeft,
    rowTestisRight,
    rowComment
};

QComboBox* FixedList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->addItems(items);
    return combo;
}

// The first entry is the unset one, which StageValue turns back into null; the others must stay
// plain numbers because StageValue converts them with toInt.
QStringList StageItems()
{
    return {kNotAssessed, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
}

// The empty entry has to stay first: eventFilter clears a status by selecting index 0, and
// TextOrNull stores the empty text as null.
QStringList StatusItems()
{
    return {QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("M")};
}

// Changes only the Text role on a copy of the widget's palette, so its other colours stay as they
// are.
void SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

// Null and 0 both show as not assessed. Since StageValue gives null for that entry, a stored 0 is
// written back as null when the row is saved.
QString StageOf(const DataSet& row, const QString& field)
{
    const Field& stage = row.FieldByName(field);
    return stage.IsNull() || stage.AsInteger() == 0 ? kNotAssessed : QString::number(stage.AsInteger());
}

// Reverse of StageOf: "3" becomes the integer 3 and the unset entry a null value.
QVariant StageValue(const QComboBox& combo)
{
    return combo.currentText() == kNotAssessed ? QVariant() : QVariant(combo.currentText().toInt());
}

// Only a text without characters becomes null; a single space is kept as text.
QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Null gives an empty field while a stored 0 gives "0", so the two stay distinguishable on the
// form.
QString IntegerText(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).IsNull() ? QString() : QString::number(row.FieldByName(field).AsInteger());
}

} // namespace

// The widgets get the back panel as parent, so Qt deletes them with it and the raw pointers need
// no cleanup here.
TfrmGrowthEdit::TfrmGrowthEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miGrowth, tr("New growth"), tr("Edit growth"), bus),
      m_grid(new QGridLayout(BackPanel())), m_date(Named(new TZVDropDownMonthCalendar(BackPanel()), QStringLiteral("calDate"))),
      m_useTime(Named(new QCheckBox(tr("Use time"), BackPanel()), QStringLiteral("chkUseTime"))),
      m_timePic(Named(new TGrowthTimeCombo(BackPanel()), QStringLiteral("cmbTimePic"))),
      m_timeEdit(Named(new QTimeEdit(BackPanel()), QStringLiteral("cxTimeEdit1"))),
      m_height(Named(new QLineEdit(BackPanel()), QStringLiteral("edtHeight"))),
      m_weight(Named(new QLineEdit(BackPanel()), QStringLiteral("edtWeight"))),
      m_head(Named(new QLineEdit(BackPanel()), QStringLiteral("edtHead"))),
      m_bmiLabel(Named(new QLabel(tr("BMI (kg/m2):"), BackPanel()), QStringLiteral("lblBMI"))),
      m_bmi(Named(new QLineEdit(BackPanel()), QStringLiteral("edtBMI"))),
      m_pubicLabel(Named(new QLabel(tr("Pubic hair:"), BackPanel()), QStringLiteral("lblPubic"))),
      m_pubic(FixedList(BackPanel(), QStringLiteral("cmbPubic"), StageItems())),
      m_phStatus(FixedList(BackPanel(), QStringLiteral("cmbPHStatus"), StatusItems())),
      m_breastLabel(Named(new QLabel(tr("Breast growth:"), BackPanel()), QStringLiteral("lblBreast"))),
      m_breastGenital(FixedList(BackPanel(), QStringLiteral("cmbBreastGenital"), StageItems())),
      m_bgStatus(FixedList(BackPanel(), QStringLiteral("cmbBGStatus"), StatusItems())),
      m_backLabel(Named(new QLabel(tr("Back:"), BackPanel()), QStringLiteral("lblBack"))),
      m_back(FixedList(BackPanel(), QStringLiteral("cmbBack"), {kNotAssessed, QStringLiteral("X"), QStringLiteral("O")})),
      m_menarcheLabel(Named(new QLabel(tr("Menarche date:"), BackPanel()), QStringLiteral("lblMenarche"))),
      m_menarche(Named(new QCheckBox(BackPanel()), QStringLiteral("chkMenarche"))),
      m_menarcheDate(Named(new TZVDropDownMonthCalendar(BackPanel()), QStringLiteral("dateMenarche"))),
      m_testisLeftLabel(Named(new QLabel(tr("Left testis (ml):"), BackPanel()), QStringLiteral("lblTestisL"))),
      m_testisLeft(Named(new QLineEdit(BackPanel()), QStringLiteral("edtTestisL"))),
      m_testisRightLabel(Named(new QLabel(tr("Right testis (ml):"), BackPanel()), QStringLiteral("lblTestisR"))),
      m_testisRight(Named(new QLineEdit(BackPanel()), QStringLiteral("edtTestisR"))),
      m_comment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment")))
{
    SetHelpContext(this, kHelpContext);
    BuildForm();
    // Connected after BuildForm, so setting up the widgets there does not run the change handlers.
    ConnectChanges();
}

TfrmGrowthEdit::~TfrmGrowthEdit() = default;

// Column 0 holds captions, column 1 the main control and column 2 a companion such as the status
// or the menarche date. Controls that depend on a check box start disabled, matching its unchecked
// state; the toggled handlers in ConnectChanges enable them later.
void TfrmGrowthEdit::BuildForm()
{
    const auto label = [this](const QString& text) { return new QLabel(text, BackPanel()); };
    m_grid->addWidget(label(tr("Registration date:")), rowDate, 0);
    m_grid->addWidget(m_date, rowDate, 1);
    m_grid->addWidget(m_useTime, rowTime, 0);
    m_grid->addWidget(m_timePic, rowTime, 1);
    m_grid->addWidget(m_timeEdit, rowTime, 2);
    m_grid->addWidget(label(tr("Height (cm):")), rowHeight, 0);
    m_grid->addWidget(m_height, rowHeight, 1);
    m_grid->addWidget(label(tr("Weight (kg):")), rowWeight, 0);
    m_grid->addWidget(m_weight, rowWeight, 1);
    m_grid->addWidget(label(tr("Head circ (cm):")), rowHead, 0);
    m_grid->addWidget(m_head, rowHead, 1);
    m_grid->addWidget(m_bmiLabel, rowBmi, 0);
    m_grid->addWidget(m_bmi, rowBmi, 1);
    m_grid->addWidget(m_pubicLabel, rowPubic, 0);
    m_grid->addWidget(m_pubic, rowPubic, 1);
    m_grid->addWidget(m_phStatus, rowPubic, 2);
    m_grid->addWidget(m_breastLabel, rowBreast, 0);
    m_grid->addWidget(m_breastGenital, rowBreast, 1);
    m_grid->addWidget(m_bgStatus, rowBreast, 2);
    m_grid->addWidget(m_backLabel, rowBack, 0);
    m_grid->addWidget(m_back, rowBack, 1);
    m_grid->addWidget(m_menarcheLabel, rowMenarche, 0);
    m_grid->addWidget(m_menarche, rowMenarche, 1);
    m_grid->addWidget(m_menarcheDate, rowMenarche, 2);
    m_grid->addWidget(m_testisLeftLabel, rowTestisLeft, 0);
    m_grid->addWidget(m_testisLeft, rowTestisLeft, 1);
    m_grid->addWidget(m_testisRightLabel, rowTestisRight, 0);
    m_grid->addWidget(m_testisRight, rowTestisRight, 1);
    m_grid->addWidget(label(tr("Comment:")), rowComment, 0);
    // Spans columns 1 and 2, so the comment is as wide as a control with its companion.
    m_grid->addWidget(m_comment, rowComment, 1, 1, 2);
    // Editable, because a time may be typed as well as chosen from the list.
    m_timePic->setEditable(true);
    m_timePic->setEnabled(false);
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    m_timeEdit->setEnabled(false);
    // The BMI is only calculated, by UpdateBMI, so it can be neither edited nor reached with the
    // Tab key.
    m_bmi->setEnabled(false);
    m_bmi->setFocusPolicy(Qt::NoFocus);
    m_menarcheDate->setEnabled(false);
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetMeasureInput(*m_height, kHeightDecimals);
    SetMeasureInput(*m_head, kHeightDecimals);
    SetMeasureInput(*m_weight, kWeightDecimals);
    SetTestisInput(*m_testisLeft);
    SetTestisInput(*m_testisRight);
    AutoCorrection().Attach(m_comment);
    // Without the filter on these two combos, eventFilter would not see their key presses.
    m_phStatus->installEventFilter(this);
    m_bgStatus->installEventFilter(this);
}

bool TfrmGrowthEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The cast is made only after the pointer matched one of the two status combos; for other
    // objects status is null and the event goes on to the base class.
    auto* status = watched == m_phStatus || watched == m_bgStatus ? static_cast<QComboBox*>(watched) : nullptr;
    if (status && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Index 0 is the empty mark. If another mark was selected, this raises currentIndexChanged
        // and so counts as an edit like a choice by mouse.
        status->setCurrentIndex(0);
        return true;
    }
    return TZVDataRowEditFrame::eventFilter(watched, event);
}

// Wires the widgets to three separate effects: marking the row as modified, enabling dependent
// controls, and keeping derived displays such as the BMI and the time in step.
void TfrmGrowthEdit::ConnectChanges()
{
    // Filling controls from code raises the same signals as typing, so a change is counted only
    // while the frame is idle. Code that sets values without meaning an edit belongs inside a busy
    // scope, as in SetInitialState.
    const auto changed = [this] {
        if (IsIdle())
            MarkModified();
    };
    for (QLineEdit* edit : {m_height, m_weight, m_head, m_testisLeft, m_testisRight})
        connect(edit, &QLineEdit::textChanged, this, changed);
    for (QComboBox* combo : {m_pubic, m_phStatus, m_breastGenital, m_bgStatus, m_back})
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    for (TZVDropDownMonthCalendar* date : {m_date, m_menarcheDate})
        connect(date, &TZVDropDownMonthCalendar::OnChange, this, changed);
    connect(m_comment, &QPlainTextEdit::textChanged, this, changed);
    // The date control is enabled even when the box is set from code, because only the marking
    // depends on the idle state.
    connect(m_menarche, &QCheckBox::toggled, this, [this, changed](bool checked) {
        changed();
        m_menarcheDate->setEnabled(checked);
    });
    connect(m_useTime, &QCheckBox::toggled, this, [this](bool checked) {
        m_timePic->setEnabled(checked);
        m_timeEdit->setEnabled(checked);
    });
    // Finishing an edit in either field recalculates the BMI. The height also does so on each text
    // change, so the BMI follows it while the user types; a new weight counts once the field is
    // left or Enter is pressed.
    for (QLineEdit* edit : {m_height, m_weight})
        connect(edit, &QLineEdit::editingFinished, this, &TfrmGrowthEdit::UpdateBMI);
    connect(m_height, &QLineEdit::textChanged, this, &TfrmGrowthEdit::UpdateBMI);
    // Copies the time editor into the combo. The comparison avoids rewriting equal text, and the
    // chain ends here because TimeTextChanged only sets a colour and never writes back to the time
    // editor.
    connect(m_timeEdit, &QTimeEdit::timeChanged, this, [this] {
        if (m_timePic->currentText() != m_timeEdit->text())
            m_timePic->setEditText(m_timeEdit->text());
    });
    // The day's entries are queried at the first opening rather than with the form. Once items
    // exist they are kept; while both queries give no rows the list stays empty and the next
    // opening asks again.
    m_timePic->onInitPopup = [this] {
        if (m_timePic->count() == 0)
            FillTimeList();
    };
    connect(m_timePic, &QComboBox::activated, this, &TfrmGrowthEdit::TimeListChosen);
    connect(m_timePic, &QComboBox::editTextChanged, this, &TfrmGrowthEdit::TimeTextChanged);
}

// The inner braces end the busy scope before the base class initializes. SetInitialState comes
// last so that its enabled states and focus are applied on top of what the earlier steps did.
void TfrmGrowthEdit::InitializeFrame()
{
    {
        const TZVFrameBusyScope busy(*this);
        LayoutForPatient();
    }
    TZVDataRowEditFrame::InitializeFrame();
    SetInitialState();
}

// Chooses what is visible from general to specific: time fields, then the chart type, then age,
// then sex. The order matters because SetPubertyVisible(true) also shows the menarche and testis
// controls, which the sex branch must hide afterwards.
void TfrmGrowthEdit::LayoutForPatient()
{
    const TZVGrowthData& module = GrowthModuleOf(*this);
    const bool partyTime = Party() && Party()->UseTime();
    for (QWidget* time : std::initializer_list<QWidget*>{m_useTime, m_timePic, m_timeEdit})
        time->setVisible(partyTime);
    // With the US chart the age and sex rules are skipped altogether, so the BMI stays visible at
    // any age.
    if (module.InstalledCharts().us) {
        SetPubertyVisible(false);
        return;
    }
    // Without a known age nothing is hidden here, and the puberty section and the BMI stay as
    // built. At 4 years the BMI shows and the puberty section does not; at 1 year neither shows.
    if (const std::optional<int> years = module.PatientAgeYears()) {
        SetPubertyVisible(*years > kLastPubertyFreeYear);
        m_bmiLabel->setVisible(*years >= kFirstBmiYear);
        m_bmi->setVisible(*years >= kFirstBmiYear);
    }
    // For another or an empty sex value both the menarche and the testis controls stay as the age
    // rule left them.
    const QString sex = module.PatientSex();
    if (sex == QLatin1String("M")) {
        m_breastLabel->setText(StageCaption(sex));
        for (QWidget* menarche : std::initializer_list<QWidget*>{m_menarcheLabel, m_menarche, m_menarcheDate})
            menarche->hide();
        MoveTestisIntoMenarcheRows();
    } else if (sex == QLatin1String("F")) {
        for (QWidget* testis :
             std::initializer_list<QWidget*>{m_testisLeftLabel, m_testisLeft, m_testisRightLabel, m_testisRight})
            testis->hide();
    }
}

void TfrmGrowthEdit::SetPubertyVisible(bool visible)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_breastLabel, m_pubicLabel, m_backLabel, m_menarcheLabel, m_testisLeftLabel,
                                         m_testisRightLabel, m_breastGenital, m_pubic, m_phStatus, m_bgStatus, m_back, m_menarche,
                                         m_menarcheDate, m_testisLeft, m_testisRight})
        control->setVisible(visible);
}

// Closes the gap that the hidden menarche controls leave for a boy: the left testis goes to the
// menarche row and the right one to the row the left one had.
void TfrmGrowthEdit::MoveTestisIntoMenarcheRows()
{
    // Removing a widget from the layout keeps its parent and visibility. They are taken out first
    // because the right testis moves into cells the left one occupied, and a widget should not
    // stand in the grid twice.
    for (QWidget* control : std::initializer_list<QWidget*>{m_testisLeftLabel, m_testisLeft, m_testisRightLabel, m_testisRight})
        m_grid->removeWidget(control);
    m_grid->addWidget(m_testisLeftLabel, rowMenarche, 0);
    m_grid->addWidget(m_testisLeft, rowMenarche, 1);
    m_grid->addWidget(m_testisRightLabel, rowTestisLeft, 0);
    m_grid->addWidget(m_testisRight, rowTestisLeft, 1);
}

// Runs inside a busy scope, so the preset date and time of a new row do not count as the user's
// edits.
void TfrmGrowthEdit::SetInitialState()
{
    const TZVFrameBusyScope busy(*this);
    if (ViewState() == TViewState::vsNew) {
        m_date->SetDate(Party()->GetDataDate().date());
        if (Party()->UseTime()) {
            // The box has to be checked before VerifyTime, which returns at once when it is not.
            // VerifyTime then passes the preset text on to the time editor.
            m_useTime->setChecked(true);
            m_timePic->setEditText(TimeToShortStr(Party()->GetDataDate()));
            VerifyTime();
        }
        m_date->setFocus();
        return;
    }
    // Date and time are fixed once a row exists, in line with StoreRow, which writes them only for
    // a new one; the focus therefore starts at the height.
    for (QWidget* control : std::initializer_list<QWidget*>{m_date, m_useTime, m_timePic, m_timeEdit})
        control->setEnabled(false);
    m_height->setFocus();
}

// Fills the controls from a row, using the inverse of the conversions in StoreRow and
// StorePuberty, so that saving without edits gives equivalent values.
void TfrmGrowthEdit::ShowRow(const DataSet& row)
{
    const QDateTime dataDate = row.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    if (!IsEmptyDate(dataDate))
        m_date->SetDate(dataDate.date());
    m_height->setText(GrowthMeasureText(row, kHeight));
    m_weight->setText(GrowthMeasureText(row, kWeight));
    m_head->setText(GrowthMeasureText(row, kHeadCirc));
    // Needed after both texts are set: the height's textChanged ran while the weight field still
    // held its previous text, and setText on the weight raises no editingFinished.
    UpdateBMI();
    m_pubic->setCurrentText(StageOf(row, kPH));
    m_breastGenital->setCurrentText(StageOf(row, kBG));
    // Null is tested first because the field has three states: true, false and not assessed.
    m_back->setCurrentText(row.FieldByName(kBack).IsNull() ? kNotAssessed : BackText(row));
    m_phStatus->setCurrentText(row.FieldByName(kPHStatus).AsString());
    m_bgStatus->setCurrentText(row.FieldByName(kBGStatus).AsString());
    m_comment->setPlainText(row.FieldByName(kComment).AsString());
    const bool menarche = !row.FieldByName(kMenarcheDate).IsNull();
    // Without a stored date the calendar is preset to the party's data date, so ticking the box
    // starts from there. The preset is not stored while the box is unchecked.
    m_menarcheDate->SetDate(menarche ? row.FieldByName(kMenarcheDate).AsDateTime().date() : Party()->GetDataDate().date());
    m_menarche->setChecked(menarche);
    m_testisLeft->setText(IntegerText(row, kTestisLeft));
    m_testisRight->setText(IntegerText(row, kTestisRight));
}

// Reads the fields through the same completion as StoreRow, so the BMI belongs to the values that
// would be saved, not to half-typed text. A missing, zero or negative height or weight empties the
// field instead of calculating with it.
void TfrmGrowthEdit::UpdateBMI()
{
    const QVariant height = MeasureValue(CompletedMeasureText(m_height->text(), kHeightDecimals));
    const QVariant weight = MeasureValue(CompletedMeasureText(m_weight->text(), kWeightDecimals));
    if (height.isNull() || weight.isNull() || height.toDouble() <= 0 || weight.toDouble() <= 0) {
        m_bmi->clear();
        return;
    }
    const double bmi = CalcBMI(height.toDouble(), weight.toDouble());
    m_bmi->setText(ShortestFloatText(bmi));
    const bool plain = bmi >= kLowestPlainBmi && bmi <= kHighestPlainBmi;
    SetTextColour(*m_bmi, plain ? palette().color(QPalette::WindowText) : MarkingColor());
}

// Stops a new row whose time cannot be read before the base class starts saving. An empty time
// text with the box checked is refused too, although TimeTextChanged does not colour it.
bool TfrmGrowthEdit::Save()
{
    if (ViewState() == TViewState::vsNew && m_useTime->isChecked() && !TimeOfText()) {
        MessageDlgDefault(tr("%1 is not a valid time format").arg(m_timePic->currentText()), MsgDlgType::mtInformation, mbOK,
                          mbOK, 0);
        return false;
    }
    return TZVDataRowEditFrame::Save();
}

// Date and time are written for a new row only. The measures pass through completion and then
// MeasureValue, the same route as in UpdateBMI.
void TfrmGrowthEdit::StoreRow(DataSet& row)
{
    if (ViewState() == TViewState::vsNew) {
        row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(NewRowDate());
        row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_useTime->isChecked());
    }
    row.FieldByName(kHeight).SetValue(MeasureValue(CompletedMeasureText(m_height->text(), kHeightDecimals)));
    row.FieldByName(kWeight).SetValue(MeasureValue(CompletedMeasureText(m_weight->text(), kWeightDecimals)));
    row.FieldByName(kHeadCirc).SetValue(MeasureValue(CompletedMeasureText(m_head->text(), kHeightDecimals)));
    row.FieldByName(kComment).SetValue(TextOrNull(m_comment->toPlainText()));
    // The test is on the chart, not on visibility: controls hidden because of age or sex are still
    // written, with the values ShowRow put into them.
    if (!GrowthModuleOf(*this).InstalledCharts().us)
        StorePuberty(row);
}

void TfrmGrowthEdit::StorePuberty(DataSet& row) const
{
    row.FieldByName(kPH).SetValue(StageValue(*m_pubic));
    row.FieldByName(kBG).SetValue(StageValue(*m_breastGenital));
    row.FieldByName(kPHStatus).SetValue(TextOrNull(m_phStatus->currentText()));
    row.FieldByName(kBGStatus).SetValue(TextOrNull(m_bgStatus->currentText()));
    const QString back = m_back->currentText();
    // Three states in one field: the unset entry gives null, "X" gives true and "O" gives false.
    row.FieldByName(kBack).SetValue(back == kNotAssessed ? QVariant() : QVariant(back == QLatin1String("X")));
    // The check box decides, not the calendar, which always holds some date: unchecked stores
    // null, checked stores the chosen day at midnight.
    row.FieldByName(kMenarcheDate)
        .SetValue(m_menarche->isChecked() ? QVariant(QDateTime(m_menarcheDate->GetDate(), QTime(0, 0))) : QVariant());
    row.FieldByName(kTestisLeft).SetValue(IntegerValue(m_testisLeft->text()));
    row.FieldByName(kTestisRight).SetValue(IntegerValue(m_testisRight->text()));
}

// Joins the chosen day with the typed time to the minute: 9:05 on the chosen day gives 09:05:00.
// Without a used or readable time the row gets midnight; Save has already refused the unreadable
// case when the box is checked.
QDateTime TfrmGrowthEdit::NewRowDate() const
{
    const QDate day = m_date->GetDate();
    const std::optional<QTime> time = m_useTime->isChecked() ? TimeOfText() : std::nullopt;
    return QDateTime(day, time ? QTime(time->hour(), time->minute()) : QTime(0, 0));
}

// Asks for the entries of the day in the date control, passed as midnight, and lists bookings
// before contacts.
void TfrmGrowthEdit::FillTimeList()
{
    const QDateTime day(m_date->GetDate(), QTime(0, 0));
    const TZVGrowthData& module = GrowthModuleOf(*this);
    AddTimeItems(tr("--Bookings--"), *module.DayBookings(day));
    AddTimeItems(tr("--Contacts--"), *module.DayContacts(day));
}

// Adds a coloured heading and one item per entry, or nothing when there are no entries. The time
// must come first and be followed by a space, since TimeListChosen cuts the item at its first
// space.
void TfrmGrowthEdit::AddTimeItems(const QString& heading, DataSet& entries)
{
    if (entries.RecordCount() == 0)
        return;
    m_timePic->addItem(heading);
    // The heading was just appended, so it is the item at count minus one.
    m_timePic->setItemData(m_timePic->count() - 1, MarkingColor(), Qt::ForegroundRole);
    for (entries.First(); !entries.Eof(); entries.Next())
        m_timePic->addItem(TimeToShortStr(entries.FieldByName(kDataDate).AsDateTime()) + QLatin1Char(' ') +
                           entries.FieldByName(kName).AsString());
}

// Choosing an item first puts its whole text in the edit field; this reduces "09:30 Anna" to
// "09:30". A heading can be chosen as well, but it does not parse as a time, so VerifyTime fails
// and the field is emptied.
void TfrmGrowthEdit::TimeListChosen(int index)
{
    if (index >= 0)
        m_timePic->setEditText(m_timePic->itemText(index).section(QLatin1Char(' '), 0, 0));
    if (!VerifyTime())
        m_timePic->setEditText(QString());
}

// Tries the short time format first and then H:mm, so "9:05" is read whatever the first format is.
// "25:00" is no valid time under H:mm, and text that fits neither format gives no value.
std::optional<QTime> TfrmGrowthEdit::TimeOfText() const
{
    const QString text = m_timePic->currentText().trimmed();
    for (const QString& format : {ShortTimeFormat(), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

// Checks the combo text, colours it and passes a valid time to the time editor. False means either
// an unreadable time or that Use time is off, so callers cannot tell the two apart.
bool TfrmGrowthEdit::VerifyTime()
{
    if (!m_useTime->isChecked())
        return false;
    const std::optional<QTime> time = TimeOfText();
    SetTextColour(*m_timePic, time ? palette().color(QPalette::WindowText) : MarkingColor());
    // A time that differs from the editor's raises timeChanged, which writes it back to the combo
    // as HH:mm: "9:05" becomes "09:05".
    if (time)
        m_timeEdit->setTime(*time);
    return time.has_value();
}

// Gives colour feedback while typing and leaves the time editor alone; updating it here would
// rewrite the combo text under the user's cursor. Empty text is not coloured, since the user may
// just be starting.
void TfrmGrowthEdit::TimeTextChanged()
{
    const bool invalid = m_useTime->isChecked() && !m_timePic->currentText().isEmpty() && !TimeOfText();
    SetTextColour(*m_timePic, invalid ? QColor(Qt::red) : palette().color(QPalette::WindowText));
}

} // namespace qor
