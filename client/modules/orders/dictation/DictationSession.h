#pragma once

#include "DictationClient.h"

namespace qor {

class TZVFrameData;

// Where the dictation module keeps the chosen plug-in's name in the user's settings.
inline constexpr char kDictationServerNameSetting[] = "dbUser\\Module\\miDictate\\DictationServerName";

// The dictation client's view of the client's session: the login user, the unit, and the
// stored choice in the settings tree (empty while there is no tree or no such setting).
class FrameDataDictationSession final : public IDictationSession {
public:
    explicit FrameDataDictationSession(TZVFrameData& frameData) : m_frameData(frameData) {}

    QString UserName() const override;
    QString UnitName() const override;
    QString StoredServerName() const override;

private:
    TZVFrameData& m_frameData;
};

// The same view of the session of the moment (SessionFrameData), for a client that outlives one
// login: the program keeps one dictation client while users log out and in.
class CurrentDictationSession final : public IDictationSession {
public:
    QString UserName() const override;
    QString UnitName() const override;
    QString StoredServerName() const override;
};

} // namespace qor
