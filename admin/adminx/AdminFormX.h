#pragma once

#include "AdminViewControl.h"

#include <QAbstractItemView>
#include <QFrame>
#include <functional>

class QGridLayout;
class QLayout;
class QPushButton;
class QTableView;

namespace qor {

class TDataSetGridModel;

// The base of every view of the plug-in: the form is the control. It keeps the session ticket
// and the facade server of the last InitForm; a new server restarts the view.
class TZVAdminFormX : public QFrame, public virtual IAdminViewControl {
public:
    explicit TZVAdminFormX(QWidget* parent);

    QWidget* Widget() override { return this; }
    // 0 none, 1 single, 2 sunken, 3 raised.
    void SetAxBorderStyle(int style) override;
    int AxBorderStyle() const { return m_borderStyle; }
    // Stores the ticket; with another server than before, stores it and calls StartOnServer.
    void InitForm(const QString& ticket, const QString& facadeServer) override;
    // Views that offer no reload keep what they show.
    void DoRefresh() override {}

    const QString& Ticket() const { return m_ticket; }
    const QString& FacadeServer() const { return m_facadeServer; }

    // Runs a command of the view's own buttons and menus (and of their dialogs); a failure is
    // shown in a message box and the view stays usable.
    static void RunCommand(const std::function<void()>& command);
    // The question with Yes and No; true for Yes.
    static bool Confirmed(const QString& question);

protected:
    // Puts the view into its initial state for the stored server and loads it.
    virtual void StartOnServer() = 0;
    // A button of the filter panel whose click runs the command as RunCommand does.
    QPushButton* AddCommandButton(QGridLayout& panel, int row, int column, const QString& caption, const char* name,
                                  std::function<void()> command);
    // The form's layout: the list filling it above the filter panel.
    void PlaceAbovePanel(QWidget& list, QLayout& panel);
    // The form filled by a read-only grid of whole rows over the model, with "Delete" and
    // "Properties" in its context menu and a double click as Properties, each run as RunCommand does.
    void PlaceRowGrid(QTableView& grid, TDataSetGridModel& model, QAbstractItemView::SelectionMode selection,
                      std::function<void()> deleteRows, std::function<void()> editRow);

private:
    QString m_ticket;
    QString m_facadeServer;
    bool m_started = false;
    int m_borderStyle = 0;
};

// The separator line above a view's fields: as wide as their panel less 32 pixels however the
// panel is sized, and never what holds the panel wide.
class TZVPanelSeparator : public QFrame {
public:
    explicit TZVPanelSeparator(QWidget& panel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit(int panelWidth);

    int m_width = 0;
};

// A view started with its node's arguments that reloads on every InitForm and whose node runs its
// one Add command by name.
class TZVArgumentFormX : public TZVAdminFormX, public IAdminViewCommands {
public:
    // Takes the arguments, then starts as the two-argument InitForm.
    void InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments) override;
    // The base's InitForm, then a reload.
    void InitForm(const QString& ticket, const QString& facadeServer) override;
    // The Add command when the name is its; false for another name.
    bool Invoke(const QString& method) override;

protected:
    using TZVAdminFormX::TZVAdminFormX;
    void StartOnServer() override {}

    virtual void TakeArguments(const QVariantList& arguments) = 0;
    virtual QString AddMethod() const = 0;
    virtual void RunAdd() = 0;
};

} // namespace qor
