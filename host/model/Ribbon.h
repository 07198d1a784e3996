#pragma once

#include "model/RibbonItems.h"

/// What panels and tabs share: beside the name in the editor, a text and a key tip on the ribbon.
class CNyRibbonSource : public CNyAliasedElement
{
public:
    QString GetText() const { return m_strText; }
    void SetText(const QString& text) { Assign(m_strText, text); }
    QString GetKeyTip() const { return m_strKeyTip; }
    void SetKeyTip(const QString& text) { Assign(m_strKeyTip, text); }

private:
    friend class CNySchema;
    QString m_strText;
    QString m_strKeyTip;
};

/// A panel. Its rows include its breaks; it holds no other type.
class CNyRibbonPanelSource final : public CNyRowContainer<CNyRibbonSource>
{
public:
    CNyRibbonDialogBoxLauncher* GetDialogBoxLauncher() const { return m_pLauncher.get(); }

private:
    friend class CNySchema;
    std::unique_ptr<CNyRibbonDialogBoxLauncher> m_pLauncher = MakePart<CNyRibbonDialogBoxLauncher>();
};

/// Puts a panel on a tab.
class CNyRibbonPanelSourceReference final : public CNyElement
{
public:
    QString GetPanelId() const { return m_strPanelId; }
    void SetPanelId(const QString& id) { Assign(m_strPanelId, id); }
    /// A PanelRefResizeStyle.
    int GetResizeStyle() const { return m_nResizeStyle; }
    void SetResizeStyle(int value) { Assign(m_nResizeStyle, value); }

    /// The panel with that id in the given file, or null.
    CNyRibbonPanelSource* GetPanelSource(const CNyCustSection* section) const;

private:
    friend class CNySchema;
    QString m_strPanelId;
    int m_nResizeStyle = kCollapseAsNeeded;
};

/// A tab.
class CNyRibbonTabSource final : public CNyPanelRefContainer<CNyRibbonSource, CNyRibbonPanelSourceReference>
{
public:
    /// A ContextualDisplayType.
    int GetContextualDisplayType() const { return m_nContextualDisplayType; }
    void SetContextualDisplayType(int value) { Assign(m_nContextualDisplayType, value); }
    /// A TabDefaultDisplay.
    int GetDefaultDisplay() const { return m_nDefaultDisplay; }
    void SetDefaultDisplay(int value) { Assign(m_nDefaultDisplay, value); }
    /// A TabWorkspaceBehavior.
    int GetWorkspaceBehavior() const { return m_nWorkspaceBehavior; }
    void SetWorkspaceBehavior(int value) { Assign(m_nWorkspaceBehavior, value); }

private:
    friend class CNySchema;
    int m_nContextualDisplayType = kContextualDisplayFull;
    int m_nDefaultDisplay = kTabAddedToWorkspaces;
    int m_nWorkspaceBehavior = kTabMergeOrAdd;
};

/// A contextual tab state: the element ids of the tabs that show while the host is in that state.
class CNyRibbonTabSelector final : public CNyNamedElement
{
public:
    QStringList GetTabIds() const { return m_tabIds; }
    bool HasTabs() const { return !m_tabIds.isEmpty(); }
    int GetTabIdCount() const { return static_cast<int>(m_tabIds.size()); }
    QString GetTabIdAt(int index) const { return m_tabIds.value(index); }
    void InsertTabId(int position, const QString& id);
    bool RemoveTabIdAt(int index);
    /// The id ends up at the index `to`.
    bool MoveTabId(int from, int to);

private:
    friend class CNySchema;
    bool HasIndex(int index) const { return index >= 0 && index < GetTabIdCount(); }

    QStringList m_tabIds;
};

class CNyRibbonPanelSourceCollection final : public CNyCollection<CNyRibbonPanelSource>
{};

class CNyRibbonTabSourceCollection final : public CNyCollection<CNyRibbonTabSource>
{};

class CNyRibbonTabSelectorCollection final : public CNyCollection<CNyRibbonTabSelector>
{};

/// The panels, tabs and contextual tab states of a file.
class CNyRibbonRoot final : public CNyObject
{
public:
    CNyRibbonPanelSourceCollection* GetPanelSourceCollection() const { return m_pPanels.get(); }
    CNyRibbonTabSourceCollection* GetTabSourceCollection() const { return m_pTabs.get(); }
    CNyRibbonTabSelectorCollection* GetTabSelectorCollection() const { return m_pTabSelectors.get(); }

private:
    friend class CNySchema;
    std::unique_ptr<CNyRibbonPanelSourceCollection> m_pPanels = MakePart<CNyRibbonPanelSourceCollection>();
    std::unique_ptr<CNyRibbonTabSourceCollection> m_pTabs = MakePart<CNyRibbonTabSourceCollection>();
    std::unique_ptr<CNyRibbonTabSelectorCollection> m_pTabSelectors = MakePart<CNyRibbonTabSelectorCollection>();
};
