#pragma once

#include <QFlags>
#include <QList>
#include <QString>

#include <functional>

enum CommandFlag : unsigned
{
    kCommandTransparent = 0x1, ///< may run while another command is active
    kCommandNoMultiple = 0x10,
    kCommandNoNewStack = 0x10000,
    kCommandNoBlockEditor = 0x2000000,
};
Q_DECLARE_FLAGS(CommandFlags, CommandFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(CommandFlags)

struct OdEdCommand
{
    QString group;
    QString globalName;
    QString localName;
    CommandFlags flags;
    std::function<void()> function;
};

/// The commands that the host can run, by their global and local names in any letter case.
class OdEdCommandStack
{
public:
    /// False when one of the command's names is taken.
    bool addCommand(OdEdCommand command);
    /// False when the group has no such command.
    bool removeCommand(const QString& group, const QString& globalName);

    /// Null for an unknown name. Valid until a command is added or removed.
    const OdEdCommand* lookupCommand(const QString& name) const;
    const QList<OdEdCommand>& commands() const { return m_commands; }

    /// False for an unknown name, and for a command that is not transparent while another one is active.
    bool executeCommand(const QString& name);

private:
    QList<OdEdCommand> m_commands;
    bool m_bActive = false;
};

OdEdCommandStack& odedRegCmds();
