#pragma once

#include "AdminFormX.h"
#include "FacadeOp.h"

#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace qor {

struct TDrawRegisterOps;

// "Backgrounds" and "Symbols" of drawings: the register's entries by name (inactive ones marked),
// the selected picture, and new entries from image files; rename, describe, (de)activate, mark a
// colour symbol transparent and delete (an entry the server keeps is deactivated instead).
class TZVDrawImageListX : public TZVAdminFormX, public IAdminDrawImageView {
    Q_OBJECT
public:
    explicit TZVDrawImageListX(QWidget* parent);

    // True: the backgrounds; false (at creation): the drawing symbols. Applied by the next InitForm.
    bool EditImages() const { return m_editImages; }
    void SetEditImages(bool editImages) override { m_editImages = editImages; }

    // Chooses the register; loads when the server or the register changed.
    void InitForm(const QString& ticket, const QString& facadeServer) override;
    void DoRefresh() override { LoadList(); }

    // "&New": the chosen image files, all or none.
    void NewEntries();
    // "&Update": the fields into the selected entry.
    void UpdateEntry();
    // "&Delete": the selected entry after the question.
    void DeleteEntry();

    // Whether the list row shows the inactive marker.
    bool IsInactive(int row) const;
    // The picture of the preview as drawn.
    QImage Preview() const { return m_preview; }
    bool IsTracking() const { return m_tracking; }

protected:
    void StartOnServer() override;

private:
    const TDrawRegisterOps& Ops() const;
    void LoadList();
    void ShowSelected();
    void ShowPicture(const QByteArray& picture);
    void ClearPreview();
    void Edited();
    int SelectedID() const;
    void SaveRows(DataSet& rows);
    void AddEntries(const QStringList& files);

    bool m_editImages = false;
    QString m_idField;
    QString m_pictureField;
    bool m_loadedOnStart = false;
    bool m_tracking = false;
    FacadeDataSet m_listRows;
    QImage m_preview;

    QListWidget* m_list;
    QScrollArea* m_previewArea;
    QLabel* m_previewPanel;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_update = nullptr;
    QLineEdit* m_name;
    QCheckBox* m_active;
    QPlainTextEdit* m_description;
    QCheckBox* m_transparent;
};

// The MIME type of an image file by its extension: "image/" and the extension in lower case,
// jpg, jpe and jpeg as jpeg, tif and tiff as tiff.
QString ImageMimeType(const QString& fileName);

} // namespace qor
