#pragma once

#include "ModuleFrameMakers.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace qor::test {

// Installs a maker for each of the frames while it lives, each making a plain widget named
// Name(frame), so that a test sees which frame a command made.
template <typename Makers, typename Frame>
class TNamedFrameMakers {
public:
    explicit TNamedFrameMakers(std::initializer_list<Frame> frames) : m_frames(frames)
    {
        for (Frame frame : m_frames)
            Makers::Set(frame, [frame](auto&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                auto* widget = new QWidget(owner);
                widget->setObjectName(Name(frame));
                return widget;
            });
    }
    ~TNamedFrameMakers()
    {
        for (Frame frame : m_frames)
            Makers::Set(frame, {});
    }
    TNamedFrameMakers(const TNamedFrameMakers&) = delete;
    TNamedFrameMakers& operator=(const TNamedFrameMakers&) = delete;

    static QString Name(Frame frame) { return QStringLiteral("frame%1").arg(int(frame)); }

private:
    const QList<Frame> m_frames;
};

} // namespace qor::test
