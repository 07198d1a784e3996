/*
 * Resets commands to their initial values, finds them across groups and reports changed command
 * lists to the file. The schema drives the resetting: a field with initialOf holds an initial
 * value, and initialOf points to the member with the present one.
 */
#include "model/Commands.h"

#include "model/CustSection.h"
#include "model/Schema.h"

#include <algorithm>
#include <ranges>

namespace {

auto InitialFields(const CNyMenuMacro& command)
{
    return CNySchema::ClassOf(command).fields |
           std::views::filter([](const CNyField& field) { return field.initialOf != nullptr; });
}

QString CNyObject::*InitialValue(const CNyField& field)
{
    // A field with initialOf has to be a string field, as std::get accepts no other type here.
    return std::get<QString CNyObject::*>(field.member);
}

void NoteCommandSetChange(const CNyObject& commandsOrGroups)
{
    // Commands or groups that belong to no file yet have nobody to tell.
    if (CNyCustSection* file = commandsOrGroups.GetCustSection())
        file->NoteCommandSetChange();
}

} // namespace

void CNyMenuMacro::MakeDefault()
{
    for (const CNyField& field : InitialFields(*this))
        Assign(this->*InitialValue(field), this->*field.initialOf);
}

bool CNyMenuMacro::IsDefault() const
{
    return std::ranges::all_of(InitialFields(*this), [this](const CNyField& field) {
        return this->*field.initialOf == this->*InitialValue(field);
    });
}

void CNyMenuMacro::ResetDefaults()
{
    for (const CNyField& field : InitialFields(*this))
        Assign(this->*field.initialOf, this->*InitialValue(field));
    // The loop writes members directly, possibly the name among them, so the hook is called by
    // hand.
    OnNameChanged();
}

bool CNyMenuMacro::IsSameAs(const CNyMenuMacro* other) const
{
    return other && CNySchema::HaveEqualContent(*this, *other);
}

void CNyMacroGroup::OnItemsChanged()
{
    NoteCommandSetChange(*this);
}

void CNyMacroGroupRoot::OnItemsChanged()
{
    NoteCommandSetChange(*this);
}

CNyMacroGroup* CNyMacroGroupRoot::Add(const QString& name)
{
    CNyMacroGroup* group = Insert(kAppend);
    group->SetName(name);
    return group;
}

CNyMenuMacro* CNyMacroGroupRoot::FindMacroById(const QString& id, int* groupIndex) const
{
    CNyMenuMacro* command = nullptr;
    // The search stops at the first match, so a duplicate id in a later group is never reached.
    for (int index = 0; index < GetCount() && !command; ++index)
        command = GetAt(index)->FindMacroById(id);
    if (groupIndex)
        *groupIndex = command ? IndexOf(command->GetParent()) : -1;
    return command;
}
