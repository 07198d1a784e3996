#include "model/Schema.h"

#include <algorithm>
#include <utility>

namespace {

void CopyValues(const CNyClass& description, CNyObject& target, const CNyObject& source)
{
    for (const CNyField& field : description.fields)
        std::visit([&](auto member) { target.*member = source.*member; }, field.member);
    for (const CNyTextList& texts : description.textLists)
        target.*texts.member = source.*texts.member;
}

bool FieldIsEqual(const CNyField& field, const CNyObject& first, const CNyObject& second)
{
    return std::visit([&](auto member) { return first.*member == second.*member; }, field.member);
}

} // namespace

const CNyClass& CNySchema::ClassOf(const CNyObject& object)
{
    if (!object.m_pClass)
        object.m_pClass = &LookUpClass(object);
    return *object.m_pClass;
}

const CNyChildList::Storage& CNySchema::ChildrenOf(const CNyObject& object)
{
    static const CNyChildList::Storage none;
    const CNyClass& description = ClassOf(object);
    return description.list ? description.list(object).m_elements : none;
}

std::unique_ptr<CNyObject> CNySchema::Create(const CNyClass& description)
{
    auto object = description.construct();
    object->m_pClass = &description;
    return object;
}

std::unique_ptr<CNyObject> CNySchema::Clone(const CNyObject& source)
{
    auto copy = Create(ClassOf(source));
    CopyIntoNew(*copy, source);
    return copy;
}

CNyObject& CNySchema::AppendChild(CNyObject& owner, const CNyClass& description)
{
    return *ClassOf(owner).list(owner).Adopt(kAppend, Create(description));
}

CNyObject& CNySchema::AppendChild(CNyObject& owner, std::unique_ptr<CNyObject> child)
{
    return *ClassOf(owner).list(owner).Adopt(kAppend, std::move(child));
}

void CNySchema::CopyIntoNew(CNyObject& target, const CNyObject& source)
{
    const CNyClass& description = ClassOf(source);
    CopyValues(description, target, source);
    for (const auto part : description.parts)
        CopyIntoNew(part(target), part(source));
    if (!description.list)
        return;
    CNyChildList& list = description.list(target);
    list.m_elements.reserve(ChildrenOf(source).size());
    for (const auto& child : ChildrenOf(source))
        list.Adopt(kAppend, Clone(*child));
}

bool CNySchema::HaveEqualContent(const CNyObject& first, const CNyObject& second)
{
    const CNyClass& description = ClassOf(first);
    const auto equalField = [&](const CNyField& field) {
        return field.role != CNyField::Role::Content || FieldIsEqual(field, first, second);
    };
    const auto equalTexts = [&](const CNyTextList& texts) { return first.*texts.member == second.*texts.member; };
    return std::ranges::all_of(description.fields, equalField) &&
           std::ranges::all_of(description.textLists, equalTexts);
}

bool CNySchema::AreEqual(const CNyObject& first, const CNyObject& second)
{
    const CNyClass& description = ClassOf(first);
    const auto equalBookkeeping = [&](const CNyField& field) {
        return field.role != CNyField::Role::Bookkeeping || FieldIsEqual(field, first, second);
    };
    const auto equalPart = [&](auto part) { return AreEqual(part(first), part(second)); };
    const auto equalChild = [](const auto& one, const auto& other) { return one->IsEqualTo(other.get()); };
    return HaveEqualContent(first, second) && std::ranges::all_of(description.fields, equalBookkeeping) &&
           std::ranges::all_of(description.parts, equalPart) &&
           std::ranges::equal(ChildrenOf(first), ChildrenOf(second), equalChild);
}

void CNySchema::Transfer(CNyObject& target, CNyObject& source)
{
    const CNyClass& description = ClassOf(source);
    CopyValues(description, target, source);
    for (const auto part : description.parts)
        Transfer(part(target), part(source));
    if (description.list) {
        CNyChildList& list = description.list(target);
        list.Clear();
        for (auto& child : std::exchange(description.list(source).m_elements, {}))
            list.Adopt(kAppend, std::move(child));
    }
    target.OnFieldsReplaced();
}
