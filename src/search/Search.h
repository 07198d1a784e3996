#pragma once

#include "search/FindResult.h"

#include <utility>

class CCustSectionList;
struct NodeContext;
struct ResString;

struct SearchOptions
{
    /// When clear, the text search covers only the commands.
    bool searchElements = true;
    /// Names only: no descriptions, no macros and no command list.
    bool findOnly = false;
};

/// One search for a text, over as many files as it is given. It reads the model and knows no window.
class CSearch
{
public:
    CSearch(const CCustSectionList& sections, SearchOptions options, QString text, Qt::CaseSensitivity sensitivity);

    /// Adds the properties of elements and commands that hold the text.
    void SearchSection(CNyCustSection& file);
    /// Adds the entries that run a command whose name holds the text.
    void CollectCommandUsage(CNyCustSection& file);

    FindResults TakeResults() { return std::exchange(m_results, {}); }

private:
    /// Where a hit would be shown, and what the message would call it.
    struct Place
    {
        /// Null in the command list.
        const NodeContext* node = nullptr;
        CNyObject* element = nullptr;
        CNyMenuMacro* command = nullptr;
        QString shownName;
    };

    void SearchNode(const NodeContext& node);
    void SearchLabel(const NodeContext& node, const QString& label);
    void SearchContainer(const NodeContext& node, CNyDescribedElement& toolbarOrMenu, const QString& label);
    void SearchCommand(const NodeContext* node, CNyMenuMacro* command);
    void SearchKeyOrClick(const NodeContext& node);

    bool CollectNodeUsage(const NodeContext& node);
    template <class Entry>
    void CollectEntryUsage(const NodeContext& node);

    /// Adds a result when the value holds the text.
    void Compare(const Place& place, FindPropertyCode property, const QString& value, const ResString& message);

    const CCustSectionList& m_sections;
    const SearchOptions m_options;
    const QString m_strText;
    const Qt::CaseSensitivity m_sensitivity;
    FindResults m_results;
};
