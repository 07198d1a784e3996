#pragma once

#include <QString>

class QLibrary;

/// The version of the interface between host and modules. A module must agree in the first two numbers.
inline constexpr int kApiMajorVersion = 3;
inline constexpr int kApiMinorVersion = 5;

/// What the host tells a module's entry point.
enum EntryMessage
{
    kEntryInitialize = 1,
    kEntryUninitialize = 2,
};

enum EntryResult
{
    kEntryOk = 0,
    kEntryNotFound = 3,
};

/// The object through which the host knows a loaded module. The module makes it, and deletes it in deleteModule.
class OdRxModule
{
public:
    virtual int initApp() = 0;
    virtual int uninitApp() = 0;
    virtual void deleteModule() = 0;

    /// The library that the module came from.
    virtual QLibrary* sysData() const = 0;
    /// That library's full path.
    virtual QString moduleName() const = 0;

    /// Users of the module count themselves here. Releasing never deletes the object.
    void addRef() { ++m_nRefs; }
    void release() { --m_nRefs; }
    int numRefs() const { return m_nRefs; }

protected:
    virtual ~OdRxModule() = default;

private:
    int m_nRefs = 0;
};

// What a module exports.
extern "C" {

/// The module's one object. The first call takes the handle and sets the caller's to null.
OdRxModule* odrxCreateModuleObject(QLibrary*& moduleHandle);
void odrxGetAPIVersion(int& major, int& minor, int& majorBuild, int& minorBuild);
int qvrxEntryPoint(int message, OdRxModule* moduleObject);
}
