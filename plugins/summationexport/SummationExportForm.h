#pragma once

#include "SummationExportFile.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The form "Summation export": what the plug-in writes, for which summation, and "Create file",
// which writes the file and hands it back; what happened, or why nothing was, shows below.
class SummationExportForm final : public QWidget {
    Q_OBJECT

public:
    SummationExportForm(QWidget* host, int trSummationId, qor::PluginQuery query, qor::ClientCommand handBack);

    void CreateFile();
    QString Status() const;

private:
    int m_trSummationId;
    qor::PluginQuery m_query;
    qor::ClientCommand m_handBack;
    QPushButton* m_create;
    QLabel* m_status;
};
