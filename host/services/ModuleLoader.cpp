/*
 * Turns a path into a running module and takes modules down again. LoadModule returns the module
 * it already holds for that path, or loads the library, has StartModule check and initialise the
 * module, and records the pair in m_modules. UnloadAll empties that list from the back; the
 * destructor does not call it, so the owner must.
 */
#include "services/ModuleLoader.h"

#include "platform/Paths.h"
#include "services/Module.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>

namespace {

template <class Function>
Function* Resolve(QLibrary& library, const char* name)
{
    return reinterpret_cast<Function*>(library.resolve(name));
}

/// The initialised module of a loaded library, or null and the reason.
OdRxModule* StartModule(QLibrary& library, QString& error)
{
    const auto create = Resolve<decltype(odrxCreateModuleObject)>(library, "odrxCreateModuleObject");
    const auto getVersion = Resolve<decltype(odrxGetAPIVersion)>(library, "odrxGetAPIVersion");
    // The create call sets the pointer it is given to null, so it gets this copy.
    QLibrary* handle = &library;
    OdRxModule* module = create && getVersion ? create(handle) : nullptr;
    if (!module) {
        error = "the library is not a module";
        return nullptr;
    }
    int major = 0, minor = 0, majorBuild = 0, minorBuild = 0;
    getVersion(major, minor, majorBuild, minorBuild);
    // Both numbers must match exactly: a host at 3.5 refuses modules of 3.4 and of 3.6, before
    // initApp runs.
    if (major != kApiMajorVersion || minor != kApiMinorVersion)
        error = "it was built for another version of the host";
    else if (module->initApp() != kEntryOk)
        error = "it has no entry point";
    else
        return module;
    module->deleteModule();
    return nullptr;
}

} // namespace

CNyModuleLoader::CNyModuleLoader() = default;

CNyModuleLoader::~CNyModuleLoader() = default;

OdRxModule* CNyModuleLoader::LoadModule(const QString& path, QString& error)
{
    for (const LoadedModule& loaded : m_modules) {
        if (qvutPathIsSame(loaded.module->moduleName(), path))
            return loaded.module;
    }
    auto library = std::make_unique<QLibrary>(path);
    // Qt keeps pointers into a library's types and literal texts, so its code stays mapped until the process ends.
    library->setLoadHints(QLibrary::PreventUnloadHint | QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) {
        error = QFileInfo::exists(path) ? library->errorString() : "the file is missing";
        return nullptr;
    }
    OdRxModule* module = StartModule(*library, error);
    if (!module) {
        library->unload();
        return nullptr;
    }
    // The loader's own count, given back in UnloadAll; a repeated LoadModule adds none.
    module->addRef();
    m_modules.push_back({std::move(library), module});
    return module;
}

void CNyModuleLoader::UnloadAll()
{
    // Windows waiting for deletion are destroyed here, while their modules are still initialised.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The entry is removed last, so the QLibrary object outlives the module that came from it.
    for (; !m_modules.empty(); m_modules.pop_back()) {
        const LoadedModule& loaded = m_modules.back();
        loaded.module->uninitApp();
        loaded.module->release();
        loaded.module->deleteModule();
        loaded.library->unload();
    }
}
