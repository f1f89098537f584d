#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QByteArray>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;

// The administration of the layouts of one report item ("Edit printouts") or of the document
// forms ("Forms design"): create, copy, rename, activate, design, print and delete. Design is
// shown only while a report designer is installed.
class TZVReportAdminDialog : public TZVStoredPosForm {
    Q_OBJECT

public:
    enum class Mode { Forms = 0, Printouts = 1 };

    // Runs the layout of an id (0: a new one) with a caption. With a stream the designer opens
    // and leaves the layout in it; without one the layout is printed (a form is filled in).
    // False when nothing could be run.
    using RunCallback = std::function<bool(int id, const QString& caption, bool hideDesign, QByteArray* stream)>;
    // Asks for name and active flag, prefilled; false when cancelled.
    using PropertiesEditor = std::function<bool(QString& name, bool& active)>;

    TZVReportAdminDialog(FacadeSession session, QWidget* owner = nullptr);

    void SetMode(Mode mode) { m_mode = mode; }
    // Stores the report item's name and loads its printouts.
    void SetReportName(const QString& reportName);
    void SetRunCallback(RunCallback callback) { m_run = std::move(callback); }
    // Replaces the properties dialog (TZVRepoPropDlg).
    void SetPropertiesEditor(PropertiesEditor editor) { m_properties = std::move(editor); }

    QTreeWidget* List() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Selected {
        int index;
        int id;
        QString caption;
        bool active;
    };

    QPushButton* AddButton(const QString& name, const QString& text);
    void LoadList();
    void SelectIndex(int index);
    Selected Current() const;

    void Design();
    void Change();
    void CreateFrom(int sourceId);
    void Delete();
    void Print();

    bool AskToSave() const;
    bool AskProperties(QString& name, bool& active);
    std::unique_ptr<DataSet> FetchRow(int id);
    void Save(DataSet& rows);
    QString NameField() const;
    QString LayoutField() const;

    FacadeSession m_session;
    QString m_reportName;
    Mode m_mode = Mode::Printouts;
    bool m_firstActivation = true;
    RunCallback m_run;
    PropertiesEditor m_properties;

    QTreeWidget* m_list;
    QCheckBox* m_hideInactive;
    QPushButton* m_design;
    QPushButton* m_change;
    QPushButton* m_print;
    QPushButton* m_new;
    QPushButton* m_newFrom;
    QPushButton* m_delete;
};

} // namespace qor
