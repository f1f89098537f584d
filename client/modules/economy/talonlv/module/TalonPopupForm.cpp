/*
 * Lets the user continue one of a patient's open talons or start a new one, and choose the contact
 * type and emergency flag for it. LoadOpenTalons fills the list and has to run before the form is
 * shown, because showEvent decides from the row count which buttons and defaults apply. Selecting
 * a row stores its talon ID and start date for the caller. The dialog result tells the choice:
 * mrYes to continue the chosen talon, mrOk for a new one, mrCancel for neither.
 */
#include "TalonPopupForm.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "TalonLvFacade.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

TFormTalonPopup::TFormTalonPopup(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormTalonPopup")),
      m_treeList(Named(new TZVTreeList(this), QStringLiteral("TreeList")))
{
    setWindowTitle(tr("Talon"));
    SetupColumns();
    // Keeps the chosen talon in step with the list whenever the selection changes.
    m_treeList->SetOnSelectRow([this](int index) { SelectRow(index); });

    auto* contactType = Named(new QGroupBox(tr("Contact type"), this), QStringLiteral("RadioGroupContType"));
    auto* contactLayout = new QVBoxLayout(contactType);
    const QString captions[kContactTypeCount] = {tr("In health care institution"), tr("Home call"),
                                                 tr("Home call / done by medical reason")};
    for (int i = 0; i < kContactTypeCount; ++i) {
        m_contactTypes[i] = new QRadioButton(captions[i], contactType);
        contactLayout->addWidget(m_contactTypes[i]);
    }
    // One button is checked from the start, so ContactType has an answer even if the user never
    // touches the group.
    m_contactTypes[ctInstitution]->setChecked(true);
    m_checkEmergency = Named(new QCheckBox(tr("&Emergency"), this), QStringLiteral("CheckEmergenzy"));

    m_buttonNew = Named(new QPushButton(tr("&New"), this), QStringLiteral("ButtonNew"));
    m_buttonContinue = Named(new QPushButton(tr("&Continue"), this), QStringLiteral("ButtonContinue"));
    auto* buttonCancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("ButtonCancel"));
    m_buttonContinue->setDefault(true);
    // Stays disabled until SelectRow runs, since there is no talon to continue before that.
    m_buttonContinue->setEnabled(false);
    connect(m_buttonNew, &QPushButton::clicked, this, &TFormTalonPopup::ButtonNewClick);
    connect(m_buttonContinue, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(buttonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {m_buttonNew, m_buttonContinue, buttonCancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Open talons"), this));
    layout->addWidget(m_treeList, 1);
    layout->addWidget(contactType);
    layout->addWidget(m_checkEmergency);
    layout->addLayout(buttons);
    resize(460, 360);
}

void TFormTalonPopup::SetupColumns()
{
    // The columns must stand in the order of the col constants, because cells are written and read
    // back by those indexes. The first two have no caption and carry the talon ID and the creation
    // date.
    m_treeList->SetColumns({{QString(), 120, false}, {QString(), 0, false}, {tr("Start date"), 94}, {tr("Diagnosis"), 300}});
    m_treeList->GetColumn(colDiagnosis)->SetAutoWidth(true);
}

void TFormTalonPopup::LoadOpenTalons(const FacadeSession& session)
{
    using namespace TalonLvFacade::Fields;
    // Lives until the function returns, so it spans the clearing, the new rows and the final
    // ExpandAll.
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    // m_patientId has to be set before this call, as it selects whose talons are fetched. Since
    // the list was cleared first, a missing recordset leaves it empty instead of showing old rows.
    const FacadeDataSet talons = FacadeProxy::Call(session, TalonLvFacade::GetPatientTalons, session.unitId, m_patientId);
    if (talons) {
        // A talon counts as open while it has no end date.
        talons->SetFilter([](const Record& row) { return row[kEndDate].IsNull(); });
        talons->SetFiltered(true);
        // Puts the highest TalonID at the top, which is the row showEvent selects.
        talons->SetSort(QStringLiteral("TalonID DESC"));
        for (talons->First(); !talons->Eof(); talons->Next()) {
            TZVTreeListRow& row = *m_treeList->AddRow(0, true, QString());
            const Field& start = talons->FieldByName(kStartDate);
            // The start date is written in ISO form, unlike the creation date, because SelectRow
            // later hands this cell's text on as the chosen start date. A null start date gives an
            // empty text.
            const std::pair<int, QString> cells[] = {
                {colTalonID, talons->FieldByName(kTalonID).AsString()},
                {colCreated, DateToShortStr(false, talons->FieldByName(kCreated).AsDateTime())},
                {colStartDate, start.IsNull() ? QString() : start.AsDateTime().date().toString(Qt::ISODate)},
                {colDiagnosis, talons->FieldByName(kDiagnoseCode).AsString()},
            };
            for (const auto& [column, text] : cells)
                row.GetCell(column)->SetText(text);
        }
    }
    m_treeList->ExpandAll();
}

int TFormTalonPopup::ContactType() const
{
    for (int i = 0; i < kContactTypeCount; ++i)
        if (m_contactTypes[i]->isChecked())
            return i;
    // Reached only if no button is checked; the result is then still a usable index.
    return ctInstitution;
}

void TFormTalonPopup::SetContactType(int index)
{
    // An index outside the range, such as -1 or kContactTypeCount, selects the institution entry,
    // so the button array is never read out of bounds.
    m_contactTypes[index >= 0 && index < kContactTypeCount ? index : ctInstitution]->setChecked(true);
}

bool TFormTalonPopup::Emergency() const
{
    return m_checkEmergency->isChecked();
}

void TFormTalonPopup::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    m_treeList->ApplyWorkspaceColors();
    m_treeList->FitColumns();
    // With nothing to continue, New takes over as the default button and the empty list is
    // disabled. The early return also keeps the code below from selecting a row that does not
    // exist.
    if (m_treeList->GetRowCount() == 0) {
        m_buttonContinue->setEnabled(false);
        m_buttonContinue->setDefault(false);
        m_buttonNew->setDefault(true);
        m_treeList->setEnabled(false);
        return;
    }
    m_treeList->setEnabled(true);
    m_treeList->SetSelectedIndex(0);
    // Called directly so that the chosen ID and date are filled in whether or not setting the
    // index reports a selection. As this runs on each show event, the choice goes back to the
    // first row.
    SelectRow(0);
    m_treeList->setFocus();
}

void TFormTalonPopup::SelectRow(int index)
{
    // A negative index means no row and clears the chosen ID and date, so the values of an earlier
    // row do not linger.
    const TZVTreeListRow* row = index >= 0 ? m_treeList->GetRow(index) : nullptr;
    m_chosenTalonId = row ? row->GetCell(colTalonID)->GetText() : QString();
    m_chosenStartDate = row ? row->GetCell(colStartDate)->GetText() : QString();
    m_buttonContinue->setEnabled(true);
}

void TFormTalonPopup::ButtonNewClick()
{
    const int open = m_treeList->GetRowCount();
    // One open talon is accepted without a question; with two the user is asked. Anything other
    // than Yes keeps the form open, and No is the default, so a stray Enter does not create
    // another talon.
    if (open > 1 && Dialogs().ShowMessage({.caption = QString(),
                                           .text = tr("Patient already has %1 open talons. Do you want to continue?").arg(open),
                                           .type = MsgDlgType::mtWarning,
                                           .buttons = mbYes | mbNo,
                                           .defaultButton = mbNo}) != mrYes)
        return;
    done(mrOk);
}

} // namespace qor
