#pragma once

#include "FacadeSession.h"

#include "ZVStoredPosForm.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace qor {

// Chooses body images for a drawing: catalogue images of the journal type (with a preview of the
// focused one) or a template (its images as thumbnails). Only collects image ids; the owner
// adds the images. Call order: SetSource, SetAcceptButton, LoadImageList, LoadTemplateList,
// fill ExcludedIDs, ShowAvailableImages; on acceptance read TemplatesActive, SelectedIDs and
// FocusedTemplateID. Facade errors pass to the caller.
class TFrameDrawSelectImage : public QWidget {
    Q_OBJECT

public:
    explicit TFrameDrawSelectImage(QWidget* parent = nullptr);

    void SetSource(const FacadeSession& session, int journalTypeID);
    // The owner's button that accepts the choice (not owned).
    void SetAcceptButton(QAbstractButton* button) { m_accept = button; }
    void LoadImageList();
    void LoadTemplateList();
    // Image ids already in the drawing.
    QList<int>& ExcludedIDs() { return m_excluded; }
    void ShowAvailableImages();

    bool TemplatesActive() const;
    const QList<int>& SelectedIDs() const { return m_selected; }
    // The focused template's id; -1 without one.
    int FocusedTemplateID() const;

    QTabWidget& Pages() const { return *m_pages; }
    QListWidget& Images() const { return *m_images; }
    QListWidget& Templates() const { return *m_templates; }
    // The thumbnails of the shown template.
    QList<QLabel*> Thumbnails() const;
    QLabel& Preview() const { return *m_preview; }

    // Where the thumbnails of a template go in a box of that client width: from (8, 8), the next
    // 98 pixels to the right while more than 97 pixels are left right of the last, else on the
    // next row.
    static QList<QPoint> ThumbnailPositions(int count, int clientWidth);
    // The preview of a picture in a panel: the panel less 32 pixels each way, keeping the
    // picture's aspect.
    static QSize PreviewSize(const QSize& picture, const QSize& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PageChanged();
    void ImageClicked();
    void ImageDoubleClicked();
    void TemplateClicked();
    void ShowPreview(const QImage& picture);
    // An image of the catalogue; null when it is not there (a template image without its thumbnail).
    QImage CataloguePicture(int imageID) const;
    QList<int> SelectedImageIDs() const;
    void EnableAccept(bool enabled);

    FacadeSession m_session;
    int m_journalTypeID = 0;
    QAbstractButton* m_accept = nullptr;
    QTabWidget* m_pages;
    QListWidget* m_images;
    QWidget* m_thumbPanel;
    QLabel* m_preview;
    QListWidget* m_templates;
    QScrollArea* m_templateBox;
    QWidget* m_templateThumbs;
    QList<std::pair<QString, int>> m_allImages;
    QStringList m_templateComments;
    QList<int> m_excluded;
    QList<int> m_selected;
    bool m_imageChosen = false;
    bool m_templateChosen = false;
};

// The picker as a modal dialog "Select" with "OK" (disabled at first), "Cancel" and "Help".
class TfGetImageDialog : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17014;

    explicit TfGetImageDialog(QWidget* parent = nullptr);

    TFrameDrawSelectImage& Frame() const { return *m_frame; }
    QPushButton& OkButton() const { return *m_ok; }

private:
    TFrameDrawSelectImage* m_frame;
    QPushButton* m_ok;
};

} // namespace qor
