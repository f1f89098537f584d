#pragma once

#include "DesignerFieldList.h"
#include "DesignerItems.h"
#include "ReportDesigner.h"
#include "ReportLayout.h"
#include "ZVStoredPosForm.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QSplitter;
class QTabWidget;

namespace qor {

class DesignerDocument;
class DesignerPage;
class DesignerPropertyTable;
class DesignerXmlTab;

// The layout designer, a maximised window: the tree of bands and components and the field list
// on the left, the design page and the XML text in tabs, the selected item's properties on the
// right, the palette, the grid and the zoom above. It edits a copy of the layout; OK accepts it.
// The palette adds components to the selected band (or that of the selected component), to a
// selected subreport's child report, else to the main report's detail band; bands go to the
// report of the selection.
class ReportDesignerWindow : public TZVStoredPosForm {
    Q_OBJECT

public:
    ReportDesignerWindow(const Layout& layout, const std::vector<DesignerPipeline>& pipelines, const QString& caption,
                         QWidget* parent = nullptr, DesignerPalette palette = DesignerPalette::Report);
    ~ReportDesignerWindow() override;

    DesignerDocument& Document() { return *m_document; }
    const Layout& EditedLayout() const;

    void done(int result) override;

private:
    QWidget* NewToolBars(DesignerPalette kinds);
    QWidget* NewGridControls();
    QWidget* NewZoomBox();
    void AddPaletteActions(QWidget* palette, DesignerPalette kinds);
    bool SubReportSelected() const;
    ReportPath PaletteTargetReport() const;
    ItemRef PaletteTargetBand() const;
    void ShowSelectionProperties();
    void EditProperty(const QString& name, const QVariant& value);
    void ApplyGrid();
    void RestoreSettings();

    DesignerDocument* m_document;
    DesignerPage* m_page;
    DesignerPropertyTable* m_properties;
    DesignerXmlTab* m_xml;
    QTabWidget* m_tabs;
    QSplitter* m_mainSplitter;
    QSplitter* m_sideSplitter;
    QSpinBox* m_gridSize;
    QCheckBox* m_snap;
    QCheckBox* m_showGrid;
    QComboBox* m_zoom;
    std::vector<QAction*> m_componentActions;
};

// Opens the designer modally on a copy of the layout. OK writes the edited layout into it and
// gives true; Cancel leaves it as it was and gives false.
bool DesignLayout(Layout& layout, const std::vector<DesignerPipeline>& pipelines, const QString& caption, QWidget* parent,
                  DesignerPalette palette = DesignerPalette::Report);

} // namespace qor
