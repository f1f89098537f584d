/*
 * Edits the time series defaults: the templates ticked for each casebook type, and the grid's
 * months back, column mode and printout. ActivatePage loads the values once and fills the casebook
 * list, which in turn fills the template list. FillTemplateList is the centre: it first stores the
 * ticks of the type shown so far and then lists those of the chosen type. Two fields steer this,
 * m_shownJournalTypeId naming the type the visible ticks belong to and m_filling telling the
 * page's own changes from the user's.
 */
#include "TimeSerie_Settings.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "TemplateCheckList.h"
#include "TimeSerieFacade.h"
#include "TimeSerieSettings.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace TimeSerieFacade::Fields;

} // namespace

// The controls start as children of the page and are moved into their group boxes by the two Build
// methods.
TZVTimeSerieSettingsFrame::TZVTimeSerieSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_caseBooks(Named(new QComboBox(this), QStringLiteral("cbxCaseBookNames"))),
      m_templates(Named(new QListWidget(this), QStringLiteral("GroupChkListBox"))),
      m_monthsBack(Named(new QSpinBox(this), QStringLiteral("spStart"))),
      m_colMode(Named(new QComboBox(this), QStringLiteral("cmbColMode"))),
      m_printOut(Named(new QComboBox(this), QStringLiteral("cmbPrintOut")))
{
    SetModuleId(TModuleID::miTimeSerie);
    SetCaption(tr("Timeseries"));
    SetHelpContext(this, kHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildTemplatesGroup());
    layout->addWidget(BuildViewGroups());
    layout->addStretch();

    // The activated signal comes only from a choice by the user; code that sets the index has to
    // call FillTemplateList itself.
    connect(m_caseBooks, &QComboBox::activated, this, [this] { FillTemplateList(); });
    connect(m_templates, &QListWidget::itemChanged, this, [this] {
        // Adding check items can raise itemChanged too, and that must not mark the page as
        // modified.
        if (!m_filling)
            SetModified(true);
    });
    // These signals also follow changes made by code, so they are connected after BuildViewGroups
    // has set the starting values.
    for (QComboBox* combo : {m_colMode, m_printOut})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { SetModified(true); });
    connect(m_monthsBack, &QSpinBox::valueChanged, this, [this] { SetModified(true); });
}

QWidget* TZVTimeSerieSettingsFrame::BuildTemplatesGroup()
{
    auto* group = Named(new QGroupBox(tr("Default Templates"), this), QStringLiteral("GroupBox1"));
    auto* layout = new QVBoxLayout(group);
    auto* caseBooks = new QHBoxLayout;
    caseBooks->addWidget(Named(new QLabel(tr("Casebooks:"), group), QStringLiteral("lblCaseBooks")));
    m_caseBooks->setParent(group);
    caseBooks->addWidget(m_caseBooks, 1);
    layout->addLayout(caseBooks);
    layout->addWidget(Named(new QLabel(tr("Templates:"), group), QStringLiteral("lblTemplates")));
    m_templates->setParent(group);
    layout->addWidget(m_templates);
    return group;
}

QWidget* TZVTimeSerieSettingsFrame::BuildViewGroups()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = Named(new QGroupBox(tr("View"), row), QStringLiteral("GroupBox2"));
    auto* viewLayout = new QHBoxLayout(view);
    m_monthsBack->setParent(view);
    // The spin box clamps to this range: a stored 300 would show as 240.
    m_monthsBack->setRange(0, kMaxMonthsBack);
    m_monthsBack->setValue(12);
    viewLayout->addWidget(m_monthsBack);
    viewLayout->addWidget(Named(new QLabel(tr("months back (0 shows everything)"), view), QStringLiteral("Label4")));
    layout->addWidget(view);
    // The last value is the starting index, so Columns starts at "Date" and PrintOut at
    // "Portrait". SavePage stores the index itself, so reordering the items would change the
    // meaning of settings already stored.
    const std::tuple<QComboBox*, const char*, const char*, QStringList, int> combos[] = {
        {m_colMode, "GroupBox3", QT_TR_NOOP("Columns"), {tr("All"), tr("Date"), tr("Time")}, 1},
        {m_printOut, "GroupBox4", QT_TR_NOOP("PrintOut"), {tr("Portrait"), tr("Landscape")}, 0},
    };
    for (const auto& [combo, name, caption, items, initial] : combos) {
        auto* group = Named(new QGroupBox(tr(caption), row), QString::fromLatin1(name));
        combo->setParent(group);
        combo->addItems(items);
        combo->setCurrentIndex(initial);
        (new QVBoxLayout(group))->addWidget(combo);
        layout->addWidget(group);
    }
    return row;
}

void TZVTimeSerieSettingsFrame::SetPageParams(const QString& params)
{
    bool ok = false;
    const int journalTypeId = params.trimmed().toInt(&ok);
    // " 12 " gives 12, while "abc" gives -1. The ok flag is needed because toInt alone returns 0
    // for text that is no number.
    m_preselectJournalTypeId = ok ? journalTypeId : -1;
}

TZVTimeSerieSettings TZVTimeSerieSettingsFrame::Settings() const
{
    return TZVTimeSerieSettings(TimeSerieSettingsRoot(*SessionFrameData().Settings()));
}

void TZVTimeSerieSettingsFrame::ActivatePage()
{
    // Loading again would overwrite edits that are not saved yet.
    if (IsLoaded())
        return;
    FillCaseBooks();
    const TZVTimeSerieSettings settings = Settings();
    m_monthsBack->setValue(settings.GetGridStartFrom());
    m_colMode->setCurrentIndex(settings.GetDefaColMode());
    m_printOut->setCurrentIndex(settings.GetDefaPrintOut());
    // Called last, after the setters above, whose change signals call SetModified(true).
    TZVSettingsFrame::ActivatePage();
}

void TZVTimeSerieSettingsFrame::FillCaseBooks()
{
    const FacadeSession session = SessionFrameData().Facade();
    const FacadeDataSet caseBooks = FacadeProxy::Call(session, TimeSerieFacade::GetCaseBooks, session.unitId);
    m_caseBooks->clear();
    // The name is what the user sees; the type id travels as item data, which findData and
    // currentData use later.
    for (caseBooks->First(); !caseBooks->Eof(); caseBooks->Next())
        m_caseBooks->addItem(caseBooks->FieldByName(kName).AsString(), caseBooks->FieldByName(kJournalTypeId).AsInteger());
    if (m_caseBooks->count() == 0)
        return;
    const int preselected = m_caseBooks->findData(m_preselectJournalTypeId);
    // An id that is not in the list, such as 9999 or the -1 for none, falls back to the first
    // casebook. Setting the index does not raise activated, hence the direct fill below.
    m_caseBooks->setCurrentIndex(preselected >= 0 ? preselected : 0);
    FillTemplateList();
}

void TZVTimeSerieSettingsFrame::StoreCheckedTemplates()
{
    // An empty list has no ticks to store; this is the case on the first fill.
    if (m_templates->count() == 0 || !IsModified())
        return;
    // Uses the remembered type, since the combo box already stands on the newly chosen one when
    // this runs.
    if (m_shownJournalTypeId >= 0)
        Settings().SetTemplatesPrechoosen(m_shownJournalTypeId, CheckedTemplateIds(*m_templates));
    SetModified(false);
}

void TZVTimeSerieSettingsFrame::FillTemplateList()
{
    // Has to come before the clear, which throws away the ticks.
    StoreCheckedTemplates();
    m_filling = true;
    m_templates->clear();
    const int journalTypeId = m_caseBooks->count() > 0 ? m_caseBooks->currentData().toInt() : -1;
    if (journalTypeId >= 0) {
        const QList<int> stored = Settings().GetTemplatesPrechoosen(journalTypeId);
        // "All Analyses" is no row of the template data; it is put first under its own group id
        // and stored like the others.
        AddTemplateCheckItem(*m_templates, tr("All Analyses"), kAllAnalysesGroupId, stored.contains(kAllAnalysesGroupId));
        const FacadeDataSet templates = FacadeProxy::Call(SessionFrameData().Facade(), TimeSerieFacade::GetTemplates,
                                                          journalTypeId);
        for (templates->First(); !templates->Eof(); templates->Next()) {
            const int groupId = templates->FieldByName(kGroupId).AsInteger();
            AddTemplateCheckItem(*m_templates, templates->FieldByName(kName).AsString(), groupId, stored.contains(groupId));
        }
    }
    m_filling = false;
    // Set only once the list shows this type, so the next store writes the ticks under the right
    // id.
    m_shownJournalTypeId = journalTypeId;
}

void TZVTimeSerieSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    TZVTimeSerieSettings settings = Settings();
    settings.SetGridStartFrom(m_monthsBack->value());
    settings.SetDefaColMode(m_colMode->currentIndex());
    settings.SetDefaPrintOut(m_printOut->currentIndex());
    // Refilling stores the ticks on its way. The page must still be marked as modified here, or
    // StoreCheckedTemplates would skip them.
    FillTemplateList();
}

} // namespace qor
