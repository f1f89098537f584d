/*
 * Builds the designer window around one DesignerDocument, which holds the edited layout, the
 * selection and the undo stack. Actions, the property table and the XML tab change the document;
 * its layoutChanged and selectionChanged signals then refresh the properties, the XML text and the
 * palette's enabled state. Grid and zoom belong to the page instead and are kept as settings
 * between sessions. The constructor creates the controls, connects them and then restores the
 * settings, an order the later steps rely on. DesignLayout runs the window and copies the result
 * out on acceptance.
 */
#include "ReportDesignerWindow.h"

#include "DesignerDocument.h"
#include "DesignerPage.h"
#include "DesignerPropertyTable.h"
#include "DesignerSettings.h"
#include "DesignerTree.h"
#include "DesignerXmlTab.h"
#include "DialogService.h"
#include "Error.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qor {

namespace {

// Largest grid size the spin box takes. A stored size beyond it is clamped by the box, so 100
// becomes 64.
constexpr int kMaxGrid = 64;

// Raises the first letter and keeps the rest, so "detail" becomes "Detail". The word must not be
// empty, as its first character is accessed directly.
QString PaletteText(const QString& word)
{
    QString text = word;
    text[0] = text[0].toUpper();
    return text;
}

QAction* NewSeparator(QObject* parent)
{
    auto* separator = new QAction(parent);
    separator->setSeparator(true);
    return separator;
}

} // namespace

// The document comes first among the members because the page is constructed with a reference to
// it. Widgets created without a parent here get one when they are put into a splitter, tab, scroll
// area or layout.
ReportDesignerWindow::ReportDesignerWindow(const Layout& layout, const std::vector<DesignerPipeline>& pipelines,
                                           const QString& caption, QWidget* parent, DesignerPalette palette)
    : TZVStoredPosForm(parent, QStringLiteral("ReportDesigner")), m_document(new DesignerDocument(layout, this)),
      m_page(new DesignerPage(*m_document)), m_properties(new DesignerPropertyTable), m_xml(new DesignerXmlTab),
      m_tabs(new QTabWidget), m_mainSplitter(new QSplitter(Qt::Horizontal)), m_sideSplitter(new QSplitter(Qt::Vertical)),
      m_gridSize(new QSpinBox), m_snap(new QCheckBox(tr("Snap to grid"))), m_showGrid(new QCheckBox(tr("Show grid"))),
      m_zoom(new QComboBox)
{
    setWindowTitle(caption);
    setWindowState(Qt::WindowMaximized);
    setModal(true);

    m_sideSplitter->setObjectName(QStringLiteral("splSide"));
    m_sideSplitter->addWidget(new DesignerTree(*m_document));
    m_sideSplitter->addWidget(new DesignerFieldList(pipelines));

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("sbDesign"));
    scroll->setWidget(m_page);
    m_tabs->setObjectName(QStringLiteral("tabsDesigner"));
    m_tabs->addTab(scroll, tr("Design"));
    m_tabs->addTab(m_xml, tr("XML"));

    m_mainSplitter->setObjectName(QStringLiteral("splMain"));
    m_mainSplitter->addWidget(m_sideSplitter);
    m_mainSplitter->addWidget(m_tabs);
    m_mainSplitter->addWidget(m_properties);
    // Only the tabs in the middle have a stretch factor, so they take the extra width when the
    // window grows.
    m_mainSplitter->setStretchFactor(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("btnBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* main = new QVBoxLayout(this);
    // Names the grid and zoom controls, sets their ranges and connects them, and so has to precede
    // RestoreSettings.
    main->addWidget(NewToolBars(palette));
    main->addWidget(m_mainSplitter, 1);
    main->addWidget(buttons);

    connect(m_document, &DesignerDocument::selectionChanged, this, &ReportDesignerWindow::ShowSelectionProperties);
    connect(m_document, &DesignerDocument::layoutChanged, this, &ReportDesignerWindow::ShowSelectionProperties);
    // Keeps the XML text in step with changes made on the page, in the tree or by undo. A layout
    // applied from the XML tab also comes back this way, as text freshly written from the
    // document.
    connect(m_document, &DesignerDocument::layoutChanged, this, [this] { m_xml->ShowLayout(m_document->GetLayout()); });
    connect(m_properties, &DesignerPropertyTable::propertyEdited, this, &ReportDesignerWindow::EditProperty);
    connect(m_xml, &DesignerXmlTab::layoutEdited, m_document,
            [this](const Layout& layout) { m_document->ReplaceLayout(layout); });

    // Runs once the spin box has its range and the zoom box listens to the page, so the restored
    // values are clamped and shown.
    RestoreSettings();
    // The connections above report later changes only, so the XML text and the properties get
    // their first contents by hand.
    m_xml->ShowLayout(m_document->GetLayout());
    ShowSelectionProperties();
    AfterConstruction();
}

ReportDesignerWindow::~ReportDesignerWindow() = default;

// The reference points into the document and ends with the window; a caller that needs the layout
// longer copies it, as DesignLayout does.
const Layout& ReportDesignerWindow::EditedLayout() const
{
    return m_document->GetLayout();
}

QWidget* ReportDesignerWindow::NewToolBars(DesignerPalette kinds)
{
    auto* tools = new QToolBar;
    tools->setObjectName(QStringLiteral("tbDesigner"));
    // The undo stack enables and disables these two actions itself and adds the step's text to the
    // caption, so no code here has to follow its state.
    QAction* undo = m_document->UndoStack().createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_document->UndoStack().createRedoAction(this, tr("Redo"));
    redo->setObjectName(QStringLiteral("actRedo"));
    redo->setShortcut(QKeySequence::Redo);
    QAction* remove = new QAction(tr("Delete"), this);
    remove->setObjectName(QStringLiteral("actDelete"));
    connect(remove, &QAction::triggered, this, [this] {
        // The action stays enabled without a selection, hence the test.
        if (!m_document->Selection().IsNone())
            m_document->RemoveItem(m_document->Selection());
    });
    tools->addActions({undo, redo, remove});
    tools->addSeparator();
    tools->addWidget(NewGridControls());
    tools->addSeparator();
    tools->addWidget(NewZoomBox());

    auto* palette = new QToolBar;
    palette->setObjectName(QStringLiteral("tbPalette"));
    AddPaletteActions(palette, kinds);

    auto* bars = new QWidget;
    auto* layout = new QVBoxLayout(bars);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(palette);
    return bars;
}

QWidget* ReportDesignerWindow::NewGridControls()
{
    m_gridSize->setObjectName(QStringLiteral("spnGridSize"));
    // Set before the connections and before any value, so a stored size outside 2 to 64 never
    // reaches the page.
    m_gridSize->setRange(2, kMaxGrid);
    m_snap->setObjectName(QStringLiteral("chkSnapToGrid"));
    m_showGrid->setObjectName(QStringLiteral("chkShowGrid"));
    // The three controls share one slot, which sends all of their values to the page together.
    connect(m_gridSize, &QSpinBox::valueChanged, this, &ReportDesignerWindow::ApplyGrid);
    connect(m_snap, &QCheckBox::toggled, this, &ReportDesignerWindow::ApplyGrid);
    connect(m_showGrid, &QCheckBox::toggled, this, &ReportDesignerWindow::ApplyGrid);
    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Grid")));
    layout->addWidget(m_gridSize);
    layout->addWidget(m_snap);
    layout->addWidget(m_showGrid);
    return controls;
}

QWidget* ReportDesignerWindow::NewZoomBox()
{
    m_zoom->setObjectName(QStringLiteral("cbxZoom"));
    // The percentage is stored as item data beside the text, so 100 is read back as a number and
    // "100 %" is never parsed.
    for (int percent : DesignerPage::kZoomSteps)
        m_zoom->addItem(QStringLiteral("%1 %").arg(percent), percent);
    // Shows a zoom that the page already has. Blocking the box keeps the new index from calling
    // SetZoom again. A percentage that isn't in the list gives index -1 and leaves the box without
    // a current entry.
    const auto showZoom = [this](int percent) {
        const QSignalBlocker blocker(m_zoom);
        m_zoom->setCurrentIndex(m_zoom->findData(percent));
    };
    // Called once by hand, since zoomChanged reports just the later changes.
    showZoom(m_page->Zoom());
    connect(m_page, &DesignerPage::zoomChanged, this, showZoom);
    connect(m_zoom, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_page->SetZoom(m_zoom->itemData(index).toInt()); });
    return m_zoom;
}

void ReportDesignerWindow::AddPaletteActions(QWidget* palette, DesignerPalette kinds)
{
    // Makes an action that works out its band when it is triggered, not when it is created, so it
    // follows the selection. The inner lambda copies "add", because the parameter is gone by the
    // time of a click.
    const auto addComponentAction = [this, palette](const QString& caption, const QString& name,
                                                    const std::function<void(const ItemRef&)>& add) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QStringLiteral("add_") + name);
        connect(action, &QAction::triggered, this, [this, add] {
            // Guards the call even though the action is normally disabled without a target band.
            if (const ItemRef band = PaletteTargetBand(); band.IsBand())
                add(band);
        });
        palette->addAction(action);
        // Collected for enableComponents below. Band actions are left out, as they need no
        // existing band.
        m_componentActions.push_back(action);
    };
    // The fill-in fields of document forms, one entry each.
    struct InputEntry {
        InputKind kind;
        const char* caption;
        const char* name;
    };
    // Kept apart from the list below because it takes the place of the plain memo in the palette,
    // while the others stand where the input kind comes.
    static constexpr InputEntry kFillInMemo{InputKind::Memo, "Memo", "memo"};
    static constexpr InputEntry kInputs[] = {{InputKind::Edit, "Edit", "edit"},
                                             {InputKind::Date, "Date", "date"},
                                             {InputKind::FixMemo, "Fixed Memo", "fixMemo"},
                                             {InputKind::Diagnosis, "Diagnospicker", "diagnosis"}};
    const auto addInputAction = [&](const InputEntry& entry) {
        // Copied so that the click handler holds the value itself and no reference to the entry.
        const InputKind input = entry.kind;
        addComponentAction(tr(entry.caption), QStringLiteral("input_") + QLatin1String(entry.name),
                           [this, input](const ItemRef& band) { m_document->AddInput(band, input, QPoint(0, 0)); });
    };
    // The form palette offers a fill-in memo instead of the plain one and four further input
    // actions. The report palette offers the plain memo and no inputs at all; the other kinds are
    // the same in both.
    const bool form = kinds == DesignerPalette::Form;
    for (ComponentKind kind : kComponentKinds) {
        if (form && kind == ComponentKind::Memo) {
            addInputAction(kFillInMemo);
        } else if (kind == ComponentKind::Input) {
            if (form)
                for (const InputEntry& entry : kInputs)
                    addInputAction(entry);
        } else {
            addComponentAction(PaletteText(KindWord(kind)), KindWord(kind),
                               [this, kind](const ItemRef& band) { m_document->AddComponent(band, kind, QPoint(0, 0)); });
        }
    }
    palette->addAction(NewSeparator(this));
    for (BandKind kind : kBandKinds) {
        auto* action = new QAction(PaletteText(KindWord(kind)), this);
        action->setObjectName(QStringLiteral("add_") + KindWord(kind));
        // The target report is also read at the click, so a band goes into the child report if a
        // subreport is selected at that moment.
        connect(action, &QAction::triggered, this, [this, kind] { m_document->AddBand(kind, PaletteTargetReport()); });
        palette->addAction(action);
    }
    // Components need a band to go to. If a selected subreport's child report has no bands, the
    // actions are disabled; once a band is added, layoutChanged runs this again and enables them.
    const auto enableComponents = [this] {
        const bool enabled = PaletteTargetBand().IsBand();
        for (QAction* action : m_componentActions)
            action->setEnabled(enabled);
    };
    connect(m_document, &DesignerDocument::layoutChanged, this, enableComponents);
    connect(m_document, &DesignerDocument::selectionChanged, this, enableComponents);
    enableComponents();
}

bool ReportDesignerWindow::SubReportSelected() const
{
    const ItemRef& selection = m_document->Selection();
    // IsComponent has to be tested first, since ComponentAt throws for a reference to a band.
    return selection.IsComponent() && std::holds_alternative<SubReport>(ComponentAt(m_document->GetLayout(), selection));
}

// For a selected subreport this is the path one level down, into its child report; otherwise it is
// the report that holds the selection. With the empty selection, the path is empty and means the
// main report.
ReportPath ReportDesignerWindow::PaletteTargetReport() const
{
    return SubReportSelected() ? m_document->Selection().ChildReport() : m_document->Selection().report;
}

// Finds the band for a new component. A selected band, or the band of a selected component, wins;
// a subreport is the exception, as the component then goes inside it. The empty reference means
// that the target report has no bands.
ItemRef ReportDesignerWindow::PaletteTargetBand() const
{
    if (!SubReportSelected() && !m_document->Selection().IsNone())
        return m_document->SelectedBand();
    const ReportPath path = PaletteTargetReport();
    const auto& bands = ReportAt(m_document->GetLayout(), path).bands;
    if (bands.empty())
        return {};
    const auto detail = std::find_if(bands.begin(), bands.end(), [](const Band& band) { return band.kind == BandKind::Detail; });
    // The first detail band is taken, else the first band of all. Page header and detail give
    // index 1; a page header and footer without a detail give 0.
    return ItemRef{detail != bands.end() ? int(detail - bands.begin()) : 0, -1, path};
}

// Fills the table from the document's current state, so it serves after a change of selection,
// after a change of layout and after a refused edit. Without a selection the table is emptied.
void ReportDesignerWindow::ShowSelectionProperties()
{
    const ItemRef& selection = m_document->Selection();
    const Layout& layout = m_document->GetLayout();
    if (selection.IsComponent())
        m_properties->ShowProperties(PropertiesOf(ComponentAt(layout, selection)));
    else if (selection.IsBand())
        m_properties->ShowProperties(PropertiesOf(BandAt(layout, selection)));
    else
        m_properties->ShowProperties({});
}

// Applies an edit from the table to whatever is selected in the document at that time.
void ReportDesignerWindow::EditProperty(const QString& name, const QVariant& value)
{
    try {
        m_document->SetProperty(m_document->Selection(), name, value);
    } catch (const Exception& error) {
        // The table still shows the refused value, so it is filled again from the unchanged item
        // before the message box opens.
        ShowSelectionProperties();
        Dialogs().ShowMessage({windowTitle(), error.Message(), MsgDlgType::mtError, mbOK});
    }
}

void ReportDesignerWindow::ApplyGrid()
{
    m_page->SetGrid(m_gridSize->value(), m_snap->isChecked(), m_showGrid->isChecked());
}

void ReportDesignerWindow::RestoreSettings()
{
    const DesignerSettings settings = ReadDesignerSettings();
    // Without the blockers, each setter could call ApplyGrid while the other controls still hold
    // old values, giving the page a mixture of old and new.
    const QSignalBlocker blockSize(m_gridSize);
    const QSignalBlocker blockSnap(m_snap);
    const QSignalBlocker blockShow(m_showGrid);
    m_gridSize->setValue(settings.gridSize);
    m_snap->setChecked(settings.snapToGrid);
    m_showGrid->setChecked(settings.showGrid);
    // Needed in any case: the signals are blocked, and a control whose value doesn't change would
    // not emit one.
    ApplyGrid();
    // The page reports the new zoom through zoomChanged, which updates the zoom box.
    m_page->SetZoom(settings.zoom);
    // Empty on first use, when the splitters keep their initial sizes.
    if (!settings.windowState.isEmpty()) {
        QDataStream stream(settings.windowState);
        QByteArray main;
        QByteArray side;
        // The order must match the writing in done(): main splitter, then side splitter.
        stream >> main >> side;
        m_mainSplitter->restoreState(main);
        m_sideSplitter->restoreState(side);
    }
}

// Accepting and rejecting both end here, so grid, zoom and splitters are remembered after Cancel
// too; just the layout depends on the result.
void ReportDesignerWindow::done(int result)
{
    // The window state starts out empty and is filled by the stream below, which has to happen
    // before the settings are written.
    DesignerSettings settings{m_gridSize->value(), m_snap->isChecked(), m_showGrid->isChecked(), m_page->Zoom(), {}};
    QDataStream stream(&settings.windowState, QIODevice::WriteOnly);
    stream << m_mainSplitter->saveState() << m_sideSplitter->saveState();
    WriteDesignerSettings(settings);
    TZVStoredPosForm::done(result);
}

bool DesignLayout(Layout& layout, const std::vector<DesignerPipeline>& pipelines, const QString& caption, QWidget* parent,
                  DesignerPalette palette)
{
    // The window works on its own document, so the caller's layout isn't touched until the
    // assignment after acceptance.
    ReportDesignerWindow window(layout, pipelines, caption, parent, palette);
    if (window.exec() != QDialog::Accepted)
        return false;
    layout = window.EditedLayout();
    return true;
}

} // namespace qor
