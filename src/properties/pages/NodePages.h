#pragma once

#include "controls/tree/CuiTreeNode.h"
#include "properties/pages/PropertyPage.h"

/// What the page of a node is made from. The node's object is alive.
struct PageContext
{
    const CuiTreeNode& node;
    CPropertyEdits& edits;

    /// The node's object, whose class follows from the kind of the node.
    template <class T>
    T& Element() const
    {
        return static_cast<T&>(*node.object);
    }

    /// The file that holds the element. Below a flyout it need not be the file of the node.
    CNyCustSection* File() const { return node.object->GetCustSection(); }
};

// One function for each family of node kinds.

PropertyPage DescribeMenuPage(const PageContext& context);
PropertyPage DescribeToolbarPage(const PageContext& context);
PropertyPage DescribeShortcutPage(const PageContext& context);
PropertyPage DescribeDoubleClickPage(const PageContext& context);
PropertyPage DescribeQuickAccessToolbarPage(const PageContext& context);
PropertyPage DescribeRibbonPage(const PageContext& context);
PropertyPage DescribeLegacyPage(const PageContext& context);
