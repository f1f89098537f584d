#pragma once

#include "AttachmentData.h"
#include "ReportLayout.h"

#include <QFrame>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qor {

class TZVParty;
class TZVReport;

// Turns a report layout into an on-screen form: one tab per page (the main report, then each
// subreport in its bands), on it a control at the place of every component: fill-in fields and
// plain memos and check boxes become input controls, everything else a read-only look-alike.
// The controls start from stored AttachmentData values or from the layout's own content; their
// values go back into the report's components for printing and archiving, and into a new
// AttachmentData text. The report stays the host's.
class TfrZVDocForm : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 8011;
    static constexpr int kBandGap = 5;

    explicit TfrZVDocForm(QWidget* owner = nullptr);
    ~TfrZVDocForm() override;

    void SetReport(TZVReport* report) { m_report = report; }
    TZVReport* Report() const { return m_report; }
    void SetHasStoredValues(bool value) { m_hasStoredValues = value; }
    bool HasStoredValues() const { return m_hasStoredValues; }
    // The party whose diagnoses the diagnosis pickers list.
    void SetParty(const TZVParty* party) { m_party = party; }

    // Builds the pages from the report and the stored values (an empty text for none); the
    // report's pipelines are invisible afterwards. Text that is not AttachmentData throws.
    void LoadForm(const QString& text);
    // The first stored value of that name on that page; empty without stored values.
    QString GetStoredValue(const QString& name, int pageIndex) const;
    // Writes every input control's value into its component, numbers untagged inputs and
    // returns the AttachmentData text of the form.
    QString SaveValues();
    // Writes the values back and prints the report through the print dialog.
    void Print();
    // Labels and memos of data fields show the fields' current values again.
    void RefreshDataFields();

    // "Address" and a change of the name edit go to the host.
    void SetOnAddress(std::function<void()> handler) { m_onAddress = std::move(handler); }
    void SetOnNameChanged(std::function<void(const QString&)> handler) { m_onNameChanged = std::move(handler); }

    QWidget* ToolPanel() const { return m_toolPanel; }
    QLabel* NameLabel() const { return m_nameLabel; }
    QLineEdit* NameEdit() const { return m_nameEdit; }
    QPushButton* CloseButton() const { return m_closeButton; }
    QPushButton* PrintButton() const { return m_printButton; }
    QPushButton* AddressButton() const { return m_addressButton; }
    QPushButton* HelpButton() const { return m_helpButton; }
    QTabWidget* PageControl() const { return m_pages; }

    // The input controls of a tab in their tab order.
    QList<QWidget*> InputControls(int tab) const;

private:
    enum class BindingKind { Edit, Memo, Date, Diagnosis, CheckBox, DataLabel, DataMemo };
    struct Binding {
        QWidget* control;
        Component* component;
        BindingKind kind;
    };
    class PageBuilder;

    void BuildPage(::qor::Report& report);
    void WriteBack(const Binding& binding) const;
    void Refresh(const Binding& binding) const;

    TZVReport* m_report = nullptr;
    const TZVParty* m_party = nullptr;
    bool m_hasStoredValues = false;
    TXMLAttachmentDataType m_values;
    int m_pageIndex = 0;
    std::vector<Binding> m_bindings;
    QList<QList<QWidget*>> m_tabInputs;
    std::function<void()> m_onAddress;
    std::function<void(const QString&)> m_onNameChanged;

    QWidget* m_toolPanel;
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QPushButton* m_closeButton;
    QPushButton* m_printButton;
    QPushButton* m_addressButton;
    QPushButton* m_helpButton;
    QTabWidget* m_pages;
};

} // namespace qor
