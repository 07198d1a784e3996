#include "base/ResString.h"
#include "base/strings/CommandNames.h"
#include "platform/Paths.h"
#include "services/CommandStack.h"
#include "services/Module.h"
#include "shell/Commands.h"
#include "shell/Launcher.h"

#include <QLibrary>

namespace {

constexpr QLatin1String kCommandGroup("ZELK");

struct CommandTableEntry
{
    /// The fallback is the global name, and the library's text the local one.
    ResString name;
    void (*function)();
    CommandFlags flags;
};

constexpr CommandFlags kDialogFlags = kCommandNoMultiple | kCommandNoNewStack;
constexpr CommandFlags kEditorFlags = kDialogFlags | kCommandNoBlockEditor;

constexpr CommandTableEntry kCommandTable[] = {
    {kStrCommandCui, CmdCui, kEditorFlags | kCommandTransparent},
    {kStrCommandCuiExport, CmdCuiExport, kEditorFlags | kCommandTransparent},
    {kStrCommandCuiImport, CmdCuiImport, kEditorFlags},
    {kStrCommandQuickCui, CmdQuickCui, kEditorFlags},
    {kStrCommandCustAcc, CmdCustAcc, kDialogFlags},
};

/// The module as the host sees it. The resource libraries beside it are open for as long as it lives.
class CTailorModule final : public OdRxModule
{
public:
    explicit CTailorModule(QLibrary* handle) : m_hModule(handle) { OpenResourceLibraries(FolderOf(moduleName())); }

    int initApp() override { return CallEntryPoint(kEntryInitialize, this); }
    int uninitApp() override { return CallEntryPoint(kEntryUninitialize, this); }
    void deleteModule() override;
    QLibrary* sysData() const override { return m_hModule; }
    QString moduleName() const override { return m_hModule ? m_hModule->fileName() : QString(); }

private:
    using EntryPoint = decltype(&qvrxEntryPoint);

    ~CTailorModule() override { CloseResourceLibraries(); }

    int CallEntryPoint(int message, OdRxModule* moduleObject);

    QLibrary* m_hModule;
    EntryPoint m_pfnEntryPoint = nullptr;
};

CTailorModule* g_pModuleObject = nullptr;

void CTailorModule::deleteModule()
{
    g_pModuleObject = nullptr;
    delete this;
}

int CTailorModule::CallEntryPoint(int message, OdRxModule* moduleObject)
{
    for (const char* name : {"qvrxEntryPoint", "rxEntryPoint"}) {
        if (!m_pfnEntryPoint && m_hModule)
            m_pfnEntryPoint = reinterpret_cast<EntryPoint>(m_hModule->resolve(name));
    }
    return m_pfnEntryPoint ? m_pfnEntryPoint(message, moduleObject) : kEntryNotFound;
}

} // namespace

OdRxModule* odrxCreateModuleObject(QLibrary*& moduleHandle)
{
    if (!g_pModuleObject)
        g_pModuleObject = new CTailorModule(std::exchange(moduleHandle, nullptr));
    return g_pModuleObject;
}

void odrxGetAPIVersion(int& major, int& minor, int& majorBuild, int& minorBuild)
{
    major = kApiMajorVersion;
    minor = kApiMinorVersion;
    majorBuild = 0;
    minorBuild = 0;
}

int qvrxEntryPoint(int message, OdRxModule*)
{
    if (message == kEntryUninitialize)
        DestroyCuiDialogs();
    for (const CommandTableEntry& entry : kCommandTable) {
        const QString globalName = QString::fromUtf16(entry.name.fallback);
        if (message == kEntryInitialize) {
            // A command that the host refuses is simply not available.
            odedRegCmds().addCommand({kCommandGroup, globalName, LoadResString(entry.name, g_hKeywordRes.get()),
                                      entry.flags, entry.function});
        } else if (message == kEntryUninitialize) {
            odedRegCmds().removeCommand(kCommandGroup, globalName);
        }
    }
    return kEntryOk;
}
