#pragma once

#include "DrawMagnifier.h"
#include "DrawSettings.h"
#include "Draw_Data.h"
#include "ZVRowViewFrame.h"

#include <QPointer>
#include <memory>
#include <vector>

class QCheckBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TFrameDrawImage;

// "View Draw": one drawing read-only by version. The tree cxTLDraw at the side holds the drawing
// (its preview with the thumbnail table) and below it one node per image (its canvas, read-only,
// where clicks only select); the focused node's part fills the work space. Sign, Edit, Close and
// Copy Link as every row view; "View with large needles" redraws the needles of an acupuncture
// image; Print gives "Draw_Card2" with one Image_Info record per image.
class TfrmDrawView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17004;
    enum TColumn { colName, colImageID, colDataSetIndex, colImage, colComment, kColumnCount };

    explicit TfrmDrawView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDrawView() override;

    // The drawing settings: magnifier zoom and size, the tools' defaults with large needles.
    void LoadUserSettings(TRegItem& item) override;
    // Shows the newest version (vsView).
    void InitializeFrame() override;
    // The row and the version shown.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void Print() override;
    void FrameEntered() override;

    QTreeWidget& Tree() const { return *m_tree; }
    // The canvas of the image node at that index (from 0); null outside.
    TFrameDrawImage* ImageFrame(int index) const;
    // The part the focused node shows.
    QWidget* ShownPart() const { return m_shown; }
    const TDrawGraphicSettings& Tools() const { return m_tools; }
    int MagnifierZoom() const { return m_magnifierZoom; }
    int MagnifierSize() const { return m_magnifierSize; }
    // The magnifier over the focused image, at the settings' zoom and size, centred on it; the
    // one open before is closed.
    void OpenMagnifier();
    TZVDrawMagnifier* Magnifier() const { return m_magnifier; }
    // The property dialog of the focused image's selected object, read-only.
    void ShowProperties();

protected:
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;
    void DoStyleChanged(TModuleID moduleID) override;
    // 3 enables "Properties", 4 disables it; the image canvases notify so.
    void DoModuleNotify(int value) override;

private:
    struct TImagePart;

    TZVDrawData& Module() const;
    void FillDrawingPreview();
    void AddImage(int dataSetIndex);
    void ShowNode(QTreeWidgetItem* node);
    void FollowLink(const QUrl& link);
    void LargeNeedlesClicked(bool checked);

    TDrawingRows m_rows;
    TDrawGraphicSettings m_tools;
    std::vector<std::unique_ptr<TImagePart>> m_images;
    QTreeWidget* m_tree;
    QCheckBox* m_largeNeedles;
    QToolButton* m_btnMagnifier;
    QToolButton* m_btnProperties;
    QWidget* m_shown = nullptr;
    QPointer<TZVDrawMagnifier> m_magnifier;
    int m_magnifierZoom = 2;
    int m_magnifierSize = 140;
};

// Registers the view's maker with the drawing module.
bool RegisterDrawViewFrame();

} // namespace qor
