#pragma once

#include "DllFormHost.h"
#include "ZVBaseFormLoader.h"

namespace qor {

// Version 2 libraries (exports with "_2", 8-bit texts) and, through TFormLoader_v3, version 3
// (exports with "_3", UTF-16 texts): the library makes its form as a child of the host panel,
// writes its record files into files the client names and may add tool buttons. Not ready
// until the library says so with "ZV_DLL_READYTODOREPORT".
class TFormLoader_v2 : public TZVBaseFormLoader {
    Q_OBJECT

public:
    explicit TFormLoader_v2(QWidget* panel);
    ~TFormLoader_v2() override;

    void LoadForm(int formIndex) override;
    void CloseForm() override;
    std::optional<QString> GetRecordName() override;
    std::unique_ptr<DataSet> GetXRecord(const QString& name) override;
    QString GetButtons(int formIndex) override;
    void ExecuteButton(const QString& name) override;
    bool HandleMessage(QObject* target, QEvent* event) override;
    void AttachHost() override;

protected:
    TFormLoader_v2(QWidget* panel, QString suffix, PluginTextWidth width, bool traces);

private:
    void TraceStep(const QString& text);
    bool CallGetRecord(const QString& fileName, QString& written);
    void ConnectButtonStates(int formIndex);
    bool OfferKey(QEvent* event);

    QPointer<TDllFormHost> m_host;
    bool m_traces;
};

class TFormLoader_v3 final : public TFormLoader_v2 {
    Q_OBJECT

public:
    explicit TFormLoader_v3(QWidget* panel);
};

} // namespace qor
