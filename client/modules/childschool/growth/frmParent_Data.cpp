/*
 * Builds the dialog for the parents' measures and moves its values between the edits and a data
 * set that TZVGrowthData hands out. Edits() pairs each edit with its field, and loading and saving
 * both walk that list, so a value is written and read back by the same pairing. Loading runs on
 * show and saving on OK, each inside ReportingFailures, and OK closes the dialog only after a save
 * that ran to its end.
 */
#include "frmParent_Data.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "FrameDataWaitScope.h"
#include "GrowthFacade.h"
#include "Growth_Data.h"
#include "Growth_Inputs.h"
#include "Growth_RowTexts.h"
#include "MessageDialogs.h"
#include "ZVParty.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace GrowthFacade::Fields;

// Used for the input format of the measure edits and again when their text is completed for
// saving; the two must agree.
constexpr int kParentDecimals = 1;

QLineEdit* MeasureEdit(QWidget* parent, const QString& name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    SetMeasureInput(*edit, kParentDecimals);
    return edit;
}

QLineEdit* PatternEdit(QWidget* parent, const QString& name, const QString& pattern)
{
    auto* edit = Named(new QLineEdit(parent), name);
    // The edit is the validator's parent and deletes it along with itself.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

QGroupBox* Group(QWidget* parent, const QString& title, const QList<std::pair<QString, QLineEdit*>>& rows)
{
    auto* group = new QGroupBox(title, parent);
    auto* form = new QFormLayout(group);
    for (const auto& [label, edit] : rows)
        form->addRow(label, edit);
    return group;
}

// Null gives an empty text, so a value that was never entered stays distinct from a stored 0.
QString IntegerText(const DataSet& record, const QString& field)
{
    return record.FieldByName(field).IsNull() ? QString() : QString::number(record.FieldByName(field).AsInteger());
}

} // namespace

// Weeks take up to two digits. Days take 0 to 6 with an optional leading zero, so 6 and 06 pass
// but 7, a whole week, does not.
TZVParentData::TZVParentData(TZVGrowthData& module, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVParentData")), m_module(module),
      m_motherHeight(MeasureEdit(this, QStringLiteral("edtMheight"))),
      m_motherWeight(MeasureEdit(this, QStringLiteral("edtMweight"))),
      m_motherHead(MeasureEdit(this, QStringLiteral("edtMhead"))),
      m_fatherHeight(MeasureEdit(this, QStringLiteral("edtFheight"))),
      m_fatherWeight(MeasureEdit(this, QStringLiteral("edtFweight"))),
      m_fatherHead(MeasureEdit(this, QStringLiteral("edtFhead"))),
      m_gaWeeks(PatternEdit(this, QStringLiteral("edtGAweeks"), QStringLiteral("\\d{0,2}"))),
      m_gaDays(PatternEdit(this, QStringLiteral("edtGAdays"), QStringLiteral("0?[0-6]")))
{
    setWindowTitle(tr("Parent data"));
    SetHelpContext(kHelpContext);
    auto* column = new QVBoxLayout(this);
    const QString height = tr("Height (cm):");
    const QString weight = tr("Weight (kg):");
    const QString head = tr("Head circumference (cm):");
    column->addWidget(Group(this, tr("Mother"), {{height, m_motherHeight}, {weight, m_motherWeight}, {head, m_motherHead}}));
    column->addWidget(Group(this, tr("Father"), {{height, m_fatherHeight}, {weight, m_fatherWeight}, {head, m_fatherHead}}));
    column->addWidget(Group(this, tr("Gestational age"), {{tr("Weeks:"), m_gaWeeks}, {tr("Days:"), m_gaDays}}));
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    column->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVParentData::OkClicked);
}

// The entries hold references to the field names, so a field listed here must outlive the list; a
// temporary string would dangle.
QList<TZVParentData::TParentEdit> TZVParentData::Edits() const
{
    return {{m_gaWeeks, kGAWeeks},           {m_gaDays, kGADays},       {m_fatherHeight, kFatherHeight},
            {m_fatherWeight, kFatherWeight}, {m_fatherHead, kFatherHC}, {m_motherHeight, kMotherHeight},
            {m_motherWeight, kMotherWeight}, {m_motherHead, kMotherHC}};
}

void TZVParentData::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    ReportingFailures([this] { FillParentData(); });
}

void TZVParentData::FillParentData()
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> record = m_module.ParentData();
    // Nothing is cleared here: without a record the edits stay as they are, which is empty in a
    // newly built dialog.
    if (record->RecordCount() == 0)
        return;
    record->First();
    // Weeks and days are whole numbers and bypass the formatting of the measures. SaveParentData
    // makes the same split, so a new whole-number field has to be added in both.
    for (const TParentEdit& edit : Edits())
        edit.edit->setText(edit.field == kGAWeeks || edit.field == kGADays ? IntegerText(*record, edit.field)
                                                                           : GrowthMeasureText(*record, edit.field));
}

void TZVParentData::SaveParentData()
{
    // Fetched anew rather than kept from loading, so the choice between Append and Edit follows
    // what is stored when OK is clicked.
    const std::unique_ptr<DataSet> record = m_module.ParentData();
    if (record->RecordCount() == 0) {
        record->Append();
    } else {
        record->First();
        record->Edit();
    }
    // Set in both branches, since an appended record does not yet belong to a patient.
    record->FieldByName(kPatientID).SetAsInteger(m_module.PartyPatientID());
    for (const TParentEdit& edit : Edits()) {
        const bool days = edit.field == kGAWeeks || edit.field == kGADays;
        const QString text = days ? edit.edit->text() : CompletedMeasureText(edit.edit->text(), kParentDecimals);
        record->FieldByName(edit.field).SetValue(days ? IntegerValue(text) : MeasureValue(text));
    }
    // Post ends the change within the data set; the module call after it is what stores the
    // record.
    record->Post();
    m_module.SaveParentData(*record);
}

void TZVParentData::OkClicked()
{
    // An exception leaves the lambda before the flag is set, so a failed save skips accept().
    bool saved = false;
    ReportingFailures([this, &saved] {
        SaveParentData();
        saved = true;
    });
    if (saved)
        accept();
}

bool EditParentData(TZVGrowthData& module, QWidget* owner)
{
    TZVParentData dialog(module, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qor
