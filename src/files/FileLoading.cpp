#include "files/FileLoading.h"

#include "model/CustSection.h"
#include "rules/Normalize.h"
#include "services/CommandLine.h"

namespace {

std::unique_ptr<CNyCustSection> Normalized(std::unique_ptr<CNyCustSection> section)
{
    NormalizeDigitizerButtons(section.get());
    NormalizeTabletMenus(section.get());
    section->SetModified(false);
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
    auto section = CNyCustSection::CreateCustSection();
    section->CopyFrom(&liveSection);
    return Normalized(std::move(section));
}
