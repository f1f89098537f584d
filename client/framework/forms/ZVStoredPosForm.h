#pragma once

#include <QDialog>

namespace qor {

// Base of the system's dialogs: keeps its window placement under "IniUser\Forms\" + objectName
// (FormPlacement.h). The placement is applied by AfterConstruction, the size only when the dialog
// is sizeable; a derived constructor that needs PositionRestored() calls AfterConstruction() at
// its end, otherwise the first show does. The placement is stored when the dialog is destroyed,
// if it was shown.
class TZVStoredPosForm : public QDialog {
    Q_OBJECT

public:
    // name becomes the objectName before anything is restored; an empty name leaves it to the
    // derived constructor.
    explicit TZVStoredPosForm(QWidget* owner = nullptr, const QString& name = QString());
    ~TZVStoredPosForm() override;

    // An empty dialog named after its stored placement, owned by owner (by the caller without one).
    static TZVStoredPosForm* CreateNamed(QWidget* owner, const QString& name);

    // Applies the stored placement once; later calls change nothing.
    void AfterConstruction();
    // Whether AfterConstruction applied a stored placement.
    bool PositionRestored() const { return m_positionRestored; }

    // Not sizeable: a fixed size, by equal minimum and maximum or by the layout's constraint.
    bool IsSizeable() const;

    // The help context kept on the form (HelpService.h).
    int HelpContext() const;
    void SetHelpContext(int helpContext);

public slots:
    // Opens the help of the help context through the help service.
    void ShowHelp();

public:
    void setVisible(bool visible) override;

private:
    bool m_constructed = false;
    bool m_positionRestored = false;
    bool m_shown = false;
};

} // namespace qor
