#pragma once

#include "services/ServiceRegistry.h"

#include <QList>
#include <QString>

#include <memory>

inline constexpr QLatin1String kDataManagerKey("key_DataMgr");

/// The kind of drag data that holds commands.
inline constexpr int kDragDataCommands = 4;

/// One dragged command. The menu group name and the element id together name it across files.
struct CommandDragRecord
{
    QString name;
    QString description;
    QString macro;
    QString menuGroupName;
    QString elementId;
    QString smallImage;
    QString largeImage;
};

/// What a drag carries from its source to the drop target.
class CNyDragData
{
public:
    explicit CNyDragData(int kind) : m_nKind(kind) {}

    int GetKind() const { return m_nKind; }
    /// Makes the data ready for the records of a new drag.
    void Prepare() { m_records.clear(); }
    QList<CommandDragRecord>& GetStrings() { return m_records; }
    const QList<CommandDragRecord>& GetStrings() const { return m_records; }

private:
    int m_nKind;
    QList<CommandDragRecord> m_records;
};

/// The factory of drag data; the service kDataManagerKey.
class CNyDataManager final : public CNyService
{
public:
    std::unique_ptr<CNyDragData> CreateData(int kind) const { return std::make_unique<CNyDragData>(kind); }
};
