#pragma once

#include <QString>

#include <memory>
#include <vector>

class OdRxModule;
class QLibrary;

/// Loads modules from shared libraries and unloads them again, the last one first.
class CNyModuleLoader
{
public:
    CNyModuleLoader();
    ~CNyModuleLoader();

    /// Loads and initialises the module, once. Null when that fails, and `error` then says why.
    OdRxModule* LoadModule(const QString& path, QString& error);
    /// The windows that the modules made must be gone or waiting to be deleted.
    void UnloadAll();

private:
    struct LoadedModule
    {
        std::unique_ptr<QLibrary> library;
        OdRxModule* module;
    };

    std::vector<LoadedModule> m_modules;
};
