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

// "View images": the documents of the casebook with their attachments; a thumbnail of the
// selected image; the chosen image attachments opened in windows of their own, the first ones
// tiled over the screen. Nothing is changed or printed here.
//
// Controls by name: tlDocs (the list), imgThumb in pnlInfo, cbxTile "Tile first opened",
// btnOpen, btnClose, btnHelp.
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
    // The thumbnail of the selected row's image attachment.
    void ShowThumbnail();

    const QList<QPointer<TZVDocMultiView>>& ViewWindows() const { return m_views; }
    bool TileFirstOpened() const { return m_tileFirstOpened; }
    QTreeWidget* List() const { return m_list; }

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
    QWidget* m_pnlInfo;
    QLabel* m_imgThumb;
    QCheckBox* m_cbxTile;
    QPushButton* m_btnOpen;
    Timer* m_thumbTimer;
    QStringList m_preselected;
    QList<QPointer<TZVDocMultiView>> m_views;
    bool m_tileFirstOpened = true;
    bool m_loaded = false;
};

} // namespace qor
