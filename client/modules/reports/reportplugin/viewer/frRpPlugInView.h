#pragma once

#include "PageRequest.h"

#include <QWidget>

class QFrame;
class QLineEdit;
class QToolButton;

namespace qor {

class PageView;

// Shows a report archive a page at a time, with zoom, page navigation and printing. The tool
// bar's buttons and keys act through edtFake, which holds the keyboard for the viewer; the strip
// Panel1 shows whether it does.
class TRpPlugInView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kZoomStep = 10;

    explicit TRpPlugInView(QWidget* parent = nullptr);

    // Shows the first page of the archive file; throws ReportError for a damaged archive and
    // Exception for a file that cannot be read.
    void ShowArchive(const QString& fileName);
    // Through the print dialog without its Preview button; true when the pages were printed.
    bool Print();

    PageView& Viewer() const { return *m_viewer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddButton(const QString& name, int image, const QString& hint, void (TRpPlugInView::*action)());
    QLineEdit* AddField(const QString& name, int width);
    void ZoomBigger();
    void ZoomSmaller();
    void ZoomWholePage();
    void ZoomPageWidth();
    void Zoom100();
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void ShowZoom();
    void ShowPage();
    bool HandleKey(const QKeyEvent& key);
    void ShowKeyboardFocus(bool focused);

    QFrame* m_focusStrip;
    QWidget* m_toolBar;
    QLineEdit* m_percent;
    QLineEdit* m_pageNo;
    QLineEdit* m_fake;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    PageView* m_viewer;
    PageRequest m_pageRequest;
};

} // namespace qor
