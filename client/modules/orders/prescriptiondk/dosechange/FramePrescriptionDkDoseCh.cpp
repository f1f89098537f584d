/*
 * Lets the user give a current prescription a new dosage, by building a second row from the old
 * one and saving it as its successor. LoadLine fetches both rows, copies the chosen fields and
 * fills the controls; StoreDoseChange writes the controls back into the new row and sends it with
 * the old row's id. In between, DosageChanged keeps the modified state in step with the dosage
 * text. Combo entries and m_patterns share their indexes, which is how a chosen text finds its
 * dosage code.
 */
#include "FramePrescriptionDkDoseCh.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "LineRows.h"
#include "OptionalDateEdit.h"
#include "PrescDkFacade.h"
#include "PrescriptionDk_Data.h"
#include "PrescriptionTexts.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace qor {

namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

// What the new row takes over from the row whose dosage changes.
const QStringList kCopiedFields{kName,
                                kStrength,
                                kStrengthNum,
                                kStrengthUnit,
                                kForm,
                                kFormCode,
                                kDosage,
                                kDosageCode,
                                kIndication,
                                kIndicationCode,
                                kStartDate,
                                kEndDate,
                                kATCCode,
                                kComment,
                                kDrugID,
                                kExternalPrescription,
                                kOriginDataRowID,
                                kPrescStatus};

} // namespace

// BackPanel is the parent of the controls and owns them, so the members are plain pointers. The
// object names are what findChild looks them up by.
TfrmPrescriptionDkDoseCh::TfrmPrescriptionDkDoseCh(QWidget* owner, TDkDrugSourceConnector connectSource, TZVBusDispatcher& bus)
    : TZVDoseChangeFrame(owner, kHelpContext, bus), m_connect(std::move(connectSource)),
      m_lblName(Named(new QLabel(BackPanel()), QStringLiteral("lblName"))),
      m_cmbDosage(Named(new QComboBox(BackPanel()), QStringLiteral("cmbDosage"))),
      m_calendarFrom(Named(new TOptionalDateEdit(BackPanel()), QStringLiteral("CalendarFrom"))),
      m_calendarTo(Named(new TOptionalDateEdit(BackPanel()), QStringLiteral("CalendarTo"))),
      m_memComment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment")))
{
    m_cmbDosage->setEditable(true);
    m_lblName->setWordWrap(true);
    auto* period = new QHBoxLayout;
    period->addWidget(m_calendarFrom);
    period->addWidget(m_calendarTo);
    auto* layout = new QFormLayout(BackPanel());
    layout->addRow(m_lblName);
    layout->addRow(tr("Dosage:"), m_cmbDosage);
    layout->addRow(tr("Treatment periode:"), period);
    layout->addRow(tr("Comment:"), m_memComment);
    AutoCorrection().Attach(m_memComment);

    // Of the controls, only the dosage is connected here: a new date or comment is saved along
    // with a changed dosage but does not mark the frame modified through this handler.
    connect(m_cmbDosage, &QComboBox::currentTextChanged, this, &TfrmPrescriptionDkDoseCh::DosageChanged);
}

// Defined here, where DataSet is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete the row.
TfrmPrescriptionDkDoseCh::~TfrmPrescriptionDkDoseCh() = default;

// The data module must be set, and be a TZVPrescriptionDkData, before LoadLine or StoreDoseChange
// runs, since both take their session from here.
TZVPrescriptionDkData& TfrmPrescriptionDkDoseCh::Module() const
{
    return *qobject_cast<TZVPrescriptionDkData*>(DataModule());
}

QWidget* TfrmPrescriptionDkDoseCh::LoadLine(int oldDataRowId)
{
    const FacadeSession session = Module().Session();
    m_row = FacadeProxy::Call(session, dk::GetNewPrescription);
    const std::unique_ptr<DataSet> old = FacadeProxy::Call(session, dk::GetPrescription, oldDataRowId);
    old->First();
    m_row->Append();
    // Only the listed fields carry over, so each must exist in both rows. Dosage, its code, the
    // dates and the comment are starting values that StoreDoseChange overwrites.
    for (const QString& field : kCopiedFields)
        m_row->FieldByName(field).SetValue(old->FieldByName(field).Value());
    m_row->Post();
    FillControls();
    return m_cmbDosage;
}

// Needs m_row, whose drug id selects the patterns. Without a connector or a database the list
// stays empty and the dosage can only be typed.
void TfrmPrescriptionDkDoseCh::FillDosagePatterns()
{
    m_cmbDosage->clear();
    const vex::DrugDatabase database = m_connect ? m_connect() : nullptr;
    m_patterns = database ? database->getDosagePattern(m_row->FieldByName(kDrugID).AsString()) : vex::ArrayOfDosagePattern();
    // Added in list order and without sorting, so that entry i belongs to m_patterns[i].
    for (const vex::DosagePattern& pattern : m_patterns)
        m_cmbDosage->addItem(pattern.DosageText);
}

void TfrmPrescriptionDkDoseCh::FillControls()
{
    const DataSet& row = *m_row;
    // The patterns must be in the combo before findText below can look for the old dosage.
    FillDosagePatterns();
    m_lblName->setText(DrugLabelText(row.FieldByName(kName).AsString(), row.FieldByName(kStrength).AsString(),
                                     row.FieldByName(kStrengthUnit).AsString(), row.FieldByName(kStrengthNum).AsFloat()) +
                       QLatin1Char(' ') + row.FieldByName(kForm).AsString());
    const QString dosage = row.FieldByName(kDosage).AsString();
    // The match ignores case: an old "1 TABLET DAILY" selects the pattern "1 tablet daily" and
    // takes its spelling. Without a match the index is -1, and the old text is put in the edit
    // field as it is.
    m_cmbDosage->setCurrentIndex(m_cmbDosage->findText(dosage, Qt::MatchFixedString));
    m_cmbDosage->setEditText(m_cmbDosage->currentIndex() >= 0 ? m_cmbDosage->currentText() : dosage);
    m_loadedDosage = m_cmbDosage->currentText();
    m_calendarFrom->SetDate(DateOf(row.FieldByName(kStartDate)));
    m_calendarTo->SetDate(DateOf(row.FieldByName(kEndDate)));
    m_memComment->setPlainText(row.FieldByName(kComment).AsString());
}

void TfrmPrescriptionDkDoseCh::DosageChanged()
{
    // Until LoadLine has made a row there is no loaded dosage to compare with.
    if (!m_row)
        return;
    if (m_cmbDosage->currentText().compare(m_loadedDosage, Qt::CaseInsensitive) != 0)
        MarkModified();
    else
        ClearModified();
}

void TfrmPrescriptionDkDoseCh::StoreDoseChange(bool sign)
{
    DataSet& row = *m_row;
    // LoadLine left the row posted, so it has to be opened for editing again.
    row.Edit();
    FillDkJournalFields(row, *Party(), sign);
    const int index = m_cmbDosage->currentIndex();
    // The index alone proves nothing, because it stays on the last chosen entry while the user
    // types over the text. The upper bound leaves out entries that an editable combo adds itself
    // when Enter is pressed.
    const bool chosen = index >= 0 && index < m_patterns.size() && m_cmbDosage->currentText() == m_cmbDosage->itemText(index);
    // A typed dosage must lose the code, or the new row would keep the one copied from the old
    // row.
    if (chosen)
        row.FieldByName(kDosageCode).SetAsInteger(m_patterns[index].DosageId);
    else
        row.FieldByName(kDosageCode).Clear();
    row.FieldByName(kDosage).SetAsString(m_cmbDosage->currentText());
    SetDateField(row.FieldByName(kStartDate), m_calendarFrom->Date());
    SetDateField(row.FieldByName(kEndDate), m_calendarTo->Date());
    row.FieldByName(kComment).SetAsString(m_memComment->toPlainText());
    row.Post();
    FacadeProxy::Call(Module().Session(), dk::SaveDoseChange, row, OldDataRowId());
}

} // namespace qor
