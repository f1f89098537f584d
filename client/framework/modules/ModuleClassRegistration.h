#pragma once

#include "InstalledService.h"
#include "ModuleRegistry.h"
#include "ZVdaModule.h"

#include <concepts>

namespace qor {

// A data-module class the registry can hold: built from its owner, with its class values.
// clang-format off
template <typename T>
concept DataModuleClass = std::derived_from<T, TZVdaModule> && std::constructible_from<T, QObject*> && requires {
    { T::kModuleID } -> std::convertible_to<TModuleID>;
    { T::kModuleContexts } -> std::convertible_to<qor::ModuleContexts>;
};
// clang-format on

// The registry's entry of the class: its name without namespace, its class values and a factory.
template <DataModuleClass T>
ModuleClass ModuleClassOf()
{
    return ModuleClass{BareClassName(T::staticMetaObject), T::kModuleID, T::kModuleContexts,
                       [](QObject* owner) -> TZVdaModule* { return new T(owner); }};
}

// Adds the class to the process's registry once; true when it was added.
template <DataModuleClass T>
bool RegisterModuleClass()
{
    return RegisterModuleClass(ModuleClassOf<T>());
}

// A service a module installs for the rest of the client (InstalledService.h): one Impl, kept for
// the process's life, installed as the Service unless one is installed already.
template <typename Service, std::derived_from<Service> Impl>
struct ModuleService {
    static void Install()
    {
        static Impl service;
        if (!InstalledService<Service>::Get())
            InstalledService<Service>::Install(&service);
    }
};

// A module's registration: installs its services (ModuleService) and adds its class to the
// process's registry once; true when the class was added.
template <DataModuleClass Module, typename... Services>
bool RegisterModule()
{
    (Services::Install(), ...);
    return RegisterModuleClass<Module>();
}

} // namespace qor
