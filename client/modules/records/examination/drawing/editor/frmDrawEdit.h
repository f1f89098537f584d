#pragma once

#include "Draw_Data.h"
#include "DrawGraphic.h"
#include "ZVNoteEditFrame.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QTabWidget;
class QToolButton;

namespace qor {

class TDrawFontNameCombo;
class TFrameDrawImage;
class TFrameDrawSelectImage;
class TZVCustomSlidePanel;
class TfrmDrawEdit;
class TfrmNotatInfo;

// The dialogs the editor opens that live elsewhere; the module sets them at start. Without one
// the editor's button for it stays disabled.
struct TDrawEditDialogs {
    // The property dialog of an object on the canvas; true when the object changed.
    std::function<bool(TDrawGraphic& object, TFrameDrawImage& canvas)> properties;
    // A magnifier over the canvas with that zoom and client size, owned by the editor.
    std::function<QWidget*(TFrameDrawImage& canvas, int zoom, int size)> magnifier;
    // The template editor, given the editor for SaveAsTemplate and UpdateTemplateInfo.
    std::function<void(TfrmDrawEdit& editor)> templates;
};
TDrawEditDialogs& DrawEditDialogs();

// The drawing editor (mcNew with vsNew, mcEdit with vsEdit): the drawing's name and comment, its
// body images on tabs, one canvas each, drawn on with the tools of the side panel, whose
// settings the canvases share. Saving stores the drawing row with every image and item; Sign
// saves with the signature or signs the version shown.
class TfrmDrawEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17002;
    // The tool tags of the side panel's buttons.
    static constexpr int kSelectTag = -1;

    explicit TfrmDrawEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDrawEdit() override;

    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void InitializeFrame() override;
    // False, storing nothing, while the drawing has no image.
    bool Save() override;
    // The current image as "Draw_Card1".
    void Print() override;
    bool MarkModified() override;

    // The template dialog's callbacks: the current image as a new template, or a template's name
    // and comment replaced.
    void SaveAsTemplate(const QString& name, const QString& comment);
    void UpdateTemplateInfo(const QString& name, const QString& comment, int templateID);

    // Adds the images not open yet, with the template's items of each when templateID is above 0;
    // stops at the first picture a canvas refuses.
    void AddImages(const QList<int>& imageIDs, int templateID);
    // Opens the picker dialog; after Cancel on a drawing without images the frame closes.
    void AddImagesFromDialog();
    // Chooses the tool of a side-panel tag (-1 the selection tool).
    void ChooseTool(int tag);
    // Draws the image's composed picture into a file; the type follows the extension.
    bool SaveImageAs(const QString& fileName);
    // The save dialog of an image: the picture types, JPEG chosen, the file name saveName with
    // the extension of the chosen type.
    static void PrepareSaveDialog(QFileDialog& dialog, const QString& saveName);

    int ImageCount() const { return int(m_images.size()); }
    TFrameDrawImage& Canvas(int index) const;
    // The canvas of the active tab; none on the "Drawing" tab.
    TFrameDrawImage* CurrentCanvas() const;
    TDrawGraphicSettings& Tools() { return m_tools; }
    TDrawingRows& Rows() { return m_rows; }
    QTabWidget& Pages() const { return *m_pages; }
    QLineEdit& NameEdit() const { return *m_name; }
    QPlainTextEdit& CommentEdit() const { return *m_comment; }
    TFrameDrawSelectImage& Picker() const { return *m_picker; }
    TfrmNotatInfo& Strip() const { return *m_strip; }
    int Version() const { return m_version; }

protected:
    std::optional<NoteStripInput> NoteStrip() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TImagePage;

    void BuildToolBar();
    void BuildDrawingPage();
    void BuildSidePanel();
    QGroupBox* BuildToolGroup();
    QGroupBox* BuildSettingsGroup();
    QTabWidget* BuildObjectTabs();
    QToolButton* ToolButton(QWidget* parent, const QString& name, const QString& text, int tag);
    void AddSubTools(QToolButton* button, const QList<std::pair<QString, int>>& subTools);
    void ConnectSettings();

    void ShowToolSettings();
    void OpenCommand();
    void LoadDrawing(int dataRowID, int version);
    // A tab with a canvas for the image row; none when the picture is refused (after the error).
    TFrameDrawImage* OpenImage(int imageID, const QString& caption);
    void ActivateLastImage();
    void RefreshPickerExclusions();
    void Remove();
    void Sign();
    void SaveAsClicked();
    void ShowMagnifier();
    void EndMagnifier();
    // "+" (1) and "-" (2): the zoom mode in that direction, the magnifier closed.
    void StartZoom(int direction);
    void ShowProperties();
    void TabChanged();
    // "&Templates" is offered to administrators when the template editor is installed.
    static bool TemplatesAllowed();
    void CanvasNotified(int code);

    // Applies a side-panel change to the selected object of the current image, if any.
    void EditSelection(const std::function<void(TDrawGraphic&)>& apply);
    void ColorChanged();
    void FontChanged();
    void ShowSelectionSettings();
    void ShowSymbolPicture();
    void UpdateSymbol();
    void BuildNeedleGlyph();
    // The points of the current image's map (meridian, number) in document order.
    QList<std::pair<QString, int>> MapPoints() const;
    void FillMeridians(const QString& current);
    void FillPoints(const QString& meridian, int current);
    void UpdateNeedleButtons();
    void AddNeedle();
    void UpdateNeedle();
    void LargeNeedlesToggled(bool checked);

    TZVDrawData& Module() const;
    FacadeSession Session() const;
    QString CurrentImageData() const;
    TImagePage& CurrentPage() const;

    TDrawGraphicSettings m_tools;
    TDrawingRows m_rows;
    std::vector<std::unique_ptr<TImagePage>> m_images;
    int m_dataRowID = -1;
    int m_version = -1;
    bool m_signRequested = false;
    bool m_templateNamePending = false;
    bool m_rememberSettings = true;
    int m_magnifierZoom = 2;
    int m_magnifierSize = 140;
    QWidget* m_magnifier = nullptr;

    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QToolButton* m_btnRemove;
    QToolButton* m_btnSaveAs;
    QToolButton* m_btnZoomIn;
    QToolButton* m_btnZoomOut;
    QToolButton* m_btnMagnifier;
    QToolButton* m_btnTemplates;
    QToolButton* m_btnProperties;
    QComboBox* m_zoom;
    TfrmNotatInfo* m_strip;
    QTabWidget* m_pages;
    QLineEdit* m_name;
    QPlainTextEdit* m_comment;
    TFrameDrawSelectImage* m_picker;
    QToolButton* m_btnAddImages;
    TZVCustomSlidePanel* m_sidePanel;
    QButtonGroup* m_toolGroup;
    QToolButton* m_btnPen;
    QToolButton* m_btnArea;
    QComboBox* m_color;
    QSlider* m_opacity;
    QLabel* m_opacityLabel;
    QComboBox* m_penWidth;
    QComboBox* m_penStyle;
    QComboBox* m_pattern;
    TDrawFontNameCombo* m_fontName;
    QComboBox* m_fontSize;
    QList<QToolButton*> m_fontStyles;
    QTabWidget* m_objectTabs;
    QComboBox* m_symbols;
    QComboBox* m_rotate;
    QToolButton* m_symbolPicture;
    QLabel* m_symbolSize;
    QToolButton* m_btnUpdateSymbol;
    QToolButton* m_btnUltra;
    QToolButton* m_btnTens;
    QToolButton* m_btnNeedle;
    QCheckBox* m_freeNeedle;
    QComboBox* m_arrowDirection;
    QComboBox* m_point;
    QComboBox* m_meridian;
    QToolButton* m_btnAddNeedle;
    QToolButton* m_btnUpdateNeedle;
    QCheckBox* m_largeNeedles;
};

// Installs the editor as the drawing module's Edit frame (mcNew and mcEdit).
bool RegisterDrawEditor();

} // namespace qor
