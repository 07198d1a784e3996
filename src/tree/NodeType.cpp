#include "tree/NodeType.h"

#include "controls/tree/CuiTreeNode.h"
#include "model/Element.h"

#include <algorithm>

namespace {

// A toolbar or menu appears once for every path that leads to it, so a few dozen that all open one another would
// make more nodes than any machine can hold. No file made for use comes near these limits.
constexpr int kMaxNesting = 32;
constexpr qint64 kMaxBreadth = 4096;

bool IsShownAbove(const NodeContext& node, const CNyObject* object)
{
    for (const NodeContext* ancestor = node.parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor->shown == object)
            return true;
    }
    return false;
}

} // namespace

CNodeChildren::CNodeChildren(const NodeContext& parent) : m_parent(parent)
{
    if (parent.shown && parent.type->children)
        m_wanted = parent.type->children(parent);
    m_nOpeners = std::ranges::count_if(m_wanted, [](const WantedNode& wanted) { return wanted.type->open != nullptr; });
}

NodeContext CNodeChildren::Describe(const WantedNode& wanted) const
{
    NodeContext child{wanted,        m_parent.sections, m_parent.section, &m_parent,
                      wanted.object, m_parent.nesting,  m_parent.breadth};
    if (wanted.type->open) {
        ++child.nesting;
        child.breadth *= m_nOpeners;
        CNyObject* target =
            child.nesting <= kMaxNesting && child.breadth <= kMaxBreadth ? wanted.type->open(child) : nullptr;
        child.shown = IsShownAbove(child, target) ? nullptr : target;
    }
    return child;
}

bool WantedNode::Matches(const CuiNodeData* record) const
{
    return record && record->object.RefersTo(object) && record->kind == type->kind;
}

CuiNodeData NodeContext::MakeRecord() const
{
    return {type->kind, object, section, type->role == NodeRole::kCategory, type->role == NodeRole::kItem};
}

CuiNodeData NodeContext::MakeBareRecord() const
{
    return {
        .kind = type->kind, .isCategory = type->role == NodeRole::kCategory, .isItem = type->role == NodeRole::kItem};
}

QString NodeContext::MakeLabel() const
{
    return type->label ? type->label(*this).value_or(QString()) : LoadResString(type->title);
}

std::optional<QString> NameLabel(const NodeContext& node)
{
    return node.Object<CNyNamedElement>().GetName();
}
