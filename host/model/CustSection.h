#pragma once

#include "model/MenuGroup.h"
#include "model/Object.h"
#include "platform/FileTransaction.h"

#include <QString>
#include <QStringList>

#include <memory>

/// One customization file in memory. Every change to anything in it sets the modified flag; a successful Load, Save
/// or SaveAs clears it.
class CNyCustSection final : public CNyObject
{
public:
    static std::unique_ptr<CNyCustSection> CreateCustSection();

    CNyCustSection();
    ~CNyCustSection() override;

    CNyMenuGroup* GetMenuGroup() const { return m_pMenuGroup.get(); }
    CNyWorkspaceRoot* GetWorkspaceRoot() const { return m_pWorkspaceRoot.get(); }
    QString GetMenuGroupName() const { return m_pMenuGroup->GetName(); }
    QString GetDisplayName() const { return m_pMenuGroup->GetDisplayName(); }

    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified)
    {
        m_bModified = modified;
        ++m_nChanges;
    }
    /// Grows with every change to the file's content, so that what was read of it can be known to be still true.
    quint64 GetChangeCount() const { return m_nChanges; }
    /// Grows whenever the file gains or loses a command, or a command changes its id or its place: whatever names a
    /// command by its id may then find another one, or none.
    quint64 GetCommandSetChangeCount() const { return m_nCommandSetChanges; }
    /// For the lists of commands and of their groups.
    void NoteCommandSetChange() { ++m_nCommandSetChanges; }

    /// Takes the path and the list of partial files too.
    bool CopyFrom(const CNyObject* source) override;

    QString GetFilePath() const { return m_strFilePath; }
    void SetFilePath(const QString& text) { Assign(m_strFilePath, text); }
    /// Beside the file; empty while the file has no path.
    QString GetBackupFilePath() const;

    /// Reads that one file, not its partial files, and adopts its path. A failure changes nothing.
    bool Load(const QString& path);
    /// Replaces the file whole or not at all.
    bool Save();
    /// Adopts the path only on success.
    bool SaveAs(const QString& path);
    /// Copies the file on disk, not the state in memory, to the backup path.
    bool WriteBackupFile();
    /// Why the last of the four operations above failed: "path:line: reason" or "path: reason". Empty after success.
    QString GetLastError() const { return m_strLastError; }
    /// The system's error number behind it, or 0.
    int GetLastErrorCode() const { return m_nLastErrorCode; }

    /// What the file on disk held when this copy was last read from it or written to it; copies share it.
    const FileStamp& GetDiskStamp() const { return m_diskStamp; }
    /// Whether something else has written the file since then.
    DiskChange CheckDiskFile() const;
    /// Adds the file, as it is in memory, to a save of several files; AdoptSaved() follows the commit. Throws
    /// FileError.
    void StageSave(CFileTransaction& transaction) const;
    /// Adds a copy of the file on disk under the backup path. Throws FileError.
    void StageBackup(CFileTransaction& transaction) const;
    void AdoptSaved(const CFileTransaction& transaction);

    /// The paths are as stored: possibly relative, with either separator.
    int GetPartialFileCount() const { return static_cast<int>(m_partialFiles.size()); }
    QString GetPartialFilePath(int index) const { return m_partialFiles.value(index); }
    /// Each records the path, unless it is empty or listed already.
    bool AddPartialFile(const QString& path);
    bool AddPartialSection(const CNyCustSection* partial);
    /// Each takes a full path, which also matches a stored relative one. False when it isn't listed.
    bool RemovePartialFile(const QString& path);
    bool ReplacePartialFile(const QString& oldPath, const QString& newPath);

private:
    friend class CNySchema;
    void AdoptPath(const QString& path);
    qsizetype FindPartialFile(const QString& path) const;

    QString m_strFilePath;
    QString m_strLastError;
    int m_nLastErrorCode = 0;
    FileStamp m_diskStamp;
    QStringList m_partialFiles;
    bool m_bModified = false;
    quint64 m_nChanges = 0;
    quint64 m_nCommandSetChanges = 0;
    std::unique_ptr<CNyMenuGroup> m_pMenuGroup;
    std::unique_ptr<CNyWorkspaceRoot> m_pWorkspaceRoot;
};
