/*
 * Lets the user pick a casebook type and then one of its status check templates. The constructor
 * fills the first box, a choice there loads the second, and a choice in the second stores the
 * template's ID and name. The results live in members and not in the boxes, and the OK button
 * follows them, so each handler ends by refreshing the button.
 */
#include "Status_MiniDiaFrm.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "OccasionTemplateFacade.h"
#include "PartySession.h"
#include "StatusCheckFacade.h"
#include "ZVParty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Fills the box with the rows' names, each with its id, in the order given.
void FillNamed(QComboBox& box, DataSet& rows, const QString& idField, const QString& nameField)
{
    // Adding the first entry to an empty combo box selects it, which would reach the change
    // handlers as if the user had chosen it. Signals stay blocked until the index is back at -1,
    // so a freshly filled box shows no choice.
    const QSignalBlocker quiet(&box);
    box.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        box.addItem(rows.FieldByName(nameField).AsString(), rows.FieldByName(idField).AsInteger());
    box.setCurrentIndex(-1);
}

} // namespace

TfrmStatusCheck_MiniDia::TfrmStatusCheck_MiniDia(TZVParty& party, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmStatusCheck_MiniDia")), m_party(party),
      m_cmbCaseBook(Named(new QComboBox(this), QStringLiteral("cmbCaseBook"))),
      m_cmbTemplate(Named(new QComboBox(this), QStringLiteral("cmbTemplate"))),
      m_btnOk(Named(new QPushButton(tr("&OK"), this), QStringLiteral("btnOk")))
{
    setWindowTitle(tr("Status check"));
    auto* cancel = Named(new QPushButton(tr("&Cancel"), this), QStringLiteral("btnCancel"));
    auto* text = new QLabel(tr("Choose casebook and status check template that you want to create a minimodule for."), this);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(new QLabel(tr("Casebook:"), this));
    layout->addWidget(m_cmbCaseBook);
    layout->addWidget(new QLabel(tr("Template:"), this));
    layout->addWidget(m_cmbTemplate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Choosing a casebook type calls the facade, so its errors are reported here and do not escape
    // into Qt's event handling. The template handler makes no such call.
    connect(m_cmbCaseBook, &QComboBox::currentIndexChanged, this, [this] { ReportingFailures([this] { cmbCaseBookChange(); }); });
    connect(m_cmbTemplate, &QComboBox::currentIndexChanged, this, &TfrmStatusCheck_MiniDia::cmbTemplateChange);
    // Both IDs are still 0, so OK starts disabled.
    UpdateOkState();
    FillCasebooks();
}

void TfrmStatusCheck_MiniDia::FillCasebooks()
{
    // The casebook types depend on both the session's unit and the logged-in user.
    const FacadeSession session = PartySession(&m_party);
    const FacadeDataSet casebooks = FacadeProxy::Call(session, OccasionTemplateFacade::GetUserJournalTypes, session.unitId,
                                                      m_party.FrameData()->LoginUser().ID());
    FillNamed(*m_cmbCaseBook, *casebooks, OccasionTemplateFacade::Fields::kJournalTypeID, OccasionTemplateFacade::Fields::kName);
}

void TfrmStatusCheck_MiniDia::cmbCaseBookChange()
{
    m_journalTypeID = m_cmbCaseBook->currentData().toInt();
    // The old template is dropped here because refilling its box sends no signal, so
    // cmbTemplateChange would not run to replace it.
    m_templateID = 0;
    m_templateName.clear();
    if (m_journalTypeID > 0) {
        const FacadeDataSet templates = FacadeProxy::Call(PartySession(&m_party), StatusCheckFacade::GetTemplates,
                                                          m_journalTypeID);
        FillNamed(*m_cmbTemplate, *templates, StatusCheckFacade::TemplateFields::kTermID,
                  StatusCheckFacade::TemplateFields::kTermName);
    }
    UpdateOkState();
}

void TfrmStatusCheck_MiniDia::cmbTemplateChange()
{
    // Index -1 means that no template is chosen and there is no ID to take over.
    if (m_cmbTemplate->currentIndex() < 0)
        return;
    m_templateID = m_cmbTemplate->currentData().toInt();
    m_templateName = m_cmbTemplate->currentText();
    UpdateOkState();
}

void TfrmStatusCheck_MiniDia::UpdateOkState()
{
    // An ID of 0 stands for nothing chosen yet.
    m_btnOk->setEnabled(m_templateID > 0 && m_journalTypeID > 0);
}

} // namespace qor
