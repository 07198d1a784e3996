#pragma once

#include "model/List.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

/// One value of a class, stored as an XML attribute.
struct CNyField
{
    enum class Role
    {
        Content,
        Bookkeeping,
    };

    QLatin1String name;
    std::variant<QString CNyObject::*, int CNyObject::*, bool CNyObject::*> member;
    /// Ids and initial values are bookkeeping: two commands that differ only in them are the same command.
    Role role = Role::Content;
    /// For an initial value: the field that it is the initial value of, and equals unless the file says otherwise.
    QString CNyObject::*initialOf = nullptr;
};

/// A list of texts, stored as one XML element for each.
struct CNyTextList
{
    QLatin1String tag;
    QStringList CNyObject::*member;
};

/// Everything that the objects of one concrete class store.
struct CNyClass
{
    QLatin1String tag;
    /// What GetType() answers; 0 for a class without one.
    int typeCode = 0;
    /// Whether its objects are CNyNamedElement or CNyAliasedElement. A look-up by name or alias asks it of many
    /// elements at a time, where a dynamic_cast would cost more than the look-up itself.
    bool isNamed = false;
    bool isAliased = false;
    std::unique_ptr<CNyObject> (*construct)() = nullptr;
    /// An untouched object. A file leaves out whatever equals it.
    std::unique_ptr<const CNyObject> prototype;

    std::vector<CNyField> fields;
    std::vector<CNyTextList> textLists;
    /// The children that are always there.
    std::vector<CNyObject& (*)(const CNyObject&)> parts;
    /// The children that come and go, and the classes they may have. Null and empty for a leaf.
    CNyChildList& (*list)(const CNyObject&) = nullptr;
    std::vector<const CNyClass*> childClasses;
};

/// The one description of every class's fields, and the copying and comparing that it drives; reading and writing
/// files follow it too. A new field needs a member, its accessors and one line in SchemaClasses.cpp.
class CNySchema
{
public:
    static const CNyClass& ClassOf(const CNyObject& object);
    /// The children in the object's list; none for a leaf.
    static const CNyChildList::Storage& ChildrenOf(const CNyObject& object);

    static std::unique_ptr<CNyObject> Create(const CNyClass& description);
    /// A copy of about `parallelFrom` objects or more, counting everything below the source as a sample of each long
    /// list tells, is made on a few threads; the copy is the same either way. Small copies start no thread, and by
    /// default none does: counting is a walk that only the copy of a whole file repays.
    static std::unique_ptr<CNyObject> Clone(const CNyObject& source, std::size_t parallelFrom = kNoThreads);
    /// About how many objects the object and all below it hold, up to `limit`, counting each long list by a sample.
    static std::size_t EstimateObjects(const CNyObject& object, std::size_t limit);
    static constexpr std::size_t kNoThreads = std::numeric_limits<std::size_t>::max();
    /// From cold caches, as when the dialog opens in a fresh process, the large file's 80,000 objects take 13 ms on
    /// four threads instead of 25, and the typical file's 8,000 take 1.8 ms instead of 2.8. With warm caches threads
    /// pay only from about 10,000 objects, and copies of a few thousand, such as a workspace copied with its panels
    /// again and again, were twice as slow on them; so only copies of whole files and the like take them.
    static constexpr std::size_t kParallelCopyFrom = 32768;
    /// Appends a new child, of one of the owner's child classes, without marking the file modified.
    static CNyObject& AppendChild(CNyObject& owner, const CNyClass& description);
    /// Appends a child made apart, of one of the owner's child classes, without marking the file modified.
    static CNyObject& AppendChild(CNyObject& owner, std::unique_ptr<CNyObject> child);

    // These take two objects of one class.

    static bool AreEqual(const CNyObject& first, const CNyObject& second);
    /// Leaves out bookkeeping and children.
    static bool HaveEqualContent(const CNyObject& first, const CNyObject& second);
    /// Moves the fields and children of a source that is about to be destroyed. The target's parts stay in place.
    static void Transfer(CNyObject& target, CNyObject& source);

private:
    class Registry;
    class ParallelCopy;
    template <class T>
    class Describer;

    static const CNyClass& LookUpClass(const CNyObject& object);
    static std::unique_ptr<CNyObject> CloneInOrder(const CNyObject& source);
    static void CopyIntoNew(CNyObject& target, const CNyObject& source);
};
