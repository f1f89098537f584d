#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TZVDocMultiView;
class TZVParty;
class Timer;
class TZVPreViewSlide;

// "View images": the documents of the casebook with their attachments; a thumbnail of the
// selected image; the chosen image attachments opened in windows of their own, the first ones
// tiled over the screen. Nothing is changed or printed here.
//
// Controls by name: tlDocs (the list, its cut cells hinted), the preview slide PreViewSlide with
// imgThumb in pnlInfo, cbxTile "Tile first opened", btnOpen, btnClose, btnHelp.
class TZVDocMulti : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 8012;
    static constexpr int kThumbnailDelay = 1000;

    TZVDocMulti(TZVParty& party, QWidget* owner = nullptr);
    ~TZVDocMulti() override;

    // The DataRowIDs whose attachments come up checked.
    void SetPreselected(const QStringList& dataRowIds) { m_preselected = dataRowIds; }
    // Fills the list from the document facade.
    void LoadList();

    // Opens the checked attachment rows (unchecking them), or without any the selected one.
    void btnOpenClick();
    void cbxTileClick();
    // The thumbnail of the selected row's image attachment while the preview slide is open; the
    // list asks for it 200 ms after its selection comes to rest.
    void ShowThumbnail();

    const QList<QPointer<TZVDocMultiView>>& ViewWindows() const { return m_views; }
    bool TileFirstOpened() const { return m_tileFirstOpened; }
    QTreeWidget* List() const { return m_list; }
    TZVPreViewSlide* PreviewSlide() const { return m_slide; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void UpdateOpenButton();
    void OpenAttachment(int dataRowId, int attachmentId);
    void ViewClosed(TZVDocMultiView* view);

    TZVParty& m_party;
    QTreeWidget* m_list;
    TZVPreViewSlide* m_slide;
    QWidget* m_pnlInfo;
    QLabel* m_imgThumb;
    QCheckBox* m_cbxTile;
    QPushButton* m_btnOpen;
    Timer* m_thumbTimer;
    Timer* m_selectTimer;
    QStringList m_preselected;
    QList<QPointer<TZVDocMultiView>> m_views;
    bool m_tileFirstOpened = true;
    bool m_loaded = false;
};

} // namespace qor
