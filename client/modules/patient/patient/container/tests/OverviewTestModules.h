#pragma once

#include "DataSet.h"
#include "ModuleContexts.h"
#include "TestDataModule.h"
#include "ZVActionManager.h"
#include "ZVBusDispatcher.h"
#include "ZVdaModule.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace qor::test {

// What a module made for a patient card print: one dataset, freed with the print panel.
class TTestPrintPart final : public QObject {
    Q_OBJECT

public:
    explicit TTestPrintPart(QObject* owner);

    DataSet data;
};

// A module of the patient card: its preview (mcPatientPreView) writes its caption as one line into
// the card view; its print part (mcPatAttribPrint) adds a dataset named after its caption to the
// print panel's report manager. Both calls go to the log as "<caption>.Preview" / "<caption>.Print".
class TOverviewTestModule final : public TTestDataModule {
    Q_OBJECT

public:
    TOverviewTestModule(TModuleID moduleId, const QString& caption, ::qor::ModuleContexts contexts, QStringList& log,
                        TZVBusDispatcher& bus);

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;

    // The print part made last; null once it is freed.
    QPointer<TTestPrintPart> printPart;
    // Whether the print's frame argument was the print panel that owns the part, and the report
    // manager's report name then.
    bool printPanelWasOwner = false;
    QString printReportName;
    // Runs after the print part was added (to throw, say).
    std::function<void()> onPrint;

private:
    void WritePreview(QWidget* frame);
    void AddPrintPart(QWidget* owner, QWidget* frame);

    QStringList& m_log;
};

// Takes the "mailto" URLs the desktop services open while it lives.
class TMailCatcher final : public QObject {
    Q_OBJECT

public:
    TMailCatcher();
    ~TMailCatcher() override;

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

} // namespace qor::test
