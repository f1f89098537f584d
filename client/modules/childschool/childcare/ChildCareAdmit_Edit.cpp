/*
 * Builds and runs the form for an admission to child health care. A row goes into the controls
 * through LoadControls(), FillEntryList() then picks the school that was remembered there, and
 * Save() writes the controls back and hands the row to the facade. The discharge box governs the
 * end date and the school: while it is unchecked both are disabled, and both are saved as null.
 * Code that changes the controls itself does so in a busy scope, which keeps the change handlers
 * from taking it for the user's input.
 */
#include "ChildCareAdmit_Edit.h"

#include "ChildCareFacade.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

// These are the positions of the buttons in m_buttons and must match the order of the texts in the
// constructor.
constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kUnknown = 2;

TfrmChildCareEditBase::TEditTexts AdmissionTexts()
{
    return {QObject::tr("New child health care"),
            QObject::tr("Edit child health care"),
            TfrmChildCareAdmitEdit::kHelpContext,
            QStringLiteral("Button1"),
            QStringLiteral("Button2"),
            QStringLiteral("cboSchool"),
            QObject::tr("Do you want to inactivate the selected school?")};
}

// The fields stand in the order of TFact, as do the captions in the form's constructor; a new fact
// needs its place in all three. The index is not checked, so it has to be below kFactCount.
const QString& FactField(int fact)
{
    static const QString fields[] = {kNeonatalPerionUA, kNeonatalWard, kOAERightEarUA, kOAELeftEarUA};
    return fields[fact];
}

} // namespace

TThreeStateGroup::TThreeStateGroup(QWidget* owner, const QString& name, const QString& caption)
    : m_box(Named(new QGroupBox(caption, owner), name))
{
    auto* line = new QHBoxLayout(m_box);
    const QString texts[] = {QObject::tr("Yes"), QObject::tr("No"), QObject::tr("Unknown")};
    for (int index = 0; index < 3; ++index) {
        m_buttons[index] = new QRadioButton(texts[index], m_box);
        line->addWidget(m_buttons[index]);
    }
    // The buttons share one parent and so exclude each other. Checking one here means that the
    // group starts with a choice, and that choice reads as null.
    m_buttons[kUnknown]->setChecked(true);
}

QVariant TThreeStateGroup::Value() const
{
    if (m_buttons[kYes]->isChecked())
        return true;
    if (m_buttons[kNo]->isChecked())
        return false;
    return {};
}

void TThreeStateGroup::SetValue(const QVariant& value)
{
    // Null selects button 2, true button 0 and false button 1. Checking one unchecks the others,
    // so nothing has to be cleared first.
    m_buttons[value.isNull() ? kUnknown : (value.toBool() ? kYes : kNo)]->setChecked(true);
}

TfrmChildCareAdmitEdit::TfrmChildCareAdmitEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmChildCareEditBase(TChildCareKind::ckAdmission, AdmissionTexts(), owner, bus)
{
    AddFormRow(tr("Registered:"), &FromDate());
    m_chkDischarge = Named(new QCheckBox(tr("Discharged"), this), QStringLiteral("chkDischarge"));
    AddFormRow(QString(), m_chkDischarge);
    AddFormRow(QString(), &ToDate());
    AddEntryRow(tr("To school:"));
    m_ddcalPKU = Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ddcalPKU"));
    m_ddcalPKU->SetAllowEmpty(true);
    AddFormRow(tr("PKU date:"), m_ddcalPKU);
    m_txtChildOrder = Named(new QLineEdit(this), QStringLiteral("txtChildOrder"));
    // With two characters at most, the number cannot overflow in toInt().
    m_txtChildOrder->setMaxLength(2);
    AddFormRow(tr("Child in order:"), m_txtChildOrder);
    const std::pair<const char*, QString> facts[] = {
        {"rdgNeonatalPeriod", tr("Neonatalperiod u.a")},
        {"rdgNeonatalWard", tr("Neonatal ward")},
        {"rdgOAERight", tr("OAE-test right ear u:a")},
        {"rdgOAELeft", tr("OAE-test left ear u:a")},
    };
    for (int fact = 0; fact < kFactCount; ++fact) {
        m_facts[fact] = std::make_unique<TThreeStateGroup>(this, QLatin1String(facts[fact].first), facts[fact].second);
        AddFormRow(QString(), &m_facts[fact]->Box());
        // A new choice toggles two buttons, the old one off and the new one on, so ChangedData()
        // runs twice for it.
        for (int index = 0; index < 3; ++index)
            connect(&m_facts[fact]->Button(index), &QRadioButton::toggled, this, [this] { ChangedData(); });
    }
    auto* child = Named(new QGroupBox(tr("Child"), this), QStringLiteral("grpChild"));
    m_chkAdopted = Named(new QCheckBox(tr("Adopted"), child), QStringLiteral("chkAdopted"));
    m_chkFoster = Named(new QCheckBox(tr("Fosterchild"), child), QStringLiteral("chkFoster"));
    auto* childLine = new QHBoxLayout(child);
    childLine->addWidget(m_chkAdopted);
    childLine->addWidget(m_chkFoster);
    AddFormRow(QString(), child);
    AddCommentRow(tr("Comment:"));

    // Uses clicked and not toggled, because setChecked() in LoadControls() does not emit clicked.
    // Loading a discharged admission therefore does not put today's date over the stored one.
    connect(m_chkDischarge, &QCheckBox::clicked, this, &TfrmChildCareAdmitEdit::DischargeClicked);
    connect(&EntryList(), &QComboBox::currentIndexChanged, this, [this] {
        // Index 0 is the blank entry and -1 means no choice; both are passed on as 0, meaning no
        // school.
        if (IsIdle() && Initialized())
            EntryChosen(EntryList().currentIndex() > 0 ? ChosenEntryID() : 0);
    });
    connect(m_ddcalPKU, &TZVDropDownMonthCalendar::OnChange, this, [this] { ChangedData(); });
    connect(m_txtChildOrder, &QLineEdit::textChanged, this, [this] { ChangedData(); });
    connect(m_txtChildOrder, &QLineEdit::editingFinished, this, &TfrmChildCareAdmitEdit::ChildOrderLeft);
    for (QCheckBox* box : {m_chkAdopted, m_chkFoster})
        connect(box, &QCheckBox::toggled, this, [this] { ChangedData(); });
}

TfrmChildCareAdmitEdit::~TfrmChildCareAdmitEdit() = default;

void TfrmChildCareAdmitEdit::NewRecord()
{
    ReplaceRowData(FacadeProxy::Call(Module().Session(), facade::NewAdmission));
}

void TfrmChildCareAdmitEdit::LoadControls(const DataSet& row)
{
    const Field& school = row.FieldByName(kSchoolAddressID);
    // The school is only remembered here. FillEntryList() reads it through EntryID(), so it has to
    // run after this.
    SetEntryID(school.AsInteger());
    for (int fact = 0; fact < kFactCount; ++fact)
        m_facts[fact]->SetValue(row.FieldByName(FactField(fact)).Value());
    m_chkAdopted->setChecked(row.FieldByName(kAdoptedChild).AsBoolean());
    m_chkFoster->setChecked(row.FieldByName(kFosterChild).AsBoolean());
    const Field& order = row.FieldByName(kChildInOrder);
    // An unknown place among the siblings stays an empty field instead of turning into 0.
    m_txtChildOrder->setText(order.IsNull() ? QString() : QString::number(order.AsInteger()));
    const Field& pku = row.FieldByName(kPKUDate);
    m_ddcalPKU->SetDate(pku.IsNull() ? QDate() : pku.AsDateTime().date());
    // The box mirrors the end date: a stored date means discharged. AfterInitialize() relies on
    // this state.
    m_chkDischarge->setChecked(!row.FieldByName(kEndDate).IsNull());
}

void TfrmChildCareAdmitEdit::FillEntryList()
{
    // Clearing and filling moves the current index; the busy scope keeps that from reaching
    // EntryChosen().
    const TZVFrameBusyScope busy(*this);
    QComboBox& list = EntryList();
    list.clear();
    const std::unique_ptr<DataSet> schools = Register();
    schools->SetSort(QStringLiteral("Name ASC"));
    // The blank entry must stay first, as an index above 0 is read as a chosen school throughout
    // this form.
    list.addItem(QString(), 0);
    for (schools->First(); !schools->Eof(); schools->Next())
        if (schools->FieldByName(kSchoolActive).AsBoolean())
            list.addItem(schools->FieldByName(kName).AsString(), schools->FieldByName(kAddressId).AsInteger());
    list.setCurrentIndex(-1);
    if (EntryID() <= 0)
        return;
    // Gives -1 if the school is not listed, as with one that is no longer active. It is then
    // fetched by its ID and appended, so an older admission still shows its school.
    if (list.findData(EntryID()) <= 0) {
        const std::unique_ptr<DataSet> school = FacadeProxy::Call(Module().Session(), facade::GetSchool, EntryID());
        school->First();
        if (!school->IsEmpty())
            list.addItem(school->FieldByName(kName).AsString(), EntryID());
    }
    ChooseEntry(EntryID());
    ShowAddress();
}

void TfrmChildCareAdmitEdit::AfterInitialize()
{
    // An admission without an end date opens with the discharge controls locked; one with an end
    // date keeps them as they are.
    if (!m_chkDischarge->isChecked())
        DisableDischarge();
}

void TfrmChildCareAdmitEdit::DisableDischarge()
{
    const TZVFrameBusyScope busy(*this);
    ToDate().Clear();
    for (QWidget* control : std::initializer_list<QWidget*>{&ToDate(), &EntryList(), &NewButton(), &RemoveButton()})
        control->setEnabled(false);
    EntryList().setCurrentIndex(0);
}

void TfrmChildCareAdmitEdit::DischargeClicked()
{
    // Ignores clicks while the form is being filled or is not initialized yet.
    if (!IsIdle() || !Initialized())
        return;
    const bool discharged = m_chkDischarge->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{&ToDate(), &EntryList(), &NewButton(), &RemoveButton()})
        control->setEnabled(discharged);
    if (discharged) {
        // Checking the box suggests today, which the user can change; unchecking drops both the
        // date and the school.
        ToDate().SetDate(Today());
    } else {
        ToDate().Clear();
        // There is no busy scope here, unlike in DisableDischarge(), so going from a school to the
        // blank entry also reaches the list's change handler.
        EntryList().setCurrentIndex(0);
    }
    UpdateButtons();
}

void TfrmChildCareAdmitEdit::ChildOrderLeft()
{
    bool number = false;
    m_txtChildOrder->text().trimmed().toInt(&number);
    // On leaving the field, "x" is cleared while " 3 " and an empty field stay as they are.
    if (!m_txtChildOrder->text().trimmed().isEmpty() && !number)
        m_txtChildOrder->clear();
}

bool TfrmChildCareAdmitEdit::Save()
{
    TZVToolFrame::Save();
    DataSet& row = EditedRow();
    row.FieldByName(kPatientID).SetAsInteger(PartyPatientID());
    row.FieldByName(kStartDate).SetAsDateTime(FromDate().GetDate().startOfDay());
    // An end date is stored only if the box is checked and a date is set; otherwise the field
    // becomes null, which loads as not discharged.
    const bool discharged = m_chkDischarge->isChecked() && !ToDate().IsDateEmpty();
    row.FieldByName(kEndDate).SetValue(discharged ? QVariant(ToDate().GetDate().startOfDay()) : QVariant());
    const int school = EntryList().currentIndex() > 0 ? ChosenEntryID() : 0;
    row.FieldByName(kSchoolAddressID).SetValue(m_chkDischarge->isChecked() && school > 0 ? QVariant(school) : QVariant());
    row.FieldByName(kAdmitComment).SetAsString(Comment().toPlainText());
    for (int fact = 0; fact < kFactCount; ++fact)
        row.FieldByName(FactField(fact)).SetValue(m_facts[fact]->Value());
    row.FieldByName(kAdoptedChild).SetAsBoolean(m_chkAdopted->isChecked());
    row.FieldByName(kFosterChild).SetAsBoolean(m_chkFoster->isChecked());
    const QString order = m_txtChildOrder->text().trimmed();
    // An empty field is saved as null, matching what LoadControls() shows for it, and "2" as the
    // number 2.
    row.FieldByName(kChildInOrder).SetValue(order.isEmpty() ? QVariant() : QVariant(order.toInt()));
    row.FieldByName(kPKUDate).SetValue(m_ddcalPKU->IsDateEmpty() ? QVariant() : QVariant(m_ddcalPKU->GetDate().startOfDay()));
    // Post() completes the changes to the row before it is handed to the facade.
    row.Post();
    FacadeProxy::Call(Module().Session(), facade::SaveAdmission, row);
    // Both steps come after the call, so if saving throws, nothing is announced and the form still
    // counts as modified.
    AnnounceSaved();
    ClearModified();
    return true;
}

} // namespace qor
