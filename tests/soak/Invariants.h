#pragma once

#include "model/CustSection.h"
#include "model/Ref.h"

#include <QObject>

#include <memory>
#include <vector>

class CCUIDlg;
class QDialog;

/// What must hold whenever the editor waits for the user. Whatever doesn't fails the test.
class Invariants final : public QObject
{
public:
    /// Each tree that shows equals one built afresh; the lists and the property page show live elements with their
    /// present values; Apply follows the modified flags; a file that claims to be saved loads back equal.
    void Check(CCUIDlg& dialog);
    /// Once the dialog has ended, the host must hold what is on disk.
    static void CheckHost();
    /// While the dialog of CUSTACC is open, the host holds what is on disk but for the shortcuts, and the dialog lists
    /// the shortcuts as it would if it were opened afresh.
    static void CheckShortcutDialog(const QDialog& dialog);

    /// Whether a check has met a changed file since the last call.
    bool TakeChanged() { return std::exchange(m_bChanged, false); }

private:
    struct WatchedFile
    {
        CNyRef<CNyCustSection> file;
        std::unique_ptr<CNyCustSection> lastContent;
        bool wasModified = false;
    };

    void Watch(CNyCustSection* file);
    void CheckFiles();
    bool eventFilter(QObject* dialog, QEvent* event) override;

    std::vector<WatchedFile> m_files;
    bool m_bChanged = false;
};
