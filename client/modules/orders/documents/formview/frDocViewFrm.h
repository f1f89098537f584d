#pragma once

#include "PageList.h"
#include "PageRequest.h"
#include "frDocBase.h"

class QAction;
class QLineEdit;
class QToolBar;

namespace qor {

class PageView;
class TZVParty;

// The archived printout of a filled form shown page by page, with zoom and paging from a tool
// bar and the keyboard, and printed from its own print archive. The stored content holds two
// archives: the first for the screen, the second for the printer.
class TDocViewFrm : public TDocFrame {
    Q_OBJECT

public:
    static constexpr int kZoomStep = 10;
    static constexpr int kWheelDivisor = 30;

    explicit TDocViewFrm(QWidget* owner);
    ~TDocViewFrm() override;

    // The name shown in "Name:", without telling the host.
    void SetAttachmentName(const QString& name);
    // Set by the creator: the name and party a printout is logged with.
    QString AttachmentName;
    const TZVParty* Party = nullptr;

    bool FillsClientArea() override { return true; }
    bool HasOwnPrint() const override { return true; }
    void Print() override;
    bool IsModified() const override { return m_modified; }
    // Throws ReportError or Exception when the stream holds no two readable archives.
    void LoadFromStream(QIODevice& stream) override;

    PageView& Viewer() const { return *m_viewer; }
    QLineEdit* FocusEdit() const { return m_fake; }
    QLineEdit* PercentEdit() const { return m_percent; }
    QLineEdit* PageNoEdit() const { return m_pageNo; }
    QLineEdit* NameEdit() const { return m_name; }
    QAction* ZoomInAction() const { return m_zoomIn; }
    QAction* ZoomOutAction() const { return m_zoomOut; }
    QAction* FirstPageAction() const { return m_first; }
    QAction* PreviousPageAction() const { return m_previous; }
    QAction* NextPageAction() const { return m_next; }
    QAction* LastPageAction() const { return m_last; }

protected:
    QWidget* MainControl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddAction(const QString& hint, const char* name, void (TDocViewFrm::*slot)());
    void ZoomIn();
    void ZoomOut();
    void PageHeight();
    void PageWidth();
    void FullSize();
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void ShowZoom();
    void PageChanged();
    void FocusViewer();
    // A key for the viewer; false when it is not one of its keys.
    bool ViewerKey(const QKeyEvent& key);
    void ShowFocusStrip();
    void NameEdited(const QString& name);

    QToolBar* m_toolBar;
    QLineEdit* m_percent;
    QLineEdit* m_pageNo;
    QLineEdit* m_name;
    QLineEdit* m_fake;
    QWidget* m_focusStrip;
    PageView* m_viewer;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    PageList m_printPages;
    PageRequest m_pageRequest;
    bool m_modified = false;
};

} // namespace qor
