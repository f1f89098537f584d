/*
 * Fills a form from an optometry record and writes the form back into it. The method list is
 * loaded first, then ShowRow and ShowMethod put the record into the inputs; Save checks that there
 * is something to keep and hands over to the base class, and StoreRow turns the inputs into field
 * values. Acuities go through the user's locale in both directions. Change handlers mark the frame
 * as modified only while it is idle, so filling inputs under a busy scope doesn't count as an
 * edit.
 */
#include "Optometry_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "OptometryFacade.h"
#include "OptometrySettings.h"
#include "Optometry_Data.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"
#include "ZvTerm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace qor {

namespace {

using namespace OptometryFacade;
using namespace OptometryFacade::Fields;

constexpr int kAcuityWidth = 35;
// The values are both button ids and indexes into the findings array, so the two orders have to
// agree: 0 is rbDefect, 1 is rbNormal.
enum TColourVision { cvDefect = 0, cvNormal = 1 };
constexpr int kTextOnly = -1; // the item of a method known by its text only

// Built anew on each call over the session's settings, the same root the settings page writes to.
TZVOptometrySettings Settings()
{
    return TZVOptometrySettings(OptometrySettingsRoot(*SessionFrameData().Settings()));
}

} // namespace

// The inputs are created in the initializer list, where AcuityInput already needs BackPanel(), so
// the base class has to provide the panel by the end of its own constructor.
TfrmOptometryEdit::TfrmOptometryEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miOptometry, tr("New optometry"), tr("Edit optometry"), bus),
      m_cmbMethod(Named(new QComboBox(BackPanel()), QStringLiteral("cmbMethod"))),
      m_chkDefaultMethod(Named(new QCheckBox(tr("Default Method"), BackPanel()), QStringLiteral("chkDefaultMethod"))),
      m_txtRightEyeWOGlass(AcuityInput(QStringLiteral("txtRightEyeWOGlass"))),
      m_txtLeftEyeWOGlass(AcuityInput(QStringLiteral("txtLeftEyeWOGlass"))),
      m_chkDefault(Named(new QCheckBox(tr("D&efault value"), BackPanel()), QStringLiteral("ChkDefault"))),
      m_txtRightEyeWGlass(AcuityInput(QStringLiteral("txtRightEyeWGlass"))),
      m_txtLeftEyeWGlass(AcuityInput(QStringLiteral("txtLeftEyeWGlass"))),
      m_txtBinocular(AcuityInput(QStringLiteral("txtBinocular"))), m_colourVision(new QButtonGroup(this)),
      m_memComment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment")))
{
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    auto* colour = Named(new QGroupBox(tr("Colour vision"), BackPanel()), QStringLiteral("RgrpColourVision"));
    auto* colourLayout = new QHBoxLayout(colour);
    const std::pair<const char*, QString> findings[] = {{"rbDefect", tr("&Defect")}, {"rbNormal", tr("&Normal")}};
    for (int id : {cvDefect, cvNormal}) {
        auto* radio = Named(new QRadioButton(findings[id].second, colour), QString::fromLatin1(findings[id].first));
        m_colourVision->addButton(radio, id);
        colourLayout->addWidget(radio);
    }
    // Builds one line for a pair of eyes, right before left; extra is an optional control behind
    // them and may be null.
    const auto eyes = [this](QLineEdit* right, QLineEdit* left, QWidget* extra) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(tr("Right eye:"), BackPanel()));
        row->addWidget(right);
        row->addWidget(new QLabel(tr("Left eye:"), BackPanel()));
        row->addWidget(left);
        if (extra)
            row->addWidget(extra);
        row->addStretch();
        return row;
    };
    auto* method = new QHBoxLayout;
    method->addWidget(m_cmbMethod, 1);
    method->addWidget(m_chkDefaultMethod);
    auto* form = new QFormLayout(BackPanel());
    form->addRow(tr("Method:"), method);
    for (const auto& [caption, row] :
         {std::pair{tr("&Without glasses:"), eyes(m_txtRightEyeWOGlass, m_txtLeftEyeWOGlass, m_chkDefault)},
          {tr("W&ith glasses:"), eyes(m_txtRightEyeWGlass, m_txtLeftEyeWGlass, nullptr)}})
        form->addRow(NewFieldLabel(caption, *row), row);
    form->addRow(tr("&Binocular:"), m_txtBinocular);
    form->addRow(colour);
    form->addRow(tr("C&omment:"), m_memComment);
    m_memComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    const auto modified = [this] {
        if (IsIdle())
            MarkModified();
    };
    connect(m_cmbMethod, &QComboBox::currentIndexChanged, this, modified);
    // Switching from one finding to the other emits idToggled twice, once per button, so the
    // handler has to bear repeated calls.
    connect(m_colourVision, &QButtonGroup::idToggled, this, modified);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, modified);
    // setChecked doesn't emit clicked, so the defaults are applied by a click and not by code that
    // sets the box.
    connect(m_chkDefault, &QCheckBox::clicked, this, &TfrmOptometryEdit::DefaultValueClicked);
    connect(m_chkDefaultMethod, &QCheckBox::clicked, this, &TfrmOptometryEdit::DefaultMethodClicked);
}

// Called from the initializer list for the acuity fields. The validator is a child of the input
// and is deleted with it.
QLineEdit* TfrmOptometryEdit::AcuityInput(const QString& name)
{
    auto* input = Named(new QLineEdit(BackPanel()), name);
    input->setValidator(NewAcuityValidator(input));
    input->setFixedWidth(kAcuityWidth);
    connect(input, &QLineEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
    return input;
}

void TfrmOptometryEdit::InitializeFrame()
{
    // Has to come before a record is shown: ShowMethod looks the stored method up in this list,
    // and FillMethods would clear a method already selected.
    FillMethods();
    TZVDataRowEditFrame::InitializeFrame();
    AutoCorrection().Attach(m_memComment);
    m_cmbMethod->setFocus();
}

void TfrmOptometryEdit::FillMethods()
{
    // Changes of the current index would otherwise reach the modified handler and make an
    // untouched form look edited.
    const TZVFrameBusyScope busy(*this);
    m_cmbMethod->clear();
    const std::unique_ptr<DataSet> terms = OptometryModuleOf(*this).GetMethodTerms();
    for (terms->First(); !terms->Eof(); terms->Next())
        m_cmbMethod->addItem(terms->FieldByName(QStringLiteral("TermName")).AsString(),
                             terms->FieldByName(QStringLiteral("TermID")).AsInteger());
    // Qt selects the first item added to an empty combo box. Without this reset a new record would
    // show that method as chosen, and StoreRow would store it.
    m_cmbMethod->setCurrentIndex(-1);
}

void TfrmOptometryEdit::ShowRow(const DataSet& row)
{
    m_txtLeftEyeWOGlass->setText(AcuityText(row, kWithoutGlassLeft));
    m_txtRightEyeWOGlass->setText(AcuityText(row, kWithoutGlassRight));
    m_txtLeftEyeWGlass->setText(AcuityText(row, kWithGlassLeft));
    m_txtRightEyeWGlass->setText(AcuityText(row, kWithGlassRight));
    m_txtBinocular->setText(AcuityText(row, kBinokulart));
    m_memComment->setPlainText(row.FieldByName(kComment).AsString());
    // An exclusive group doesn't let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared. Otherwise an earlier finding would remain for a record without one.
    m_colourVision->setExclusive(false);
    for (QAbstractButton* button : m_colourVision->buttons())
        button->setChecked(false);
    m_colourVision->setExclusive(true);
    if (!row.FieldByName(kColorDefect).IsNull())
        m_colourVision->button(row.FieldByName(kColorDefect).AsBoolean() ? cvDefect : cvNormal)->setChecked(true);
    ShowMethod(row);
}

// A method number found in the list selects its item, a number missing from the list gets an item
// of its own, and a number below 1 gets an item that carries the text alone. Without a method text
// the combo box stays as it is.
void TfrmOptometryEdit::ShowMethod(const DataSet& row)
{
    if (row.FieldByName(kMethodText).IsNull())
        return;
    const int method = row.FieldByName(kMethod).AsInteger();
    if (method < 1) {
        m_cmbMethod->addItem(row.FieldByName(kMethodText).AsString(), kTextOnly);
        m_cmbMethod->setCurrentIndex(m_cmbMethod->count() - 1);
        return;
    }
    int found = -1;
    // Runs to the end of the list, so with duplicate ids the last item wins.
    for (int i = 0; i < m_cmbMethod->count(); ++i)
        if (m_cmbMethod->itemData(i).toInt() == method)
            found = i;
    if (found < 0) {
        // A method taken off the list since: its name from the term cache.
        const TzvTerm* term = SessionFrameData().GetTerm(method);
        // The cache may not know the term either; the text stored with the record then names the
        // item. The number is kept as item data, so saving writes the same method back.
        m_cmbMethod->addItem(term ? term->termName : row.FieldByName(kMethodText).AsString(), method);
        found = m_cmbMethod->count() - 1;
    }
    m_cmbMethod->setCurrentIndex(found);
}

bool TfrmOptometryEdit::Save()
{
    // The acuities don't count: a form with nothing but 0.8 for both eyes is refused like an empty
    // one. checkedId is -1 while no finding is chosen.
    if (m_memComment->toPlainText().trimmed().isEmpty() && m_colourVision->checkedId() < 0 &&
        m_cmbMethod->currentText().isEmpty()) {
        ShowMessageDlg(tr("Method must not be empty"), MsgDlgType::mtError, mbOK);
        ClearModified();
        return false;
    }
    return TZVDataRowEditFrame::Save();
}

void TfrmOptometryEdit::StoreRow(DataSet& row)
{
    const QLocale locale;
    // Parses in the locale FormatAcuity writes in. Empty or unreadable text, 0 and negative
    // numbers become null; with a decimal comma "0,8" is stored as 0.8 and "0,0" as null.
    const auto store = [&row, &locale](const QString& field, const QLineEdit& input) {
        bool ok = false;
        const double value = locale.toDouble(input.text(), &ok);
        row.FieldByName(field).SetValue(ok && value > 0 ? QVariant(value) : QVariant());
    };
    store(kWithoutGlassRight, *m_txtRightEyeWOGlass);
    store(kWithoutGlassLeft, *m_txtLeftEyeWOGlass);
    store(kWithGlassRight, *m_txtRightEyeWGlass);
    store(kWithGlassLeft, *m_txtLeftEyeWGlass);
    store(kBinokulart, *m_txtBinocular);
    row.FieldByName(kComment).SetAsString(m_memComment->toPlainText().trimmed());
    const int finding = m_colourVision->checkedId();
    // Nothing checked (-1) stores null, 0 stores true for a defect and 1 stores false for normal.
    row.FieldByName(kColorDefect).SetValue(finding < 0 ? QVariant() : QVariant(finding == cvDefect));
    // With no method chosen, both method fields keep what the record already holds.
    if (!m_cmbMethod->currentText().isEmpty()) {
        row.FieldByName(kMethodText).SetAsString(m_cmbMethod->currentText());
        // A text-only item carries -1, which is no term number, so just the text is written and
        // the record's number is left as it was.
        if (const int method = m_cmbMethod->currentData().toInt(); method != kTextOnly)
            row.FieldByName(kMethod).SetAsInteger(method);
    }
}

// Touches the two fields without glasses and no others. A click that removes the tick empties
// them, including values typed by hand.
void TfrmOptometryEdit::DefaultValueClicked(bool checked)
{
    const QString value = checked ? Settings().GetDefaultValue() : QString();
    m_txtRightEyeWOGlass->setText(value);
    m_txtLeftEyeWOGlass->setText(value);
}

void TfrmOptometryEdit::DefaultMethodClicked(bool checked)
{
    const TZVOptometrySettings settings = Settings();
    // The default is stored by name; findText answers -1 for a name not in the list, which leaves
    // no method selected.
    m_cmbMethod->setCurrentIndex(checked ? m_cmbMethod->findText(settings.GetDefaultMethod()) : -1);
    // The default method brings the default acuity with it, as DefaultValueClicked would, but the
    // tick of m_chkDefault isn't changed.
    const QString value = checked ? settings.GetDefaultValue() : QString();
    m_txtRightEyeWOGlass->setText(value);
    m_txtLeftEyeWOGlass->setText(value);
}

} // namespace qor
