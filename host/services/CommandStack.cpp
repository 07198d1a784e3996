/*
 * Keeps the commands in one list, in the order they were added, and runs them by name. Adding and
 * executing both go through lookupCommand, so a name means the same command to both. One flag
 * marks that a command is running, which nested executions check.
 */
#include "services/CommandStack.h"

#include "services/System.h"

#include <QScopedValueRollback>

namespace {

bool IsSameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool OdEdCommandStack::addCommand(OdEdCommand command)
{
    // Each new name is tested against both names of every command, so a local name also can't
    // equal another command's global name.
    if (lookupCommand(command.globalName) || lookupCommand(command.localName))
        return false;
    m_commands.append(std::move(command));
    return true;
}

bool OdEdCommandStack::removeCommand(const QString& group, const QString& globalName)
{
    const auto matches = [&](const OdEdCommand& command) {
        return IsSameName(command.group, group) && IsSameName(command.globalName, globalName);
    };
    return m_commands.removeIf(matches) > 0;
}

const OdEdCommand* OdEdCommandStack::lookupCommand(const QString& name) const
{
    for (const OdEdCommand& command : m_commands) {
        if (IsSameName(command.globalName, name) || IsSameName(command.localName, name))
            return &command;
    }
    return nullptr;
}

bool OdEdCommandStack::executeCommand(const QString& name)
{
    const OdEdCommand* command = lookupCommand(name);
    if (!command || (m_bActive && !command->flags.testFlag(kCommandTransparent)))
        return false;
    // Puts back the previous value, not false: when a transparent command ends inside another, the
    // outer one still counts as active.
    const QScopedValueRollback active(m_bActive, true);
    // A copy, because a command may add or remove commands.
    const std::function<void()> function = command->function;
    function();
    return true;
}

OdEdCommandStack& odedRegCmds()
{
    return CNySystem::instance().GetCommandStack();
}
