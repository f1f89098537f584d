#pragma once

#include "HelpService.h"

#include <QList>

namespace qor::test {

// Records the help contexts asked for while it is installed.
class RecordedHelp final : public HelpService {
public:
    RecordedHelp() : m_previous(InstallHelpService(this)) {}
    ~RecordedHelp() override { InstallHelpService(m_previous); }
    RecordedHelp(const RecordedHelp&) = delete;
    RecordedHelp& operator=(const RecordedHelp&) = delete;

    void ShowHelpTopic(int context) override { contexts.append(context); }

    QList<int> contexts;

private:
    HelpService* m_previous;
};

} // namespace qor::test
