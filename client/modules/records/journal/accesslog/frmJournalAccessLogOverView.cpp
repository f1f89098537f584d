/*
 * Shows one access log at a time in a read-only grid, chosen by the kind of container the party is
 * in. RefreshData is the centre: it empties the grid, shows the panel that fits the container and
 * calls ShowLog, which sets caption and columns, fetches through the function given to SetFetch
 * and lets FillGrid write the rows. Radio buttons, InitializeFrame and data row messages all lead
 * there. SetFetch has to come before InitializeFrame, or the first refresh shows headings only.
 */
#include "frmJournalAccessLogOverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "PreviewColors.h"
#include "ZVCaptionBevel.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVSlidePanel.h"
#include "ZVShadowPanel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kIntervalDays = 60;
constexpr int kHelpContext = 108001;

struct KindChoice {
    TAccessLogKind kind;
    const char* name;
    const char* caption;
};

// The order here is the order of the buttons, and the first entry is the one checked at start.
// UnitPrintouts has no entry, as it is shown only in "My work".
constexpr KindChoice kKindChoices[] = {
    {TAccessLogKind::Access, "rdoAccess", QT_TRANSLATE_NOOP("JournalAccessLog", "Casebook accesses")},
    {TAccessLogKind::Printouts, "rdoPrintouts", QT_TRANSLATE_NOOP("JournalAccessLog", "Printouts")},
    {TAccessLogKind::Exported, "rdoJournalExport", QT_TRANSLATE_NOOP("JournalAccessLog", "Exported casebooks")},
    {TAccessLogKind::Imported, "rdoJournalImport", QT_TRANSLATE_NOOP("JournalAccessLog", "Imported casebooks")},
    {TAccessLogKind::Consent, "rdoDropRedList", QT_TRANSLATE_NOOP("JournalAccessLog", "Consent log")},
    {TAccessLogKind::UnitAccess, "rdoSelectUnits", QT_TRANSLATE_NOOP("JournalAccessLog", "Unit access log")},
};

} // namespace

TfrmJournalAccessLogOverView::TfrmJournalAccessLogOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_grid(Named(new QTableWidget(BackPanel()), QStringLiteral("DBGrid1")))
{
    SetCaption(tr("Logs"));
    SetModuleId(TModuleID::miJournalAccessLog);
    SetCanPrint(false);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);

    auto* close = Named(new QToolButton(ToolBar()), QStringLiteral("btnAvbryt"));
    close->setText(tr("Close"));
    ToolBar()->addWidget(close);
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });

    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(false);
    // Without stretching, the columns keep the widths ShowLog sets from the layout, and the user
    // can still drag them.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_grid);

    auto* slide = new QVBoxLayout(SlidePanel()->Client());
    slide->addWidget(BuildKinds());
    slide->addWidget(BuildInterval());
    slide->addStretch();
}

QWidget* TfrmJournalAccessLogOverView::BuildKinds()
{
    m_kinds = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(m_kinds);
    layout->addWidget(new TZVCaptionBevel(tr("View"), m_kinds));
    for (const KindChoice& button : kKindChoices) {
        auto* radio = Named(new QRadioButton(QCoreApplication::translate("JournalAccessLog", button.caption), m_kinds),
                            QString::fromLatin1(button.name));
        layout->addWidget(radio);
        m_kindButtons.append({button.kind, radio});
        // Uses clicked and not toggled: toggled would also fire for the button losing its check,
        // and for setChecked below, before the interval panel exists. ReportingFailures turns a
        // refused fetch into a message, so no exception leaves the slot.
        connect(radio, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { RefreshData(); }); });
    }
    m_kindButtons.first().second->setChecked(true);
    return m_kinds;
}

// No signal of the two calendars is connected here, so a new date takes effect at the next
// RefreshData.
QWidget* TfrmJournalAccessLogOverView::BuildInterval()
{
    m_interval = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("Panel2"));
    m_from = Named(new TZVDropDownMonthCalendar(m_interval), QStringLiteral("ZVDropDownFrom"));
    m_to = Named(new TZVDropDownMonthCalendar(m_interval), QStringLiteral("ZVDropDownTo"));
    auto* layout = new QGridLayout(m_interval);
    layout->addWidget(new TZVCaptionBevel(tr("Interval"), m_interval), 0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("From:"), m_interval), 1, 0);
    layout->addWidget(m_from, 1, 1);
    layout->addWidget(new QLabel(tr("To:"), m_interval), 2, 0);
    layout->addWidget(m_to, 2, 1);
    return m_interval;
}

// Null for UnitPrintouts, which has no button.
QRadioButton* TfrmJournalAccessLogOverView::KindButton(TAccessLogKind kind) const
{
    for (const auto& [buttonKind, button] : m_kindButtons)
        if (buttonKind == kind)
            return button;
    return nullptr;
}

TAccessLogKind TfrmJournalAccessLogOverView::CheckedKind() const
{
    for (const auto& [kind, button] : m_kindButtons)
        if (button->isChecked())
            return kind;
    return TAccessLogKind::Access;
}

void TfrmJournalAccessLogOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // The dates must be set before RefreshData, which reads them for the unit's printouts. With
    // today 2 March 2026 the interval starts on 1 January 2026.
    m_from->SetDate(Today().addDays(-kIntervalDays));
    m_to->SetDate(Today());
    RefreshData();
    if (m_grid->focusPolicy() != Qt::NoFocus && m_grid->isVisible())
        m_grid->setFocus();
}

// Sender and row id are not looked at: any changed row fetches the whole log again.
void TfrmJournalAccessLogOverView::DoDataRowChanged(TModuleID, int)
{
    RefreshData();
}

void TfrmJournalAccessLogOverView::RefreshData()
{
    // Emptied before the fetch, so a refused one leaves no rows of the former log under the new
    // caption. clear() drops items and headings but keeps the table's size, hence the two counts.
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    // Without a party the container counts as none: both panels are hidden and the grid stays
    // empty.
    const ContainerType container = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    m_kinds->setVisible(container == ContainerType::ctCasebook);
    m_interval->setVisible(container == ContainerType::ctUser);
    if (container == ContainerType::ctCasebook)
        ShowLog(CheckedKind(), {}, {});
    else if (container == ContainerType::ctUser)
        ShowLog(TAccessLogKind::UnitPrintouts, m_from->GetDate(), m_to->GetDate());
}

void TfrmJournalAccessLogOverView::ShowLog(TAccessLogKind kind, const QDate& from, const QDate& to)
{
    const TAccessLogLayout layout = AccessLogLayout(kind);
    // Caption and headings are set before the fetch, so they show the chosen kind also when the
    // fetch throws.
    ShowCaption(layout.caption);
    m_grid->setColumnCount(int(layout.columns.size()));
    for (int column = 0; column < layout.columns.size(); ++column) {
        m_grid->setHorizontalHeaderItem(column, new QTableWidgetItem(layout.columns[column].title));
        m_grid->setColumnWidth(column, layout.columns[column].width);
    }
    if (!m_fetch)
        return;
    const std::unique_ptr<DataSet> log = m_fetch(kind, from, to);
    // Gives for instance "AccessDateTime DESC". The dataset lives until the end of this method;
    // the grid keeps only the texts made from it.
    log->SetSort(layout.sortField + QStringLiteral(" DESC"));
    FillGrid(layout, *log);
}

// Records in the dataset's order; with banded rows the second, fourth ... take the band colour.
void TfrmJournalAccessLogOverView::FillGrid(const TAccessLogLayout& layout, DataSet& log)
{
    const TZVDivWorkSpaceColor& colors = CurrentFramesetColor().GetDivWorkSpaceColor();
    m_grid->setRowCount(log.RecordCount());
    int row = 0;
    for (log.First(); !log.Eof(); log.Next(), ++row) {
        for (int column = 0; column < layout.columns.size(); ++column) {
            const TAccessLogColumn& def = layout.columns[column];
            auto* item = new QTableWidgetItem(AccessLogCellText(def.text, log.FieldByName(def.field).Value()));
            // With word wrap off, a long text is cut at the column's edge; the tooltip shows it
            // whole.
            item->setToolTip(item->text());
            if (colors.GetUseTableColor() && row % 2 == 1)
                item->setBackground(colors.GetTabulatorColor());
            m_grid->setItem(row, column, item);
        }
    }
}

} // namespace qor
