#pragma once

#include "search/FindResult.h"

#include <set>
#include <span>

class QTreeWidgetItem;

struct Replacement
{
    QString search;
    QString replacement;
    Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
};

/// Rewrites the properties that the hits of one search name. A property can be listed many times, once for each place
/// that shows it, and is rewritten only once: the replacement may itself hold the search text.
class CReplacer
{
public:
    /// Changes the model only. A name that was found in the tree is left alone unless the tree below `root` shows it.
    /// Ribbon items and other nodes without a name of their own are passed over.
    void Replace(std::span<const _findlist> results, const Replacement& texts, QTreeWidgetItem* root);
    /// For the results of another search.
    void Reset() { m_rewritten.clear(); }

private:
    std::set<std::pair<const CNyObject*, FindPropertyCode>> m_rewritten;
};
