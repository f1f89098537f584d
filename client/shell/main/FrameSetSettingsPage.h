#pragma once

#include "SettingsPage.h"

#include <QVariant>
#include <QWidget>
#include <vector>

namespace qor {

class TRegItem;
class TZVFramesetSettings;

// The general page of the program settings dialog: the user's workspace look below
// "dbUser\Frameset" (navigator, tool bars, colour schema, banded rows, Tools menu, hint pause,
// navigator font, dimming, tabs). It writes only the values the user changed and then reports
// itself modified.
class TfrmFrameSet_Settings : public QWidget, public ISettingsPage {
    Q_OBJECT

public:
    // settingsRoot is the root of the session's settings tree (kept, not owned);
    // hintHidePause is the application's present hint pause, the default of its setting.
    TfrmFrameSet_Settings(TRegItem* settingsRoot, int hintHidePause, QWidget* parent = nullptr);
    ~TfrmFrameSet_Settings() override;

    // A value was written by SavePage.
    bool Modified() const { return m_modified; }

    // ISettingsPage
    QWidget* PageWidget() override { return this; }
    TModuleID SettingsModuleId() const override { return TModuleID::miNone; }
    int SubPageCount() const override { return 1; }
    QString GetPageCaption(int) const override;
    void SelectSubPage(int) override {}
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    struct Field;

    void BuildFields(int hintHidePause);
    static QVariant ValueOf(const Field& field);
    static void Show(Field& field, const QVariant& value);

    TRegItem* m_settingsRoot;
    std::vector<Field> m_fields;
    bool m_loaded = false;
    bool m_modified = false;
};

} // namespace qor
