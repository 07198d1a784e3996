#pragma once

#include "services/System.h"
#include "support/core/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <memory>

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

    /// Stops the host and starts a new one on the same profile, with no file loaded.
    void Restart();

    ScriptedPrompts prompts;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<CNySystem> m_pSystem;
};
