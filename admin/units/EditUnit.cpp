/*
 * Runs the modal dialog for a unit's properties, codes and logos. The constructor loads the unit
 * and its codes into data sets. Typing and logo changes go straight into the unit record, while
 * codes stay in the grid until OK. Confirm stores the unit first and the codes second, because the
 * codes need the unit's id. The record's state doubles as the sign that something changed, so
 * EditRecord must precede each write to it.
 */
#include "EditUnit.h"

#include "AdminUnitFacade.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "OrganisationFacades.h"
#include "MessageDialogs.h"
#include "UnitLogos.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AdminUnitFacade;
using namespace AdminUnitFacade::Fields;

// The fields set to null on OK when their edit is empty, in this order.
const QStringList kNullWhenEmpty = {kAddress1, kZipCode, kCity, kPhoneNumber, kFaxNumber, kEmail, kHomePage, kEID, kAddress2};

// A state other than Browse counts, so a newly inserted record is being edited as well as a
// changed one.
bool IsEditing(const DataSet& rows)
{
    return rows.State() != DataSetState::Browse;
}

} // namespace

// A new unit starts with id 0 whatever id was passed in. The constructor makes server calls and
// throws when the unit is not found, which EditUnit turns into a message.
TZVEditUnit::TZVEditUnit(const FacadeSession& session, int unitId, bool isNew, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditUnit")), m_session(session),
      m_units(CoAdminUnit::CreateRemote(session.serverName)), m_unitId(isNew ? 0 : unitId), m_isNew(isNew),
      m_pages(new QTabWidget(this)),
      m_codeGrid(new TZVCodeGrid(session, {kAdminUnitClass, GetTermKey, GetTermValues, GetTermValue}, this)),
      m_logoChoice(new QComboBox(this)), m_picture(new QLabel), m_deleteLogo(new QPushButton(tr("Delete"), this))
{
    setWindowTitle(tr("Edit unit"));
    setMinimumWidth(420);
    m_pages->setObjectName(QStringLiteral("PageControl"));

    auto* properties = new QWidget;
    auto* form = new QFormLayout(properties);
    AddEdit(*form, tr("&Name:"), kName, 50);
    AddEdit(*form, tr("Address 1:"), kAddress1, 50);
    AddEdit(*form, tr("Address 2:"), kAddress2, 50);
    QLineEdit* zip = AddEdit(*form, tr("Zipcode:"), kZipCode, 10);
    AddEdit(*form, tr("City:"), kCity, 50);
    AddEdit(*form, tr("&Telephone:"), kPhoneNumber, 100);
    AddEdit(*form, tr("Fax:"), kFaxNumber, 100);
    AddEdit(*form, tr("eMail:"), kEmail, 100);
    AddEdit(*form, tr("Homepage:"), kHomePage, 100);
    AddEdit(*form, tr("EID:"), kEID, 100);
    // By the time editing finishes, textEdited has already put the zip code into the record, which
    // is where LookUpZipCode reads it.
    connect(zip, &QLineEdit::editingFinished, this, &TZVEditUnit::LookUpZipCode);
    m_pages->addTab(properties, tr("Unit properties"));

    m_pages->addTab(m_codeGrid, tr("Unit codes"));

    auto* logos = new QWidget;
    auto* logoLayout = new QVBoxLayout(logos);
    m_logoChoice->setObjectName(QStringLiteral("cbLogo"));
    for (int logo = 1; logo <= kLogoCount; ++logo)
        m_logoChoice->addItem(tr("Logo %1").arg(logo));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("LogoScrollBox"));
    m_picture->setObjectName(QStringLiteral("LogoImage"));
    scroll->setWidget(m_picture);
    auto* logoButtons = new QHBoxLayout;
    auto* add = new QPushButton(tr("Add"), this);
    add->setObjectName(QStringLiteral("btnAddLogo"));
    m_deleteLogo->setObjectName(QStringLiteral("btnDeleteLogo"));
    logoButtons->addWidget(add);
    logoButtons->addWidget(m_deleteLogo);
    logoButtons->addStretch();
    logoLayout->addWidget(m_logoChoice);
    logoLayout->addWidget(scroll, 1);
    logoLayout->addLayout(logoButtons);
    m_pages->addTab(logos, tr("Logos"));
    // Connected after the choices are added, because the first addItem changes the current index
    // and ShowLogo would then read m_unit before it is loaded.
    connect(m_logoChoice, &QComboBox::currentIndexChanged, this, &TZVEditUnit::ShowLogo);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        // Pages count from 0 in the order they were added: properties 0, codes 1, logos 2.
        if (page == 2)
            ShowLogo();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        const QStringList files = Dialogs().ChooseFiles({FileRequest::Kind::Open, QString(), QString(),
                                                         tr("All (*.jpg *.jpeg *.jpe *.bmp);;"
                                                            "JPEG Image File (*.jpg *.jpeg *.jpe);;Bitmaps (*.bmp)"),
                                                         QString()});
        if (files.isEmpty())
            ShowLogo();
        else
            AddLogo(files.first());
    });
    connect(m_deleteLogo, &QPushButton::clicked, this, &TZVEditUnit::DeleteLogo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ReportingFailures([this] { Confirm(); }); });

    m_terms = m_units.Call(m_session.ticket, GetUnitCodeTerms);
    if (m_isNew) {
        m_unit = m_units.Call(m_session.ticket, GetNewUnit);
        // Puts the new record into an editing state at once, so OK on a new unit goes on to save
        // it and does not close as unchanged.
        m_unit->Insert();
        m_codes = m_units.Call(m_session.ticket, GetUnitCodes, 0);
    } else {
        m_unit = m_units.Call(m_session.ticket, GetUnit, m_unitId);
        if (m_unit->IsEmpty())
            throw Exception(tr("Selected unit not found"));
        m_codes = m_units.Call(m_session.ticket, GetUnitCodes, m_unitId);
    }
    // setText does not emit textEdited, so filling the edits leaves the record's state alone.
    for (const auto& [field, edit] : m_edits)
        edit->setText(m_unit->FieldByName(field).AsString());
    // Remembers the loaded zip code, so leaving the edit without changing it starts no lookup and
    // keeps the stored city.
    m_lookedUpZip = m_unit->FieldByName(kZipCode).AsString();
    m_codeGrid->Fill(*m_terms, *m_codes);
    m_pages->setCurrentIndex(0);
}

TZVEditUnit::~TZVEditUnit() = default;

QLineEdit* TZVEditUnit::AddEdit(QFormLayout& layout, const QString& label, const QString& field, int maxLength)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("ed") + field);
    edit->setMaxLength(maxLength);
    layout.addRow(label, edit);
    if (auto* caption = qobject_cast<QLabel*>(layout.labelForField(edit)))
        caption->setBuddy(edit);
    // Each keystroke writes the whole text into the record field; the first one moves a loaded
    // record out of Browse.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { SetField(field, text); });
    m_edits.append({field, edit});
    return edit;
}

// Throws for a field that AddEdit was not called for, so a name in kNullWhenEmpty needs an edit of
// its own.
QLineEdit& TZVEditUnit::Edit(const QString& field) const
{
    for (const auto& [name, edit] : m_edits)
        if (name == field)
            return *edit;
    throw Exception(QStringLiteral("No edit for the field %1").arg(field));
}

// Calls Edit only from Browse, which leaves a record already in insert or edit state as it is.
void TZVEditUnit::EditRecord()
{
    if (!IsEditing(*m_unit))
        m_unit->Edit();
}

void TZVEditUnit::SetField(const QString& field, const QString& text)
{
    EditRecord();
    m_unit->FieldByName(field).SetAsString(text);
}

QString TZVEditUnit::LogoField() const
{
    // The choice counts from 0 and the logo fields from 1, so the entry "Logo 1" at index 0 gives
    // the field of logo 1.
    return AdminUnitFacade::LogoField(m_logoChoice->currentIndex() + 1);
}

void TZVEditUnit::ShowLogo()
{
    // setWidget placed the label inside the scroll area's viewport, so the scroll area is the
    // label's grandparent.
    if (auto* scroll = qobject_cast<QScrollArea*>(m_picture->parentWidget()->parentWidget())) {
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
    }
    m_picture->clear();
    const QByteArray bytes = m_unit->FieldByName(LogoField()).AsBytes();
    m_deleteLogo->setEnabled(!bytes.isEmpty());
    // Empty or undecodable bytes give a null image, which leaves an empty label of size 0 by 0.
    // The delete button depends on the bytes alone, so it stays enabled for bytes that cannot be
    // shown.
    const QImage logo = QImage::fromData(bytes);
    m_picture->setPixmap(QPixmap::fromImage(logo));
    // The scroll area does not resize its widget by default, so the label has to take the
    // picture's size itself for the scroll bars to fit.
    m_picture->resize(logo.size());
}

void TZVEditUnit::AddLogo(const QString& fileName)
{
    // The file is encoded before the record is touched, so a picture that fails leaves both the
    // current logo and the record's state unchanged.
    const TEncodedPicture picture = EncodePicture(fileName);
    if (!picture.Ok()) {
        ShowMessageDlg(tr("Unknown image format. Error finding image encoder.") + u'[' + picture.status + u']',
                       MsgDlgType::mtError, mbOK);
        return;
    }
    EditRecord();
    m_unit->FieldByName(LogoField()).SetAsBytes(picture.bytes);
    ShowLogo();
}

void TZVEditUnit::DeleteLogo()
{
    EditRecord();
    // Sets the field to null in the record only; the server gets it with SaveUnit on OK.
    m_unit->FieldByName(LogoField()).Clear();
    ShowLogo();
}

void TZVEditUnit::LookUpZipCode()
{
    const QString zip = m_unit->FieldByName(kZipCode).AsString();
    if (zip == m_lookedUpZip)
        return;
    // Set before the call, so a zip code that fails or finds nothing is not looked up again until
    // it changes.
    m_lookedUpZip = zip;
    const FacadeDataSet cities = m_units.Call(m_session.ticket, GetZipCode, zip);
    // Only a single match fills in the city. With no match or, say, two cities for one zip code,
    // the typed city stays.
    if (cities->RecordCount() != 1)
        return;
    const QString city = cities->FieldByName(kCity).AsString();
    // The record and the edit are both set, because setText does not emit textEdited and so would
    // not reach the record.
    SetField(kCity, city);
    Edit(kCity).setText(city);
}

void TZVEditUnit::Confirm()
{
    // Comes first, because a code still in an open cell editor would otherwise be missed by
    // Changed and Collect.
    m_codeGrid->CloseOpenEditor();
    if (Edit(kName).text().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // With nothing changed, OK closes the dialog as a cancel, so EditUnit returns false and
    // nothing is sent.
    if (!IsEditing(*m_unit) && !m_codeGrid->Changed()) {
        reject();
        return;
    }
    try {
        // When only codes changed, the record is still in Browse and has to be opened before the
        // fields are cleared and posted.
        EditRecord();
        for (const QString& field : kNullWhenEmpty)
            if (Edit(field).text().isEmpty())
                m_unit->FieldByName(field).Clear();
        m_unit->Post();
        const int savedId = m_units.Call(m_session.ticket, SaveUnit, *m_unit);
        // With a saved id of 57, m_unitId and the record's UnitID both become 57. If storing the
        // codes then fails, the next OK finds m_unitId other than 0, skips this block and sends
        // the record with id 57.
        if (m_isNew && m_unitId == 0) {
            // A second OK after a failure below stores this unit again, not another one.
            m_unitId = savedId;
            m_unit->Edit();
            m_unit->FieldByName(kUnitID).SetAsInteger(savedId);
            m_unit->Post();
        }
        // Uses m_unitId after the save, so a new unit's codes carry the id the server returned and
        // not 0.
        m_codeGrid->Collect(*m_codes, kUnitID, m_unitId);
        m_units.Call(m_session.ticket, SaveUnitCodes, *m_codes);
        // Reached only when SaveUnitCodes did not throw, so a failed call leaves the code rows'
        // changes unaccepted.
        m_codes->AcceptChanges();
        accept();
    } catch (const EOleException& error) {
        // Post ended the editing state. Without opening the record again, the next OK could take
        // it for unchanged and close without saving.
        EditRecord();
        // Other server errors go on to the ReportingFailures wrapper around the OK handler. An
        // invalid EID is reported here, and the dialog stays open with the cursor in that edit.
        if (FacadeErrorNumber(error.ErrorCode()) != kInvalidEidCode)
            throw;
        ShowMessageDlg(tr("Invalid EID."), MsgDlgType::mtInformation, mbOK);
        Edit(kEID).setFocus();
    }
}

// Returns true only after an accepted save, and writes unitId only for a new unit. Cancel, OK
// without changes and a failure to load all give false and leave unitId as it was.
bool EditUnit(int& unitId, const QString& ticket, const QString& serverName, bool isNew)
{
    try {
        TZVEditUnit dialog({serverName, ticket}, unitId, isNew);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (isNew)
            unitId = dialog.UnitID();
        return true;
    } catch (const Exception& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
        return false;
    }
}

} // namespace qor
