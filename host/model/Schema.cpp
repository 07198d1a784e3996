#include "model/Schema.h"

#include "platform/Workers.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <utility>

namespace {

void CopyValues(const CNyClass& description, CNyObject& target, const CNyObject& source)
{
    for (const CNyField& field : description.fields)
        std::visit([&](auto member) { target.*member = source.*member; }, field.member);
    for (const CNyTextList& texts : description.textLists)
        target.*texts.member = source.*texts.member;
}

/// A list longer than this is split into runs without a look at its children; a shorter one is looked into.
constexpr size_t kShortList = 8;

/// Roughly how many objects the object and what lies below it hold, its parts included, up to a limit. A long list is
/// judged by a few of its children spread over it: a walk over every object of a large file takes half as long as
/// copying them, for they lie apart in memory and each one is a wait.
size_t Estimate(const CNyObject& object, size_t limit)
{
    size_t count = 1;
    for (const auto part : CNySchema::ClassOf(object).parts) {
        if (count >= limit)
            return limit;
        count += Estimate(part(object), limit - count);
    }
    const auto& children = CNySchema::ChildrenOf(object);
    const size_t length = children.size();
    if (length <= kShortList) {
        for (const auto& child : children) {
            if (count >= limit)
                return limit;
            count += Estimate(*child, limit - count);
        }
        return std::min(count, limit);
    }
    if (count >= limit)
        return limit;
    // A sample at its limit already says that the whole list is.
    const size_t remaining = limit - count;
    const size_t sampleLimit = remaining / length + 1;
    size_t sampled = 0;
    for (size_t sample = 0; sample < kShortList; ++sample)
        sampled += Estimate(*children[sample * length / kShortList], sampleLimit);
    const size_t perChild = sampled / kShortList;
    return perChild > remaining / length ? limit : std::min(limit, count + perChild * length);
}

bool FieldIsEqual(const CNyField& field, const CNyObject& first, const CNyObject& second)
{
    return std::visit([&](auto member) { return first.*member == second.*member; }, field.member);
}

} // namespace

/// A large copy. The calling thread makes the objects that have much below them, as the sequential copy would, and
/// leaves the other children of their lists to be cloned later, each into a slot of its own: a long list in runs of
/// neighbours, without a look at them, a short one child by child. A few threads then clone those runs, and the thread
/// that clones the last run of a list adopts every copy of that list in the order of its source's, so that the result
/// is that of the sequential copy; the calling thread adopts the copies of the lists that had no runs. Where the
/// source's list has its table of ids (a read makes those of the commands), that thread makes the copy's as well,
/// while the others go on with the runs of other lists: the thread that shows the copy looks its commands up at once.
///
/// The threads only read the source, and each writes only the copies of its own runs and the lists that it adopts
/// into. A clone looks nothing up in a list, so it builds no index of the source's; it takes no life token, and it
/// marks nothing modified. The one thing that it may write in a source object, the lazily found class, it writes in an
/// object that only its own thread reads, for the runs' subtrees are apart; the calling thread's estimates, and its
/// looks at the source's tables, were done before any thread started.
class CNySchema::ParallelCopy
{
public:
    ParallelCopy(size_t pieceBelow, size_t runsPerList) : m_nPieceBelow(pieceBelow), m_nRunsPerList(runsPerList) {}

    void Lay(CNyObject& target, const CNyObject& source)
    {
        const CNyClass& description = ClassOf(source);
        CopyValues(description, target, source);
        for (const auto part : description.parts)
            Lay(part(target), part(source));
        if (!description.list)
            return;
        const auto& children = ChildrenOf(source);
        const size_t length = children.size();
        CNyChildList& list = description.list(target);
        list.m_elements.reserve(length);
        // A deque keeps the addresses of the lists laid before, and so those of their slots.
        Pending& pending = m_lists.emplace_back(list, length, description.list(source).HasHashedIds());
        if (length > kShortList) {
            const size_t runs = std::min(length, m_nRunsPerList);
            pending.runsLeft = runs;
            for (size_t run = 0; run < runs; ++run)
                m_runs.push_back({&children, &pending, run * length / runs, (run + 1) * length / runs});
            return;
        }
        for (size_t index = 0; index < length; ++index) {
            const CNyObject& child = *children[index];
            if (Estimate(child, m_nPieceBelow) < m_nPieceBelow) {
                ++pending.runsLeft;
                m_runs.push_back({&children, &pending, index, index + 1});
            } else {
                pending.copies[index] = Create(ClassOf(child));
                Lay(*pending.copies[index], child);
            }
        }
    }

    /// Clones the runs on the calling thread and at most `threads - 1` others, and rethrows what one of them threw.
    void CloneRuns(unsigned threads)
    {
        std::atomic<size_t> nextRun{0};
        const auto work = [&] {
            try {
                for (size_t index; (index = nextRun.fetch_add(1, std::memory_order_relaxed)) < m_runs.size();) {
                    const Run& run = m_runs[index];
                    for (size_t child = run.begin; child < run.end; ++child)
                        run.pending->copies[child] = CloneInOrder(*(*run.source)[child]);
                    // The release and acquire let the last one see the copies of every run of the list.
                    if (run.pending->runsLeft.fetch_sub(1, std::memory_order_acq_rel) == 1)
                        Complete(*run.pending);
                }
            } catch (...) {
                // The others stop after the run they are at.
                nextRun.store(m_runs.size(), std::memory_order_relaxed);
                throw;
            }
        };
        RunWithWorkers(static_cast<int>(std::min<size_t>(threads, m_runs.size())) - 1, work);
    }

    /// After CloneRuns, for the lists that no run completed.
    void CompleteTheRest()
    {
        for (Pending& pending : m_lists) {
            if (!pending.isComplete)
                Complete(pending);
        }
    }

private:
    struct Pending
    {
        Pending(CNyChildList& target, size_t length, bool sourceHashesIds)
            : list(&target), copies(length), hashIds(sourceHashesIds)
        {}

        CNyChildList* list;
        std::vector<std::unique_ptr<CNyObject>> copies;
        bool hashIds;
        /// The thread that clones the last of them completes the list.
        std::atomic<size_t> runsLeft{0};
        bool isComplete = false;
    };
    /// Children `begin` to `end` of one list.
    struct Run
    {
        const CNyChildList::Storage* source;
        Pending* pending;
        size_t begin;
        size_t end;
    };

    static void Complete(Pending& pending)
    {
        for (auto& copy : pending.copies)
            pending.list->Adopt(kAppend, std::move(copy));
        if (pending.hashIds)
            pending.list->HashIds();
        pending.isComplete = true;
    }

    size_t m_nPieceBelow;
    size_t m_nRunsPerList;
    std::deque<Pending> m_lists;
    std::vector<Run> m_runs;
};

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

size_t CNySchema::EstimateObjects(const CNyObject& object, size_t limit)
{
    return Estimate(object, limit);
}

std::unique_ptr<CNyObject> CNySchema::Clone(const CNyObject& source, size_t parallelFrom)
{
    if (parallelFrom == kNoThreads)
        return CloneInOrder(source);
    const auto threads = static_cast<unsigned>(WorkerThreadCount());
    if (threads == 1 || Estimate(source, parallelFrom) < parallelFrom)
        return CloneInOrder(source);
    // A child of a short list with fewer objects below it than this is cloned whole by one thread; a long list is
    // split into as many runs, much smaller than a thread's share, so that a thread done early takes over the rest.
    constexpr size_t kPieceBelow = 256;
    constexpr size_t kRunsPerThread = 8;
    auto copy = Create(ClassOf(source));
    ParallelCopy work(kPieceBelow, size_t{threads} * kRunsPerThread);
    work.Lay(*copy, source);
    work.CloneRuns(threads);
    work.CompleteTheRest();
    return copy;
}

std::unique_ptr<CNyObject> CNySchema::CloneInOrder(const CNyObject& source)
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
        list.Adopt(kAppend, CloneInOrder(*child));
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
        target.OnItemsChanged();
    }
    target.OnFieldsReplaced();
}
