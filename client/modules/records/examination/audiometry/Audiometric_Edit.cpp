/*
 * Builds the entry form for one audiometry examination and moves its values between a DataSet row
 * and the inputs. The constructor makes one column of caption, right input and left input per
 * frequency, and m_columns then drives showing, storing and toggling. LoadUserSettings only fills
 * the no-remark value and the disabled flags, which InitializeFrame and ShowRow read later, so the
 * settings have to be loaded before those run. The handlers of the no-remark boxes and the comment
 * act only while IsIdle() holds, because ShowRow's own setters raise the same signals as a user's
 * edit.
 */
#include "Audiometric_Edit.h"

#include "AudiometrySettings.h"
#include "Audiometric_Data.h"
#include "AudiometryFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ZVAutoCorrection.h"
#include "ZVShadowPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace qor {

namespace {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;

// The caption component of each frequency, in kFrequencies order, with its text.
const std::pair<const char*, const char*> kCaptions[] = {{"Label1", "125:"}, {"Label6", "250:"}, {"Label7", "500:"},
                                                         {"Label2", "750:"}, {"Label8", "1K:"},  {"Label3", "1.5K:"},
                                                         {"Label9", "2K:"},  {"Label10", "3K:"}, {"Label11", "4K:"},
                                                         {"Label13", "6K:"}, {"Label14", "8K:"}, {"Label4", "12K:"},
                                                         {"Label5", "16K:"}};

// Wide enough for the three digits that ThresholdInput's validator lets through.
constexpr int kInputWidth = 30;

} // namespace

TfrmAudiometricEdit::TfrmAudiometricEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miAudiometry, tr("New audiometry"), tr("Edit audiometry"), bus),
      m_chkNoRemarkRight(Named(new QCheckBox(tr("No remark &right"), BackPanel()), QStringLiteral("chkNoRemarkRight"))),
      m_chkNoRemarkLeft(Named(new QCheckBox(tr("No remark &left"), BackPanel()), QStringLiteral("chkNoRemarkLeft"))),
      m_uaVarde(ThresholdInput(QStringLiteral("UaVarde"))),
      m_comment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("Comment")))
{
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    auto* grid = new QGridLayout(BackPanel());
    grid->addWidget(new QLabel(tr("Frequency:"), BackPanel()), 0, 0);
    grid->addWidget(new QLabel(tr("Right ear:"), BackPanel()), 1, 0);
    grid->addWidget(new QLabel(tr("Left ear:"), BackPanel()), 2, 0);
    for (int i = 0; i < int(kFrequencies.size()); ++i) {
        const int frequency = kFrequencies[i];
        TFrequencyColumn column{frequency,
                                NewTextToolButton(BackPanel(), QString::fromLatin1(kCaptions[i].first), tr(kCaptions[i].second)),
                                ThresholdInput(Right(frequency).prepend(QStringLiteral("txt"))),
                                ThresholdInput(Left(frequency).prepend(QStringLiteral("txt")))};
        column.caption->setAutoRaise(true);
        column.caption->setCursor(Qt::PointingHandCursor);
        column.caption->setFocusPolicy(Qt::NoFocus);
        // A hidden column is still appended to m_columns, so ShowRow and StoreRow carry its values
        // through an edit; leaving it out would mean that its fields are no longer written.
        const bool shown = i < kVisibleFrequencies;
        grid->addWidget(column.caption, 0, i + 1);
        grid->addWidget(column.right, 1, i + 1);
        grid->addWidget(column.left, 2, i + 1);
        for (QWidget* control :
             {static_cast<QWidget*>(column.caption), static_cast<QWidget*>(column.right), static_cast<QWidget*>(column.left)})
            control->setVisible(shown);
        m_columns << column;
    }
    // Connected in a second pass because each lambda keeps a reference to a list element.
    // Appending can move the elements, so m_columns must not grow or shrink once these connections
    // exist.
    for (TFrequencyColumn& column : m_columns)
        connect(column.caption, &QToolButton::clicked, this, [this, &column] { ToggleFrequency(column); });
    grid->addWidget(m_chkNoRemarkRight, 1, kVisibleFrequencies + 1);
    grid->addWidget(m_chkNoRemarkLeft, 2, kVisibleFrequencies + 1);
    auto* noRemark = new QLabel(tr("No remark value:"), BackPanel());
    noRemark->setBuddy(m_uaVarde);
    grid->addWidget(noRemark, 3, 0, 1, 3);
    grid->addWidget(m_uaVarde, 3, 3);
    auto* comment = new QLabel(tr("C&omment:"), BackPanel());
    comment->setBuddy(m_comment);
    grid->addWidget(comment, 4, 0, 1, 3);
    grid->addWidget(m_comment, 5, 0, 1, kVisibleFrequencies + 2);
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The tab order runs across the right ear and its box, then across the left ear and its box,
    // whereas creation order would go down each column. The first call of chain has no predecessor
    // and only remembers its widget.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const TFrequencyColumn& column : m_columns)
        chain(column.right);
    chain(m_chkNoRemarkRight);
    for (const TFrequencyColumn& column : m_columns)
        chain(column.left);
    chain(m_chkNoRemarkLeft);
    chain(m_uaVarde);
    chain(m_comment);

    // toggled also fires when code changes the box, so the decision whether a user did it is left
    // to NoRemarkToggled.
    connect(m_chkNoRemarkRight, &QCheckBox::toggled, this, [this](bool checked) { NoRemarkToggled(true, checked); });
    connect(m_chkNoRemarkLeft, &QCheckBox::toggled, this, [this](bool checked) { NoRemarkToggled(false, checked); });
    // textChanged also fires for the setPlainText in ShowRow; without the idle check, merely
    // showing a row could mark it modified.
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
}

// Makes an input that takes nothing or up to three digits, so 999 is the highest typed value.
// textEdited reports typing but not setText or clear, which is why ShowRow can fill these inputs
// freely while ToggleFrequency and NoRemarkToggled call MarkModified themselves. UaVarde is left
// unconnected because StoreRow doesn't write it to the row.
QLineEdit* TfrmAudiometricEdit::ThresholdInput(const QString& name)
{
    auto* input = Named(new QLineEdit(BackPanel()), name);
    input->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), input));
    input->setFixedWidth(kInputWidth);
    if (name != QStringLiteral("UaVarde"))
        connect(input, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    return input;
}

void TfrmAudiometricEdit::LoadUserSettings(TRegItem& item)
{
    TZVDataRowEditFrame::LoadUserSettings(item);
    const TZVAudiometrySettings settings(&item);
    // Read here but put on screen by InitializeFrame; until this runs, the member's default of 20
    // applies.
    m_noRemarkValue = settings.GetNoRemarkValue();
    for (TFrequencyColumn& column : m_columns)
        column.disabledBySettings = settings.GetFrequencyDisabled(column.frequency);
}

void TfrmAudiometricEdit::InitializeFrame()
{
    TZVDataRowEditFrame::InitializeFrame();
    m_uaVarde->setText(QString::number(m_noRemarkValue));
    AutoCorrection().Attach(m_comment);
}

// The inputs are filled before their enabled state is worked out, since that state depends on the
// texts. Both ears share it: with a disabled frequency, 30 on the right and nothing on the left
// keeps both inputs open, while two empty inputs are both closed.
void TfrmAudiometricEdit::ShowRow(const DataSet& row)
{
    for (TFrequencyColumn& column : m_columns) {
        column.right->setText(row.FieldByName(Right(column.frequency)).AsString());
        column.left->setText(row.FieldByName(Left(column.frequency)).AsString());
        // A value stays editable when its frequency was disabled after it was stored.
        const bool enabled = !column.disabledBySettings || !column.right->text().isEmpty() || !column.left->text().isEmpty();
        column.right->setEnabled(enabled);
        column.left->setEnabled(enabled);
    }
    // Setting a box can raise toggled and so call NoRemarkToggled; its idle check is what keeps
    // the thresholds loaded above from being replaced by the no-remark value.
    m_chkNoRemarkRight->setChecked(row.FieldByName(kNoRemarkRight).AsBoolean());
    m_chkNoRemarkLeft->setChecked(row.FieldByName(kNoRemarkLeft).AsBoolean());
    m_comment->setPlainText(row.FieldByName(kComment).AsString());
}

void TfrmAudiometricEdit::StoreRow(DataSet& row)
{
    const auto store = [&row](const QString& field, const QLineEdit& input) {
        // toInt gives 0 for an empty text, so an empty input and a typed 0 both end as null, while
        // 045 is stored as 45.
        const int value = input.text().toInt();
        row.FieldByName(field).SetValue(value > 0 ? QVariant(value) : QVariant());
    };
    for (const TFrequencyColumn& column : m_columns) {
        store(Right(column.frequency), *column.right);
        store(Left(column.frequency), *column.left);
    }
    row.FieldByName(kNoRemarkRight).SetAsBoolean(m_chkNoRemarkRight->isChecked());
    row.FieldByName(kNoRemarkLeft).SetAsBoolean(m_chkNoRemarkLeft->isChecked());
    // A comment of nothing but blanks and line breaks is stored as an empty text.
    row.FieldByName(kComment).SetAsString(m_comment->toPlainText().trimmed());
}

void TfrmAudiometricEdit::ToggleFrequency(TFrequencyColumn& column)
{
    // The right input answers for both, as the two are always enabled and disabled together.
    const bool open = !column.right->isEnabled();
    for (QLineEdit* input : {column.right, column.left}) {
        // Clearing on close makes StoreRow write null for both ears; reopening therefore starts
        // empty and doesn't bring the old values back.
        if (!open)
            input->clear();
        input->setEnabled(open);
    }
    MarkModified();
}

void TfrmAudiometricEdit::NoRemarkToggled(bool right, bool checked)
{
    if (!IsIdle())
        return;
    // Ticking overwrites thresholds already entered: with 20 as the no-remark value, an open input
    // holding 35 becomes 20. Unticking restores nothing and only marks the row modified. Closed
    // inputs are passed over, so a disabled frequency gets no value this way.
    if (checked)
        for (const TFrequencyColumn& column : m_columns) {
            QLineEdit* input = right ? column.right : column.left;
            if (input->isEnabled())
                input->setText(m_uaVarde->text());
        }
    MarkModified();
}

} // namespace qor
