/*
 * Builds a new medication row from the old one, shows it in the controls and writes the controls
 * back on saving. InitializeFrame gets the drug-database proxy, the base class then calls LoadLine
 * to build m_row and fill the controls, and StoreDoseChange sends the row together with the old
 * row's id. In between, an edited short dosage is expanded into the dosage memo. The m_loading
 * flag keeps the filling of the controls from counting as an edit.
 */
#include "FramePrescriptionDoseCh.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OptionalDateEdit.h"
#include "PartyServices.h"
#include "PrescSVFacade.h"
#include "PrescriptionTexts.h"
#include "Prescription_Data.h"
#include "SilConnection.h"
#include "SilDB2.h"
#include "ZVAutoCorrection.h"
#include "ZVDosCode.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

constexpr int kHelpContext = 1009;
// The same text is appended on ticking and searched for on unticking, so both must keep using this
// one constant.
const QString kWhenNecessaryText = QStringLiteral("when necessary");

// What the new row takes over from the row whose dosage changes.
const QStringList kCopiedFields{kName,    kStrengthNum,          kStrengthUnit,    kStrength, kForm,          kFormCode,
                                kDosage,  kShortDosage,          kStartDate,       kEndDate,  kWhenNecessary, kATCCode,
                                kComment, kExternalPrescription, kOriginDataRowID, kNplID,    kDrugID};

// An empty date becomes a null value, so clearing a date control clears the field. A valid date is
// stored as midnight of that day, because QDateTime replaces an invalid time with midnight.
QVariant DateValue(const TOptionalDateEdit& edit)
{
    const QDate date = edit.Date();
    return date.isValid() ? QVariant(QDateTime(date, QTime())) : QVariant();
}

// The reverse of DateValue: a null field gives an invalid QDate, and the time of day is dropped.
QDate DateOf(const Field& field)
{
    return field.IsNull() ? QDate() : field.AsDateTime().date();
}

} // namespace

std::shared_ptr<SilDB2> ConnectPrescriptionSil()
{
    return PrescriptionSvCommon().ConnectSilService(true);
}

TfrmPrescritionDoseCh::TfrmPrescritionDoseCh(QWidget* owner, TSilConnector connectSil, TZVBusDispatcher& bus)
    : TZVDoseChangeFrame(owner, kHelpContext, bus, QStringLiteral("btnCancel")), m_connectSil(std::move(connectSil)),
      m_lblDrug(Named(new QLabel(BackPanel()), QStringLiteral("lblDrug"))),
      m_edtShortDosage(Named(new QLineEdit(BackPanel()), QStringLiteral("edtShortDosage"))),
      m_chkWhenNecessary(Named(new QCheckBox(tr("&When necessary"), BackPanel()), QStringLiteral("chkWhenNecessary"))),
      m_memDosage(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memDosage"))),
      m_dateFrom(Named(new TOptionalDateEdit(BackPanel()), QStringLiteral("dtpFrom"))),
      m_dateTo(Named(new TOptionalDateEdit(BackPanel()), QStringLiteral("dtpTo"))),
      m_memComment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment")))
{
    m_lblDrug->setWordWrap(true);
    m_lblDrug->setStyleSheet(QStringLiteral("color: palette(link);"));
    auto* period = new QHBoxLayout;
    period->addWidget(m_dateFrom);
    period->addWidget(m_dateTo);
    auto* layout = new QFormLayout(BackPanel());
    layout->addRow(tr("Prescription:"), m_lblDrug);
    layout->addRow(tr("Short dosage:"), m_edtShortDosage);
    layout->addRow(QString(), m_chkWhenNecessary);
    layout->addRow(tr("Dosage:"), m_memDosage);
    layout->addRow(tr("Treatment periode:"), period);
    layout->addRow(tr("Comment:"), m_memComment);
    WatchShortDosage(*m_edtShortDosage);
    AutoCorrection().Attach(m_memComment);

    connect(m_chkWhenNecessary, &QCheckBox::toggled, this, &TfrmPrescritionDoseCh::WhenNecessaryToggled);
    // Unlike textEdited, these signals also fire when code sets the value, so m_loading has to be
    // tested here.
    const auto markModified = [this] {
        if (!m_loading)
            MarkModified();
    };
    for (QPlainTextEdit* memo : {m_memDosage, m_memComment})
        connect(memo, &QPlainTextEdit::textChanged, this, markModified);
    for (TOptionalDateEdit* date : {m_dateFrom, m_dateTo})
        connect(date, &QDateEdit::dateChanged, this, markModified);
}

TfrmPrescritionDoseCh::~TfrmPrescritionDoseCh() = default;

// Requires that the frame's data module has been set to a TZVPrescriptionData before the first
// load.
TZVPrescriptionData& TfrmPrescritionDoseCh::Module() const
{
    return *qobject_cast<TZVPrescriptionData*>(DataModule());
}

void TfrmPrescritionDoseCh::InitializeFrame()
{
    // The proxy must be in place before the base class runs, because that calls LoadLine, and
    // LoadOldRow looks up the drug form through it. An empty connector counts as no service.
    m_proxy = m_connectSil ? m_connectSil() : nullptr;
    if (!m_proxy) {
        CloseFrame();
        return;
    }
    TZVDoseChangeFrame::InitializeFrame();
}

QWidget* TfrmPrescritionDoseCh::LoadLine(int oldDataRowId)
{
    LoadOldRow(oldDataRowId);
    FillControls();
    return m_edtShortDosage;
}

void TfrmPrescritionDoseCh::LoadOldRow(int oldDataRowId)
{
    const FacadeSession session = Module().Session();
    m_row = FacadeProxy::Call(session, PrescSVFacade::NewMedication);
    const std::unique_ptr<DataSet> old = FacadeProxy::Call(session, PrescSVFacade::GetMedication, oldDataRowId);
    m_row->Append();
    // kDataRowID and kSignedBy are not in the list, so the new row does not take over the old
    // row's own id or signature.
    for (const QString& field : kCopiedFields)
        m_row->FieldByName(field).SetValue(old->FieldByName(field).Value());
    m_row->Post();
    // Looked up once per load and kept for ShortDosageLeft, which leaves the dosage text alone
    // when there is no form.
    m_drugForm = m_proxy->getDrugFormByDrugFormCode(old->FieldByName(kFormCode).AsString());
}

void TfrmPrescritionDoseCh::FillControls()
{
    m_loading = true;
    const DataSet& row = *m_row;
    m_lblDrug->setText(DrugLabelText(row.FieldByName(kName).AsString(), row.FieldByName(kStrength).AsString(),
                                     row.FieldByName(kStrengthUnit).AsString(), row.FieldByName(kStrengthNum).AsFloat()) +
                       QLatin1Char(' ') + row.FieldByName(kForm).AsString());
    m_edtShortDosage->setText(row.FieldByName(kShortDosage).AsString());
    m_memDosage->setPlainText(row.FieldByName(kDosage).AsString());
    // This can emit toggled, and WhenNecessaryToggled then returns because m_loading is set.
    // Otherwise a stored dosage that already holds the phrase would get it a second time.
    m_chkWhenNecessary->setChecked(row.FieldByName(kWhenNecessary).AsBoolean());
    m_dateFrom->SetDate(DateOf(row.FieldByName(kStartDate)));
    m_dateTo->SetDate(DateOf(row.FieldByName(kEndDate)));
    m_memComment->setPlainText(row.FieldByName(kComment).AsString());
    m_loading = false;
}

void TfrmPrescritionDoseCh::ShortDosageLeft()
{
    if (!m_drugForm || m_drugForm->dosages.isEmpty())
        return;
    m_memDosage->clear();
    // The codes are fetched at the first expansion and reused for the life of the frame.
    if (!m_dosageCodes)
        m_dosageCodes = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetDosageCodes);
    // Only the form's first dosage unit is used. With the units "tablett" and "tabletter", a typed
    // "2x3" can become a text that begins "2 tabletter 3".
    const sil::Dosage& unit = m_drugForm->dosages.first();
    m_memDosage->setPlainText(
        TZVDosCode::CreateFromPatterns(unit.dosageUnit, *m_dosageCodes, m_edtShortDosage->text(), unit.dosageUnitPlural)
            .GetDosageText());
    // The expansion replaced the whole memo, so a ticked box has to add its phrase again. This
    // call also marks the frame modified.
    WhenNecessaryToggled(m_chkWhenNecessary->isChecked());
    m_memDosage->moveCursor(QTextCursor::End);
}

void TfrmPrescritionDoseCh::WhenNecessaryToggled(bool checked)
{
    if (!IsInitialized() || m_loading)
        return;
    QString dosage = m_memDosage->toPlainText();
    if (checked) {
        dosage += kWhenNecessaryText;
    } else {
        // Only the first occurrence is removed, whatever its case. If the user has already edited
        // the phrase away, indexOf gives -1 and the text stays as it is.
        const qsizetype at = dosage.indexOf(kWhenNecessaryText, 0, Qt::CaseInsensitive);
        if (at >= 0)
            dosage.remove(at, kWhenNecessaryText.size());
    }
    m_memDosage->setPlainText(dosage);
    MarkModified();
}

void TfrmPrescritionDoseCh::StoreDoseChange(bool sign)
{
    const auto set = [this](const QString& field, const QVariant& value) { m_row->FieldByName(field).SetValue(value); };
    m_row->Edit();
    // The common fields are filled first, so the control values set below win wherever both write
    // the same field.
    FillNewRowCommon(*m_row, *Party(), sign);
    set(kShortDosage, m_edtShortDosage->text());
    set(kDosage, m_memDosage->toPlainText());
    set(kWhenNecessary, m_chkWhenNecessary->isChecked());
    set(kComment, m_memComment->toPlainText());
    set(kStartDate, DateValue(*m_dateFrom));
    set(kEndDate, DateValue(*m_dateTo));
    // The edit is closed before the row is sent, so the facade gets the posted values.
    m_row->Post();
    FacadeProxy::Call(Module().Session(), PrescSVFacade::SaveDoseChange, *m_row, OldDataRowId());
}

} // namespace qor
