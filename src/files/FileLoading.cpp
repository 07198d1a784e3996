/*
 * Makes the files that the editor works on, read from disk or copied from the host's sections, and
 * normalises each before handing it out. CEditingCopies splits this work: its task makes plain
 * copies, and Take normalises them on the calling thread.
 */
#include "files/FileLoading.h"

#include "model/CustSection.h"
#include "rules/Normalize.h"
#include "services/CommandLine.h"
#include "services/LoadedSections.h"

namespace {

std::unique_ptr<CNyCustSection> Normalized(std::unique_ptr<CNyCustSection> section)
{
    NormalizeDigitizerButtons(section.get());
    NormalizeTabletMenus(section.get());
    // Has to come last, so that what the two steps above change does not mark the file as
    // modified.
    section->SetModified(false);
    return section;
}

/// As it stands in the host, unnormalised; the model alone is touched, so any thread may make it.
std::unique_ptr<CNyCustSection> PlainCopyOf(const CNyCustSection& liveSection)
{
    auto section = CNyCustSection::CreateCustSection();
    section->CopyFrom(&liveSection);
    return section;
}

} // namespace

std::unique_ptr<CNyCustSection> LoadForEditing(const QString& path)
{
    auto section = CNyCustSection::CreateCustSection();
    if (!section->Load(path)) {
        qvedPrintLine(section->GetLastError());
        return nullptr;
    }
    return Normalized(std::move(section));
}

std::unique_ptr<CNyCustSection> CopyForEditing(const CNyCustSection& liveSection)
{
    return Normalized(PlainCopyOf(liveSection));
}

// The capture calls GetAll on the constructing thread, so the task reads its own list of pointers.
// The sections behind them must live until it is done.
CEditingCopies::CEditingCopies(const CNyLoadedSectionList& liveSections)
    : m_copies([sources = liveSections.GetAll()] {
          std::vector<std::unique_ptr<CNyCustSection>> copies;
          for (const CNyCustSection* source : sources)
              copies.push_back(PlainCopyOf(*source));
          return copies;
      })
{}

std::vector<std::unique_ptr<CNyCustSection>> CEditingCopies::Take()
{
    std::vector<std::unique_ptr<CNyCustSection>> copies = m_copies.TakeAnswer();
    for (auto& copy : copies)
        copy = Normalized(std::move(copy));
    return copies;
}
