/*
 * Builds the settings page, fills it on first activation and writes its values to the session's
 * settings. FillCaseBooks loads the casebook types and CaseBookChanged lists the templates of the
 * chosen one, ticking those found in the settings. The month count goes through the bound-settings
 * calls, while the ticks are kept in the list items until StoreCheckedTemplates collects them.
 * m_filling tells the signal handlers that the code, not the user, is changing a widget.
 */
#include "Status_Settings.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "RegItem.h"
#include "StatusCheckFacade.h"
#include "StatusFrames.h"
#include "StatusSettings.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace StatusCheckFacade;

TZVStatusSettings Settings()
{
    return TZVStatusSettings(StatusSettingsRoot(*SessionFrameData().Settings()));
}

// The parent must already have a layout, which is why each group box gets its QVBoxLayout before
// the first call.
QWidget* Labelled(QWidget* parent, const QString& label, QWidget* control)
{
    parent->layout()->addWidget(NewFieldLabel(label, *control));
    parent->layout()->addWidget(control);
    return control;
}

} // namespace

TZVStatusSettingsFrame::TZVStatusSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_cbxCaseBookNames(new QComboBox(this)), m_groupChkListBox(new QListWidget(this)),
      m_spStart(new QSpinBox(this))
{
    SetCaption(tr("Status Check"));
    SetModuleId(TModuleID::miStatus);
    SetHelpContext(this, kHelpContext);
    m_cbxCaseBookNames->setObjectName(QStringLiteral("cbxCaseBookNames"));
    m_groupChkListBox->setObjectName(QStringLiteral("GroupChkListBox"));
    m_spStart->setObjectName(QStringLiteral("spStart"));
    m_spStart->setRange(0, TZVStatusSettings::kMaxGridStartFrom);
    auto* templates = new QGroupBox(tr("Default templates"), this);
    new QVBoxLayout(templates);
    Labelled(templates, tr("Casebooks:"), m_cbxCaseBookNames);
    Labelled(templates, tr("Template:"), m_groupChkListBox);
    auto* show = new QGroupBox(tr("Show"), this);
    new QVBoxLayout(show);
    Labelled(show, tr("# months back (0 shows everything):"), m_spStart);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(templates);
    layout->addWidget(show);
    layout->addStretch();
    // Ties the spin box to its stored value: the first lambda loads it, the second writes it back.
    // A new month count therefore stays in the spin box until SavePage, unlike the ticks, which a
    // switch of casebook type already stores.
    BindSetting([this] { m_spStart->setValue(Settings().GetGridStartFrom()); },
                [this] { Settings().SetGridStartFrom(m_spStart->value()); })
        .ChangedBy(m_spStart, &QSpinBox::valueChanged);
    connect(m_cbxCaseBookNames, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            CaseBookChanged();
    });
    // Setting an item's data, flags or check state emits itemChanged too, so without the guard
    // listing the templates would mark the page as modified.
    connect(m_groupChkListBox, &QListWidget::itemChanged, this, [this] {
        if (m_filling)
            return;
        m_templatesChanged = true;
        SetModified(true);
    });
}

void TZVStatusSettingsFrame::ActivatePage()
{
    if (!m_filled) {
        // A second activation must not append the casebook types again or overwrite unsaved input.
        m_filled = true;
        TZVModuleParamCommand params(Params());
        if (const QString text = params.GetParamsText().trimmed(); !text.isEmpty())
            m_initialJournalTypeID = text.toInt();
        FillCaseBooks();
        LoadBoundSettings();
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVStatusSettingsFrame::FillCaseBooks()
{
    const FacadeDataSet types = FacadeProxy::Call(SessionFrameData().Facade(), GetStatusJournalTypes,
                                                  SessionFrameData().UnitID());
    // Adding the first item to an empty combo box already selects it and emits
    // currentIndexChanged, so the handler is muted until the right entry is chosen.
    m_filling = true;
    for (types->First(); !types->Eof(); types->Next())
        m_cbxCaseBookNames->addItem(types->FieldByName(JournalTypeFields::kName).AsString(),
                                    types->FieldByName(JournalTypeFields::kJournalTypeID).AsInteger());
    const int initial = m_cbxCaseBookNames->findData(m_initialJournalTypeID);
    m_cbxCaseBookNames->setCurrentIndex(initial >= 0 ? initial : (m_cbxCaseBookNames->count() > 0 ? 0 : -1));
    m_filling = false;
    // Called directly because the selection was made with the handler muted. With no casebook
    // types the index is -1 and the template list stays empty.
    if (m_cbxCaseBookNames->currentIndex() >= 0)
        CaseBookChanged();
}

void TZVStatusSettingsFrame::StoreCheckedTemplates()
{
    // Without a change nothing is written, so a type that was merely looked at gets no entry of
    // its own. A negative ID means no type is shown.
    if (!m_templatesChanged || m_shownJournalTypeID < 0)
        return;
    QList<int> checked;
    for (int row = 0; row < m_groupChkListBox->count(); ++row)
        if (m_groupChkListBox->item(row)->checkState() == Qt::Checked)
            checked << m_groupChkListBox->item(row)->data(Qt::UserRole).toInt();
    // Files the ticks under the type they were listed for; the combo box may already stand on the
    // next one.
    Settings().SetTemplatesPrechoosen(m_shownJournalTypeID, checked);
    m_templatesChanged = false;
}

void TZVStatusSettingsFrame::CaseBookChanged()
{
    // Must come before clear(), since unsaved ticks exist nowhere but in the list items.
    StoreCheckedTemplates();
    m_filling = true;
    m_groupChkListBox->clear();
    const QVariant journalType = m_cbxCaseBookNames->currentData();
    m_shownJournalTypeID = journalType.isValid() ? journalType.toInt() : -1;
    if (m_shownJournalTypeID >= 0) {
        const QList<int> chosen = Settings().GetTemplatesPrechoosen(m_shownJournalTypeID);
        const FacadeDataSet templates = FacadeProxy::Call(SessionFrameData().Facade(), GetTemplates, m_shownJournalTypeID);
        templates->SetSort(QStringLiteral("TermName ASC"));
        QList<int> listed;
        for (templates->First(); !templates->Eof(); templates->Next()) {
            const int id = templates->FieldByName(TemplateFields::kTermID).AsInteger();
            // A template returned more than once is listed once, at its first place in name order.
            if (listed.contains(id))
                continue;
            listed << id;
            auto* item = new QListWidgetItem(templates->FieldByName(TemplateFields::kTermName).AsString(), m_groupChkListBox);
            item->setData(Qt::UserRole, id);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(chosen.contains(id) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_filling = false;
}

void TZVStatusSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    SaveBoundSettings();
    // Stores the ticks of the shown type and lists its templates again from the settings; the
    // combo box itself does not move.
    CaseBookChanged();
    SetModified(false);
}

bool RegisterStatusSettingsFrames()
{
    StatusFrameMakers::SetClass<TZVStatusSettingsFrame>(TStatusFrame::Settings);
    return true;
}

} // namespace qor
