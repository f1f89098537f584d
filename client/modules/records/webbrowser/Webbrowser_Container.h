#pragma once

#include "ContainerHostFlags.h"
#include "ExeStarter.h"
#include "ZVToolFrame.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QWindow;
class QToolButton;

namespace qor {

// What the container starts: the program and its arguments.
struct TStartRec {
    QString program;
    QStringList arguments;
};

// The program container (mcCustom1): starts the program the parameters name ("exe", with its
// parameters "pa", the caption "ca" and the host flags "hp", ContainerHostFlags.h), or for a
// document its associated program with the document as the only argument, once the user confirmed
// it, and only when an administrator listed the program (TZVWebBrowserData::AllowedPrograms). A
// missing file shows "Can´t find the exe file:"; a failed start "WAIT UNDEFINED ERROR". Without
// "ca" the caption is the file name, then the title of the embedded window. Where the display lets an embedder take
// the program's window in, the window shows inside the frame, the frame takes the focus when the
// window becomes active (unless "-NCH") and closes when the window goes; otherwise the program keeps its own window and the
// frame shows its state with Close, which ends it.
class TfrmWebbrowserContainer : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmWebbrowserContainer(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmWebbrowserContainer() override;

    // The embedder the frame tries after the start; none keeps the status panel. Kept, not owned.
    void SetEmbedder(IWindowEmbedder* embedder) { m_embedder = embedder; }
    // Asks, then starts. Refusals are shown in the status panel.
    void InitializeFrame() override;

    TZVExeStarter* Starter() const { return m_starter.get(); }
    // A program runs with its parameters; a document (a file one cannot run) with its
    // associated program and itself as the argument; no program when none is associated.
    static TStartRec PrepareStart(const QString& file, const QStringList& parameters);
    const TContainerParamRec& HostFlags() const { return m_flags; }
    // "Close" while the tool bar is hidden ("-B"); none otherwise.
    QMenu* GetModuleMenu(QMenu* popup) override;

signals:
    // The program's window shows in the frame.
    void OnEmbedded();

private:
    void ShowStatus(const QString& text);
    void Started();
    // One try of the embedder; the program's window appears some time after its start.
    void TryEmbedding();
    void Embedded(const TEmbeddedWindow& embedded);
    // While the frame shows: a window gone is followed by one more window of the program with
    // "-H3" (once), else the frame closes.
    void CheckWindow();
    void FollowActivation(QWindow* active);

    QLabel* m_lblStatus;
    QToolButton* m_btnClose;
    IWindowEmbedder* m_embedder = nullptr;
    QTimer* m_embedTimer;
    QTimer* m_watchTimer;
    bool m_secondWindowTaken = false;
    int m_embedTries = 0;
    TContainerParamRec m_flags;
    TEmbeddedWindow m_embedded;
    QMenu* m_moduleMenu;
    std::unique_ptr<TZVExeStarter> m_starter;
    QString m_program;
    QString m_caption;
};

} // namespace qor
