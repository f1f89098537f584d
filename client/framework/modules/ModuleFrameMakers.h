#pragma once

#include "ModuleFrameTable.h"

#include <functional>
#include <map>

class QWidget;

namespace qor {

class TZVOpenModuleCommand;

// The makers of a module's frames, one per frame of the module's Frame enumeration. Each frame
// is built in its own library, which installs its maker at start; the module makes a frame only
// when its maker is installed.
template <typename Module, typename Frame>
class TModuleFrameMakers {
public:
    using TMaker = std::function<QWidget*(Module& module, QWidget* owner, const TZVOpenModuleCommand& command)>;

    // Installs the maker for the process, replacing an earlier one; an empty maker removes it.
    static void Set(Frame frame, TMaker make)
    {
        if (make)
            Makers()[frame] = std::move(make);
        else
            Makers().erase(frame);
    }
    // Installs a maker that makes the frame class over its owner.
    template <typename FrameClass>
    static void SetClass(Frame frame)
    {
        Set(frame, [](Module&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* { return new FrameClass(owner); });
    }
    static const TMaker* Find(Frame frame)
    {
        const auto found = Makers().find(frame);
        return found == Makers().end() ? nullptr : &found->second;
    }
    // The made frame, or nullptr when no maker is installed for it.
    static QWidget* Make(Frame frame, Module& module, QWidget* owner, const TZVOpenModuleCommand& command)
    {
        const TMaker* make = Find(frame);
        return make ? (*make)(module, owner, command) : nullptr;
    }

private:
    static std::map<Frame, TMaker>& Makers()
    {
        static std::map<Frame, TMaker> makers;
        return makers;
    }
};

// The one maker of a module's mini panels, installed at start by the library that builds them.
template <typename Module>
class TModuleMiniMaker {
public:
    static void Set(TModuleFrameTable::TMiniFactory make) { Maker() = std::move(make); }
    static const TModuleFrameTable::TMiniFactory& Get() { return Maker(); }

private:
    static TModuleFrameTable::TMiniFactory& Maker()
    {
        static TModuleFrameTable::TMiniFactory make;
        return make;
    }
};

} // namespace qor
