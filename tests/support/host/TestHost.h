#pragma once

#include "services/System.h"
#include "support/core/ScriptedPrompts.h"

#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include <sys/types.h>

class CNyCustSection;

/// The name of each loaded file's first toolbar, in load order.
QStringList FirstToolbarsLoaded();
/// What saves have left in these folders, but for the lock that stays: staged and kept files, journals, and files kept
/// aside by a start.
QStringList SaveLeftovers(const QStringList& folders);

/// Another process that holds the lock of a main file's saves for a while, as a save in another Velmora does.
class OtherSave
{
public:
    /// Returns once the other process holds the lock, which it lets go of `holding` later by ending.
    OtherSave(const QString& mainPath, std::chrono::milliseconds holding);
    ~OtherSave() { End(); }
    Q_DISABLE_COPY_MOVE(OtherSave)

    /// Waits until it has ended, and with it its lock.
    void End();

private:
    pid_t m_process = -1;
};

/// A fresh host on a temporary profile, with the program's look and scripted prompts, and no file loaded.
/// Make it the first member of a fixture, so that it outlives the windows that use it.
class TestHost
{
public:
    TestHost();
    ~TestHost();
    Q_DISABLE_COPY_MOVE(TestHost)

    CNySystem& System() { return *m_pSystem; }
    /// A path in a folder that the test may fill, beside the profile.
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    /// Gives the profile its copies of the installed files, as a first start does, and loads them.
    void LoadInstalledFiles();
    /// Saves the file as Path(name), and returns that path.
    QString Save(CNyCustSection& section, const QString& name);
    /// Saves the file as Path("main.cuix") and loads it, with its partial files, as the main file.
    void LoadAsMain(CNyCustSection& section);
    /// The lines on the host's command line, as its window shows them: what was kept of them for a later start goes.
    QStringList History();

    /// Stops the host and starts a new one on the same profile, with no file loaded.
    void Restart();

    ScriptedPrompts prompts;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<CNySystem> m_pSystem;
};
