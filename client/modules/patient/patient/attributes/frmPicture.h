#pragma once

#include "ZVEditPropertyFrame.h"

#include <QImage>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace qor {

class TFramePatPictureEdit;

// The "Picture" page of the patient card: the patient's stored photo, a new one taken from a
// picture file (the folder chosen last is the setting "DialogPath" of the module) or a scanner
// source, prepared in the photo editor and applied as its 180 x 240 crop, or the photo deleted.
// The photo is stored as the bytes of a JPEG file (quality 90) in the patient's photo record, or
// NULL; a stored photo that is no JPEG picture is shown as none. While the editor is shown, the
// arrow keys and the keypad plus and minus go to it wherever the focus is on the page.
class TAttrib_Picture : public TZVEditPropertyFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104005;
    static constexpr int kProductNameLength = 34;
    static constexpr int kEditorPanelWidth = 344;

    // Caption "Picture".
    explicit TAttrib_Picture(QWidget* owner = nullptr);
    ~TAttrib_Picture() override;

    // The editor while an edit is under way, else nullptr.
    TFramePatPictureEdit* PictureEditor() const { return m_pictureEditor; }
    // The photo the page shows; null when none.
    const QImage& Picture() const { return m_picture; }
    // The Delete button is enabled exactly while this is true.
    bool HasPicture() const { return m_hasPicture; }
    // The scanner source chosen last.
    int ScanSourceIndex() const { return m_scanSourceIndex; }

    // Only when modified: the shown photo as JPEG, or NULL without one; then the photo
    // notification unless a new patient is registered. Keeps the page modified.
    void SavePage() override;
    void CancelPage() override;
    // Drops an open editor; reloads when modified.
    void RefreshPage() override;
    // The first activation loads the photo and lists the scanner sources.
    void ActivatePage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildPictureColumn();
    QPushButton* NewButton(const char* name, const QString& caption);
    void AddScannerSources();

    void LoadPhoto();
    void ShowPhoto(const QImage& photo);
    void ClearPicture();
    void UpdateDeleteButton();
    void CreateEditor();
    void FreeEditor();
    void StartEditing(const QImage& picture);
    bool EditorShown() const;
    bool IsEditorKey(const QKeyEvent& event) const;

    QString ReadDialogPath() const;
    void WriteDialogPath(const QString& folder) const;

    void btnAcquireClick();
    void LoadFileClick();
    void ScanClick(int sourceIndex);
    void btnEditClick();
    void btnGetPictureClick();
    void btnDeleteClick();

    QImage m_picture;
    bool m_hasPicture = false;
    int m_scanSourceIndex = -1;
    bool m_scannerSourcesListed = false;
    TFramePatPictureEdit* m_pictureEditor = nullptr;

    QFrame* m_pnlPicture = nullptr;
    QLabel* m_imgPicture = nullptr;
    QPushButton* m_btnAcquire = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnEdit = nullptr;
    QPushButton* m_btnGetPicture = nullptr;
    QFrame* m_pnlPictureEdit = nullptr;
    QMenu* m_popUpAcquire = nullptr;
};

} // namespace qor
